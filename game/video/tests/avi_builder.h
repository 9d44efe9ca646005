// Builds small AVI files byte by byte for the tests: any streams, chunks and
// index, so the tests can also make files that are broken in chosen ways.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

struct TestStream {
    std::string type = "vids"; // "vids", "auds" or anything else
    uint32_t scale = 1;
    uint32_t rate = 10;
    uint32_t start = 0;
    std::string format; // the strf block
    bool withFormat = true;
};

struct TestChunk {
    int stream = 0;
    std::string kind = "db"; // the two letters after the stream number
    std::string data;
};

struct TestAvi {
    std::vector<TestStream> streams;
    std::vector<TestChunk> chunks;
    bool index = true; // write idx1
    bool absoluteIndex = false; // idx1 offsets from the file start
    bool recordLists = false; // each chunk inside a LIST "rec "

    std::string bytes() const;
};

std::string le16(uint32_t v);
std::string le32(uint32_t v);

// A BITMAPINFOHEADER for BI_RGB frames, followed by `palette` (4 bytes an entry).
std::string bitmapInfo(
    int32_t width, int32_t height, int bits, const std::string& palette = "", uint32_t compression = 0);
// A PCM WAVEFORMATEX.
std::string waveFormat(int channels, int rate, int bits);
// A frame of one colour in the stream's own layout (rows padded to 4 bytes).
std::string solidFrame(int width, int height, int bits, uint8_t r, uint8_t g, uint8_t b);

// The offset of the first `fourcc` at or after `from`, or npos.
size_t findFourcc(const std::string& bytes, const char* fourcc, size_t from = 0);
void put32(std::string& bytes, size_t offset, uint32_t value);

void writeBytes(const std::string& path, const std::string& bytes);
std::string readBytes(const std::string& path);
