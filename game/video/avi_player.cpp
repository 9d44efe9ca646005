/*
 * Plays an AVI through an AviFileSet: open() takes video stream 0 and the format of audio stream 0
 * and derives a bit depth from it, start() resets the clock and opens an Allegro audio stream when
 * that format fits one, and each renderFrame() first hands the audio stream one chunk if it has a
 * free buffer, then draws the frame the file set reports for the current clock time. rewind()
 * reopens the audio stream and restarts the clock at 0. The calls share audioPosition (next sample
 * to read), lastFrame (the frame drawn last) and clockStart. open() must come before start(), and
 * close() stops playback before it releases the files.
 */
#include "avi_player.h"

#include <allegro.h>

#include <algorithm>
#include <climits>
#include <cstring>

#include "audio.h"
#include "clock.h"
#include "frame_draw.h"
#include "messages.h"

namespace {

// Volume and pan handed to every openAudioStream call, both in openAudioOut and in rewind.
const int streamVolume = 255;
const int streamPan = 127;
// Beyond what any sound card plays; a larger rate is a broken file.
const uint32_t maxSampleRate = 192000;

} // namespace

// audioBits starts at -1, meaning no usable depth, and audioEnabled at 1, so sound is wanted until
// setAudioEnabled(false).
AviPlayer::AviPlayer()
    : clockStart(0)
    , videoFormat(nullptr)
    , audioFormat(nullptr)
    , audioStream(nullptr)
    , chunkBytes(0)
    , chunkSamples(0)
    , audioPosition(0)
    , lastFrame(-1)
    , samplesRead(0)
    , audioCount(0)
    , audioBits(-1)
    , isOpen(0)
    , audioEnabled(1)
    , isPlaying(0)
    , audioRunning(0)
{
}

AviPlayer::~AviPlayer() { close(); }

int AviPlayer::open(const char* path)
{
    // Closing first releases any earlier file, so one player can open files one after another.
    close();
    if (!files.openAvi(path)) return -1;
    if (!files.openVideo(0)) {
        files.releaseAll();
        return -2;
    }
    // Clamped so that a file claiming more than 65535 audio streams still fits the 16-bit count.
    audioCount = uint16_t(std::min<uint32_t>(files.getAudioCount(), UINT16_MAX));
    videoFormat = files.getVideoFormat(0);
    if (!videoFormat) {
        files.releaseAll();
        return -3;
    }
    audioBits = -1;
    audioFormat = nullptr;
    if (audioCount > 0) {
        audioFormat = files.getAudioFormat(0);
        // A file that claims no samples or channels has no bit depth.
        uint32_t rate = audioFormat->nSamplesPerSec;
        uint32_t channels = audioFormat->nChannels;
        // The depth is worked out from the byte rate: 88200 bytes/s at 22050 Hz stereo gives 88200
        // / 22050 / 2 * 8 = 16. The integer division happens before the multiplication by 8, and a
        // huge byte rate is capped at INT16_MAX.
        if (rate != 0 && channels != 0)
            audioBits = int16_t(
                std::min<uint64_t>(uint64_t(audioFormat->nAvgBytesPerSec) / rate / channels * 8, INT16_MAX));
    }
    isOpen = 1;
    return 0;
}

void AviPlayer::close()
{
    // Stopping first closes the audio stream before the files it reads from are released.
    stop();
    if (isOpen) {
        files.closeVideo(0);
        files.releaseAll();
        videoFormat = nullptr;
        audioFormat = nullptr;
        isOpen = 0;
    }
}

int32_t AviPlayer::clockNow() const
{
    int64_t elapsed = clockMs() - clockStart;
    // A clock that reads earlier than clockStart gives 0, and an elapsed time beyond INT32_MAX ms
    // saturates instead of wrapping.
    return int32_t(std::min<int64_t>(std::max<int64_t>(elapsed, 0), INT32_MAX));
}

// The stream plays the file's bytes as they are, so the file's block layout
// must be exactly the one an Allegro stream of these bits and channels has.
bool AviPlayer::soundPlayable() const
{
    if (audioCount == 0 || !audioFormat || (audioBits != 8 && audioBits != 16)) return false;
    const WaveFormatEx& f = *audioFormat;
    // For example, 16-bit stereo needs nBlockAlign 4 and 8-bit mono needs 1. Any other value would
    // put the samples out of step with the stream's layout.
    return f.wFormatTag == 1 && (f.nChannels == 1 || f.nChannels == 2) && f.nSamplesPerSec > 0 &&
        f.nSamplesPerSec <= maxSampleRate && f.nBlockAlign == f.nChannels * audioBits / 8;
}

bool AviPlayer::openAudioOut()
{
    // With a null buffer this call only reports how many bytes and samples one chunk of chunkSize
    // samples takes, and readBuffer is then sized from that byte count.
    if (!files.readAudio(0, 0, chunkSize, nullptr, 0, &chunkBytes, &chunkSamples)) return false;
    readBuffer.assign(size_t(chunkBytes), 0);
    // Any channel count other than 1 opens a stereo stream. soundPlayable() has already limited
    // the count to 1 or 2.
    audioStream = openAudioStream(chunkSize, audioBits, audioFormat->nChannels != 1,
        int(audioFormat->nSamplesPerSec), streamVolume, streamPan);
    return audioStream != nullptr;
}

void AviPlayer::closeAudioOut()
{
    closeAudioStream(audioStream);
    audioStream = nullptr;
    audioRunning = 0;
}

