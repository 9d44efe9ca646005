/*
 * Tests the AVI reader, `AviFileSet`, against files made two ways. Some come from `AviWriter`, and
 * others are built chunk by chunk with `TestAvi` to reach layouts the writer never produces:
 * record lists, absolute index offsets, missing indexes, odd frame rates, palettes and top-down
 * rows. The reader's calls are used in a fixed order: `openAvi` lists the streams and their
 * formats, `openVideo` must come before `frameAtTime` or `frameForTime` return anything, and
 * `readAudio` works directly after `openAvi`. `dibPixel` reads decoded frames in a way that does
 * not depend on their layout, so the same checks apply to every bit depth and row order. The
 * writer is also checked for identical output on repeated runs and for rejecting bad input.
 */
#include <gtest/gtest.h>

#include <cstdio>
#include <vector>

#include "avi_builder.h"
#include "avi_file_set.h"
#include "avi_writer.h"
#include "headless.h"

namespace {

// Pixel (x, y) of frame `i`: every pixel and frame differs, so orientation,
// row padding and frame order all show.
void patternPixel(int i, int x, int y, uint8_t* bgr)
{
    // Blue holds the frame number, green the row and red the column, with the frame number added
    // to red too. So a frame read in the wrong order, flipped vertically or mirrored gives
    // different colours.
    bgr[0] = uint8_t(i * 20);
    bgr[1] = uint8_t(y * 10);
    bgr[2] = uint8_t(x * 10 + i);
}

uint32_t patternColour(int i, int x, int y)
{
    uint8_t bgr[3];
    patternPixel(i, x, y, bgr);
    // Packs the pixel as 0xRRGGBB, the same form `dibPixel` returns.
    return uint32_t(bgr[2]) << 16 | uint32_t(bgr[1]) << 8 | bgr[0];
}

// The colour at (x, y) counted from the top, whatever the frame's layout.
uint32_t dibPixel(const DibFrame& f, int x, int y)
{
    // A positive height means the rows are stored bottom-up. For example, with 3 rows, y = 0 is
    // stored row 2.
    int rows = f.header.biHeight < 0 ? -f.header.biHeight : f.header.biHeight;
    const uint8_t* row = f.pixels + size_t(f.header.biHeight > 0 ? rows - 1 - y : y) * f.stride;
    const uint8_t* p;
    if (f.header.biBitCount == 8)
        p = f.palette + 4 * row[x];
    else
        p = row + size_t(x) * (f.header.biBitCount / 8);
    return uint32_t(p[2]) << 16 | uint32_t(p[1]) << 8 | p[0];
}

// Writes `frames` pattern frames of 5 x 3 pixels (odd width: padded rows) at
// 10 frames a second, with `audioFrames` sample frames of a ramp when the
// audio format has a rate.
bool writePatternVideo(
    const std::string& path, int frames, const AviAudioFormat& audio = {}, int audioFrames = 0)
{
    AviWriter writer;
    if (!writer.open(path, 5, 3, 10, audio)) return false;
    // Rows are packed without padding: 15 bytes for 5 pixels. The test at 16 bytes per row shows
    // the writer pads them to a multiple of four.
    std::vector<uint8_t> rows(5 * 3 * 3);
    for (int i = 0; i < frames; i++) {
        for (int y = 0; y < 3; y++)
            for (int x = 0; x < 5; x++) patternPixel(i, x, y, &rows[size_t(y * 5 + x) * 3]);
        if (!writer.addFrame(rows.data())) return false;
    }
    // A format with no channels still gets one sample per frame, but nothing is written because
    // `audioFrames` is 0 for such calls.
    std::vector<int16_t> ramp(size_t(audioFrames) * size_t(audio.channels ? audio.channels : 1));
    // The ramp falls by design on each sample's index. For example, sample 1000 is 7000 - 3000 =
    // 4000, so any sample can be checked on its own.
    for (size_t s = 0; s < ramp.size(); s++) ramp[s] = int16_t(s * 7 - 3000);
    if (audioFrames && !writer.addAudio(ramp.data(), size_t(audioFrames))) return false;
    return writer.close();
}

// Each test gets a new scratch directory and a new reader.
class AviReader : public ::testing::Test {
protected:
    ScopedTempDirectory dir;
    AviFileSet files;
};

TEST_F(AviReader, OpensAWrittenVideoWithItsStreamsFormatsAndDuration)
{
    // The audio format {8000, 16, 2} gives 8000 Hz, 16 bits and 2 channels, as the checks on
    // `nChannels` and `wBitsPerSample` below show. Its block align is 2 channels x 2 bytes = 4.
    ASSERT_TRUE(writePatternVideo("a.avi", 4, {8000, 16, 2}, 100));
    ASSERT_TRUE(files.openAvi("a.avi"));
    EXPECT_EQ(files.getAudioCount(), 1u);
    EXPECT_EQ(files.getVideoCount(), 1u);
    const BitmapInfoHeader* v = files.getVideoFormat(0);
    ASSERT_NE(v, nullptr);
    EXPECT_EQ(v->biWidth, 5);
    EXPECT_EQ(v->biHeight, 3);
    EXPECT_EQ(v->biBitCount, 24);
    const WaveFormatEx* a = files.getAudioFormat(0);
    ASSERT_NE(a, nullptr);
    EXPECT_EQ(a->wFormatTag, 1);
    EXPECT_EQ(a->nChannels, 2);
    EXPECT_EQ(a->nSamplesPerSec, 8000u);
    EXPECT_EQ(a->nBlockAlign, 4);
    EXPECT_EQ(a->wBitsPerSample, 16);
    EXPECT_EQ(files.getAudioFormat(1), nullptr);
    EXPECT_EQ(files.getVideoFormat(1), nullptr);
    // Frame lookup stays empty until the video stream has been opened.
    EXPECT_EQ(files.frameAtTime(0, 0), -1) << "no frames before openVideo";
    ASSERT_TRUE(files.openVideo(0));
    // 4 frames at 10 a second last 400 ms.
    EXPECT_EQ(files.getDuration(0), 400);
    EXPECT_FALSE(files.openVideo(1));
}

TEST_F(AviReader, FramesComeBackAsWrittenForTheirTimes)
{
    ASSERT_TRUE(writePatternVideo("a.avi", 4));
    ASSERT_TRUE(files.openAvi("a.avi"));
    ASSERT_TRUE(files.openVideo(0));
    struct {
        int32_t ms;
        int frame;
    } cases[] = {{-5, 0}, {0, 0}, {99, 0}, {100, 1}, {250, 2}, {399, 3}, {400, 3}, {401, -1}, {100000, -1}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.ms);
        EXPECT_EQ(files.frameAtTime(0, c.ms), c.frame);
        const DibFrame* f = files.frameForTime(0, c.ms);
        if (c.frame < 0) {
            EXPECT_EQ(f, nullptr);
            continue;
        }
        ASSERT_NE(f, nullptr);
        // 5 pixels x 3 bytes = 15 bytes, padded to 16 per row.
        EXPECT_EQ(f->stride, 16);
        for (int y = 0; y < 3; y++)
            for (int x = 0; x < 5; x++) EXPECT_EQ(dibPixel(*f, x, y), patternColour(c.frame, x, y));
    }
}

