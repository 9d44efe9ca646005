// The RIFF structure of one AVI file: its streams in file order with their
// headers, format blocks and the places of their data chunks. The chunk table
// comes from the idx1 index when the file has a usable one, otherwise from a
// walk over the movi list. Nothing read from the file is trusted: every size
// is checked against the bytes that are really there, so a truncated or lying
// file yields fewer streams or chunks, never a read outside the file or an
// allocation larger than it.
#pragma once

#include <cstdint>
#include <cstdio>
#include <memory>
#include <vector>

constexpr uint32_t makeFourcc(char a, char b, char c, char d)
{
    return uint32_t(uint8_t(a)) | uint32_t(uint8_t(b)) << 8 | uint32_t(uint8_t(c)) << 16 |
        uint32_t(uint8_t(d)) << 24;
}

const uint32_t fourccVideo = makeFourcc('v', 'i', 'd', 's');
const uint32_t fourccAudio = makeFourcc('a', 'u', 'd', 's');

// One data chunk of a stream: its id, the file offset of its data, its size.
struct AviChunkRef {
    uint32_t id = 0;
    uint32_t size = 0;
    uint64_t offset = 0;
};

// A stream as its strl list describes it, with its chunks in play order.
struct AviStreamInfo {
    uint32_t type = 0; // fourccVideo, fourccAudio, or another kind we ignore
    uint32_t scale = 0;
    uint32_t rate = 0; // rate / scale samples per second
    uint32_t start = 0;
    std::vector<uint8_t> format; // the strf block as stored
    bool hasFormat = false;
    std::vector<AviChunkRef> chunks;
    std::vector<uint64_t> chunkEnds; // audio only: data bytes up to the end of each chunk
};

class AviFile {
public:
    // None when the file cannot be read or is not a RIFF AVI file with a movi list.
    static std::unique_ptr<AviFile> open(const char* path);
    // As open(), reading an already open stream, which it then owns.
    static std::unique_ptr<AviFile> adopt(FILE* file);
    ~AviFile();
    AviFile(const AviFile&) = delete;
    AviFile& operator=(const AviFile&) = delete;

    const std::vector<AviStreamInfo>& streams() const { return streams_; }
    uint64_t size() const { return size_; }
    bool usedIndex() const { return usedIndex_; }

    // Exactly `bytes` bytes at `offset`, or false.
    bool read(uint64_t offset, void* buffer, size_t bytes) const;
    // The data of a chunk, checked against the chunk header in front of it.
    bool readChunk(const AviChunkRef& chunk, uint32_t skip, void* buffer, size_t bytes) const;

private:
    struct Chunk;
    explicit AviFile(FILE* file);
    bool parse();
    bool chunkAt(uint64_t pos, uint64_t end, Chunk& chunk) const;
    uint32_t read32(uint64_t offset) const;
    void parseHeaderList(uint64_t pos, uint64_t end);
    void parseStreamList(uint64_t pos, uint64_t end);
    bool useIndex(uint64_t pos, uint32_t size);
    void walkMovi(uint64_t pos, uint64_t end, int depth);
    AviStreamInfo* streamOf(uint32_t id);
    void addChunk(uint32_t id, uint64_t offset, uint32_t size);

    FILE* file_;
    uint64_t size_ = 0;
    uint64_t moviStart_ = 0; // offset of the "movi" list type
    uint64_t moviEnd_ = 0;
    bool usedIndex_ = false;
    std::vector<AviStreamInfo> streams_;
};
