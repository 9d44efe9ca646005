/*
 * Builds an uncompressed AVI under a temporary name. open checks the size, rate and audio format,
 * creates the temporary file and writes the headers with zero counts. addFrame and addAudio append
 * chunks through writeChunk, which records an idx1 entry for each chunk and refuses any chunk that
 * would take the file past the size cap. close appends the index, rewinds to rewrite the headers
 * with the real counts, patches the RIFF and movi sizes and renames the file into place. failed_
 * stays set once any step fails, and then every later call refuses and close deletes the temporary
 * file.
 */
#include "avi_writer.h"

#include <algorithm>
#include <cstring>

namespace {

// Far below RIFF's 4 GiB ceiling; the game's videos are a few megabytes.
const uint64_t maxFileBytes = 1ull << 30;
// The same value appears in two different fields: this one is the keyframe flag of an idx1 entry,
// and the next is the main header's has-index flag.
const uint32_t keyFrameFlag = 0x10;
const uint32_t hasIndexFlag = 0x10;

// Packs the first character into the low byte, so a little-endian write puts the four characters
// in file order.
constexpr uint32_t fourcc(const char (&s)[5])
{
    return uint32_t(uint8_t(s[0])) | uint32_t(uint8_t(s[1])) << 8 | uint32_t(uint8_t(s[2])) << 16 |
        uint32_t(uint8_t(s[3])) << 24;
}

// Little-endian byte builder for the header lists.
struct Bytes {
    std::vector<uint8_t> data;
    void u16(uint32_t v)
    {
        data.push_back(uint8_t(v));
        data.push_back(uint8_t(v >> 8));
    }
    void u32(uint32_t v)
    {
        u16(v & 0xFFFF);
        u16(v >> 16);
    }
    void fcc(const char (&s)[5]) { u32(fourcc(s)); }
    // Starts a chunk or list and returns where its size goes.
    size_t open(const char (&id)[5])
    {
        fcc(id);
        u32(0);
        // Returns the offset of the zero size placeholder. For example, opening at offset 12
        // writes the id at 12 and the size at 16, and returns 16.
        return data.size() - 4;
    }
    void close(size_t sizeAt)
    {
        // The size counts only the bytes after the size field. With the placeholder at 16 and 8
        // bytes of body, data.size() is 28 and the size is 28 - 16 - 4 = 8.
        uint32_t size = uint32_t(data.size() - sizeAt - 4);
        for (int i = 0; i < 4; i++) data[sizeAt + i] = uint8_t(size >> (8 * i));
    }
};

// Rounds each 24-bit row up to a multiple of 4 bytes. A width of 5 needs 15 bytes, and (15 + 3) &
// ~3 gives 16.
uint32_t rowBytes(int width) { return (uint32_t(width) * 3 + 3) & ~3u; }

// Writes a fixed 56-byte strh chunk. The stream rate is rate / scale, and width and height go into
// the right and bottom of the frame rectangle, with left and top zero.
void streamHeader(Bytes& b, const char (&type)[5], uint32_t scale, uint32_t rate, uint32_t length,
    uint32_t bufferSize, uint32_t sampleSize, int width, int height)
{
    size_t at = b.open("strh");
    b.fcc(type);
    b.u32(0); // handler
    b.u32(0); // flags
    b.u32(0); // priority, language
    b.u32(0); // initial frames
    b.u32(scale);
    b.u32(rate);
    b.u32(0); // start
    b.u32(length);
    b.u32(bufferSize);
    b.u32(0xFFFFFFFF); // quality: default
    b.u32(sampleSize);
    b.u16(0);
    b.u16(0);
    b.u16(uint32_t(width));
    b.u16(uint32_t(height));
    b.close(at);
}

} // namespace

AviWriter::~AviWriter() { abandon(); }

// Does nothing unless a file is open; otherwise it closes the file and deletes the unfinished
// temporary file.
void AviWriter::abandon()
{
    if (out_) {
        fclose(out_);
        out_ = nullptr;
        std::remove(tempPath_.c_str());
    }
}

bool AviWriter::open(const std::string& path, int width, int height, int fps, const AviAudioFormat& audio)
{
    // Reopening discards any run that was never closed.
    abandon();
    // A zero sample rate means no audio stream, and the other audio fields are then ignored.
    bool audioOk = audio.sampleRate == 0 ||
        ((audio.bits == 8 || audio.bits == 16) && (audio.channels == 1 || audio.channels == 2) &&
            audio.sampleRate > 0 && audio.sampleRate <= 192000);
    if (width < 1 || width > 8192 || height < 1 || height > 8192 || fps < 1 || fps > 1000 || !audioOk)
        return false;
    path_ = path;
    tempPath_ = path + ".part";
    out_ = std::fopen(tempPath_.c_str(), "wb");
    if (!out_) return false;
    width_ = width;
    height_ = height;
    fps_ = fps;
    // Without audio, the stored format is reset to all zeros, so the block size computed from it
    // is 0.
    audio_ = audio.sampleRate ? audio : AviAudioFormat();
    failed_ = false;
    frames_ = 0;
    audioBytes_ = 0;
    largestChunk_ = 0;
    index_.clear();
    // The buffer holds one padded frame. For example, 600 x 280 gives 1800 bytes per row, already
    // a multiple of 4, so 504000 bytes in all.
    frameBuffer_.assign(size_t(rowBytes(width)) * height, 0);
    // The headers have a fixed size, so close() can write them again in place
    // once the counts are known.
    if (!writeHeaders()) failed_ = true;
    // After the headers, the position is just past the "movi" type. Subtracting 4 points at that
    // type, which idx1 offsets count from; the four bytes before it hold the movi list size.
    moviStart_ = std::ftell(out_) - 4;
    return !failed_;
}