TEST_F(AviReader, TimingFollowsScaleRateAndStart)
{
    struct Case {
        uint32_t scale, rate, start;
        int frames;
        int32_t ms;
        int expected;
        int32_t duration;
    } cases[] = {
        {1001, 30000, 0, 10, 0, 0, 333}, // 29.97 frames a second
        {1001, 30000, 0, 10, 34, 1, 333}, {1001, 30000, 0, 10, 333, 9, 333},
        {1001, 30000, 0, 10, 334, -1, 333}, {1, 1, 0, 3, 2999, 2, 3000}, // one frame a second
        {1, 10, 5, 3, 0, 5, 800}, // frames numbered from the start
        {1, 10, 5, 3, 720, 7, 800}, {1, 1000000, 0, 2, 0, 0, 0}, // faster than the millisecond clock
    };
    // 1001/30000 makes a frame last about 33.37 ms. So 34 ms is frame 1, 333 ms is frame 9, 334 ms
    // is past the end, and 10 frames give 333 ms. With start 5 the frames are numbered 5 to 7 and
    // the duration counts from time 0, so (5 + 3) x 100 = 800 ms, and 720 ms falls in frame 7. A
    // million frames a second gives a duration of 0 ms, yet 0 ms still finds frame 0.
    for (const Case& c : cases) {
        SCOPED_TRACE(
            ::testing::Message() << c.scale << "/" << c.rate << " start " << c.start << " at " << c.ms);
        TestAvi avi;
        TestStream s;
        s.scale = c.scale;
        s.rate = c.rate;
        s.start = c.start;
        s.format = bitmapInfo(2, 2, 24);
        avi.streams = {s};
        for (int i = 0; i < c.frames; i++)
            avi.chunks.push_back({0, "db", solidFrame(2, 2, 24, uint8_t(i), 0, 0)});
        writeBytes("t.avi", avi.bytes());
        ASSERT_TRUE(files.openAvi("t.avi"));
        ASSERT_TRUE(files.openVideo(0));
        EXPECT_EQ(files.getDuration(0), c.duration);
        EXPECT_EQ(files.frameAtTime(0, c.ms), c.expected);
        if (c.expected >= 0) {
            const DibFrame* f = files.frameForTime(0, c.ms);
            ASSERT_NE(f, nullptr);
            // Frame i's red channel is its chunk number, which is the frame number minus `start`.
            EXPECT_EQ(dibPixel(*f, 0, 0), uint32_t(c.expected - int(c.start)) << 16);
        }
    }
}

