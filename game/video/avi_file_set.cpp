/*
 * Opens an AVI file through AviFile and exposes up to five audio and five video streams, numbered
 * by position among streams of their kind. openAviFile sorts the streams into the two arrays and
 * parses their format blocks; openVideo then makes a FrameReader and a duration for one video
 * stream, which frameAtTime and frameForTime need. readAudio maps a sample range onto byte ranges
 * across the stream's chunks through chunkEnds. The stream pointers point into the AviFile's own
 * vector, so releaseAll clears them before dropping the file.
 */
#include "avi_file_set.h"

#include <algorithm>
#include <climits>
#include <cstring>

namespace {

using u128 = unsigned __int128;

// Length counts chunks, each taken as one sample.
uint64_t streamLength(const AviStreamInfo& s) { return s.chunks.size(); }

int64_t sampleToTime(const AviStreamInfo& s, uint64_t sample)
{
    // 128-bit arithmetic keeps sample * scale * 1000 from overflowing: sample 250 at scale 1, rate
    // 25 gives 10000 ms. Larger results saturate at INT32_MAX.
    u128 ms = u128(sample) * s.scale * 1000 / s.rate;
    return ms > INT32_MAX ? INT32_MAX : int64_t(ms);
}

uint64_t timeToSample(const AviStreamInfo& s, int32_t ms)
{
    // Negative times count as 0; 10000 ms at rate 25, scale 1 gives 10000 * 25 / 1000 = 250.
    return uint64_t(u128(uint32_t(std::max(ms, 0))) * s.rate / (u128(s.scale) * 1000));
}

} // namespace

// The arrays and counts have no member initialisers, so the constructor sets them.
AviFileSet::AviFileSet() { releaseAll(); }

AviFileSet::~AviFileSet() { releaseAll(); }

void AviFileSet::releaseAll()
{
    for (uint32_t i = 0; i < maxStreamsOfAKind; i++) {
        audioStreams[i] = nullptr;
        videoStreams[i] = nullptr;
        audioFormats[i] = WaveFormatEx();
        videoFormats[i] = BitmapInfoHeader();
        frameReaders[i].reset();
        durations[i] = 0;
    }
    audioCount = 0;
    videoCount = 0;
    file.reset();
}

bool AviFileSet::openAvi(const char* path)
{
    releaseAll();
    FILE* f = path ? std::fopen(path, "rb") : nullptr;
    return f && openAviFile(f);
}

bool AviFileSet::openAviFile(FILE* f)
{
    releaseAll();
    // adopt owns the stream from here, so it is closed even when parsing fails.
    file = AviFile::adopt(f);
    if (!file) return false;
    std::vector<uint8_t> unusedPalette;
    bool formatsRead = true;
    for (const AviStreamInfo& s : file->streams()) {
        if (s.type == fourccAudio && audioCount < maxStreamsOfAKind) {
            // After one failure the && skips further parses, but streams are still counted until
            // releaseAll below empties everything.
            formatsRead = formatsRead && parseWaveFormat(s.format, audioFormats[audioCount]);
            // These pointers stay valid because AviFile changes its stream vector only while
            // parsing.
            audioStreams[audioCount++] = &s;
        } else if (s.type == fourccVideo && videoCount < maxStreamsOfAKind) {
            formatsRead = formatsRead && parseBitmapInfo(s.format, videoFormats[videoCount], unusedPalette);
            videoStreams[videoCount++] = &s;
        }
    }
    if (!formatsRead) releaseAll();
    return formatsRead;
}

const AviStreamInfo* AviFileSet::video(uint32_t stream) const
{
    return stream < videoCount ? videoStreams[stream] : nullptr;
}

bool AviFileSet::openVideo(uint32_t stream)
{
    const AviStreamInfo* s = video(stream);
    // Zero rate or scale would divide by zero in the time conversions.
    if (!s || s->rate == 0 || s->scale == 0) return false;
    std::unique_ptr<FrameReader> reader(new FrameReader());
    if (!reader->open(*file, *s)) return false;
    frameReaders[stream] = std::move(reader);
    // The duration is where the last frame ends: start 0 and 250 frames at 25 per second give
    // 10000 ms.
    durations[stream] = int32_t(sampleToTime(*s, uint64_t(s->start) + streamLength(*s)));
    return true;
}

