/*
 * Tests the AVI player against small generated videos, driven by a virtual clock so each render
 * lands on an exact millisecond. `videoBytes` builds 4-pixel-wide videos at 10 frames a second
 * whose frame i is filled with `frameColour(i)`, so reading one pixel shows which frame was drawn.
 * The fixture writes each video into a scratch directory, opens it, and draws into a 20 x 20
 * bitmap at (5, 6). Audio tests compare the stream's sample buffer with the bytes they expect
 * after the player's conversion and padding with silence. A test must open and start the player
 * before it renders.
 */
#include <gtest/gtest.h>

#include <allegro.h>

#include <cstring>
#include <vector>

#include "avi_builder.h"
#include "avi_player.h"
#include "clock.h"
#include "headless.h"
#include "messages.h"

namespace {

// Frame i of the test videos is a solid colour; (0, 0, 0) never occurs.
int frameColour(int i) { return makecol(50 + i * 40, 200 - i * 30, 10 + i); }

// A 4 x 3 video of `frames` frames at 10 frames a second with an optional
// audio stream of the given format and data.
std::string videoBytes(
    int frames, const std::string& audioFormat = "", const std::string& sound = "", int32_t height = 3)
{
    // Only the video stream is present unless an audio format is given. The single sound chunk is
    // placed ahead of every frame chunk, so all the sound comes before frame 0 in the file.
    TestAvi avi;
    TestStream v;
    v.format = bitmapInfo(4, height, 24);
    avi.streams = {v};
    if (!audioFormat.empty()) {
        TestStream a;
        a.type = "auds";
        a.format = audioFormat;
        avi.streams.push_back(a);
        avi.chunks.push_back({1, "wb", sound});
    }
    // Frame chunks follow in order, each one a solid frame whose colour is split into its red,
    // green and blue bytes.
    for (int i = 0; i < frames; i++) {
        int c = frameColour(i);
        avi.chunks.push_back(
            {0, "db", solidFrame(4, height, 24, uint8_t(getr(c)), uint8_t(getg(c)), uint8_t(getb(c)))});
    }
    return avi.bytes();
}

// Packs the values as little-endian 16-bit samples, the way a PCM chunk stores them. For example,
// {0x1234} gives the bytes 34 12.
std::string samples16(std::initializer_list<int16_t> values)
{
    std::string bytes;
    for (int16_t v : values) bytes += le16(uint16_t(v));
    return bytes;
}

// The half of the stream's sample that holds exactly `expected`, if any: the
// stream hands out its two halves in turn.
bool streamHolds(AUDIOSTREAM* stream, const std::vector<uint8_t>& expected)
{
    // `expected` is exactly one half long, so the offsets 0 and `expected.size()` are the starts
    // of the first and second halves of the sample.
    const uint8_t* data = static_cast<const uint8_t*>(stream->samp->data);
    for (size_t half : {size_t(0), expected.size()})
        if (std::memcmp(data + half, expected.data(), expected.size()) == 0) return true;
    return false;
}

// Each test gets a new scratch directory, a new player and a target filled with `background`. That
// way any pixel the player did not draw still reads as `background`.
class AviPlayerTest : public HeadlessTest {
protected:
    void SetUp() override
    {
        HeadlessTest::SetUp();
        target = create_bitmap(20, 20);
        clear_to_color(target, background);
    }
    void TearDown() override
    {
        // The player is closed before the target and the headless environment are torn down,
        // including in tests that failed halfway.
        player.close();
        destroy_bitmap(target);
        HeadlessTest::TearDown();
    }
    void openFile(const std::string& bytes)
    {
        writeBytes("v.avi", bytes);
        ASSERT_EQ(player.open("v.avi"), 0);
    }
    // Renders at `ms` on the player's clock; the colour at (5, 6) afterwards.
    int renderAt(int32_t ms, bool force = true, bool* result = nullptr)
    {
        // Moves the virtual clock forward by the difference, so the player's clock reads exactly
        // `ms` when the frame is rendered.
        advanceVirtualClock(ms - player.clockNow());
        bool drawn = player.renderFrame(target, 5, 6, force, false);
        if (result) *result = drawn;
        return getpixel(target, 5, 6);
    }

