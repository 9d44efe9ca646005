// Small stories for tests and benchmarks.
#pragma once

#include "story.h"
#include "story_file.h"

#include <string>

// A character with its opening speech (keyFrom 1).
Speech* addCharacter(Story* story, const std::string& name, const std::string& text);
// An answer under `parent` leading to a new speech; keys as the editor gives them.
Speech* addOption(Story* story, Speech* parent, const std::string& answer, const std::string& text);

std::string storyFileText(const Story* story);
// Reads a story from text, as a file would be read.
Story* storyFromText(const std::string& text, StoryReadResult* result = nullptr);

// One character whose speeches form a chain of `length` speeches.
Story* chainStory(int length);
// One character whose opening speech has `width` options.
Story* wideStory(int width);
