// The error report log: in debug mode every entry is appended to
// "err_report.txt" in the working directory as a "MM/DD/YY HH:MM:SS" line and
// the message line. The file is opened and closed for each entry, so it is
// complete even if the program dies later.
#pragma once

#include <ctime>
#include <string>

extern const char* const errorLogName;

void logReport(const char* message);

// The entry's first line for a moment, without its line break.
std::string logStamp(std::time_t moment);
