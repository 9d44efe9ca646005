/*
 * Decodes little-endian bitmap-info and wave-format blocks, as stored in strf chunks, into the
 * structures the AVI code uses, rejecting blocks too short for their fixed fields.
 */
#include "avi_formats.h"

#include <algorithm>

namespace {

uint16_t get16(const uint8_t* p) { return uint16_t(p[0] | p[1] << 8); }

uint32_t get32(const uint8_t* p) { return uint32_t(get16(p)) | uint32_t(get16(p + 2)) << 16; }

} // namespace

bool parseBitmapInfo(const std::vector<uint8_t>& block, BitmapInfoHeader& h, std::vector<uint8_t>& palette)
{
    if (block.size() < 40) return false;
    const uint8_t* p = block.data();
    h.biSize = get32(p);
    h.biWidth = int32_t(get32(p + 4));
    h.biHeight = int32_t(get32(p + 8));
    h.biPlanes = get16(p + 12);
    h.biBitCount = get16(p + 14);
    h.biCompression = get32(p + 16);
    h.biSizeImage = get32(p + 20);
    h.biXPelsPerMeter = int32_t(get32(p + 24));
    h.biYPelsPerMeter = int32_t(get32(p + 28));
    h.biClrUsed = get32(p + 32);
    h.biClrImportant = get32(p + 36);
    palette.clear();
    if (h.biBitCount == 8 && h.biSize >= 40 && h.biSize <= block.size()) {
        // With biSize 40, biClrUsed 16 and a 100-byte block, wanted is 16 but present is (100 -
        // 40) / 4 = 15, so 15 four-byte entries are copied.
        size_t wanted = h.biClrUsed == 0 || h.biClrUsed > 256 ? 256 : h.biClrUsed;
        size_t present = (block.size() - h.biSize) / 4;
        palette.assign(block.begin() + h.biSize, block.begin() + h.biSize + 4 * std::min(wanted, present));
    }
    return true;
}

bool parseWaveFormat(const std::vector<uint8_t>& block, WaveFormatEx& f)
{
    if (block.size() < 14) return false;
    const uint8_t* p = block.data();
    // Resetting first leaves wBitsPerSample and cbSize at their defaults when a 14- or 16-byte
    // block lacks them.
    f = WaveFormatEx();
    f.wFormatTag = get16(p);
    f.nChannels = get16(p + 2);
    f.nSamplesPerSec = get32(p + 4);
    f.nAvgBytesPerSec = get32(p + 8);
    f.nBlockAlign = get16(p + 12);
    if (block.size() >= 16) f.wBitsPerSample = get16(p + 14);
    if (block.size() >= 18) f.cbSize = get16(p + 16);
    return true;
}
