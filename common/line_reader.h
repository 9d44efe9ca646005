// Reads one line of any length: for keyboard input and every text data file.
#pragma once

#include <cstdio>
#include <optional>
#include <string>

// A line feed, the byte 0xFF or the end of the input ends the line; none of
// them is kept, nor a carriage return directly before the line feed. Yields
// nothing when the input ended before any byte was read; an empty line is "".
std::optional<std::string> readLine(FILE* stream);
