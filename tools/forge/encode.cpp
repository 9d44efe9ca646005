/*
 * Serialises pictures and sounds into little-endian byte streams. The putLe helpers and putTag
 * append header fields. encodeBmp writes a 54-byte header followed by bottom-up BGR rows, each
 * padded to a multiple of four bytes. encodeWav writes a 44-byte RIFF header followed by the raw
 * samples.
 */
#include "encode.h"

// Only the low 16 bits are kept, low byte first; any higher bits of v are dropped.
void putLe16(Bytes& out, uint32_t v)
{
    out.push_back(uint8_t(v));
    out.push_back(uint8_t(v >> 8));
}

void putLe32(Bytes& out, uint32_t v)
{
    putLe16(out, v & 0xFFFF);
    putLe16(out, v >> 16);
}

// Copies exactly four characters and no terminator, so tag must hold at least four.
void putTag(Bytes& out, const char* tag)
{
    for (int i = 0; i < 4; ++i) out.push_back(uint8_t(tag[i]));
}

Bytes encodeBmp(const Image& image)
{
    // Rounds three bytes per pixel up to a multiple of four: width 30 gives 90, rounded to 92;
    // width 800 gives 2400, needing no padding.
    uint32_t rowBytes = (uint32_t(image.width) * 3 + 3) & ~3u;
    uint32_t dataBytes = rowBytes * uint32_t(image.height);
    Bytes out;
    out.reserve(54 + dataBytes);
    out.push_back('B');
    out.push_back('M');
    // File size counts the 14-byte file header plus the 40-byte info header, hence 54, and the
    // pixel data.
    putLe32(out, 54 + dataBytes);
    putLe32(out, 0);
    putLe32(out, 54);
    putLe32(out, 40);
    putLe32(out, uint32_t(image.width));
    putLe32(out, uint32_t(image.height));
    putLe16(out, 1);
    putLe16(out, 24);
    putLe32(out, 0);
    putLe32(out, dataBytes);
    // Horizontal and vertical resolution in pixels per metre; 2835 is about 72 dpi.
    putLe32(out, 2835);
    putLe32(out, 2835);
    putLe32(out, 0);
    putLe32(out, 0);
    // A positive height in the header means bottom-up storage, so the last image row is written
    // first.
    for (int y = image.height - 1; y >= 0; --y) {
        for (int x = 0; x < image.width; ++x) {
            Colour c = image.at(x, y);
            out.push_back(uint8_t(blueOf(c)));
            out.push_back(uint8_t(greenOf(c)));
            out.push_back(uint8_t(redOf(c)));
        }
        for (uint32_t pad = uint32_t(image.width) * 3; pad < rowBytes; ++pad) out.push_back(0);
    }
    return out;
}

Bytes encodeWav(const std::vector<int16_t>& samples)
{
    uint32_t dataBytes = uint32_t(samples.size()) * 2;
    Bytes out;
    out.reserve(44 + dataBytes);
    putTag(out, "RIFF");
    // The RIFF size excludes the 8 bytes of the tag and the size field itself: 44 - 8 = 36.
    putLe32(out, 36 + dataBytes);
    putTag(out, "WAVE");
    putTag(out, "fmt ");
    putLe32(out, 16);
    putLe16(out, 1);
    putLe16(out, 1);
    putLe32(out, soundRate);
    // Byte rate is rate times the 2-byte block of one mono 16-bit sample.
    putLe32(out, soundRate * 2);
    putLe16(out, 2);
    putLe16(out, 16);
    putTag(out, "data");
    putLe32(out, dataBytes);
    for (int16_t s : samples) putLe16(out, uint16_t(s));
    return out;
}