TEST_F(AviReader, AudioReadsTheWrittenSamplesAndStopsAtTheEnd)
{
    // 2.5 s of mono sound: the writer splits it into one-second chunks, so
    // reads cross chunk boundaries.
    ASSERT_TRUE(writePatternVideo("a.avi", 1, {8000, 16, 1}, 20000));
    ASSERT_TRUE(files.openAvi("a.avi"));
    int32_t bytes = -1, samples = -1;
    // A null buffer only reports the sizes: 8192 mono 16-bit samples make 16384 bytes.
    ASSERT_TRUE(files.readAudio(0, 0, 8192, nullptr, 0, &bytes, &samples));
    EXPECT_EQ(bytes, 8192 * 2);
    EXPECT_EQ(samples, 8192);
    std::vector<uint8_t> buffer(8192 * 2);
    // Starting at 7990 crosses the chunk boundary at 8000. Starting at 16384 leaves only 20000 -
    // 16384 = 3616 samples.
    for (int32_t first : {0, 7990, 16384}) {
        SCOPED_TRACE(first);
        ASSERT_TRUE(files.readAudio(0, first, 8192, buffer.data(), int32_t(buffer.size()), &bytes, &samples));
        int32_t expected = std::min(8192, 20000 - first);
        EXPECT_EQ(samples, expected);
        EXPECT_EQ(bytes, expected * 2);
        for (int32_t i = 0; i < expected; i += 97) {
            // The samples are little-endian. Every 97th one is compared with the ramp.
            int16_t v = int16_t(buffer[size_t(i) * 2] | buffer[size_t(i) * 2 + 1] << 8);
            EXPECT_EQ(v, int16_t((first + i) * 7 - 3000));
        }
    }
    ASSERT_TRUE(files.readAudio(0, 20000, 8192, buffer.data(), int32_t(buffer.size()), &bytes, &samples));
    EXPECT_EQ(samples, 0);
    // A 10-byte buffer holds 5 two-byte samples, however many were asked for.
    ASSERT_TRUE(files.readAudio(0, 0, 8192, buffer.data(), 10, &bytes, &samples));
    EXPECT_EQ(samples, 5) << "never more than the buffer holds";
    // Reading fails for an audio stream that does not exist and for a negative first sample.
    EXPECT_FALSE(files.readAudio(1, 0, 1, buffer.data(), 2, &bytes, &samples));
    EXPECT_FALSE(files.readAudio(0, -1, 1, buffer.data(), 2, &bytes, &samples));
}