    ScopedTempDirectory dir;
    AviPlayer player;
    BITMAP* target = nullptr;
    const int background = makecol(1, 2, 3);
};

TEST_F(AviPlayerTest, ShowsTheFrameDueOnItsClockAtItsPlace)
{
    openFile(videoBytes(4));
    EXPECT_EQ(player.videoWidth(), 4);
    EXPECT_EQ(player.videoHeight(), 3);
    // Before `start` nothing is drawn, even when drawing is forced.
    EXPECT_FALSE(player.renderFrame(target, 5, 6, true, false)) << "not started";
    ASSERT_EQ(player.start(), 0);
    struct {
        int32_t ms;
        int frame;
    } cases[] = {{0, 0}, {99, 0}, {100, 1}, {250, 2}, {399, 3}, {400, 3}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.ms);
        bool drawn = false;
        EXPECT_EQ(renderAt(c.ms, true, &drawn), frameColour(c.frame));
        EXPECT_TRUE(drawn);
    }
    // The 4 x 3 frame placed at (5, 6) covers x from 5 to 8 and y from 6 to 8. The pixels just
    // outside it on the left, the right and below must stay `background`.
    EXPECT_EQ(getpixel(target, 4, 6), background);
    EXPECT_EQ(getpixel(target, 8, 8), frameColour(3));
    EXPECT_EQ(getpixel(target, 9, 8), background);
    EXPECT_EQ(getpixel(target, 8, 9), background);
}

TEST_F(AviPlayerTest, DrawsAnUnchangedFrameAgainOnlyWhenForced)
{
    openFile(videoBytes(4));
    player.start();
    EXPECT_EQ(renderAt(120, false), frameColour(1));
    putpixel(target, 5, 6, background);
    bool drawn = false;
    // Frame 1 is still current at 150 ms and the draw is not forced, so the call reports success
    // but leaves the pixel that was painted over.
    EXPECT_EQ(renderAt(150, false, &drawn), background);
    EXPECT_TRUE(drawn) << "the frame is still current";
    // Forcing the draw puts the same frame back.
    EXPECT_EQ(renderAt(160, true), frameColour(1));
    // A new frame, due at 200 ms, is drawn without forcing.
    EXPECT_EQ(renderAt(210, false), frameColour(2));
}

TEST_F(AviPlayerTest, EndsAfterTheLastFrameAndLoopsByRewind)
{
    openFile(videoBytes(4));
    player.start();
    renderAt(300);
    bool drawn = true;
    // The video ends at 400 ms. From 401 ms on nothing is drawn, even when forced, and no matter
    // how far the clock runs.
    renderAt(401, true, &drawn);
    EXPECT_FALSE(drawn);
    renderAt(5000, true, &drawn);
    EXPECT_FALSE(drawn);
    // Rewinding sets the player's clock back to 0 and playback starts again from frame 0, which
    // gives looping.
    player.rewind();
    EXPECT_EQ(player.clockNow(), 0);
    EXPECT_EQ(renderAt(0, false, &drawn), frameColour(0));
    EXPECT_TRUE(drawn);
    EXPECT_EQ(renderAt(130, false), frameColour(1));
    // After `stop`, rendering draws nothing until the next `start`.
    player.stop();
    EXPECT_FALSE(player.renderFrame(target, 5, 6, true, false));
    player.start();
    EXPECT_EQ(player.clockNow(), 0) << "a new start runs from the beginning";
}