bool AviWriter::writeHeaders()
{
    // block is the number of bytes in one sample frame; 16-bit stereo gives 4. Without audio it is
    // 0, which removes the audio term from the data rate.
    bool hasAudio = audio_.sampleRate != 0;
    uint32_t frameBytes = uint32_t(frameBuffer_.size());
    uint32_t block = uint32_t(audio_.channels * audio_.bits / 8);
    Bytes b;
    b.fcc("RIFF");
    b.u32(0); // patched by close()
    b.fcc("AVI ");
    size_t hdrl = b.open("LIST");
    b.fcc("hdrl");
    size_t avih = b.open("avih");
    // Microseconds per frame; 15 fps gives 66666.
    b.u32(1000000 / uint32_t(fps_));
    b.u32(frameBytes * uint32_t(fps_) + block * uint32_t(audio_.sampleRate));
    b.u32(0); // padding granularity
    b.u32(hasIndexFlag);
    // The frame count, the largest chunk and the audio length are zero when open calls this and
    // hold the real values when close calls it. Only values change, never the layout, so the
    // rewrite fits exactly over the first copy.
    b.u32(frames_);
    b.u32(0); // initial frames
    b.u32(hasAudio ? 2 : 1);
    b.u32(largestChunk_);
    b.u32(uint32_t(width_));
    b.u32(uint32_t(height_));
    for (int i = 0; i < 4; i++) b.u32(0);
    b.close(avih);

    size_t strl = b.open("LIST");
    b.fcc("strl");
    // Video runs at fps frames per second, with scale 1.
    streamHeader(b, "vids", 1, uint32_t(fps_), frames_, frameBytes, 0, width_, height_);
    size_t strf = b.open("strf");
    b.u32(40);
    b.u32(uint32_t(width_));
    b.u32(uint32_t(height_)); // positive: bottom-up rows
    b.u16(1); // planes
    b.u16(24);
    b.u32(0); // BI_RGB
    b.u32(frameBytes);
    b.u32(0);
    b.u32(0);
    b.u32(0);
    b.u32(0);
    b.close(strf);
    b.close(strl);

    if (hasAudio) {
        strl = b.open("LIST");
        b.fcc("strl");
        uint32_t rate = uint32_t(audio_.sampleRate);
        // The audio length is counted in sample frames. For example, 88200 bytes with a block of 4
        // gives 22050.
        streamHeader(b, "auds", 1, rate, uint32_t(audioBytes_ / block), rate * block, block, 0, 0);
        strf = b.open("strf");
        b.u16(1); // PCM
        b.u16(uint32_t(audio_.channels));
        b.u32(rate);
        b.u32(rate * block);
        b.u16(block);
        b.u16(uint32_t(audio_.bits));
        b.u16(0);
        b.close(strf);
        b.close(strl);
    }
    b.close(hdrl);
    b.fcc("LIST");
    b.u32(0); // movi size, patched by close()
    b.fcc("movi");
    // The whole header block goes out in one write, and a short write counts as failure.
    return std::fwrite(b.data.data(), 1, b.data.size(), out_) == b.data.size();
}

// Appends one chunk: an 8-byte header (id, then size, both little-endian), the data, and a zero
// pad byte when the size is odd. It also records an index entry for the chunk.
bool AviWriter::writeChunk(uint32_t id, const uint8_t* data, size_t size)
{
    if (!out_ || failed_) return false;
    long at = std::ftell(out_);
    // Before writing, it checks the worst case: this chunk's header and data, a 16-byte index
    // entry for every chunk including this one, and the 8-byte idx1 header. Together they must
    // stay within maxFileBytes.
    if (at < 0 || uint64_t(at) + size + 8 + 16 * (index_.size() + 1) + 8 > maxFileBytes) {
        failed_ = true;
        return false;
    }
    uint8_t head[8];
    for (int i = 0; i < 4; i++) {
        head[i] = uint8_t(id >> (8 * i));
        head[4 + i] = uint8_t(size >> (8 * i));
    }
    static const uint8_t pad = 0;
    bool ok = std::fwrite(head, 1, 8, out_) == 8 && std::fwrite(data, 1, size, out_) == size &&
        (size % 2 == 0 || std::fwrite(&pad, 1, 1, out_) == 1);
    if (!ok) {
        failed_ = true;
        return false;
    }
    // The offset points at the chunk header and is measured from the "movi" type. The index
    // records the size without the pad byte.
    index_.push_back({id, uint32_t(at - moviStart_), uint32_t(size)});
    if (size > largestChunk_) largestChunk_ = uint32_t(size);
    return true;
}