TEST_F(AviReader, VideoWithoutAudioHasNoAudioStream)
{
    ASSERT_TRUE(writePatternVideo("a.avi", 2));
    ASSERT_TRUE(files.openAvi("a.avi"));
    EXPECT_EQ(files.getAudioCount(), 0u);
    EXPECT_EQ(files.getVideoCount(), 1u);
    EXPECT_EQ(files.getAudioFormat(0), nullptr);
    int32_t bytes, samples;
    EXPECT_FALSE(files.readAudio(0, 0, 1, nullptr, 0, &bytes, &samples));
}

// Six streams of each kind, interleaved with a text stream, so stream numbers
// run past 9 ("0adb" is stream 10).
TEST_F(AviReader, CollectsFiveStreamsOfAKindInFileOrder)
{
    // The file's stream order is v0 a0 v1 a1 v2 a2 text v3 a3 v4 a4 v5 a5. The text stream shifts
    // every stream after it up by one.
    TestAvi avi;
    for (int i = 0; i < 6; i++) {
        TestStream v;
        v.format = bitmapInfo(i + 1, 1, 24);
        TestStream a;
        a.type = "auds";
        a.format = waveFormat(1, 1000 * (i + 1), 8);
        avi.streams.push_back(v);
        avi.streams.push_back(a);
        if (i == 2) {
            TestStream text;
            text.type = "txts";
            text.format = "";
            avi.streams.push_back(text);
        }
    }
    for (size_t n = 0; n < avi.streams.size(); n++) {
        if (avi.streams[n].type == "vids") {
            // Byte 4 of the bitmap header is the low byte of its width.
            int width = int(avi.streams[n].format[4]);
            avi.chunks.push_back({int(n), "db", solidFrame(width, 1, 24, uint8_t(n), 0, 0)});
        } else if (avi.streams[n].type == "auds") {
            // Each audio chunk is 3 bytes equal to its own stream number.
            avi.chunks.push_back({int(n), "wb", std::string(3, char(n))});
        }
    }
    // The same file is read once through its index and once by walking its chunks.
    for (bool index : {true, false}) {
        SCOPED_TRACE(index ? "idx1" : "walk");
        avi.index = index;
        writeBytes("six.avi", avi.bytes());
        ASSERT_TRUE(files.openAvi("six.avi"));
        // Only the first five video and five audio streams are collected. The sixth of each is
        // left out.
        EXPECT_EQ(files.getVideoCount(), 5u);
        EXPECT_EQ(files.getAudioCount(), 5u);
        uint8_t sample[3];
        int32_t bytes, samples;
        for (uint32_t i = 0; i < 5; i++) {
            EXPECT_EQ(files.getVideoFormat(i)->biWidth, int32_t(i + 1));
            EXPECT_EQ(files.getAudioFormat(i)->nSamplesPerSec, 1000 * (i + 1));
            ASSERT_TRUE(files.openVideo(i));
            const DibFrame* f = files.frameForTime(i, 0);
            ASSERT_NE(f, nullptr);
            // Video stream i is file stream 2i, plus one from v3 on because of the text stream.
            // Its audio stream is the one right after it, so its bytes read `fileStream + 1`.
            uint32_t fileStream = 2 * i + (i >= 3 ? 1 : 0);
            EXPECT_EQ(dibPixel(*f, 0, 0), fileStream << 16);
            ASSERT_TRUE(files.readAudio(i, 0, 3, sample, 3, &bytes, &samples));
            EXPECT_EQ(samples, 3);
            EXPECT_EQ(sample[0], fileStream + 1);
        }
        EXPECT_EQ(files.getVideoFormat(5), nullptr);
        EXPECT_FALSE(files.openVideo(5));
    }
}

