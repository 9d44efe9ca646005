/*
 * Builds RIFF AVI bytes in strings for the tests. le16 and le32 write little-endian values,
 * chunk() adds an id and size and pads odd data to an even length, and TestAvi::bytes() lays out
 * an hdrl list with one strl per stream, then a movi list of the chunks (optionally each inside a
 * "rec " list), then an idx1 index whose offsets count from the movi type or from the file start.
 * The other helpers build formats and frames, patch values in place and move bytes to and from
 * files.
 */
#include "avi_builder.h"

#include <cstdio>
#include <fstream>
#include <sstream>

std::string le16(uint32_t v) { return std::string{char(v & 0xFF), char((v >> 8) & 0xFF)}; }

std::string le32(uint32_t v) { return le16(v & 0xFFFF) + le16(v >> 16); }

namespace {

std::string chunk(const std::string& id, const std::string& data)
{
    // The size field counts only the data; the pad byte added for odd sizes is left out of it.
    std::string c = id + le32(uint32_t(data.size())) + data;
    if (data.size() % 2) c += '\0';
    return c;
}

std::string list(const std::string& type, const std::string& data) { return chunk("LIST", type + data); }

std::string streamHeader(const TestStream& s)
{
    // The stream type is cut or padded with spaces to exactly four characters.
    std::string h = s.type.substr(0, 4);
    h.resize(4, ' ');
    h += le32(0) + le32(0) + le32(0) + le32(0);
    // After the type come handler, flags, priority/language and initial frames (all 0), then
    // scale, rate, start, a zero length and buffer size, quality 0xFFFFFFFF and sample size 0, and
    // finally an 8-byte zero frame rectangle, 56 bytes in all.
    h += le32(s.scale) + le32(s.rate) + le32(s.start) + le32(0) + le32(0) + le32(0xFFFFFFFF) + le32(0);
    h += le32(0) + le32(0);
    return h;
}

std::string chunkId(const TestChunk& c)
{
    char id[8];
    // The stream number is written as two hex digits of its low byte: stream 1 with kind "wb"
    // becomes "01wb".
    std::snprintf(id, sizeof id, "%02x", c.stream & 0xFF);
    return std::string(id) + c.kind;
}

} // namespace

std::string TestAvi::bytes() const
{
    std::string header = chunk("avih", std::string(56, '\0'));
    for (const TestStream& s : streams) {
        std::string strl = chunk("strh", streamHeader(s));
        if (s.withFormat) strl += chunk("strf", s.format);
        header += list("strl", strl);
    }
    std::string before = "AVI " + list("hdrl", header);
    std::string movi;
    std::string index;
    size_t moviData = 12 + before.size() + 8; // where the "movi" type lands
    for (const TestChunk& c : chunks) {
        std::string piece = chunk(chunkId(c), c.data);
        // The first chunk sits 4 bytes after the "movi" type. Inside record lists each chunk lies
        // 12 bytes further on, past the LIST id, size and "rec ".
        size_t at = 4 + movi.size() + (recordLists ? 12 : 0);
        // Each 16-byte index entry holds the id, the flags 0x10 (the keyframe flag), the offset
        // and the unpadded data size.
        index += chunkId(c) + le32(0x10) + le32(uint32_t(absoluteIndex ? moviData + at : at)) +
            le32(uint32_t(c.data.size()));
        movi += recordLists ? list("rec ", piece) : piece;
    }
    std::string body = before + list("movi", movi);
    // `this->` names the member flag, because the local string `index` hides it.
    if (this->index) body += chunk("idx1", index);
    return "RIFF" + le32(uint32_t(body.size())) + body;
}

std::string bitmapInfo(
    int32_t width, int32_t height, int bits, const std::string& palette, uint32_t compression)
{
    uint32_t stride = ((uint32_t(width) * bits + 31) / 32) * 4;
    uint32_t rows = uint32_t(height < 0 ? -height : height);
    // biSize is 40, planes 1, biSizeImage is the padded frame size, and biClrUsed is the number of
    // 4-byte palette entries.
    return le32(40) + le32(uint32_t(width)) + le32(uint32_t(height)) + le16(1) + le16(uint32_t(bits)) +
        le32(compression) + le32(stride * rows) + le32(0) + le32(0) + le32(uint32_t(palette.size() / 4)) +
        le32(0) + palette;
}

std::string waveFormat(int channels, int rate, int bits)
{
    // The block is the size of one sample across all channels: stereo 16-bit gives 4, and the byte
    // rate is rate times that. The trailing cbSize of 0 makes the format 18 bytes.
    uint32_t block = uint32_t(channels * bits / 8);
    return le16(1) + le16(uint32_t(channels)) + le32(uint32_t(rate)) + le32(uint32_t(rate) * block) +
        le16(block) + le16(uint32_t(bits)) + le16(0);
}

std::string solidFrame(int width, int height, int bits, uint8_t r, uint8_t g, uint8_t b)
{
    size_t stride = ((size_t(width) * bits + 31) / 32) * 4;
    std::string row(stride, '\0');
    for (int x = 0; x < width; x++) {
        if (bits == 8) {
            // For 8-bit frames the red argument becomes the palette index. A 32-bit frame keeps
            // its fourth byte 0.
            row[x] = char(r); // the palette index
        } else {
            size_t at = size_t(x) * size_t(bits / 8);
            row[at] = char(b);
            row[at + 1] = char(g);
            row[at + 2] = char(r);
        }
    }
    std::string frame;
    // Every row is the same, so row order does not matter, and a negative height counts by its
    // magnitude.
    for (int y = 0; y < (height < 0 ? -height : height); y++) frame += row;
    return frame;
}

size_t findFourcc(const std::string& bytes, const char* fourcc, size_t from)
{
    return bytes.find(std::string(fourcc, 4), from);
}

// Overwrites the four bytes at `offset` with the value, little-endian.
void put32(std::string& bytes, size_t offset, uint32_t value) { bytes.replace(offset, 4, le32(value)); }

void writeBytes(const std::string& path, const std::string& bytes)
{
    // The temporary stream writes and closes the file when the statement ends.
    std::ofstream(path, std::ios::binary) << bytes;
}

std::string readBytes(const std::string& path)
{
    std::ifstream in(path, std::ios::binary);
    std::ostringstream all;
    all << in.rdbuf();
    return all.str();
}
