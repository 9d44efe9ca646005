// Drives the real plotwright binary with scripted standard input in a
// directory of its own, and helps to look at what it printed and wrote.
#pragma once

#include <initializer_list>
#include <string>
#include <vector>

struct SessionResult {
    std::string output;
    int status = -1;   // the exit status; 124 means it had to be stopped
};

class EditorSession {
public:
    EditorSession();
    ~EditorSession();
    EditorSession(const EditorSession&) = delete;
    EditorSession& operator=(const EditorSession&) = delete;

    // Runs plotwright once with this input (lines end with "\n"; a single
    // byte answers each key wait).
    SessionResult run(const std::string& input) const;
    std::string path(const std::string& name) const;
    void writeFile(const std::string& name, const std::string& content) const;
    std::string readFile(const std::string& name) const;
    bool exists(const std::string& name) const;

private:
    std::string directory_;
};

// One story-file record: the node's key, the eight numbers, id, keys, text.
std::string record(const std::string& key, const std::string& flags, const std::string& id, int keyFrom,
                   int keyTo, const std::string& text);
std::string plainRecord(const std::string& key, int keyFrom, int keyTo, const std::string& text);

// Joins lines, each with its line feed.
std::string lines(std::initializer_list<std::string> parts);

int countOf(const std::string& text, const std::string& part);
// True when the parts occur in this order; otherwise names the first missing.
std::string missingInOrder(const std::string& text, const std::vector<std::string>& parts);
// The text from the last occurrence of the marker on.
std::string fromLast(const std::string& text, const std::string& marker);

extern const char* const bannerTop;   // the seven banner lines
