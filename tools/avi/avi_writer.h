// Writes uncompressed AVI files in the one layout the game's video reader is
// built around: a 24-bit BI_RGB video stream (stream 0, bottom-up rows), an
// optional PCM audio stream (stream 1) and an idx1 index.
//
// Usage:
//   AviWriter avi;
//   avi.open("intro.avi", 600, 280, 15, AviAudioFormat{22050, 16, 2});
//   for each frame: avi.addFrame(rows);    // width * 3 bytes per row, B G R,
//                                           // top row first, rows packed
//   avi.addAudio(samples, count);          // any time, any number of calls
//   bool ok = avi.close();
//
// The same calls always produce the same bytes. The file is written under a
// temporary name and renamed over `path` only by a successful close(), so a
// failed run never leaves a half-written video behind.
#pragma once

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <string>
#include <vector>

struct AviAudioFormat {
    int sampleRate = 0; // samples per second per channel; 0 means no audio stream
    int bits = 0; // 8 (unsigned samples) or 16 (signed little-endian)
    int channels = 0; // 1 or 2, interleaved left, right
};

class AviWriter {
public:
    AviWriter() = default;
    ~AviWriter(); // an unclosed file is abandoned, never left at `path`
    AviWriter(const AviWriter&) = delete;
    AviWriter& operator=(const AviWriter&) = delete;

    // False for a size or rate out of range (width and height 1..8192, fps
    // 1..1000, audio 8/16 bits, 1/2 channels, 1..192000 Hz) or when the
    // temporary file cannot be created.
    bool open(const std::string& path, int width, int height, int fps,
        const AviAudioFormat& audio = AviAudioFormat());

    // One frame of width * height pixels, 3 bytes each (blue, green, red), the
    // top row first with no padding between rows.
    bool addFrame(const uint8_t* bgrRows);

    // `frames` sample frames (one sample per channel each): unsigned bytes for
    // 8-bit audio, int16_t values for 16-bit audio. False without an audio stream.
    bool addAudio(const void* samples, size_t frames);

    // Finishes the headers and the index and renames the file into place.
    // False if any call of the whole run failed or was refused; then no file
    // is left.
    bool close();

private:
    struct IndexEntry {
        uint32_t id;
        uint32_t offset;
        uint32_t size;
    };

    bool writeChunk(uint32_t id, const uint8_t* data, size_t size);
    bool writeHeaders();
    bool writeIndex();
    void abandon();

    std::string path_;
    std::string tempPath_;
    FILE* out_ = nullptr;
    bool failed_ = false;
    int width_ = 0;
    int height_ = 0;
    int fps_ = 0;
    AviAudioFormat audio_;
    uint32_t frames_ = 0;
    uint64_t audioBytes_ = 0;
    uint32_t largestChunk_ = 0;
    long moviStart_ = 0; // file position of the "movi" list type
    std::vector<IndexEntry> index_;
    std::vector<uint8_t> frameBuffer_;
};
