// The stream format records of an AVI file, with the field names the file
// layout uses, and a decoded frame as the reader hands it out.
#pragma once

#include <cstdint>

// A video stream's format (the file's BITMAPINFOHEADER).
struct BitmapInfoHeader {
    uint32_t biSize = 0;
    int32_t biWidth = 0;
    int32_t biHeight = 0; // positive: rows bottom-up; negative: top-down
    uint16_t biPlanes = 0;
    uint16_t biBitCount = 0;
    uint32_t biCompression = 0; // 0 = BI_RGB, the only kind we decode
    uint32_t biSizeImage = 0;
    int32_t biXPelsPerMeter = 0;
    int32_t biYPelsPerMeter = 0;
    uint32_t biClrUsed = 0;
    uint32_t biClrImportant = 0;
};

// An audio stream's format (the file's WAVEFORMATEX).
struct WaveFormatEx {
    uint16_t wFormatTag = 0; // 1 = PCM, the only kind we play
    uint16_t nChannels = 0;
    uint32_t nSamplesPerSec = 0;
    uint32_t nAvgBytesPerSec = 0;
    uint16_t nBlockAlign = 0;
    uint16_t wBitsPerSample = 0;
    uint16_t cbSize = 0;
};

// One decoded frame: the stream's header and its pixels as stored, rows
// `stride` bytes apart in file order (bottom row first unless biHeight < 0).
// 8-bit frames index `palette`, `paletteSize` entries of blue, green, red,
// unused; an index past the palette's end is black.
struct DibFrame {
    BitmapInfoHeader header;
    const uint8_t* palette = nullptr;
    int paletteSize = 0;
    const uint8_t* pixels = nullptr;
    int stride = 0;
};

#include <vector>

// The header at the start of a strf block of a video stream, and the palette
// behind it (up to 256 entries, as many as the block holds). False when the
// block is too short for a header.
bool parseBitmapInfo(
    const std::vector<uint8_t>& block, BitmapInfoHeader& header, std::vector<uint8_t>& palette);

// The strf block of an audio stream; fields the block is too short for stay 0.
// False when it does not even hold the 14 bytes every wave format has.
bool parseWaveFormat(const std::vector<uint8_t>& block, WaveFormatEx& format);