int AviPlayer::start()
{
    if (!isOpen || isPlaying) return 0;
    // lastFrame -1 makes the first renderFrame draw, and the audio position returns to the first
    // sample.
    lastFrame = -1;
    audioPosition = 0;
    audioRunning = 0;
    // When the audio stream cannot be opened, audioRunning stays 0 and the video plays silently.
    if (audioEnabled && soundPlayable()) audioRunning = openAudioOut() ? 1 : 0;
    // The clock is taken after the audio stream is opened, so the time spent setting it up does
    // not count as playing time.
    clockStart = clockMs();
    isPlaying = 1;
    return 0;
}

void AviPlayer::stop()
{
    if (!isPlaying) return;
    closeAudioOut();
    // The file stays open. start() sizes readBuffer again through openAudioOut.
    readBuffer.clear();
    isPlaying = 0;
}

// After the sound ends the stream still wants data: it gets silence, not the
// last chunk over again.
void AviPlayer::feedChunk(void* streamBuffer)
{
    int32_t bytesRead = 0;
    samplesRead = 0;
    // Reads chunkSize samples from audioPosition. The position then advances by a full chunk even
    // when fewer samples came back, and it saturates at INT32_MAX near the end.
    files.readAudio(0, audioPosition, chunkSize, readBuffer.data(), chunkBytes, &bytesRead, &samplesRead);
    audioPosition = audioPosition > INT32_MAX - chunkSize ? INT32_MAX : audioPosition + chunkSize;
    size_t filled = size_t(std::max(samplesRead, 0)) * audioFormat->nBlockAlign;
    // Bytes after the samples read are filled with silence: 0x80 for unsigned 8-bit, and 0 for
    // 16-bit, which the sign flip below turns into 0x8000, the unsigned midpoint.
    std::memset(readBuffer.data() + filled, audioBits == 8 ? 0x80 : 0x00, readBuffer.size() - filled);
    uint8_t* out = static_cast<uint8_t*>(streamBuffer);
    std::memcpy(out, readBuffer.data(), readBuffer.size());
    // The file holds signed 16-bit samples, the stream plays unsigned ones.
    if (audioBits == 16)
        for (size_t i = 1; i < readBuffer.size(); i += 2) out[i] ^= 0x80;
    // Hands the filled buffer back to the stream. This happens only after the whole chunk is
    // written.
    releaseAudioStreamBuffer(audioStream);
}

bool AviPlayer::renderFrame(BITMAP* target, int x, int y, bool force, bool retrace)
{
    if (!isPlaying) return false;
    // Sound is fed before the picture is checked, so it keeps flowing even on calls that draw
    // nothing.
    if (audioRunning)
        if (void* buffer = audioStreamBuffer(audioStream)) feedChunk(buffer);
    int32_t now = clockNow();
    int32_t frame = files.frameAtTime(0, now);
    if (frame == -1) {
        // Past the end, lastFrame is reset so the frame is drawn again after a rewind, and the
        // false result tells a looping caller to rewind.
        lastFrame = -1;
        return false;
    }
    if (!force && frame == lastFrame) return true;
    const DibFrame* dib = files.frameForTime(0, now);
    if (!dib) {
        // lastFrame is still updated here, so later calls for the same frame return true without
        // trying again unless `force` is set.
        lastFrame = frame;
        return false;
    }
    // vsync is skipped when no graphics driver is installed, as in headless runs.
    if (retrace && gfx_driver) vsync();
    drawDibFrame(target, x, y, *dib);
    lastFrame = frame;
    return true;
}

// Long enough for the stream to play one whole chunk, plus a margin.
int AviPlayer::waitLimitMs() const
{
    // For example, 8192 samples at 22050 Hz gives 8192 * 1000 / 22050 = 371 ms, plus 100 ms, for
    // 471. This is only called while audioRunning, so audioFormat is set.
    return int(int64_t(chunkSize) * 1000 / audioFormat->nSamplesPerSec) + 100;
}

void AviPlayer::rewind()
{
    if (!isPlaying) return;
    if (audioRunning) {
        // Reopening the stream throws away the sound still buffered from the end of the video.
        closeAudioStream(audioStream);
        audioStream = openAudioStream(chunkSize, audioBits, audioFormat->nChannels != 1,
            int(audioFormat->nSamplesPerSec), streamVolume, streamPan);
        audioRunning = audioStream ? 1 : 0;
    }
    audioPosition = 0;
    if (audioRunning) {
        // Prime the new stream so the sound starts with the picture.
        if (void* buffer = waitAudioStreamBuffer(audioStream, waitLimitMs())) feedChunk(buffer);
        // The second wait lasts until the stream asks for more data. That buffer is left for the
        // next renderFrame to fill.
        waitAudioStreamBuffer(audioStream, waitLimitMs());
    }
    // The clock restarts only after the stream is primed, so picture time 0 lines up with the
    // first chunk of sound.
    clockStart = clockMs();
}

int AviPlayer::videoWidth() const { return videoFormat ? videoFormat->biWidth : -1; }

int AviPlayer::videoHeight() const
{
    if (!videoFormat) return -1;
    // A negative height only marks top-down rows, so the magnitude is returned.
    return videoFormat->biHeight < 0 ? -videoFormat->biHeight : videoFormat->biHeight;
}

int openOrReport(AviPlayer& player, const std::string& path)
{
    int result = player.open(path.c_str());
    // The message is shown for every nonzero result, and the result itself is passed on unchanged.
    if (result != 0) showMessage("Error opening %s", path.c_str());
    return result;
}
