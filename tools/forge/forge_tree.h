// Writing the tree: every file of "Game Data", or one family of them.
#pragma once

#include <string>
#include <vector>

enum class Family { all, text, pictures, sounds, videos };

// Writes the files below `output` from the text sources in `source`. Returns
// one message per file that could not be written; the others are written all
// the same.
std::vector<std::string> forgeTree(const std::string& source, const std::string& output, Family family = Family::all);
