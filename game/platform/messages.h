// Message boxes. Under X allegro_message runs xmessage and blocks until the
// box is dismissed. Tests record the messages instead.
#pragma once

#include <string>
#include <vector>

// printf-style; shows one box with the formatted text.
void showMessage(const char* format, ...) __attribute__((format(printf, 1, 2)));

// Test seam: while recording, boxes are kept instead of shown.
void recordMessages(bool on);
const std::vector<std::string>& recordedMessages();
void clearRecordedMessages();
