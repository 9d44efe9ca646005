// Broken files: every one is an open failure or frames that are none, never
// a crash, a read outside the file or a huge allocation (the sanitizer build
// runs these too).
#include <gtest/gtest.h>

#include <allegro.h>

#include <cstdio>
#include <functional>

#include "avi_builder.h"
#include "avi_file_set.h"
#include "frame_draw.h"
#include "headless.h"

namespace {

// Two 2 x 2 streams' worth of content: video frames of colours 1, 2, 3 and
// eight bytes of 8-bit sound between them.
TestAvi smallAvi(int bits = 24)
{
    // The default stream rate of 10 with scale 1 gives 10 frames per second, so the three frames
    // start at 0, 100 and 200 ms. In 8-bit frames colour i is palette index i, whose entry has
    // blue i.
    TestAvi avi;
    TestStream v;
    std::string palette;
    for (int i = 0; i < 4; i++) palette += std::string{char(i), 0, 0, 0};
    v.format = bitmapInfo(2, 2, bits, bits == 8 ? palette : "");
    TestStream a;
    a.type = "auds";
    a.format = waveFormat(1, 8000, 8);
    avi.streams = {v, a};
    for (int i = 1; i <= 3; i++) {
        // The chunks alternate: frame, sound, frame, sound, frame, sound. The index offsets in the
        // tests below rely on this order.
        avi.chunks.push_back({0, "db", solidFrame(2, 2, bits, uint8_t(i), 0, 0)});
        avi.chunks.push_back({1, "wb", std::string(8, char(0x80 + i))});
    }
    return avi;
}

// Reads everything the file offers, the way the player would.
void exercise(AviFileSet& files, BITMAP* canvas)
{
    for (uint32_t i = 0; i < files.getVideoCount(); i++) {
        if (!files.openVideo(i)) continue;
        // The times sit on and around the 100 ms frame boundaries, the duration and a far-off
        // time. Drawing at x -1 also exercises clipping.
        for (int32_t ms : {0, 1, 99, 100, 150, 200, 250, 299, 300, files.getDuration(i), 1 << 30}) {
            files.frameAtTime(i, ms);
            if (const DibFrame* f = files.frameForTime(i, ms)) drawDibFrame(canvas, -1, 3, *f);
        }
    }
    uint8_t buffer[64];
    int32_t bytes, samples;
    for (uint32_t i = 0; i < files.getAudioCount(); i++)
        for (int32_t first : {0, 3, 1000, INT32_MAX})
            files.readAudio(i, first, 64, buffer, 64, &bytes, &samples);
}

class DamagedAvi : public ::testing::Test {
protected:
    void SetUp() override
    {
        startHeadlessAllegro();
        canvas = create_bitmap(8, 8);
        clear_bitmap(canvas);
    }
    void TearDown() override { destroy_bitmap(canvas); }

    // Opens the bytes; -1 when the open fails, otherwise the frames read
    // successfully at 50, 150 and 250 ms as a bit set.
    int openAndCount(const std::string& bytes)
    {
        // In memory: hundreds of files per test would otherwise wait on the disk.
        files.releaseAll();
        data = bytes;
        // An empty string passes a null FILE, so opening must also fail cleanly on no file at all.
        FILE* f = data.empty() ? nullptr : fmemopen(&data[0], data.size(), "rb");
        if (!files.openAviFile(f)) return -1;
        int found = 0;
        if (files.openVideo(0))
            for (int i = 0; i < 3; i++)
                if (files.frameForTime(0, 50 + i * 100)) found |= 1 << i;
        exercise(files, canvas);
        return found;
    }

