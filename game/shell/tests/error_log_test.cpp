/*
 * Checks the debug log through logStamp and logReport. It checks the stamp's format in a fixed
 * time zone, that nothing is written while debugMode is 0, and that entries are appended to an
 * existing file as a stamp line followed by the message line. DebugModeGuard sets the global
 * debugMode for one test and puts it back to 0 when that test ends, so later tests start with
 * logging off.
 */
#include "error_log.h"
#include "globals.h"
#include "headless.h"

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <regex>
#include <string>
#include <vector>

namespace {
std::vector<std::string> readLines(const std::string& path)
{
    std::vector<std::string> lines;
    std::ifstream in(path);
    for (std::string line; std::getline(in, line);) lines.push_back(line);
    return lines;
}

struct DebugModeGuard {
    explicit DebugModeGuard(uint8_t on) { debugMode = on; }
    ~DebugModeGuard() { debugMode = 0; }
};
}

TEST(ErrorLogTest, StampIsMonthDayYearAndTwentyFourHourTime)
{
    // Forcing UTC keeps the expected strings the same whatever the machine's time zone.
    setenv("TZ", "UTC", 1);
    tzset();
    // 2026-07-12 15:04:07 UTC
    EXPECT_EQ(logStamp(1783868647), "07/12/26 15:04:07");
    EXPECT_EQ(logStamp(0), "01/01/70 00:00:00");
}

TEST(ErrorLogTest, WithoutDebugModeNothingIsWritten)
{
    ScopedTempDirectory dir;
    DebugModeGuard guard(0);
    logReport("Begin Allegro Init...");
    // With logging off, the log file is not even created.
    EXPECT_FALSE(std::filesystem::exists(errorLogName));
}

TEST(ErrorLogTest, EntriesAreAppendedAcrossRuns)
{
    ScopedTempDirectory dir;
    dir.writeFile(errorLogName, "earlier\nentry\n");
    DebugModeGuard guard(1);
    logReport("Begin Allegro Init...");
    logReport("Allegro Init Successful!");
    std::vector<std::string> lines = readLines(errorLogName);
    // Two earlier lines, then a stamp line and a message line for each of the two reports: 2 + 2 ×
    // 2 = 6.
    ASSERT_EQ(lines.size(), 6u);
    EXPECT_EQ(lines[0], "earlier");
    std::regex stamp(R"(\d\d/\d\d/\d\d \d\d:\d\d:\d\d)");
    EXPECT_TRUE(std::regex_match(lines[2], stamp)) << lines[2];
    EXPECT_EQ(lines[3], "Begin Allegro Init...");
    EXPECT_TRUE(std::regex_match(lines[4], stamp)) << lines[4];
    EXPECT_EQ(lines[5], "Allegro Init Successful!");
}
