/*
 * Appends timestamped entries to the error report log, in debug mode only.
 */
#include "error_log.h"

#include "file_utilities.h"
#include "globals.h"

#include <cstdio>

const char* const errorLogName = "err_report.txt";

std::string logStamp(std::time_t moment)
{
    // localtime_r fills a zeroed tm with the local time. Each strftime result is 8 characters plus
    // the terminator, well inside the 16-byte buffers.
    std::tm local{};
    localtime_r(&moment, &local);
    char date[16], time[16];
    std::strftime(date, sizeof date, "%m/%d/%y", &local);
    std::strftime(time, sizeof time, "%H:%M:%S", &local);
    return std::string(date) + " " + time;
}

void logReport(const char* message)
{
    if (debugMode != 1) return;
    FILE* log = openFile(errorLogName, "a");
    if (!log) return;
    std::fprintf(log, "%s\n", logStamp(std::time(nullptr)).c_str());
    std::fprintf(log, "%s\n", message);
    std::fclose(log);
}
