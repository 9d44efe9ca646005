/*
 * Reads the RIFF layout of an AVI file into per-stream tables of chunk positions. adopt measures
 * the file, then parse walks the top-level chunks: the first hdrl list yields the streams through
 * parseHeaderList and parseStreamList, and the first movi list and first idx1 chunk are
 * remembered. The chunk table then comes from useIndex, or from walkMovi when the index is absent,
 * shorter than one entry or matches neither offset base. Both feed addChunk, which files a chunk
 * under the stream its id names. Every read goes through read, which refuses ranges past size_.
 */
#include "avi_file.h"

#include <cstring>

namespace {

// The codes compare as little-endian words, the byte order get32 reads from the file.
const uint32_t fourccRiff = makeFourcc('R', 'I', 'F', 'F');
const uint32_t fourccAvi = makeFourcc('A', 'V', 'I', ' ');
const uint32_t fourccList = makeFourcc('L', 'I', 'S', 'T');
const uint32_t fourccHeaderList = makeFourcc('h', 'd', 'r', 'l');
const uint32_t fourccStreamList = makeFourcc('s', 't', 'r', 'l');
const uint32_t fourccStreamHeader = makeFourcc('s', 't', 'r', 'h');
const uint32_t fourccStreamFormat = makeFourcc('s', 't', 'r', 'f');
const uint32_t fourccMovi = makeFourcc('m', 'o', 'v', 'i');
const uint32_t fourccRecord = makeFourcc('r', 'e', 'c', ' ');
const uint32_t fourccIndex = makeFourcc('i', 'd', 'x', '1');

// Chunk ids name their stream in two hex digits: "01wb" is stream 1.
int hexDigit(uint32_t c)
{
    if (c >= '0' && c <= '9') return int(c - '0');
    if (c >= 'a' && c <= 'f') return int(c - 'a' + 10);
    if (c >= 'A' && c <= 'F') return int(c - 'A' + 10);
    return -1;
}

// The first character of the id sits in the low byte, so "01wb" gives high 0 and low 1, stream 0 *
// 16 + 1 = 1; any non-hex character gives -1.
int streamOfChunk(uint32_t id)
{
    int high = hexDigit(id & 0xFF);
    int low = hexDigit((id >> 8) & 0xFF);
    return high < 0 || low < 0 ? -1 : high * 16 + low;
}

uint32_t get32(const uint8_t* p)
{
    return uint32_t(p[0]) | uint32_t(p[1]) << 8 | uint32_t(p[2]) << 16 | uint32_t(p[3]) << 24;
}

// Whether a chunk of this id carries data of a stream of this kind (palette
// changes and text chunks are not frames).
bool isDataOf(uint32_t id, uint32_t type)
{
    // The upper 16 bits hold the third and fourth characters, the suffix such as "db", "dc" or
    // "wb".
    uint32_t kind = id >> 16;
    if (type == fourccVideo)
        return kind == (makeFourcc(0, 0, 'd', 'b') >> 16) || kind == (makeFourcc(0, 0, 'd', 'c') >> 16);
    if (type == fourccAudio) return kind == (makeFourcc(0, 0, 'w', 'b') >> 16);
    return false;
}

// More streams than two hex digits can name cannot be addressed by chunks.
const size_t maxStreams = 256;

} // namespace

// A chunk header as chunkAt found it.
struct AviFile::Chunk {
    uint32_t id = 0;
    uint32_t size = 0;
    uint64_t data = 0; // offset of the data
    uint64_t next = 0; // offset of the following chunk
    bool complete = false; // all its data lies inside the parent
};

AviFile::AviFile(FILE* file)
    : file_(file)
{
}

AviFile::~AviFile()
{
    if (file_) std::fclose(file_);
}

std::unique_ptr<AviFile> AviFile::open(const char* path)
{
    if (!path) return nullptr;
    FILE* f = std::fopen(path, "rb");
    return f ? adopt(f) : nullptr;
}

std::unique_ptr<AviFile> AviFile::adopt(FILE* file)
{
    if (!file) return nullptr;
    std::unique_ptr<AviFile> avi(new AviFile(file));
    // Wrapping the file first makes every early return close it through the destructor.
    if (std::fseek(file, 0, SEEK_END) != 0) return nullptr;
    long end = std::ftell(file);
    if (end < 0) return nullptr;
    avi->size_ = uint64_t(end);
    return avi->parse() ? std::move(avi) : nullptr;
}