TEST_F(AviPlayerTest, OpenFailuresAreResultsAndTheScreensReportThem)
{
    // A RIFF header whose size, 16, covers only "AVI " and an empty 12-byte "movi" list, so there
    // is no stream header at all.
    std::string noVideo = "RIFF" + le32(4 + 12) + "AVI " + "LIST" + le32(4) + "movi";
    std::string compressed = videoBytes(1);
    // Skipping the 8-byte chunk header plus 16 bytes of the bitmap header reaches the compression
    // field, which is overwritten with a compressed format.
    compressed.replace(findFourcc(compressed, "strf") + 24, 4, "MJPG");
    writeBytes("none.avi", noVideo);
    writeBytes("mjpg.avi", compressed);
    writeBytes("text.avi", "not a video at all");
    struct {
        const char* path;
        int result;
    } cases[] = {{"missing.avi", -1}, {"text.avi", -1}, {"none.avi", -2}, {"mjpg.avi", -2}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.path);
        clearRecordedMessages();
        EXPECT_EQ(openOrReport(player, c.path), c.result);
        // Whatever the cause, `openOrReport` records exactly one message naming the path.
        ASSERT_EQ(recordedMessages().size(), 1u);
        EXPECT_EQ(recordedMessages()[0], std::string("Error opening ") + c.path);
        // After a failed open the width reads -1, and `start` returns 0 but leaves the player not
        // started.
        EXPECT_EQ(player.videoWidth(), -1);
        EXPECT_EQ(player.start(), 0);
        EXPECT_FALSE(player.isStarted()) << "nothing to play";
    }
    writeBytes("good.avi", videoBytes(1));
    clearRecordedMessages();
    EXPECT_EQ(openOrReport(player, "good.avi"), 0);
    EXPECT_TRUE(recordedMessages().empty());
}

TEST_F(AviPlayerTest, TopDownVideoReportsItsHeight)
{
    // A negative bitmap height marks rows stored top-down. The reported height is still positive,
    // and the frame still draws.
    openFile(videoBytes(1, "", "", -3));
    EXPECT_EQ(player.videoHeight(), 3);
    player.start();
    EXPECT_EQ(renderAt(0), frameColour(0));
}

TEST_F(AviPlayerTest, VideoWithoutAudioPlaysWithoutAnAudioStream)
{
    openFile(videoBytes(2));
    // Without an audio stream the bit depth reads -1.
    EXPECT_EQ(player.getAudioBits(), -1);
    player.start();
    EXPECT_EQ(player.currentAudioStream(), nullptr);
    renderAt(50);
    player.rewind();
    EXPECT_EQ(player.currentAudioStream(), nullptr);
    EXPECT_EQ(renderAt(150), frameColour(1));
}

// The file's signed 16-bit samples reach the stream unsigned: the high byte
// of each gets its top bit flipped. Past the end of the sound the stream
// gets silence.
TEST_F(AviPlayerTest, FeedsSixteenBitSoundUnsignedAndSilenceAfterItsEnd)
{
    openFile(videoBytes(2, waveFormat(1, 8000, 16), samples16({0, 1, -1, 0x1234})));
    EXPECT_EQ(player.getAudioBits(), 16);
    player.start();
    AUDIOSTREAM* stream = player.currentAudioStream();
    ASSERT_NE(stream, nullptr);
    renderAt(0);
    // Unsigned 16-bit silence is 0x8000, which is the bytes 00 80. So every byte at an odd offset
    // starts as 0x80.
    std::vector<uint8_t> expected(AviPlayer::chunkSize * 2, 0);
    for (size_t i = 1; i < expected.size(); i += 2) expected[i] = 0x80;
    // The samples 0, 1, -1 and 0x1234 are the bytes 00 00, 01 00, FF FF and 34 12. Flipping the
    // top bit of each high byte gives 00 80, 01 80, FF 7F and 34 92.
    const uint8_t head[] = {0x00, 0x80, 0x01, 0x80, 0xFF, 0x7F, 0x34, 0x92};
    std::copy(head, head + sizeof head, expected.begin());
    EXPECT_TRUE(streamHolds(stream, expected));
    renderAt(10);
    // Copying silence over the first eight bytes makes `expected` entirely silent, because the
    // four samples were all used up in the first chunk.
    std::copy(expected.begin() + 8, expected.begin() + 16, expected.begin());
    EXPECT_TRUE(streamHolds(stream, expected)) << "the second chunk is all silence";
}

