/*
 * Formats a printf-style message in two passes, first measuring with a null buffer and a copied
 * va_list, then writing into a string sized to fit, and either shows it or, while recording is on,
 * appends it to recorded.
 */
#include "messages.h"

#include <allegro.h>

#include <cstdarg>
#include <cstdio>

namespace {
bool recording = false;
std::vector<std::string> recorded;
}

void showMessage(const char* format, ...)
{
    va_list args;
    va_start(args, format);
    va_list sizing;
    va_copy(sizing, args);
    int length = std::vsnprintf(nullptr, 0, format, sizing);
    va_end(sizing);
    std::string text(length > 0 ? static_cast<size_t>(length) : 0, '\0');
    if (length > 0) std::vsnprintf(&text[0], text.size() + 1, format, args);
    va_end(args);

    if (recording)
        recorded.push_back(text);
    else
        allegro_message("%s", text.c_str());
}

void recordMessages(bool on) { recording = on; }

const std::vector<std::string>& recordedMessages() { return recorded; }

void clearRecordedMessages() { recorded.clear(); }
