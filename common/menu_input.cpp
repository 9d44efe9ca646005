/*
 * Prompts for a numbered menu choice and reads one fixed-size line. It sorts the leading number
 * into valid, zero or out of range, then returns the number, or max + 1 after printing the reason.
 */
#include "menu_input.h"

#include <cerrno>
#include <cstdlib>
#include <cstring>

namespace {

enum class Reading { Valid, Zero, OutOfRange };

// atoi's reading of the leading number, but a value beyond 16 bits is out of
// range instead of wrapping (65538 must not answer 2).
Reading readNumber(const char* line, int16_t& value)
{
    errno = 0;
    long parsed = std::strtol(line, nullptr, 10);
    // strtol saturates and sets ERANGE on overflow, so "99999999999999999999" counts as out of
    // range rather than as a huge value.
    if (errno == ERANGE || parsed < INT16_MIN || parsed > INT16_MAX) return Reading::OutOfRange;
    value = static_cast<int16_t>(parsed);
    // Zero also stands for "no number", because strtol yields 0 for text such as "abc"; "0" and
    // "abc" therefore get the same message.
    return value == 0 ? Reading::Zero : Reading::Valid;
}

}  // namespace

int16_t selectNumberFrom(FILE* in, FILE* out, int16_t min, int16_t max)
{
    std::fprintf(out, "Select a number <%d to %d>: ", min, max);
    std::fflush(out);
    char line[81];
    if (std::fgets(line, sizeof line, in) == nullptr) std::exit(0);
    // Only lowercase "exit" followed by its line feed matches; "Exit" goes on as an ordinary bad
    // entry.
    if (std::strcmp(line, "exit\n") == 0) std::exit(0);

    const int16_t noChoice = static_cast<int16_t>(max + 1);
    int16_t value = 0;
    Reading reading = readNumber(line, value);
    if (min == 0) {
        std::fputs("Error to programmer:  iMin cannot equal zero\n", out);
        return noChoice;
    }
    if (reading == Reading::Valid && value >= min && value <= max) return value;
    if (reading == Reading::Zero)
        std::fputs("\n\nError:  Typed a character.\n", out);
    else
        std::fputs("\n\nError:  Typed a value that is out of range of menu choice.\n", out);
    std::fprintf(out, "Invalid selection:  Type integer value <%d to %d>\n", min, max);
    return noChoice;
}

int16_t selectNumber(int16_t min, int16_t max)
{
    return selectNumberFrom(stdin, stdout, min, max);
}
