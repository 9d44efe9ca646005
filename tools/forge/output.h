// Writing the tree: every file appears whole or not at all.
#pragma once

#include "encode.h"

#include <string>

// Writes to a temporary file beside the path, then renames it over the path,
// creating the folders on the way. On failure *error says what went wrong.
// Creates the folders above the path.
bool makeFolderFor(const std::string& path, std::string* error);
bool writeWhole(const std::string& path, const Bytes& bytes, std::string* error);
bool writeText(const std::string& path, const std::string& text, std::string* error);
bool readText(const std::string& path, std::string* text, std::string* error);
