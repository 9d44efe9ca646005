// Window tests: the real program under its own Xvfb, driven with xdotool and
// looked at through screenshots. Each session starts Xvfb on a free display
// (Xvfb -displayfd) and ends it, and any program it started, by PID.
#pragma once

#include <string>
#include <sys/types.h>
#include <vector>

struct Screenshot {
    int width = 0;
    int height = 0;
    std::vector<unsigned char> rgb;  // 3 bytes a pixel, rows top down

    bool valid() const { return width > 0; }
    // r * 65536 + g * 256 + b, or -1 outside the picture.
    int pixel(int x, int y) const;
    int count(int colour, int x0, int y0, int x1, int y1) const;
};

class WindowSession {
public:
    WindowSession();  // starts Xvfb; ok() tells whether it runs
    ~WindowSession();
    WindowSession(const WindowSession&) = delete;
    WindowSession& operator=(const WindowSession&) = delete;

    bool ok() const { return xvfb > 0 && !display.empty(); }
    const std::string& displayName() const { return display; }

    // Starts a program in `workDir` on this display; its stdout and stderr go
    // to files in workDir ("stdout.txt", "stderr.txt"). A `home` other than
    // empty becomes its HOME (for an .asoundrc, say).
    bool start(const std::string& program, const std::vector<std::string>& args, const std::string& workDir,
               const std::string& home = "");
    // Waits up to `timeoutMs` for the program to end; its exit status, or -1.
    int waitExit(int timeoutMs);
    bool running();

    // X windows of a class (xdotool search --class), visible ones only.
    std::vector<std::string> windows(const std::string& windowClass);
    // Waits until a window of the class is visible; false on time-out.
    bool waitWindow(const std::string& windowClass, int timeoutMs);
    // Presses Return on every message box until none is left or `timeoutMs`
    // pass without a new one; the number dismissed.
    int dismissMessageBoxes(int quietMs);
    // Moves the pointer over the game window and gives it the focus.
    bool focusGame();
    // Holds a key (xdotool name) for `ms` so a polling loop sees it.
    void holdKey(const std::string& keyName, int ms);
    // The game window's contents.
    Screenshot shootGame();

    // Runs a command with this display set; its exit status and stdout.
    int run(const std::string& command, std::string* output = nullptr);

private:
    pid_t xvfb = -1;
    pid_t program = -1;
    std::string display;
};

void sleepMs(int ms);