TEST_F(AviReader, IndexWalkAndRecordListsGiveTheSameFrames)
{
    // Each layout is a combination of an index or none, absolute or relative index offsets, and
    // chunks grouped in "rec " lists or not.
    struct Layout {
        bool index, absolute, records;
    } layouts[] = {{true, false, false}, {true, true, false}, {false, false, false}, {false, false, true},
        {true, false, true}};
    for (const Layout& layout : layouts) {
        SCOPED_TRACE(::testing::Message() << layout.index << layout.absolute << layout.records);
        TestAvi avi;
        TestStream v;
        v.format = bitmapInfo(1, 1, 24);
        TestStream a;
        a.type = "auds";
        a.format = waveFormat(1, 8000, 8);
        avi.streams = {v, a};
        avi.index = layout.index;
        avi.absoluteIndex = layout.absolute;
        avi.recordLists = layout.records;
        for (int i = 0; i < 3; i++) {
            avi.chunks.push_back({0, "db", solidFrame(1, 1, 24, uint8_t(10 + i), 0, 0)});
            // A chunk of type "pc" does not count as a frame, so the duration stays 3 x 100 ms.
            avi.chunks.push_back({0, "pc", "xxxx"}); // a palette change is no frame
            avi.chunks.push_back({1, "wb", std::string(1, char(i))});
        }
        writeBytes("l.avi", avi.bytes());
        ASSERT_TRUE(files.openAvi("l.avi"));
        ASSERT_TRUE(files.openVideo(0));
        EXPECT_EQ(files.getDuration(0), 300);
        for (int i = 0; i < 3; i++) {
            const DibFrame* f = files.frameForTime(0, i * 100);
            ASSERT_NE(f, nullptr);
            EXPECT_EQ(dibPixel(*f, 0, 0), uint32_t(10 + i) << 16);
        }
        uint8_t sound[3];
        int32_t bytes, samples;
        ASSERT_TRUE(files.readAudio(0, 0, 3, sound, 3, &bytes, &samples));
        EXPECT_EQ(samples, 3);
        // Three one-byte audio chunks are read as three samples in a row, across chunk boundaries.
        EXPECT_EQ(sound[2], 2);
    }
}

// 8-bit frames with a short palette (entries past it are black), 32-bit
// frames, and rows stored top-down.
TEST_F(AviReader, ReadsEveryPixelLayoutAndPalette)
{
    struct Layout {
        int bits;
        bool topDown;
    } layouts[] = {{8, false}, {8, true}, {24, true}, {32, false}, {32, true}};
    std::string palette;
    // Palette entry i is blue 10i, green 20i, red 30i and a zero byte. That is the same colour the
    // 24- and 32-bit frames store directly.
    for (int i = 0; i < 3; i++) palette += std::string{char(10 * i), char(20 * i), char(30 * i), 0};
    for (const Layout& l : layouts) {
        SCOPED_TRACE(::testing::Message() << l.bits << (l.topDown ? " top-down" : " bottom-up"));
        TestAvi avi;
        TestStream v;
        v.format = bitmapInfo(3, l.topDown ? -2 : 2, l.bits, l.bits == 8 ? palette : "");
        avi.streams = {v};
        // Pixel (x, y) from the top: palette index y * 2 + x, or that colour.
        std::string frame;
        // Rows are padded to a multiple of 4 bytes: 4 bytes for 8 bits, and 12 bytes for both 24
        // and 32 bits.
        int stride = ((3 * l.bits + 31) / 32) * 4;
        for (int row = 0; row < 2; row++) {
            // For a bottom-up frame the first stored row is the bottom one, y = 1.
            int y = l.topDown ? row : 1 - row;
            std::string line(size_t(stride), '\0');
            for (int x = 0; x < 3; x++) {
                int index = y * 2 + x;
                if (l.bits == 8)
                    line[size_t(x)] = char(index);
                else
                    line.replace(size_t(x * l.bits / 8), 3,
                        std::string{char(10 * index), char(20 * index), char(30 * index)});
            }
            frame += line;
        }
        avi.chunks = {{0, "db", frame}};
        writeBytes("p.avi", avi.bytes());
        ASSERT_TRUE(files.openAvi("p.avi"));
        ASSERT_TRUE(files.openVideo(0));
        const DibFrame* f = files.frameForTime(0, 0);
        ASSERT_NE(f, nullptr);
        // Only 8-bit frames have a palette. Its size is the 3 entries given, not the 256 an 8-bit
        // index could reach.
        EXPECT_EQ(f->paletteSize, l.bits == 8 ? 3 : 0);
        for (int y = 0; y < 2; y++) {
            for (int x = 0; x < 3; x++) {
                int index = y * 2 + x;
                uint32_t colour
                    = uint32_t(30 * index) << 16 | uint32_t(20 * index) << 8 | uint32_t(10 * index);
                // Pixels (1, 1) and (2, 1) use indices 3 and 4, past the 3-entry palette. Only
                // their position is checked, not their colour.
                if (l.bits == 8 && index >= 3) {
                    EXPECT_GE(index, f->paletteSize) << "past the palette";
                    continue;
                }
                EXPECT_EQ(dibPixel(*f, x, y), colour) << x << "," << y;
            }
        }
    }
}