    std::string data; // must outlive the set's reading
    AviFileSet files;
    BITMAP* canvas = nullptr;
};

TEST_F(DamagedAvi, FilesThatAreNoAviFailToOpen)
{
    std::string good = smallAvi().bytes();
    TestAvi shortFormat = smallAvi();
    shortFormat.streams[0].format = "tiny";
    TestAvi missingFormat = smallAvi();
    missingFormat.streams[1].withFormat = false;
    TestAvi shortWave = smallAvi();
    shortWave.streams[1].format = "12345678";
    std::string wave = good;
    // Offset 8 is where the form type "AVI " sits, so this file becomes a RIFF of another type.
    wave.replace(8, 4, "WAVE");
    std::string moviRenamed = good;
    moviRenamed.replace(findFourcc(good, "movi"), 4, "junk");
    struct {
        const char* name;
        std::string bytes;
    } cases[] = {
        {"empty", ""},
        {"only RIFF", "RIFF"},
        {"a wave file", wave},
        {"no movi list", moviRenamed},
        {"video format too short", shortFormat.bytes()},
        {"audio stream without format", missingFormat.bytes()},
        {"audio format too short", shortWave.bytes()},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // After each failed open no streams may be left over from the file before.
        EXPECT_EQ(openAndCount(c.bytes), -1);
        EXPECT_EQ(files.getVideoCount(), 0u);
        EXPECT_EQ(files.getAudioCount(), 0u);
    }
    EXPECT_FALSE(files.openAvi(nullptr));
    // Both a null path and a directory must fail.
    EXPECT_FALSE(files.openAvi("."));
}

TEST_F(DamagedAvi, ATruncatedFileKeepsItsWholeFrames)
{
    std::string good = smallAvi().bytes();
    // This finds the third "00db" chunk. Cutting 10 bytes into it leaves only its 8-byte header
    // and 2 of its 12 pixel bytes, so only the first two frames and 200 ms remain.
    size_t third = findFourcc(good, "00db", findFourcc(good, "00db", findFourcc(good, "00db") + 1) + 1);
    EXPECT_EQ(openAndCount(good.substr(0, third + 10)), 0b011);
    EXPECT_EQ(files.getDuration(0), 200);
    // Cut at the index, the file still shows all three frames.
    EXPECT_EQ(openAndCount(good.substr(0, findFourcc(good, "idx1"))), 0b111);
    // Every prefix of the file is opened, from 0 bytes up to one byte short, and none may crash.
    for (size_t length = 0; length < good.size(); length++) {
        SCOPED_TRACE(length);
        openAndCount(good.substr(0, length));
    }
}

TEST_F(DamagedAvi, LyingSizesAndFieldsGiveOpenFailuresOrMissingFrames)
{
    const std::string good = smallAvi().bytes();
    size_t strf = findFourcc(good, "strf");
    size_t strh = findFourcc(good, "strh");
    size_t movi = findFourcc(good, "movi");
    size_t idx1 = findFourcc(good, "idx1");
    // Index entries are 16 bytes after the 8-byte idx1 header, so this is the third entry, the
    // second frame. Inside an entry the id is at 0, the flags at 4, the offset at 8 and the size
    // at 12.
    size_t secondEntry = idx1 + 8 + 2 * 16; // entries: frame, sound, frame, ...
    struct Case {
        const char* name;
        std::function<void(std::string&)> damage;
        int expected; // -1 open fails, else the frames still shown
    } cases[] = {
        {"RIFF size far too big", [](std::string& b) { put32(b, 4, 0xFFFFFFF0); }, 0b111},
        {"movi size far too big", [&](std::string& b) { put32(b, movi - 4, 0xFFFFFFF0); }, 0b111},
        {"idx1 size far too big", [&](std::string& b) { put32(b, idx1 + 4, 0xFFFFFFF0); }, 0b111},
        {"strf size far too big", [&](std::string& b) { put32(b, strf + 4, 0x7FFFFFF0); }, -1},
        {"width beyond the file", [&](std::string& b) { put32(b, strf + 12, 0x7FFFFFFF); }, 0},
        {"negative width", [&](std::string& b) { put32(b, strf + 12, 0xFFFFFFFE); }, 0},
        {"height beyond the file", [&](std::string& b) { put32(b, strf + 16, 100000); }, 0},
        {"most negative height", [&](std::string& b) { put32(b, strf + 16, 0x80000000); }, 0},
        {"16-bit pixels", [&](std::string& b) { b[strf + 22] = 16; }, 0},
        {"compressed frames", [&](std::string& b) { b.replace(strf + 24, 4, "MJPG"); }, 0},
        {"zero rate", [&](std::string& b) { put32(b, strh + 8 + 24, 0); }, 0},
        {"zero scale", [&](std::string& b) { put32(b, strh + 8 + 20, 0); }, 0},
        {"huge start", [&](std::string& b) { put32(b, strh + 8 + 28, 0xFFFFFFF0); }, 0},
        {"index entry longer than its chunk", [&](std::string& b) { put32(b, secondEntry + 12, 400); },
            0b101},
        {"index entry past the file", [&](std::string& b) { put32(b, secondEntry + 8, 0x7FFFFFF0); }, 0b101},
        {"index entry off by two",
            [&](std::string& b) { put32(b, secondEntry + 8, 2 + uint8_t(b[secondEntry + 8])); }, 0b101},
        {"index entry naming no stream", [&](std::string& b) { b.replace(idx1 + 8, 4, "zzdb"); }, 0b011},
        {"index offsets that match nothing", [&](std::string& b) { put32(b, idx1 + 8 + 8, 12345); }, 0b111},
        {"first chunk claims the whole movi",
            [&](std::string& b) {
                // With the first frame chunk claiming almost 2 GB and the file cut at the index,
                // no frame is expected at all.
                put32(b, movi + 8, 0x7FFFFFF0);
                b.resize(idx1);
            },
            0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::string bytes = good;
        c.damage(bytes);
        EXPECT_EQ(openAndCount(bytes), c.expected);
    }
}

TEST_F(DamagedAvi, BrokenAudioFormatsAreReadWithoutCrashing)
{
    TestAvi avi = smallAvi();
    // A 16-byte PCM format with zero channels, rate, byte rate, block size and bits, and no
    // cbSize.
    avi.streams[1].format = le16(1) + le16(0) + le32(0) + le32(0) + le16(0) + le16(0);
    EXPECT_EQ(openAndCount(avi.bytes()), 0b111);
    uint8_t buffer[16];
    int32_t bytes, samples;
    ASSERT_TRUE(files.readAudio(0, 0, 16, buffer, 16, &bytes, &samples));
    EXPECT_EQ(samples, 16) << "a block size of 0 reads byte by byte";
}

// Every single byte of a small file set to 0x00 and to 0xFF in turn.
TEST_F(DamagedAvi, EveryByteDamagedNeverCrashes)
{
    // Covers 8- and 24-bit frames, each with and without an index. Each byte of the good file is
    // opened once as 0x00 and once as 0xFF.
    for (int bits : {8, 24}) {
        for (bool index : {true, false}) {
            TestAvi avi = smallAvi(bits);
            avi.index = index;
            const std::string good = avi.bytes();
            ASSERT_EQ(openAndCount(good), 0b111);
            for (size_t at = 0; at < good.size(); at++) {
                for (char value : {'\0', '\xFF'}) {
                    std::string bytes = good;
                    bytes[at] = value;
                    openAndCount(bytes);
                }
            }
        }
    }
}

} // namespace
