// One AVI file opened for playing: up to five audio and five video streams in
// file order, their formats, frames by playing time and audio by sample.
// Times are milliseconds: sample n of a stream starts at n * scale * 1000 / rate.
// Every failure is a result (false, -1 or none); nothing is printed.
#pragma once

#include <cstdint>
#include <cstdio>
#include <memory>

#include "avi_file.h"
#include "avi_formats.h"
#include "frame_reader.h"

const uint32_t maxStreamsOfAKind = 5;

class AviFileSet {
public:
    AviFileSet();
    virtual ~AviFileSet();
    AviFileSet(const AviFileSet&) = delete;
    AviFileSet& operator=(const AviFileSet&) = delete;

    // Opens the file and collects its streams and formats; false (and the set
    // left empty) when it is no AVI file or a stream's format cannot be read.
    bool openAvi(const char* path);
    // The same for a stream already open for reading; the set takes it over.
    bool openAviFile(FILE* file);
    void releaseAll();

    uint32_t getAudioCount() const { return audioCount; }
    uint32_t getVideoCount() const { return videoCount; }
    // Prepares frame reading on a video stream and works out its duration.
    bool openVideo(uint32_t stream);
    bool closeVideo(uint32_t stream);
    const WaveFormatEx* getAudioFormat(uint32_t stream) const;
    const BitmapInfoHeader* getVideoFormat(uint32_t stream) const;
    int32_t getDuration(uint32_t stream) const;

    // The frame shown at `ms`, or -1 past the duration. The duration itself
    // still shows the last frame.
    int32_t frameAtTime(uint32_t stream, int32_t ms) const;
    // The decoded frame shown at `ms`; valid until the next call. None past the
    // duration, before openVideo, or when the frame's data is missing or broken.
    const DibFrame* frameForTime(uint32_t stream, int32_t ms);

    // Reads up to `count` samples (blocks of nBlockAlign bytes) from sample
    // `first` of an audio stream into `buffer`; fewer at the stream's end, none
    // past it. Without a buffer it only reports the size `count` samples take.
    // False for a bad stream or argument.
    bool readAudio(uint32_t stream, int32_t first, int32_t count, uint8_t* buffer, int32_t bufferBytes,
        int32_t* bytesRead, int32_t* samplesRead) const;

private:
    const AviStreamInfo* video(uint32_t stream) const;
    uint32_t blockSize(uint32_t stream) const;

    const AviStreamInfo* audioStreams[maxStreamsOfAKind];
    const AviStreamInfo* videoStreams[maxStreamsOfAKind];
    std::unique_ptr<AviFile> file;
    uint32_t audioCount;
    uint32_t videoCount;
    WaveFormatEx audioFormats[maxStreamsOfAKind];
    BitmapInfoHeader videoFormats[maxStreamsOfAKind];
    std::unique_ptr<FrameReader> frameReaders[maxStreamsOfAKind];
    int32_t durations[maxStreamsOfAKind];
};