bool AviWriter::addFrame(const uint8_t* bgrRows)
{
    if (!out_ || failed_) return false;
    if (!bgrRows) {
        failed_ = true;
        return false;
    }
    size_t stride = rowBytes(width_);
    size_t packed = size_t(width_) * 3;
    // Flips the rows: input row 0 (the top row) goes to the last stored row, because the stream is
    // stored bottom-up. The padding bytes at the end of each row are never copied over, so they
    // keep the zeros set in open.
    for (int y = 0; y < height_; y++)
        std::memcpy(&frameBuffer_[stride * (height_ - 1 - y)], bgrRows + packed * y, packed);
    // The "00db" id marks an uncompressed video chunk of stream 0.
    if (!writeChunk(fourcc("00db"), frameBuffer_.data(), frameBuffer_.size())) return false;
    frames_++;
    return true;
}

bool AviWriter::addAudio(const void* samples, size_t frames)
{
    if (!out_ || failed_) return false;
    // Audio without an audio stream, or a null pointer with a non-zero count, fails the whole run.
    // A null pointer with zero frames writes nothing and succeeds.
    if (audio_.sampleRate == 0 || (!samples && frames)) {
        failed_ = true;
        return false;
    }
    size_t sampleCount = frames * size_t(audio_.channels);
    std::vector<uint8_t> bytes;
    if (audio_.bits == 8) {
        const uint8_t* in = static_cast<const uint8_t*>(samples);
        bytes.assign(in, in + sampleCount);
    } else {
        const int16_t* in = static_cast<const int16_t*>(samples);
        bytes.resize(sampleCount * 2);
        for (size_t i = 0; i < sampleCount; i++) {
            // Splits each sample into low and high bytes explicitly, so the file is little-endian
            // whatever the host byte order.
            uint16_t v = uint16_t(in[i]);
            bytes[2 * i] = uint8_t(v);
            bytes[2 * i + 1] = uint8_t(v >> 8);
        }
    }
    // One-second chunks keep each read small for players that load whole chunks.
    size_t block = size_t(audio_.channels * audio_.bits / 8);
    size_t step = size_t(audio_.sampleRate) * block;
    for (size_t at = 0; at < bytes.size(); at += step) {
        // For example, 22050 Hz stereo 16-bit gives a step of 88200 bytes, so 2.5 seconds becomes
        // chunks of 88200, 88200 and 44100 bytes.
        size_t size = std::min(step, bytes.size() - at);
        // The "01wb" id marks a chunk of stream 1, the audio stream.
        if (!writeChunk(fourcc("01wb"), bytes.data() + at, size)) return false;
    }
    // The byte count grows only after every chunk of the call has been written.
    audioBytes_ += bytes.size();
    return true;
}

// Writes the idx1 chunk with 16 bytes per recorded chunk. Every entry is flagged as a keyframe,
// since uncompressed frames need no other frame to decode.
bool AviWriter::writeIndex()
{
    Bytes b;
    b.fcc("idx1");
    b.u32(uint32_t(index_.size() * 16));
    for (const IndexEntry& e : index_) {
        b.u32(e.id);
        b.u32(keyFrameFlag);
        b.u32(e.offset);
        b.u32(e.size);
    }
    return std::fwrite(b.data.data(), 1, b.data.size(), out_) == b.data.size();
}

bool AviWriter::close()
{
    if (!out_) return false;
    bool ok = !failed_;
    // The position before the index marks the end of the movi list, which is needed for its size
    // below.
    long moviEnd = std::ftell(out_);
    ok = ok && moviEnd > 0 && writeIndex();
    long fileEnd = std::ftell(out_);
    auto patch32 = [&](long at, uint32_t value) {
        uint8_t v[4] = {uint8_t(value), uint8_t(value >> 8), uint8_t(value >> 16), uint8_t(value >> 24)};
        return std::fseek(out_, at, SEEK_SET) == 0 && std::fwrite(v, 1, 4, out_) == 4;
    };
    // The headers are rewritten from offset 0 with zero size fields, so the RIFF size (file length
    // minus its 8-byte header) and the movi size (from the "movi" type to the last chunk) must be
    // patched afterwards.
    ok = ok && fileEnd > 0 && std::fseek(out_, 0, SEEK_SET) == 0 && writeHeaders() &&
        patch32(4, uint32_t(fileEnd - 8)) && patch32(moviStart_ - 4, uint32_t(moviEnd - moviStart_));
    // Flushing and closing happen even when an earlier step failed, so the handle is always
    // released. Putting ok last keeps the calls from being skipped.
    ok = std::fflush(out_) == 0 && ok;
    ok = std::fclose(out_) == 0 && ok;
    out_ = nullptr;
    // Only a fully successful run is renamed to the final path; on any failure the temporary file
    // is deleted.
    if (ok) ok = std::rename(tempPath_.c_str(), path_.c_str()) == 0;
    if (!ok) std::remove(tempPath_.c_str());
    return ok;
}
