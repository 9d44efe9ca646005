// The story file: six lines per list node and its speech, in depth-first
// order, with no header and no end marker.
#pragma once

#include "story.h"

#include <cstdio>
#include <string>

struct StoryReadResult {
    bool complete = true;   // false: the file ends inside a record or holds a malformed number
    int line = 0;           // the line (from 1) where the damage was found
    std::string problem;    // what was wrong there, for a message
    int dropped = 0;        // records left out: no parent with their key, or a cycle
};

// Reads every record and rebuilds the tree by keys into the given (empty)
// story. Records whose parent key is found nowhere, or whose placing would make
// a cycle, are dropped. The whole records before a damaged one are kept, so the
// caller decides whether a damaged file is usable; the caller runs
// initializeStoryFlags.
StoryReadResult readStory(Story* story, FILE* stream);

// Writes every record, line ends as bare line feeds. Returns false when the
// stream reported an error.
bool writeStory(const Story* story, FILE* stream);

// Writes to a temporary file beside `path` and renames it over `path` only
// after a complete, flushed, closed write: a failed save leaves the old file
// as it was. Returns false on any failure.
bool saveStoryFile(const Story* story, const std::string& path);
