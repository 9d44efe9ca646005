// Feeds arbitrary bytes to the AVI reader as a file and reads everything it
// offers: formats, every video stream's frames around their duration, and
// audio from several places.
#include <cstddef>
#include <cstdint>
#include <climits>
#include <cstdio>
#include <vector>

#include "avi_file_set.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    if (size == 0) return 0;
    std::vector<uint8_t> bytes(data, data + size);
    AviFileSet files;
    if (!files.openAviFile(fmemopen(bytes.data(), bytes.size(), "rb"))) return 0;
    for (uint32_t i = 0; i < files.getVideoCount(); i++) {
        files.getVideoFormat(i);
        if (!files.openVideo(i)) continue;
        int32_t duration = files.getDuration(i);
        int32_t after = duration == INT32_MAX ? duration : duration + 1;
        for (int32_t ms : {0, 1, 33, 67, 100, duration / 2, duration - 1, duration, after, INT32_MAX}) {
            files.frameAtTime(i, ms);
            if (const DibFrame* f = files.frameForTime(i, ms)) {
                // Touch the first and last byte the frame claims to own.
                int rows = f->header.biHeight < 0 ? -f->header.biHeight : f->header.biHeight;
                volatile uint8_t first = f->pixels[0];
                volatile uint8_t last = f->pixels[size_t(rows) * size_t(f->stride) - 1];
                (void)first;
                (void)last;
            }
        }
        files.closeVideo(i);
    }
    uint8_t buffer[4096];
    int32_t bytesRead, samples;
    for (uint32_t i = 0; i < files.getAudioCount(); i++) {
        files.getAudioFormat(i);
        for (int32_t first : {0, 1, 100, 8192, INT32_MAX})
            files.readAudio(i, first, 8192, buffer, sizeof buffer, &bytesRead, &samples);
    }
    return 0;
}
