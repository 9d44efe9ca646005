/*
 * Thin wrappers over Allegro audio streams that accept a null stream, so a game that got no stream
 * runs on silently.
 */
#include "audio.h"

#include "clock.h"

#include <allegro.h>

AUDIOSTREAM* openAudioStream(int samples, int bits, bool stereo, int frequency, int volume, int pan)
{
    return play_audio_stream(samples, bits, stereo ? 1 : 0, frequency, volume, pan);
}

void closeAudioStream(AUDIOSTREAM* stream)
{
    if (stream) stop_audio_stream(stream);
}

void* audioStreamBuffer(AUDIOSTREAM* stream)
{
    return stream ? get_audio_stream_buffer(stream) : nullptr;
}

void* waitAudioStreamBuffer(AUDIOSTREAM* stream, int limitMs)
{
    if (!stream) return nullptr;
    // The deadline uses clockMs, so on the virtual clock each restMs(1) moves time on and the loop
    // ends after limitMs.
    int64_t deadline = clockMs() + limitMs;
    for (;;) {
        if (void* buffer = get_audio_stream_buffer(stream)) return buffer;
        if (clockMs() >= deadline) return nullptr;
        restMs(1);
    }
}

void releaseAudioStreamBuffer(AUDIOSTREAM* stream)
{
    if (stream) free_audio_stream_buffer(stream);
}