TEST_F(AviPlayerTest, FeedsEightBitStereoSoundAsItIs)
{
    openFile(videoBytes(2, waveFormat(2, 11025, 8), "\x10\x20\x30\x40"));
    EXPECT_EQ(player.getAudioBits(), 8);
    player.start();
    ASSERT_NE(player.currentAudioStream(), nullptr);
    renderAt(0);
    // Unsigned 8-bit silence is 0x80. The four stereo bytes go through unchanged.
    std::vector<uint8_t> expected(AviPlayer::chunkSize * 2, 0x80);
    const uint8_t head[] = {0x10, 0x20, 0x30, 0x40};
    std::copy(head, head + sizeof head, expected.begin());
    EXPECT_TRUE(streamHolds(player.currentAudioStream(), expected));
}

TEST_F(AviPlayerTest, RewindStartsANewPrimedStream)
{
    // The one sample 0x0102 is the bytes 02 01, and after the flip it becomes 02 81.
    openFile(videoBytes(2, waveFormat(1, 8000, 16), samples16({0x0102})));
    player.start();
    renderAt(0);
    renderAt(250);
    player.rewind();
    AUDIOSTREAM* fresh = player.currentAudioStream();
    ASSERT_NE(fresh, nullptr);
    std::vector<uint8_t> expected(AviPlayer::chunkSize * 2, 0);
    for (size_t i = 1; i < expected.size(); i += 2) expected[i] = 0x80;
    expected[0] = 0x02;
    expected[1] = 0x81;
    // Right after `rewind` the new stream already holds the sound from the start of the file,
    // while the clock still reads 0.
    EXPECT_TRUE(streamHolds(fresh, expected)) << "the first chunk is fed before the clock restarts";
    EXPECT_EQ(player.clockNow(), 0);
    EXPECT_EQ(renderAt(0), frameColour(0));
}

// With every voice taken play_audio_stream gives no stream: the video plays
// silently, and rewinding does not wait for a stream that is not there.
TEST_F(AviPlayerTest, NoFreeVoicePlaysSilently)
{
    SAMPLE* sample = create_sample(8, 0, 8000, 16);
    std::vector<int> voices;
    // Allocates voices until `allocate_voice` fails, so none is left for the player.
    for (int v; (v = allocate_voice(sample)) >= 0;) voices.push_back(v);
    openFile(videoBytes(3, waveFormat(1, 8000, 16), samples16({1, 2, 3})));
    player.start();
    EXPECT_EQ(player.currentAudioStream(), nullptr);
    EXPECT_EQ(renderAt(120), frameColour(1));
    int64_t before = clockMs();
    player.rewind();
    // `rewind` returns without moving the clock.
    EXPECT_EQ(clockMs(), before);
    EXPECT_EQ(renderAt(0), frameColour(0));
    // The player is closed before the voices are released, so it never gets one of them back.
    player.close();
    for (int v : voices) deallocate_voice(v);
    destroy_sample(sample);
}

TEST_F(AviPlayerTest, SoundItCannotPlayLeavesTheVideoSilent)
{
    std::string adpcm = waveFormat(1, 8000, 16);
    // Changes the low byte of the format tag from 1 to 2, so the sound is no longer plain PCM.
    adpcm[0] = 2;
    std::string wrongBlock = waveFormat(2, 8000, 16);
    // Byte 12 is the block-align field. It is set to 2, although two 16-bit channels need 4.
    wrongBlock[12] = 2;
    struct {
        const char* name;
        std::string format;
        int bits;
    } cases[] = {
        {"24-bit", waveFormat(1, 8000, 24), 24},
        {"compressed", adpcm, 16},
        {"three channels", waveFormat(3, 8000, 8), 8},
        {"block size not matching", wrongBlock, 16},
        {"no sample rate", waveFormat(1, 0, 16), -1},
        {"no channels", waveFormat(0, 8000, 16), -1},
    };
    // The reported bit depth comes straight from the format even when the sound cannot be played.
    // A zero rate or zero channel count gives -1 instead. In every case the video must still play
    // with no audio stream, and `rewind` and `close` must still work.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // 64 bytes of 0x11 stand in for the sound, in whatever format the case declares.
        openFile(videoBytes(2, c.format, std::string(64, '\x11')));
        EXPECT_EQ(player.getAudioBits(), c.bits);
        player.start();
        EXPECT_EQ(player.currentAudioStream(), nullptr);
        EXPECT_EQ(renderAt(150), frameColour(1));
        player.rewind();
        player.close();
    }
}

} // namespace