bool AviFile::read(uint64_t offset, void* buffer, size_t bytes) const
{
    // Written so that offset + bytes is never computed: size_ 100, offset 96, bytes 8 fails as 8 >
    // 4.
    if (offset > size_ || bytes > size_ - offset) return false;
    if (bytes == 0) return true;
    return std::fseek(file_, long(offset), SEEK_SET) == 0 && std::fread(buffer, 1, bytes, file_) == bytes;
}

uint32_t AviFile::read32(uint64_t offset) const
{
    uint8_t b[4];
    // A failed read gives 0, which equals no fourcc constant, so callers see a mismatch.
    return read(offset, b, 4) ? get32(b) : 0;
}

bool AviFile::readChunk(const AviChunkRef& chunk, uint32_t skip, void* buffer, size_t bytes) const
{
    uint8_t head[8];
    // The 8-byte header in front of the data must repeat the id and size, and skip + bytes must
    // stay within the chunk.
    if (chunk.offset < 8 || skip > chunk.size || bytes > chunk.size - skip ||
        !read(chunk.offset - 8, head, 8))
        return false;
    if (get32(head) != chunk.id || get32(head + 4) != chunk.size) return false;
    return read(chunk.offset + skip, buffer, bytes);
}

bool AviFile::chunkAt(uint64_t pos, uint64_t end, Chunk& chunk) const
{
    uint8_t head[8];
    if (pos + 8 > end || !read(pos, head, 8)) return false;
    chunk.id = get32(head);
    chunk.size = get32(head + 4);
    chunk.data = pos + 8;
    // Data is padded to an even length: a 5-byte chunk at 12 has data at 20 and the next chunk at
    // 20 + 5 + 1 = 26.
    chunk.next = chunk.data + chunk.size + (chunk.size & 1);
    // A chunk claiming more than its parent holds is still returned, marked incomplete.
    chunk.complete = chunk.data + chunk.size <= end;
    return true;
}

bool AviFile::parse()
{
    Chunk riff;
    // Bytes 8 to 11 hold the RIFF form type.
    if (!chunkAt(0, size_, riff) || riff.id != fourccRiff || read32(8) != fourccAvi) return false;
    // A truncated file keeps what it still holds.
    uint64_t end = riff.complete ? riff.data + riff.size : size_;
    uint64_t indexPos = 0;
    uint32_t indexSize = 0;
    Chunk c;
    // Top-level chunks follow the 12-byte RIFF header; an incomplete chunk is still used up to
    // end, then ends the loop.
    for (uint64_t pos = 12; chunkAt(pos, end, c); pos = c.next) {
        uint64_t stop = c.complete ? c.data + c.size : end;
        if (c.id == fourccList && c.size >= 4) {
            uint32_t type = read32(c.data);
            // A later hdrl list is parsed only while no stream has been found.
            if (type == fourccHeaderList && streams_.empty()) parseHeaderList(c.data + 4, stop);
            // moviStart_ is the list type's offset, so data chunks begin 4 bytes later, as the
            // walk below uses.
            if (type == fourccMovi && moviStart_ == 0) {
                moviStart_ = c.data;
                moviEnd_ = stop;
            }
        } else if (c.id == fourccIndex && indexSize == 0) {
            indexPos = c.data;
            // stop - c.data is at most c.size, so it fits in 32 bits.
            indexSize = uint32_t(stop - c.data);
        }
        if (!c.complete) break;
    }
    if (moviStart_ == 0) return false;
    // useIndex adds no chunk when it returns false, so the walk starts from empty tables.
    usedIndex_ = indexSize >= 16 && useIndex(indexPos, indexSize);
    if (!usedIndex_) walkMovi(moviStart_ + 4, moviEnd_, 0);
    return true;
}

void AviFile::parseHeaderList(uint64_t pos, uint64_t end)
{
    Chunk c;
    // The first chunk that overruns end stops the loop.
    for (; chunkAt(pos, end, c) && c.complete; pos = c.next) {
        // Streams past maxStreams are left out.
        if (c.id == fourccList && c.size >= 4 && read32(c.data) == fourccStreamList &&
            streams_.size() < maxStreams) {
            streams_.emplace_back();
            parseStreamList(c.data + 4, c.data + c.size);
        }
    }
}

