// Reading texts and numbers typed by the author.
#pragma once

#include <cstdint>
#include <string>

// One typed line; the end of the input gives an empty text.
std::string readText();
// A number typed on a line of its own: the rest of the line goes with it, so
// the next prompt does not see it. A line that does not start with a number
// (after blanks) gives 0; values beyond 32 bits are held at the limit.
int32_t readInteger();
int32_t parseInteger(const std::string& line);
