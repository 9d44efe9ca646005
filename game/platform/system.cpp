/*
 * Each start-up call goes either straight to Allegro or, once useHeadlessSystem has run, to a
 * double that logs the call in callLog and fails when the matching flag in faults is set. In the
 * double, setGraphicsMode puts a cleared memory bitmap in screen, owned through memoryScreen, and
 * leaveGraphicsMode or useRealSystem destroys it. useHeadlessSystem must run before the calls it
 * should catch; it empties the log but keeps an existing memory screen.
 */
#include "system.h"

#include <allegro.h>

#include <cerrno>
#include <cstdlib>

namespace {
bool headless = false;
HeadlessFaults faults;
std::vector<std::string> callLog;
BITMAP* memoryScreen = nullptr;

// In the double a call either fails as scripted, with an error text the
// start-up reports can show, or succeeds.
bool headlessCall(const std::string& call, bool fail)
{
    callLog.push_back(call);
    // ustrzcpy bounds the copy to ALLEGRO_ERROR_SIZE, so a long call name is cut rather than
    // written past allegro_error.
    if (fail) ustrzcpy(allegro_error, ALLEGRO_ERROR_SIZE, ("scripted failure: " + call).c_str());
    return !fail;
}

void dropMemoryScreen()
{
    // screen is reset only while it still points at this bitmap, so a screen set elsewhere is left
    // alone; destroying the bitmap without this would leave screen dangling.
    if (memoryScreen && screen == memoryScreen) screen = nullptr;
    if (memoryScreen) destroy_bitmap(memoryScreen);
    memoryScreen = nullptr;
}
}

bool startSystem()
{
    if (!headless) return allegro_init() == 0;
    if (!headlessCall("allegro_init", faults.system)) return false;
    // Even headless, Allegro itself starts, with no system driver, so bitmaps work; a scripted
    // failure returns before it.
    return install_allegro(SYSTEM_NONE, &errno, atexit) == 0;
}

bool startKeyboard()
{
    if (!headless) return install_keyboard() == 0;
    return headlessCall("install_keyboard", faults.keyboard);
}

bool setGraphicsMode(int width, int height)
{
    if (!headless) return set_gfx_mode(GFX_AUTODETECT_WINDOWED, width, height, 0, 0) >= 0;
    if (!headlessCall("set_gfx_mode " + std::to_string(width) + "x" + std::to_string(height), faults.graphics))
        return false;
    dropMemoryScreen();
    memoryScreen = create_bitmap(width, height);
    if (!memoryScreen) return false;
    clear_bitmap(memoryScreen);
    screen = memoryScreen;
    return true;
}

void leaveGraphicsMode()
{
    if (!headless) {
        set_gfx_mode(GFX_TEXT, 0, 0, 0, 0);
        return;
    }
    headlessCall("set_gfx_mode text", false);
    dropMemoryScreen();
}

bool startSound()
{
    if (!headless) {
        reserve_voices(32, -1);
        return install_sound(DIGI_AUTODETECT, MIDI_AUTODETECT, nullptr) == 0;
    }
    callLog.push_back("reserve_voices 32 -1");
    return headlessCall("install_sound autodetect", faults.sound);
}

bool startSilentSound()
{
    if (!headless) {
        reserve_voices(0, 0);
        return install_sound(DIGI_NONE, MIDI_NONE, nullptr) == 0;
    }
    callLog.push_back("reserve_voices 0 0");
    return headlessCall("install_sound none", faults.silentSound);
}

bool startTicker(void (*callback)(), int periodMs)
{
    if (!headless) return install_int(callback, periodMs) == 0;
    // There are no timers under SYSTEM_NONE (install_int would crash).
    return headlessCall("install_int " + std::to_string(periodMs), faults.ticker);
}

void useHeadlessSystem(const HeadlessFaults& chosen)
{
    headless = true;
    faults = chosen;
    callLog.clear();
}

void useRealSystem()
{
    dropMemoryScreen();
    headless = false;
}

bool headlessSystemInUse() { return headless; }

const std::vector<std::string>& systemCallLog() { return callLog; }

void clearSystemCallLog() { callLog.clear(); }
