// The spell-check export: every text of the story, one per line.
#pragma once

#include "story.h"

#include <cstdio>
#include <string>

// The working name less its last four characters (its extension) plus
// "SP.txt"; a name too short to have an extension is kept whole.
std::string spellCheckName(const std::string& workingName);
// Writes every name, answer and speech other than "NONE" in story-file order.
bool writeSpellCheck(const Story* story, FILE* stream);
// Writes the file named after the working name; openFile reports a failure.
bool makeSpellCheckFile(const Story* story, const std::string& workingName);
