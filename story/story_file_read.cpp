#include "engine.h"
#include "story_file.h"

#include <algorithm>
#include <cctype>
#include <climits>
#include <optional>
#include <unordered_map>
#include <vector>

namespace {

// The whole file in memory with carriage return + line feed turned into line
// feed, as a text-mode read sees it, and a cursor over it.
class StoryText {
public:
    explicit StoryText(FILE* stream)
    {
        char chunk[1 << 16];
        size_t got;
        while ((got = std::fread(chunk, 1, sizeof chunk, stream)) > 0) bytes.append(chunk, got);
        size_t out = 0;
        for (size_t in = 0; in < bytes.size(); ++in) {
            if (bytes[in] == '\r' && in + 1 < bytes.size() && bytes[in + 1] == '\n') continue;
            bytes[out++] = bytes[in];
        }
        bytes.resize(out);
    }

    bool onlyWhiteSpaceLeft() const
    {
        return std::all_of(bytes.begin() + static_cast<long>(at), bytes.end(),
                           [](char c) { return std::isspace(static_cast<unsigned char>(c)) != 0; });
    }

    // A line ends at a line feed, the byte 0xFF or the end of the text.
    std::optional<std::string> line()
    {
        if (at >= bytes.size()) return std::nullopt;
        size_t start = at;
        while (at < bytes.size() && bytes[at] != '\n' && static_cast<unsigned char>(bytes[at]) != 0xFF) ++at;
        std::string result = bytes.substr(start, at - start);
        if (at < bytes.size()) ++at;
        return result;
    }

    // A decimal integer after any white space, as %d reads it; nothing when the
    // text ends first, when no digit follows, or when it does not fit 32 bits.
    std::optional<int32_t> number()
    {
        while (at < bytes.size() && std::isspace(static_cast<unsigned char>(bytes[at]))) ++at;
        size_t start = at;
        if (at < bytes.size() && (bytes[at] == '-' || bytes[at] == '+')) ++at;
        long long value = 0;
        size_t digits = 0;
        while (at < bytes.size() && std::isdigit(static_cast<unsigned char>(bytes[at]))) {
            value = value * 10 + (bytes[at] - '0');
            if (value > static_cast<long long>(INT32_MAX) + 1) return std::nullopt;
            ++at;
            ++digits;
        }
        if (digits == 0) return std::nullopt;
        if (bytes[start] == '-') value = -value;
        if (value < INT32_MIN || value > INT32_MAX) return std::nullopt;
        return static_cast<int32_t>(value);
    }

    void skipOne()
    {
        if (at < bytes.size()) ++at;
    }

    bool atEnd() const { return at >= bytes.size(); }

