// Headless Allegro for tests: a whole screen loop runs under
// install_allegro(SYSTEM_NONE, ...) with a memory bitmap as the screen, the
// virtual clock and the scripted keyboard, deterministically and without X.
#pragma once

#include <gtest/gtest.h>

#include <string>

struct BITMAP;

// Once per process: Allegro without a system driver, 24-bit colour with the
// byte order the game's X11 mode has (red shift 16, as makecol and the pixel
// bytes of BMP and AVI files expect), and the no-sound drivers so samples and
// audio streams play into nothing.
void startHeadlessAllegro();

// The fixture: headless machine double, 600 x 480 memory screen, virtual clock
// from 0 (with a one-hour guard against loops that never end), empty key
// script, message boxes recorded. Everything is undone in TearDown.
class HeadlessTest : public ::testing::Test {
protected:
    // Allegro comes up before the derived fixture's members are built, so a
    // member that loads a sample or a bitmap finds it running.
    HeadlessTest() { startHeadlessAllegro(); }
    void SetUp() override;
    void TearDown() override;

    // The screen pixel as a packed r * 65536 + g * 256 + b colour.
    static int screenPixel(int x, int y);
    static int pixel(BITMAP* bitmap, int x, int y);
};

// Runs a test in a fresh temporary directory (for files the code writes in
// its working directory) and removes it afterwards.
class ScopedTempDirectory {
public:
    ScopedTempDirectory();
    ~ScopedTempDirectory();
    ScopedTempDirectory(const ScopedTempDirectory&) = delete;
    ScopedTempDirectory& operator=(const ScopedTempDirectory&) = delete;

    const std::string& path() const { return dir; }
    // Writes a file below the directory, creating its folders.
    void writeFile(const std::string& relativePath, const std::string& content) const;

private:
    std::string dir;
    std::string previous;
};