TEST_F(AviReader, AnEmptyChunkRepeatsTheFrameBeforeIt)
{
    TestAvi avi;
    TestStream v;
    v.format = bitmapInfo(1, 1, 24);
    avi.streams = {v};
    // The stream is an empty chunk, then a frame, then another empty chunk.
    avi.chunks = {{0, "db", ""}, {0, "db", solidFrame(1, 1, 24, 7, 0, 0)}, {0, "db", ""}};
    writeBytes("e.avi", avi.bytes());
    ASSERT_TRUE(files.openAvi("e.avi"));
    ASSERT_TRUE(files.openVideo(0));
    // An empty first chunk has no earlier frame to repeat, so frame 0 is null.
    EXPECT_EQ(files.frameForTime(0, 0), nullptr) << "nothing to repeat yet";
    ASSERT_NE(files.frameForTime(0, 100), nullptr);
    const DibFrame* repeated = files.frameForTime(0, 200);
    ASSERT_NE(repeated, nullptr);
    EXPECT_EQ(dibPixel(*repeated, 0, 0), 7u << 16);
}

TEST_F(AviReader, ReleaseAllEmptiesTheSet)
{
    ASSERT_TRUE(writePatternVideo("a.avi", 2, {8000, 8, 1}, 10));
    ASSERT_TRUE(files.openAvi("a.avi"));
    ASSERT_TRUE(files.openVideo(0));
    files.releaseAll();
    EXPECT_EQ(files.getAudioCount(), 0u);
    EXPECT_EQ(files.getVideoCount(), 0u);
    EXPECT_EQ(files.frameForTime(0, 0), nullptr);
    // A failed open leaves the emptied set empty.
    EXPECT_FALSE(files.openAvi("missing.avi"));
    EXPECT_EQ(files.getVideoCount(), 0u);
}

TEST(AviWriterOutput, IsTheSameEveryRunAndRefusesBadSizes)
{
    ScopedTempDirectory dir;
    // Two runs with the same input must give byte-for-byte identical files.
    ASSERT_TRUE(writePatternVideo("one.avi", 3, {11025, 8, 2}, 500));
    ASSERT_TRUE(writePatternVideo("two.avi", 3, {11025, 8, 2}, 500));
    EXPECT_EQ(readBytes("one.avi"), readBytes("two.avi"));
    AviWriter writer;
    // `open` fails for a zero width, a zero frame rate, 24-bit audio and a folder that does not
    // exist.
    EXPECT_FALSE(writer.open("bad.avi", 0, 10, 10));
    EXPECT_FALSE(writer.open("bad.avi", 10, 10, 0));
    EXPECT_FALSE(writer.open("bad.avi", 10, 10, 10, {8000, 24, 1}));
    EXPECT_FALSE(writer.open("no/such/folder/x.avi", 10, 10, 10));
    ASSERT_TRUE(writer.open("silent.avi", 2, 2, 10));
    int16_t sample = 0;
    // A writer opened with no audio format rejects any audio.
    EXPECT_FALSE(writer.addAudio(&sample, 1)) << "no audio stream to add to";
    // Once a step has failed, `close` fails too. The test then expects neither the file nor its
    // ".part" companion to exist.
    EXPECT_FALSE(writer.close()) << "a failed step fails the whole file";
    EXPECT_EQ(std::fopen("silent.avi", "rb"), nullptr);
    EXPECT_EQ(std::fopen("silent.avi.part", "rb"), nullptr);
}

} // namespace
