/*
 * Tests the shell's start-up sequence on the headless system: the Allegro calls it makes, what it
 * writes to the error log in debug mode, the messages it records when a step fails, and whether it
 * carries on. A test scripts failures with HeadlessFaults and useHeadlessSystem, calls startUp,
 * and compares systemCallLog, recordedMessages and the log file against exact expected lists. Each
 * StartUpTest holds a ScopedTempDirectory for its whole run, and TearDown clears debugMode so one
 * test's debug setting does not reach the next. Argument parsing is checked separately on plain
 * argv arrays.
 */
#include "error_log.h"
#include "globals.h"
#include "headless.h"
#include "messages.h"
#include "startup.h"
#include "system.h"

#include <allegro.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

namespace {
// The log's message lines (every second line).
std::vector<std::string> loggedMessages()
{
    std::vector<std::string> messages;
    std::ifstream in(errorLogName);
    int n = 0;
    for (std::string line; std::getline(in, line); ++n)
        if (n % 2 == 1) messages.push_back(line);
    return messages;
}

class StartUpTest : public HeadlessTest {
protected:
    void TearDown() override
    {
        // Reset before the base TearDown runs.
        debugMode = 0;
        HeadlessTest::TearDown();
    }
    ScopedTempDirectory dir;
};

// The first message whenever sound autodetection fails, whether or not the silent fallback then
// works.
const char* soundWarning = "ERROR:  Failure to install sound.  Attempting to run without sound.\n";
}

TEST(DebugArgumentTest, OnlyTheExactWordTurnsDebugOn)
{
    struct Case {
        std::vector<const char*> args;
        bool debug;
    } cases[] = {
        {{"marrowtide"}, false},
        {{"marrowtide", "debug"}, true},
        {{"marrowtide", "Debug"}, false},
        {{"marrowtide", "debugging"}, false},
        {{"debug"}, true},  // the program name counts too
        {{"marrowtide", "x", "debug", "y"}, true},
    };
    // The const_cast only fits the char** signature; the last argument printed after a failure
    // names the case.
    for (Case& c : cases)
        EXPECT_EQ(debugRequested(static_cast<int>(c.args.size()), const_cast<char**>(c.args.data())), c.debug)
            << c.args.back();
}

TEST_F(StartUpTest, EveryStepIsLoggedInDebugMode)
{
    debugMode = 1;
    ASSERT_TRUE(startUp());
    EXPECT_EQ(loggedMessages(),
              (std::vector<std::string>{"Begin Allegro Init...", "Allegro Init Successful!", "Installing keyboard...",
                                        "Keyboard Installed Successfully!", "Initializeing GFX...",
                                        "GFX Initialized successfully!", "Installing Sound...",
                                        "Install sound successful!", "Installing time handlers...",
                                        "Installing time handler successful!"}));
    // A successful start records no messages.
    EXPECT_TRUE(recordedMessages().empty());
    // The expected order is the order startUp must keep: init, keyboard, 600x480 graphics, voices,
    // sound, then the 10 timer.
    EXPECT_EQ(systemCallLog(),
              (std::vector<std::string>{"allegro_init", "install_keyboard", "set_gfx_mode 600x480",
                                        "reserve_voices 32 -1", "install_sound autodetect", "install_int 10"}));
    EXPECT_EQ(screen->w, 600);
    EXPECT_EQ(screen->h, 480);
}

TEST_F(StartUpTest, NothingIsLoggedWithoutDebugMode)
{
    ASSERT_TRUE(startUp());
    EXPECT_FALSE(std::filesystem::exists(errorLogName));
}

TEST_F(StartUpTest, WithoutASoundCardTheGameRunsSilentlyAfterOneWarning)
{
    HeadlessFaults faults;
    faults.sound = true;
    useHeadlessSystem(faults);
    debugMode = 1;
    ASSERT_TRUE(startUp());
    EXPECT_EQ(recordedMessages(),
              (std::vector<std::string>{soundWarning, "REPORT:  scripted failure: install_sound autodetect\n"}));
    const std::vector<std::string>& calls = systemCallLog();
    // After autodetection fails, voices are reset to 0 0 and the very next call must be the "none"
    // driver.
    auto reset = std::find(calls.begin(), calls.end(), "reserve_voices 0 0");
    ASSERT_NE(reset, calls.end());
    EXPECT_EQ(*(reset + 1), "install_sound none");
    std::vector<std::string> logged = loggedMessages();
    // With only autodetection failing, the fallback succeeds and the success line is still logged.
    EXPECT_NE(std::find(logged.begin(), logged.end(), "Install sound successful!"), logged.end());
}

TEST_F(StartUpTest, FailuresAndTheirMessages)
{
    struct Case {
        const char* name;
        HeadlessFaults faults;
        bool starts;
        std::vector<std::string> messages;
    };
    HeadlessFaults system, keyboard, graphics, noSound, ticker;
    system.system = true;
    keyboard.keyboard = true;
    graphics.graphics = true;
    // silentSound also fails the "none" fallback, which turns the warning into a fatal error.
    noSound.sound = noSound.silentSound = true;
    ticker.ticker = true;
    // The ticker is the only case where startUp still returns true.
    Case cases[] = {
        {"system", system, false,
         {"ERROR:  Failed to initialize allegro library.  Terminating program.\n",
          "REPORT:  scripted failure: allegro_init\n"}},
        {"keyboard", keyboard, false,
         {"ERROR:  Failed to install keyboard.  Terminating program.\n",
          "REPORT:  scripted failure: install_keyboard\n"}},
        {"graphics", graphics, false,
         {"ERROR:  Failure to init video mode!  Terminating program.\n",
          "REPORT:  scripted failure: set_gfx_mode 600x480\n"}},
        {"no sound at all", noSound, false,
         {soundWarning, "REPORT:  scripted failure: install_sound autodetect\n",
          "ERROR:  Failed to install sound.  Terminating program.\n",
          "REPORT:  scripted failure: install_sound none\n"}},
        {"ticker", ticker, true,
         {"ERROR:  Time handler failed to install.  Attempting to run program.\n",
          "REPORT:  scripted failure: install_int 10\n"}},
    };
    for (const Case& c : cases) {
        useHeadlessSystem(c.faults);
        // Cleared per case, since every case shares one fixture.
        clearRecordedMessages();
        EXPECT_EQ(startUp(), c.starts) << c.name;
        EXPECT_EQ(recordedMessages(), c.messages) << c.name;
    }
}

TEST_F(StartUpTest, AFailedGraphicsModeFallsBackToTextModeFirst)
{
    HeadlessFaults faults;
    faults.graphics = true;
    useHeadlessSystem(faults);
    debugMode = 1;
    EXPECT_FALSE(startUp());
    // Graphics failure ends with a switch to text mode, and no success line follows the GFX start
    // line.
    EXPECT_EQ(systemCallLog().back(), "set_gfx_mode text");
    EXPECT_EQ(loggedMessages().back(), "Initializeing GFX...");
}

TEST_F(StartUpTest, AFatalFailureEndsTheProgramWithStatusZero)
{
    HeadlessFaults faults;
    faults.keyboard = true;
    useHeadlessSystem(faults);
    // Runs initAllegro in a child process; a fatal keyboard failure ends it with status 0, not a
    // non-zero code.
    EXPECT_EXIT(initAllegro(), testing::ExitedWithCode(0), "");
}