bool AviFileSet::closeVideo(uint32_t stream)
{
    // Any slot below the limit is accepted; only its reader is dropped.
    if (stream >= maxStreamsOfAKind) return false;
    frameReaders[stream].reset();
    return true;
}

const WaveFormatEx* AviFileSet::getAudioFormat(uint32_t stream) const
{
    return stream < audioCount ? &audioFormats[stream] : nullptr;
}

const BitmapInfoHeader* AviFileSet::getVideoFormat(uint32_t stream) const
{
    return stream < videoCount ? &videoFormats[stream] : nullptr;
}

int32_t AviFileSet::getDuration(uint32_t stream) const { return stream < videoCount ? durations[stream] : 0; }

int32_t AviFileSet::frameAtTime(uint32_t stream, int32_t ms) const
{
    const AviStreamInfo* s = video(stream);
    // A time equal to the duration passes and the clamp below maps it to the last frame.
    if (!s || !frameReaders[stream] || ms > durations[stream] || s->chunks.empty()) return -1;
    uint64_t first = s->start;
    uint64_t last = first + streamLength(*s) - 1;
    // At 25 fps from 0 with 250 frames, 10000 ms gives sample 250, clamped to 249; times before
    // start give the first frame.
    uint64_t frame = std::min(std::max(timeToSample(*s, ms), first), last);
    return frame > INT32_MAX ? -1 : int32_t(frame);
}

const DibFrame* AviFileSet::frameForTime(uint32_t stream, int32_t ms)
{
    int32_t frame = frameAtTime(stream, ms);
    if (frame < 0) return nullptr;
    // The reader counts frames from 0 within the chunk list, so start is subtracted.
    return frameReaders[stream]->frame(uint32_t(uint64_t(frame) - videoStreams[stream]->start));
}

uint32_t AviFileSet::blockSize(uint32_t stream) const
{
    // A block align of 0 counts as 1, keeping the divisions in readAudio defined.
    return std::max<uint32_t>(audioFormats[stream].nBlockAlign, 1);
}

bool AviFileSet::readAudio(uint32_t stream, int32_t first, int32_t count, uint8_t* buffer,
    int32_t bufferBytes, int32_t* bytesRead, int32_t* samplesRead) const
{
    if (stream >= audioCount || first < 0 || count < 0 || !bytesRead || !samplesRead) return false;
    const AviStreamInfo& s = *audioStreams[stream];
    uint64_t block = blockSize(stream);
    *bytesRead = 0;
    *samplesRead = 0;
    // A size query reads no data; count * block must only fit in int32_t.
    if (!buffer) {
        uint64_t wanted = uint64_t(count) * block;
        if (wanted > INT32_MAX) return false;
        *bytesRead = int32_t(wanted);
        *samplesRead = count;
        return true;
    }
    uint64_t total = s.chunkEnds.empty() ? 0 : s.chunkEnds.back();
    uint64_t from = uint64_t(first) * block;
    // Limited by what the stream holds from `from` and by whole blocks fitting the buffer: block
    // 4, total 1000, first 240 gives from 960 and at most 10 samples.
    uint64_t samples = from >= total ? 0 : std::min<uint64_t>(count, (total - from) / block);
    samples = std::min<uint64_t>(samples, uint64_t(std::max(bufferBytes, 0)) / block);
    uint64_t to = from + samples * block;
    uint64_t done = 0;
    // upper_bound finds the first chunk ending after `from`, the one holding that byte: with ends
    // 100 and 160, byte 100 lies in the second.
    auto chunk = std::upper_bound(s.chunkEnds.begin(), s.chunkEnds.end(), from);
    for (uint64_t at = from; at < to && chunk != s.chunkEnds.end(); ++chunk) {
        size_t n = size_t(chunk - s.chunkEnds.begin());
        uint64_t chunkStart = *chunk - s.chunks[n].size;
        uint64_t take = std::min(*chunk, to) - at;
        // A chunk failing its header check or read ends the copy; what was read so far is still
        // reported.
        if (!file->readChunk(s.chunks[n], uint32_t(at - chunkStart), buffer + done, size_t(take))) break;
        done += take;
        at += take;
    }
    *samplesRead = int32_t(done / block);
    *bytesRead = int32_t(uint64_t(*samplesRead) * block);
    return true;
}
