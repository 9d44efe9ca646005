// Plays the first video stream of an AVI file into a bitmap and its first
// audio stream through an Allegro audio stream. The caller drives it: each
// renderFrame() feeds the sound when the stream asks for more and draws the
// frame that is due by the player's own millisecond clock, so a slow caller
// skips frames and the video keeps its speed.
//
// The clock is the game's clock (clock.h), read when a frame is rendered; no
// timer is needed, so the player also runs headless on the virtual clock.
// Without an audio stream (no free voice, no sound, or a sound format other
// than 8- or 16-bit PCM) the video plays silently.
//
// Typical use: open; start; loop calling renderFrame and, when it returns
// false for a looping video, rewind; stop; close.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "avi_file_set.h"

struct AUDIOSTREAM;
struct BITMAP;

class AviPlayer {
public:
    // Audio is read and streamed in chunks of this many samples.
    static const int chunkSize = 8192;

    AviPlayer();
    ~AviPlayer();
    AviPlayer(const AviPlayer&) = delete;
    AviPlayer& operator=(const AviPlayer&) = delete;

    // 0 = ready; -1 = the file cannot be opened or is no AVI file; -2 = its
    // first video stream cannot be decoded; -3 = it has no video format.
    int open(const char* path);
    void close();
    // Starts the clock and the sound. Does nothing when no file is open or
    // playback is already running. Always 0: the clock needs no timer.
    int start();
    // Ends playback; the file stays open.
    void stop();
    // Restarts the sound and the clock at 0, to loop the video.
    void rewind();
    // Feeds the sound if the stream wants data, then draws the frame due now
    // at (x, y) unless it is the one drawn last (`force` draws it again).
    // False when not playing, past the end of the video, or when the frame's
    // data is missing.
    bool renderFrame(BITMAP* target, int x, int y, bool force, bool retrace);

    int videoWidth() const; // -1 without a video format
    int videoHeight() const; // -1 without a video format

    // Sound is wanted (from construction on); takes effect at the next start.
    void setAudioEnabled(bool enabled) { audioEnabled = enabled ? 1 : 0; }
    int32_t clockNow() const;
    int getAudioBits() const { return audioBits; }
    bool isStarted() const { return isPlaying != 0; }
    // The stream being fed, or nullptr while silent.
    AUDIOSTREAM* currentAudioStream() const { return audioRunning ? audioStream : nullptr; }

private:
    bool soundPlayable() const;
    bool openAudioOut();
    void closeAudioOut();
    void feedChunk(void* streamBuffer);
    int waitLimitMs() const;

    int64_t clockStart; // game clock at the last start or rewind
    AviFileSet files;
    const BitmapInfoHeader* videoFormat;
    const WaveFormatEx* audioFormat;
    AUDIOSTREAM* audioStream;
    int32_t chunkBytes;
    int32_t chunkSamples;
    std::vector<uint8_t> readBuffer;
    int32_t audioPosition;
    int32_t lastFrame;
    int32_t samplesRead;
    uint16_t audioCount;
    int16_t audioBits;
    uint8_t isOpen;
    uint8_t audioEnabled;
    uint8_t isPlaying;
    uint8_t audioRunning;
};

// open() for the game's screens: on failure shows "Error opening %s" with the
// path and returns open()'s result.
int openOrReport(AviPlayer& player, const std::string& path);
