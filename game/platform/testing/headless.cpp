/*
 * Brings up Allegro once per process with no system driver, then gives each HeadlessTest a known
 * state in SetUp: machine double with a 600 x 480 memory screen, virtual clock at 0, empty key
 * script and key buffer, recorded messages. TearDown undoes each of these, with useRealSystem last
 * so the memory screen goes after the rest.
 */
#include "headless.h"

#include "clock.h"
#include "keys.h"
#include "messages.h"
#include "system.h"

#include <allegro.h>

#include <cerrno>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <unistd.h>

namespace fs = std::filesystem;

void startHeadlessAllegro()
{
    static bool started = false;
    if (started) return;
    started = true;
    install_allegro(SYSTEM_NONE, &errno, atexit);
    _rgb_r_shift_24 = 16;
    _rgb_g_shift_24 = 8;
    _rgb_b_shift_24 = 0;
    set_color_depth(24);
    reserve_voices(0, 0);
    install_sound(DIGI_NONE, MIDI_NONE, nullptr);
}

void HeadlessTest::SetUp()
{
    startHeadlessAllegro();
    useHeadlessSystem();
    setGraphicsMode(600, 480);
    // The mode set just above is logged; clearing here leaves the log to the test's own calls.
    clearSystemCallLog();
    useVirtualClock(0);
    setVirtualClockLimit(3600 * 1000);
    clearKeyScript();
    clear_keybuf();
    recordMessages(true);
    clearRecordedMessages();
}

void HeadlessTest::TearDown()
{
    clearKeyScript();
    setVirtualClockLimit(0);
    useRealClock();
    recordMessages(false);
    clearRecordedMessages();
    useRealSystem();
}

int HeadlessTest::screenPixel(int x, int y) { return pixel(screen, x, y); }

int HeadlessTest::pixel(BITMAP* bitmap, int x, int y) { return getpixel(bitmap, x, y); }

ScopedTempDirectory::ScopedTempDirectory()
{
    std::string pattern = (fs::temp_directory_path() / "marrowtide-test-XXXXXX").string();
    if (!mkdtemp(&pattern[0])) ADD_FAILURE() << "cannot create a temporary directory";
    dir = pattern;
    previous = fs::current_path().string();
    fs::current_path(dir);
}

ScopedTempDirectory::~ScopedTempDirectory()
{
    std::error_code ignored;
    // The working directory goes back before the removal, and the error codes keep both steps from
    // throwing in a destructor.
    fs::current_path(previous, ignored);
    fs::remove_all(dir, ignored);
}

void ScopedTempDirectory::writeFile(const std::string& relativePath, const std::string& content) const
{
    fs::path target = fs::path(dir) / relativePath;
    fs::create_directories(target.parent_path());
    std::ofstream(target, std::ios::binary) << content;
}
