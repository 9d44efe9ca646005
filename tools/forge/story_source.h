// The story's source: an indented outline that is easier to write and review
// than the story file's six-line records, compiled into that file format.
#pragma once

#include <memory>
#include <string>
#include <vector>

struct OutlineSpeech;

struct OutlineOption {
    std::string answer;  // "NONE" for an automatic continuation
    std::unique_ptr<OutlineSpeech> reply;
};

struct OutlineSpeech {
    std::string id;
    std::string text;
    bool nullify = false, afterwards = false, objective = false, pause = false;
    bool goTo = false, influence = false, random = false;
    int eventId = 0;
    int line = 0;  // in the source, for messages
    std::vector<OutlineOption> options;
};

struct OutlineCharacter {
    std::string name;
    std::unique_ptr<OutlineSpeech> root;
};

struct Outline {
    std::vector<OutlineCharacter> characters;
};

// False with *error naming the line and the fault when the outline is malformed.
bool parseOutline(const std::string& source, Outline* outline, std::string* error);
// The story file: records in depth-first order, keys handed out from 2 on.
std::string storyFileText(const Outline& outline);