    int lineNumber() const
    {
        return 1 + static_cast<int>(std::count(bytes.begin(), bytes.begin() + static_cast<long>(at), '\n'));
    }

private:
    std::string bytes;
    size_t at = 0;
};

struct Record {
    KeyedNode* node;
    Speech* speech;
};

uint8_t storedFlag(int32_t value)
{
    if (engineVariant() == EngineVariant::Game) return value != 0 ? 1 : 0;
    return static_cast<uint8_t>(value & 0xFF);
}

void storeNumbers(Speech* speech, const int32_t (&n)[8])
{
    speech->nullify = storedFlag(n[0]);
    speech->eventId = n[1];
    speech->afterwards = storedFlag(n[2]);
    speech->objective = storedFlag(n[3]);
    speech->pause = storedFlag(n[4]);
    speech->pauseArmed = speech->pause;
    speech->goTo = storedFlag(n[5]);
    speech->influence = storedFlag(n[6]);
    speech->random = storedFlag(n[7]);
}

bool damaged(StoryReadResult& result, const StoryText& text, const char* problem)
{
    result.complete = false;
    result.line = text.lineNumber();
    result.problem = text.atEnd() ? "the file ends inside a record" : problem;
    return false;
}

// Reads one record after its first line; false (with the damage noted) when
// the record is not whole.
bool readRecordBody(StoryText& text, Speech* speech, StoryReadResult& result)
{
    int32_t numbers[8];
    for (int32_t& value : numbers) {
        std::optional<int32_t> read = text.number();
        if (!read) return damaged(result, text, "a flag or event number is not a number");
        value = *read;
    }
    storeNumbers(speech, numbers);
    text.skipOne();
    std::optional<std::string> id = text.line();
    if (!id) return damaged(result, text, "");
    std::optional<int32_t> keyFrom = text.number();
    if (!keyFrom) return damaged(result, text, "a key is not a number");
    std::optional<int32_t> keyTo = text.number();
    if (!keyTo) return damaged(result, text, "a key is not a number");
    text.skipOne();
    std::optional<std::string> said = text.line();
    if (!said) return damaged(result, text, "");
    speech->id = std::move(*id);
    speech->keyFrom = *keyFrom;
    speech->keyTo = *keyTo;
    speech->text = std::move(*said);
    return true;
}

std::vector<Record> readRecords(StoryText& text, Story* story, StoryReadResult& result)
{
    std::vector<Record> records;
    while (!text.onlyWhiteSpaceLeft()) {
        std::optional<std::string> name = text.line();
        if (!name) break;
        KeyedNode* node = newNode();
        Speech* speech = newSpeech();
        if (node == nullptr || speech == nullptr || !readRecordBody(text, speech, result)) {
            delete node;
            delete speech;
            break;
        }
        node->cKey = std::move(*name);
        node->data = speech;
        story->nextKey = std::max({story->nextKey, speech->keyFrom, speech->keyTo});
        records.push_back({node, speech});
    }
    return records;
}

constexpr size_t rootParent = SIZE_MAX;
constexpr size_t noParent = SIZE_MAX - 1;

// Each record's parent: the first record in file order whose keyTo is its
// keyFrom; roots (keyFrom 1) have none to find.
std::vector<size_t> findParents(const std::vector<Record>& records)
{
    std::unordered_map<int32_t, size_t> firstWithKeyTo;
    firstWithKeyTo.reserve(records.size());
    for (size_t i = 0; i < records.size(); ++i) firstWithKeyTo.emplace(records[i].speech->keyTo, i);
    std::vector<size_t> parents(records.size());
    for (size_t i = 0; i < records.size(); ++i) {
        if (records[i].speech->keyFrom == 1) {
            parents[i] = rootParent;
            continue;
        }
        auto found = firstWithKeyTo.find(records[i].speech->keyFrom);
        parents[i] = found == firstWithKeyTo.end() ? noParent : found->second;
    }
    return parents;
}

// A record belongs to the story when its chain of parents reaches a root;
// chains that end at a missing key or run in a circle are dropped.
std::vector<bool> findPlaced(const std::vector<size_t>& parents)
{
    enum State : uint8_t { Unknown, Visiting, Placed, Dropped };
    std::vector<State> state(parents.size(), Unknown);
    std::vector<size_t> chain;
    for (size_t start = 0; start < parents.size(); ++start) {
        State verdict = Dropped;
        for (size_t at = start;;) {
            if (state[at] == Placed || state[at] == Dropped) {
                verdict = state[at];
                break;
            }
            if (state[at] == Visiting) break;
            state[at] = Visiting;
            chain.push_back(at);
            if (parents[at] == rootParent) {
                verdict = Placed;
                break;
            }
            if (parents[at] == noParent) break;
            at = parents[at];
        }
        for (size_t member : chain) state[member] = verdict;
        chain.clear();
    }
    std::vector<bool> placed(parents.size());
    for (size_t i = 0; i < parents.size(); ++i) placed[i] = state[i] == Placed;
    return placed;
}

// Links every placed record under its parent (or among the characters) in
// file order, keeping a tail per list so wide lists cost no rescans.
int rebuildTree(Story* story, const std::vector<Record>& records)
{
    std::vector<size_t> parents = findParents(records);
    std::vector<bool> placed = findPlaced(parents);
    std::vector<KeyedNode*> tails(records.size(), nullptr);
    KeyedNode* characterTail = lastNode(story->characters);
    int dropped = 0;
    for (size_t i = 0; i < records.size(); ++i) {
        const Record& record = records[i];
        if (!placed[i]) {
            delete record.speech;
            delete record.node;
            ++dropped;
            continue;
        }
        KeyedNode*& tail = parents[i] == rootParent ? characterTail : tails[parents[i]];
        if (tail != nullptr)
            tail->link = record.node;
        else if (parents[i] == rootParent)
            story->characters = record.node;
        else
            records[parents[i]].speech->options = record.node;
        tail = record.node;
    }
    return dropped;
}

}  // namespace

StoryReadResult readStory(Story* story, FILE* stream)
{
    StoryReadResult result;
    story->nextKey = 1;
    StoryText text(stream);
    std::vector<Record> records = readRecords(text, story, result);
    result.dropped = rebuildTree(story, records);
    return result;
}
