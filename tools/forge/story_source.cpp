/*
 * Compiles the indented story outline into the story file's records. splitLines keeps only '@',
 * '-' and '>' lines with their indents. Parser then builds one speech tree per character by
 * recursive descent, with the cursor `at` shared across the recursion. storyFileText walks each
 * tree depth first and links every speech to the records of its answers through numeric keys. All
 * parse failures stop at the first fault and name its source line.
 */
#include "story_source.h"

#include <sstream>

namespace {

struct SourceLine {
    int number;
    int indent;
    char kind;  // '@', '-' or '>'
    std::string rest;
};

bool splitLines(const std::string& source, std::vector<SourceLine>* lines, std::string* error)
{
    std::istringstream in(source);
    std::string text;
    int number = 0;
    while (std::getline(in, text)) {
        ++number;
        // Trims the CR from CRLF files. Indent counts only spaces, so a tab-indented line fails
        // the check below.
        if (!text.empty() && text.back() == '\r') text.pop_back();
        size_t indent = text.find_first_not_of(' ');
        if (indent == std::string::npos || text[indent] == '#') continue;
        char kind = text[indent];
        // A marker alone on its line, or a marker not followed by a space, is rejected.
        if ((kind != '@' && kind != '-' && kind != '>') || text.size() < indent + 2 || text[indent + 1] != ' ') {
            *error = "line " + std::to_string(number) + ": expected '@ ', '- ' or '> '";
            return false;
        }
        lines->push_back({number, int(indent), kind, text.substr(indent + 2)});
    }
    return true;
}

bool applyFlag(const std::string& flag, OutlineSpeech* s)
{
    if (flag == "nullify") s->nullify = true;
    else if (flag == "afterwards") s->afterwards = true;
    else if (flag == "objective") s->objective = true;
    else if (flag == "pause") s->pause = true;
    else if (flag == "goto") s->goTo = true;
    else if (flag == "influence") s->influence = true;
    else if (flag == "random") s->random = true;
    else if (flag.rfind("event=", 0) == 0 && flag.size() > 6) {
        try {
            s->eventId = std::stoi(flag.substr(6));
        } catch (...) {
            return false;
        }
    } else if (flag.rfind("id=", 0) == 0 && flag.size() > 3) s->id = flag.substr(3);
    else return false;
    return true;
}

bool parseSpeech(const SourceLine& line, OutlineSpeech* s, std::string* error)
{
    s->line = line.number;
    std::string rest = line.rest;
    // For example, "{pause id=intro} Hello" sets pause and id "intro" and leaves the text "Hello".
    // Flags are separated by whitespace, and one space after '}' is dropped.
    if (!rest.empty() && rest[0] == '{') {
        size_t close = rest.find('}');
        if (close == std::string::npos) {
            *error = "line " + std::to_string(line.number) + ": unclosed '{'";
            return false;
        }
        std::istringstream flags(rest.substr(1, close - 1));
        std::string flag;
        while (flags >> flag)
            if (!applyFlag(flag, s)) {
                *error = "line " + std::to_string(line.number) + ": unknown flag '" + flag + "'";
                return false;
            }
        rest = rest.substr(close + 1);
        if (!rest.empty() && rest[0] == ' ') rest.erase(0, 1);
    }
    if (rest.empty()) {
        *error = "line " + std::to_string(line.number) + ": a speech needs its text";
        return false;
    }
    s->text = rest;
    return true;
}

struct Parser {
    // A reference into the caller's vector, which must outlive the parser.
    const std::vector<SourceLine>& lines;
    size_t at = 0;
    std::string* error;

    bool fail(const SourceLine& line, const std::string& what)
    {
        *error = "line " + std::to_string(line.number) + ": " + what;
        return false;
    }

    // A speech line at `indent`, then its answers at indent + 2, each with its
    // reply at indent + 4.
    bool speech(int indent, OutlineSpeech* s)
    {
        // This happens only after a character or answer line has been read, so lines is not empty
        // here.
        if (at >= lines.size()) return fail(lines.back(), "the file ends where a speech should follow");
        const SourceLine& line = lines[at];
        if (line.kind != '-' || line.indent != indent) return fail(line, "expected a speech ('- ') indented by " + std::to_string(indent));
        if (!parseSpeech(line, s, error)) return false;
        ++at;
        // Each answer is consumed before its reply is parsed at indent + 4. The reply's own
        // answers are taken by the recursion before this loop checks the next line.
        while (at < lines.size() && lines[at].kind == '>' && lines[at].indent == indent + 2) {
            OutlineOption option;
            option.answer = lines[at].rest;
            option.reply = std::make_unique<OutlineSpeech>();
            ++at;
            if (!speech(indent + 4, option.reply.get())) return false;
            s->options.push_back(std::move(option));
        }
        // Any line that is shallower, at the same indent, or a character line goes back to the
        // caller to handle. Deeper lines here cannot belong anywhere.
        if (at < lines.size() && lines[at].kind != '@' && lines[at].indent > indent) return fail(lines[at], "indented deeper than anything it could belong to");
        return true;
    }
};

void writeRecord(std::ostringstream& out, const std::string& key, const OutlineSpeech& s, int keyFrom, int keyTo)
{
    out << key << '\n';
    // The eight flag values, booleans written as 0 or 1, fill one line. An empty id still writes
    // its own blank line, so every record is exactly six lines.
    out << int(s.nullify) << ' ' << s.eventId << ' ' << int(s.afterwards) << ' ' << int(s.objective) << ' ' << int(s.pause)
        << ' ' << int(s.goTo) << ' ' << int(s.influence) << ' ' << int(s.random) << '\n';
    out << s.id << '\n' << keyFrom << '\n' << keyTo << '\n' << s.text << '\n';
}

void writeTree(std::ostringstream& out, const std::string& key, const OutlineSpeech& s, int keyFrom, int* nextKey)
{
    // A speech with no answers gets key 0. Otherwise it takes the next free key, and every answer
    // record below it carries that key as keyFrom. For example, a root with two answers gets keyTo
    // 2, and both answer records get keyFrom 2.
    int keyTo = s.options.empty() ? 0 : ++*nextKey;
    writeRecord(out, key, s, keyFrom, keyTo);
    // Each answer's record uses the answer text as its key and holds the reply's flags and text.
    for (const OutlineOption& o : s.options) writeTree(out, o.answer, *o.reply, keyTo, nextKey);
}

}  // namespace

bool parseOutline(const std::string& source, Outline* outline, std::string* error)
{
    std::vector<SourceLine> lines;
    if (!splitLines(source, &lines, error)) return false;
    Parser parser{lines, 0, error};
    while (parser.at < lines.size()) {
        const SourceLine& line = lines[parser.at];
        if (line.kind != '@' || line.indent != 0) return parser.fail(line, "expected a character ('@ Name') at the left margin");
        OutlineCharacter character;
        character.name = line.rest;
        character.root = std::make_unique<OutlineSpeech>();
        ++parser.at;
        if (!parser.speech(0, character.root.get())) return false;
        outline->characters.push_back(std::move(character));
    }
    return true;
}

std::string storyFileText(const Outline& outline)
{
    std::ostringstream out;
    int nextKey = 1;
    // Every root record has keyFrom 1. nextKey is shared by all characters, so keys never repeat
    // across trees.
    for (const OutlineCharacter& c : outline.characters) writeTree(out, c.name, *c.root, 1, &nextKey);
    return out.str();
}
