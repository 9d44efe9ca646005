/*
 * Checks the byte layout of encoded BMP and WAV files by reading header fields at fixed offsets,
 * then the first pixels or samples they carry, against images and sample lists built by hand.
 */
#include "encode.h"

#include <gtest/gtest.h>

namespace {

// Reads a little-endian 32-bit value; the top byte is widened to uint32_t before the 24-bit shift
// so it cannot run into a sign bit.
uint32_t le32(const Bytes& b, size_t at) { return b[at] | (b[at + 1] << 8) | (b[at + 2] << 16) | (uint32_t(b[at + 3]) << 24); }

TEST(Encode, BmpRowsArePaddedBottomUpInBlueGreenRedOrder)
{
    Image image(5, 2, rgb(1, 2, 3));
    image.set(0, 0, rgb(10, 20, 30));  // top-left: stored in the last row
    Bytes bmp = encodeBmp(image);
    const size_t rowBytes = 16;  // 5 * 3 = 15, padded to 16
    // A 54-byte header plus two rows of 16 bytes gives 86 bytes.
    ASSERT_EQ(bmp.size(), 54 + 2 * rowBytes);
    EXPECT_EQ(le32(bmp, 2), bmp.size());
    EXPECT_EQ(le32(bmp, 10), 54u);
    EXPECT_EQ(le32(bmp, 18), 5u);
    EXPECT_EQ(le32(bmp, 22), 2u);
    EXPECT_EQ(bmp[28], 24);
    // Rows are stored bottom-up, so image row 0 is the second stored row, at 54 + 16, and each
    // pixel is written blue, green, red.
    size_t topRow = 54 + rowBytes;
    EXPECT_EQ(bmp[topRow], 30);
    EXPECT_EQ(bmp[topRow + 1], 20);
    EXPECT_EQ(bmp[topRow + 2], 10);
    // The first stored row is the image's bottom row, filled with rgb(1, 2, 3), so its first byte
    // is the blue 3.
    EXPECT_EQ(bmp[54], 3);
    EXPECT_EQ(bmp[54 + 15], 0) << "padding byte";
}

TEST(Encode, WavIsMonoSixteenBitPcm)
{
    Bytes wav = encodeWav({0, 1000, -1000});
    // Three samples at two bytes each follow a 44-byte header.
    ASSERT_EQ(wav.size(), 44u + 6u);
    EXPECT_EQ(std::string(wav.begin(), wav.begin() + 4), "RIFF");
    EXPECT_EQ(le32(wav, 4), wav.size() - 8);
    EXPECT_EQ(le32(wav, 24), uint32_t(soundRate));
    EXPECT_EQ(wav[22], 1) << "channels";
    EXPECT_EQ(wav[34], 16) << "bits";
    EXPECT_EQ(le32(wav, 40), 6u);
    // The second sample starts at 44 + 2 = 46, low byte first.
    EXPECT_EQ(int16_t(wav[46] | (wav[47] << 8)), 1000);
}

}  // namespace
