/*
 * Reads the author's input from stdin after flushing stdout so the prompt shows first; numbers are
 * parsed by strtoll and held within the int32 range.
 */
#include "text_input.h"

#include "line_reader.h"

#include <cerrno>
#include <cstdio>
#include <cstdlib>

std::string readText()
{
    std::fflush(stdout);
    return readLine(stdin).value_or("");
}

int32_t parseInteger(const std::string& line)
{
    errno = 0;
    long long value = std::strtoll(line.c_str(), nullptr, 10);
    if (value > INT32_MAX) return INT32_MAX;
    if (value < INT32_MIN) return INT32_MIN;
    return static_cast<int32_t>(value);
}

int32_t readInteger()
{
    return parseInteger(readText());
}
