// Our stand-in for a frame decompressor: reads the frames of one uncompressed
// (BI_RGB, 8-, 24- or 32-bit) video stream and keeps the last one, which
// stays valid until the next call.
#pragma once

#include <cstdint>
#include <vector>

#include "avi_file.h"
#include "avi_formats.h"

class FrameReader {
public:
    // False for a format we cannot decode or whose frames could not fit in the file.
    bool open(const AviFile& file, const AviStreamInfo& stream);
    // The frame of chunk `index` of the stream. A dropped frame (an empty chunk)
    // shows the frame before it. None when the chunk is missing, too short or
    // unreadable.
    const DibFrame* frame(uint32_t index);

private:
    const AviFile* file_ = nullptr;
    const AviStreamInfo* stream_ = nullptr;
    std::vector<uint8_t> palette_;
    std::vector<uint8_t> pixels_;
    int64_t cached_ = -1; // chunk whose pixels are in pixels_
    DibFrame dib_;
};
