/*
 * Reads the frames of one uncompressed video stream into a buffer it owns. open() checks the
 * format, sizes the buffer for one frame and points dib_ at the reader's own palette and pixels.
 * frame() reads a chunk into that buffer and remembers which chunk it holds, so the returned
 * pointer always refers to dib_ and its contents change with the next read.
 */
#include "frame_reader.h"

namespace {

// Frames wider or taller than this are not a video the game could show.
const int32_t maxSide = 16384;

} // namespace

bool FrameReader::open(const AviFile& file, const AviStreamInfo& stream)
{
    BitmapInfoHeader h;
    if (!stream.hasFormat || !parseBitmapInfo(stream.format, h, palette_)) return false;
    int bits = h.biBitCount;
    bool decodable = h.biCompression == 0 && (bits == 8 || bits == 24 || bits == 32) && h.biSize >= 40 &&
        h.biWidth > 0 && h.biWidth <= maxSide && h.biHeight != 0 && h.biHeight >= -maxSide &&
        h.biHeight <= maxSide;
    if (!decodable) return false;
    // Each row is padded to a multiple of 4 bytes: a width of 2 at 24 bits gives (48 + 31) / 32 *
    // 4 = 8.
    uint64_t stride = ((uint64_t(h.biWidth) * uint64_t(bits) + 31) / 32) * 4;
    uint64_t rows = uint64_t(h.biHeight < 0 ? -int64_t(h.biHeight) : h.biHeight);
    // A frame larger than the whole file cannot be stored in it, so the format is rejected before
    // its size is allocated.
    if (stride * rows > file.size()) return false;
    file_ = &file;
    stream_ = &stream;
    pixels_.assign(size_t(stride * rows), 0);
    // The new, zeroed buffer holds no chunk yet.
    cached_ = -1;
    dib_ = DibFrame();
    dib_.header = h;
    dib_.palette = palette_.empty() ? nullptr : palette_.data();
    dib_.paletteSize = int(palette_.size() / 4);
    dib_.pixels = pixels_.data();
    dib_.stride = int(stride);
    return true;
}

const DibFrame* FrameReader::frame(uint32_t index)
{
    if (!stream_ || index >= stream_->chunks.size()) return nullptr;
    int64_t at = index;
    while (at >= 0 && stream_->chunks[size_t(at)].size == 0) at--;
    if (at < 0) return nullptr;
    if (at == cached_) return &dib_;
    // The cache is cleared before the read, so a failed read that left partial pixels is never
    // returned as a cached frame.
    cached_ = -1;
    if (!file_->readChunk(stream_->chunks[size_t(at)], 0, pixels_.data(), pixels_.size())) return nullptr;
    cached_ = at;
    return &dib_;
}