void AviFile::parseStreamList(uint64_t pos, uint64_t end)
{
    // Fills the stream parseHeaderList has just appended.
    AviStreamInfo& s = streams_.back();
    bool haveHeader = false;
    Chunk c;
    for (; chunkAt(pos, end, c) && c.complete; pos = c.next) {
        // The first 48 bytes hold type at 0, scale at 20, rate at 24 and start at 28; later strh
        // chunks in the list are skipped.
        if (c.id == fourccStreamHeader && !haveHeader && c.size >= 48) {
            uint8_t h[48];
            if (!read(c.data, h, sizeof h)) continue;
            haveHeader = true;
            s.type = get32(h);
            s.scale = get32(h + 20);
            s.rate = get32(h + 24);
            s.start = get32(h + 28);
        } else if (c.id == fourccStreamFormat && !s.hasFormat) {
            // A complete chunk lies inside the file, so this never outgrows it.
            s.format.resize(c.size);
            s.hasFormat = read(c.data, s.format.data(), c.size);
            // A failed read leaves no partial format behind.
            if (!s.hasFormat) s.format.clear();
        }
    }
    // Type 0 matches no chunk in isDataOf, so such a stream gets no chunks.
    if (!haveHeader) s.type = 0;
}

AviStreamInfo* AviFile::streamOf(uint32_t id)
{
    int n = streamOfChunk(id);
    if (n < 0 || size_t(n) >= streams_.size()) return nullptr;
    AviStreamInfo& s = streams_[size_t(n)];
    // Palette and text chunks, and ids whose suffix does not fit the stream's type, give none.
    return isDataOf(id, s.type) ? &s : nullptr;
}

void AviFile::addChunk(uint32_t id, uint64_t offset, uint32_t size)
{
    AviStreamInfo* s = streamOf(id);
    if (!s) return;
    s->chunks.push_back({id, size, offset});
    if (s->type == fourccAudio) {
        // chunkEnds is a running total: chunks of 100 and 60 bytes give 100 and 160.
        uint64_t before = s->chunkEnds.empty() ? 0 : s->chunkEnds.back();
        s->chunkEnds.push_back(before + size);
    }
}

// idx1 offsets count from the movi list type in most files and from the start
// of the file in some; the first entry that names a stream tells which.
bool AviFile::useIndex(uint64_t pos, uint32_t size)
{
    // Each entry is 16 bytes: id, flags, offset, size; a partial trailing entry is dropped.
    uint32_t entries = size / 16;
    std::vector<uint8_t> table(size_t(entries) * 16);
    if (!read(pos, table.data(), table.size())) return false;
    uint64_t base = 0;
    bool baseFound = false;
    for (uint32_t i = 0; i < entries && !baseFound; i++) {
        const uint8_t* e = &table[size_t(i) * 16];
        uint32_t id = get32(e);
        int n = streamOfChunk(id);
        if (n < 0 || size_t(n) >= streams_.size()) continue;
        uint64_t offset = get32(e + 8);
        // The offset points at a chunk header, so finding the id there tests the base: relative to
        // movi first, then absolute.
        if (read32(moviStart_ + offset) == id) {
            base = moviStart_;
        } else if (read32(offset) != id) {
            return false;
        }
        baseFound = true;
    }
    if (!baseFound) return false;
    // Exact reservations keep each stream's table within the index's own size.
    std::vector<size_t> counts(streams_.size(), 0);
    // Counts only entries addChunk will accept, so the reservations match the final sizes.
    for (uint32_t i = 0; i < entries; i++)
        if (AviStreamInfo* s = streamOf(get32(&table[size_t(i) * 16]))) counts[size_t(s - streams_.data())]++;
    for (size_t n = 0; n < streams_.size(); n++) {
        streams_[n].chunks.reserve(counts[n]);
        if (streams_[n].type == fourccAudio) streams_[n].chunkEnds.reserve(counts[n]);
    }
    for (uint32_t i = 0; i < entries; i++) {
        const uint8_t* e = &table[size_t(i) * 16];
        // Adding 8 skips the chunk header so the offset points at the data; readChunk checks that
        // header before reading.
        addChunk(get32(e), base + get32(e + 8) + 8, get32(e + 12));
    }
    return true;
}

void AviFile::walkMovi(uint64_t pos, uint64_t end, int depth)
{
    Chunk c;
    for (; chunkAt(pos, end, c) && c.complete; pos = c.next) {
        if (c.id == fourccList) {
            // Only rec lists directly inside movi are entered, so the recursion is one level deep.
            if (depth == 0 && c.size >= 4 && read32(c.data) == fourccRecord)
                walkMovi(c.data + 4, c.data + c.size, depth + 1);
        } else {
            addChunk(c.id, c.data, c.size);
        }
    }
}
