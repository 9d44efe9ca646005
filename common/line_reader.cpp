/*
 * Reads one byte at a time into a growing string, so a line has no length limit; readAnything
 * tells an empty line apart from the end of the input.
 */
#include "line_reader.h"

std::optional<std::string> readLine(FILE* stream)
{
    std::string line;
    bool readAnything = false;
    for (;;) {
        int c = std::getc(stream);
        if (c == EOF) break;
        readAnything = true;
        if (c == '\n') {
            if (!line.empty() && line.back() == '\r') line.pop_back();
            break;
        }
        if (c == 0xFF) break;
        line.push_back(static_cast<char>(c));
    }
    if (!readAnything) return std::nullopt;
    return line;
}
