/*
 * Gives each test its own temporary directory, runs the plotwright binary there through the shell
 * with a scripted input file, and returns what it printed together with its exit status. The
 * constructor makes the directory, the file helpers resolve names inside it, and the destructor
 * removes it with everything in it. The free functions build six-line story records and search
 * printed text.
 */
#include "editor_session.h"

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <sys/wait.h>
#include <unistd.h>

const char* const bannerTop =
    "***********************\n"
    "*                     *\n"
    "*   PLOTWRIGHT TOOL   *\n"
    "*     Version 2.3     *\n"
    "*                     *\n"
    "***********************\n"
    "-----------------------\n";

EditorSession::EditorSession()
{
    // mkdtemp rewrites the XXXXXX in pattern's own buffer. On failure directory_ stays empty, and
    // the destructor then removes nothing.
    std::string pattern = (std::filesystem::temp_directory_path() / "plotwright-XXXXXX").string();
    directory_ = mkdtemp(pattern.data()) != nullptr ? pattern : std::string();
}

EditorSession::~EditorSession()
{
    // The error_code overload keeps remove_all from throwing inside a destructor.
    std::error_code ignored;
    if (!directory_.empty()) std::filesystem::remove_all(directory_, ignored);
}

std::string EditorSession::path(const std::string& name) const
{
    return directory_ + "/" + name;
}

void EditorSession::writeFile(const std::string& name, const std::string& content) const
{
    // The temporary stream is closed at the end of this statement, so the file is complete before
    // run() starts the binary. Binary mode keeps line ends exactly as given.
    std::ofstream(path(name), std::ios::binary) << content;
}

std::string EditorSession::readFile(const std::string& name) const
{
    std::ifstream in(path(name), std::ios::binary);
    std::ostringstream content;
    content << in.rdbuf();
    return content.str();
}

bool EditorSession::exists(const std::string& name) const
{
    return std::filesystem::exists(path(name));
}

SessionResult EditorSession::run(const std::string& input) const
{
    // Standard input comes from this file, so the binary sees end of input right after the last
    // scripted byte.
    writeFile(".input", input);
    // NO_COLOR stays unset: piped output must be plain by itself.
    const std::string command = "cd '" + directory_ + "' && unset NO_COLOR; timeout 20 '" PLOTWRIGHT_PATH
                                "' < .input > .output 2> .errors";
    // timeout stops the binary after 20 seconds and exits with 124. If the shell does not exit
    // normally, the status below becomes -1.
    const int raw = std::system(command.c_str());
    SessionResult result;
    result.output = readFile(".output");
    result.status = WIFEXITED(raw) ? WEXITSTATUS(raw) : -1;
    std::filesystem::remove(path(".input"));
    std::filesystem::remove(path(".output"));
    // Standard error is appended after all of standard output, so its position relative to the
    // printed menus is lost.
    result.output += readFile(".errors");
    std::filesystem::remove(path(".errors"));
    return result;
}

std::string record(const std::string& key, const std::string& flags, const std::string& id, int keyFrom,
                   int keyTo, const std::string& text)
{
    // Example: plainRecord("A", 1, 2, "Hello") gives "A", the eight zeros, an empty id line, "1",
    // "2" and "Hello", each ended by a line feed.
    return key + "\n" + flags + "\n" + id + "\n" + std::to_string(keyFrom) + "\n" + std::to_string(keyTo) +
           "\n" + text + "\n";
}

std::string plainRecord(const std::string& key, int keyFrom, int keyTo, const std::string& text)
{
    return record(key, "0 0 0 0 0 0 0 0", "", keyFrom, keyTo, text);
}

std::string lines(std::initializer_list<std::string> parts)
{
    std::string joined;
    for (const std::string& part : parts) joined += part + "\n";
    return joined;
}

int countOf(const std::string& text, const std::string& part)
{
    int count = 0;
    // Matches don't overlap: countOf("aaa", "aa") is 1.
    for (size_t at = text.find(part); at != std::string::npos; at = text.find(part, at + part.size())) ++count;
    return count;
}

std::string missingInOrder(const std::string& text, const std::vector<std::string>& parts)
{
    size_t at = 0;
    for (const std::string& part : parts) {
        size_t found = text.find(part, at);
        if (found == std::string::npos) return part;
        at = found + part.size();
    }
    return "";
}

std::string fromLast(const std::string& text, const std::string& marker)
{
    size_t at = text.rfind(marker);
    return at == std::string::npos ? std::string() : text.substr(at);
}
