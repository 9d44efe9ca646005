#include "window_session.h"

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <fcntl.h>
#include <fstream>
#include <signal.h>
#include <sstream>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>

void sleepMs(int ms) { std::this_thread::sleep_for(std::chrono::milliseconds(ms)); }

int Screenshot::pixel(int x, int y) const
{
    if (x < 0 || y < 0 || x >= width || y >= height) return -1;
    const unsigned char* p = &rgb[(static_cast<size_t>(y) * width + x) * 3];
    return p[0] * 65536 + p[1] * 256 + p[2];
}

int Screenshot::count(int colour, int x0, int y0, int x1, int y1) const
{
    int n = 0;
    for (int y = y0; y < y1; ++y)
        for (int x = x0; x < x1; ++x) n += pixel(x, y) == colour;
    return n;
}

WindowSession::WindowSession()
{
    int fds[2];
    if (pipe(fds) != 0) return;
    xvfb = fork();
    if (xvfb == 0) {
        close(fds[0]);
        int quiet = open("/dev/null", O_WRONLY);
        dup2(quiet, STDERR_FILENO);
        std::string fd = std::to_string(fds[1]);
        // -noreset: by default the server resets whenever its last client leaves
        // (the readiness probe, a message box), and a client that connects
        // during the reset is refused, so allegro_init failed now and then.
        execlp("Xvfb", "Xvfb", "-displayfd", fd.c_str(), "-screen", "0", "800x600x24", "-nolisten", "tcp", "-noreset",
               static_cast<char*>(nullptr));
        _exit(127);
    }
    close(fds[1]);
    // Xvfb writes the number and its line end separately and then closes the
    // pipe; closing our end after the first part makes the second write fail,
    // and Xvfb dies of it. Read to the end.
    std::string announced;
    char buffer[32];
    ssize_t got;
    while ((got = read(fds[0], buffer, sizeof buffer)) > 0) announced.append(buffer, static_cast<size_t>(got));
    close(fds[0]);
    if (!announced.empty()) display = ":" + std::to_string(std::atoi(announced.c_str()));
    // The display is announced once it listens; wait until a client is served.
    for (int waited = 0; !display.empty() && waited < 5000; waited += 50) {
        if (run("xdotool getmouselocation >/dev/null") == 0) break;
        sleepMs(50);
    }
}

WindowSession::~WindowSession()
{
    if (program > 0) {
        kill(program, SIGKILL);
        waitpid(program, nullptr, 0);
    }
    if (xvfb > 0) {
        kill(xvfb, SIGTERM);
        waitpid(xvfb, nullptr, 0);
    }
}

bool WindowSession::start(const std::string& path, const std::vector<std::string>& args, const std::string& workDir,
                          const std::string& home)
{
    program = fork();
    if (program == 0) {
        // The test process may run Allegro itself (headless fixtures), which
        // blocks and ignores signals; exec keeps both, and Allegro's own start
        // in the program then fails. Start it with a clean slate.
        sigset_t none;
        sigemptyset(&none);
        sigprocmask(SIG_SETMASK, &none, nullptr);
        for (int sig = 1; sig < NSIG; ++sig) signal(sig, SIG_DFL);
        if (chdir(workDir.c_str()) != 0) _exit(126);
        setenv("DISPLAY", display.c_str(), 1);
        if (!home.empty()) setenv("HOME", home.c_str(), 1);
        int out = open("stdout.txt", O_WRONLY | O_CREAT | O_TRUNC, 0644);
        int err = open("stderr.txt", O_WRONLY | O_CREAT | O_TRUNC, 0644);
        dup2(out, STDOUT_FILENO);
        dup2(err, STDERR_FILENO);
        std::vector<char*> argv{const_cast<char*>(path.c_str())};
        for (const std::string& a : args) argv.push_back(const_cast<char*>(a.c_str()));
        argv.push_back(nullptr);
        execv(path.c_str(), argv.data());
        _exit(127);
    }
    return program > 0;
}

int WindowSession::waitExit(int timeoutMs)
{
    for (int waited = 0; program > 0 && waited <= timeoutMs; waited += 20) {
        int status = 0;
        if (waitpid(program, &status, WNOHANG) == program) {
            program = -1;
            return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
        }
        sleepMs(20);
    }
    return -1;
}

bool WindowSession::running() { return program > 0 && waitpid(program, nullptr, WNOHANG) == 0; }

int WindowSession::run(const std::string& command, std::string* output)
{
    std::string full = "DISPLAY=" + display + " " + command + " 2>/dev/null";
    FILE* pipe = popen(full.c_str(), "r");
    if (!pipe) return -1;
    std::string text;
    char buffer[4096];
    size_t got;
    while ((got = fread(buffer, 1, sizeof buffer, pipe)) > 0) text.append(buffer, got);
    int status = pclose(pipe);
    if (output) *output = text;
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

std::vector<std::string> WindowSession::windows(const std::string& windowClass)
{
    std::string output;
    run("xdotool search --onlyvisible --class " + windowClass, &output);
    std::vector<std::string> ids;
    std::istringstream lines(output);
    for (std::string id; lines >> id;) ids.push_back(id);
    return ids;
}

bool WindowSession::waitWindow(const std::string& windowClass, int timeoutMs)
{
    for (int waited = 0; waited <= timeoutMs; waited += 50) {
        if (!windows(windowClass).empty()) return true;
        sleepMs(50);
    }
    return false;
}

int WindowSession::dismissMessageBoxes(int quietMs)
{
    int dismissed = 0;
    for (int quiet = 0; quiet < quietMs;) {
        std::vector<std::string> boxes = windows("xmessage");
        if (boxes.empty()) {
            sleepMs(50);
            quiet += 50;
            continue;
        }
        const std::string& box = boxes.front();
        run("xdotool mousemove --window " + box + " 5 5 windowfocus --sync " + box + " key --window " + box +
            " Return");
        ++dismissed;
        quiet = 0;
        sleepMs(150);
    }
    // Without a window manager the Return that closed the last box can reach
    // the game window only half (press or release), leaving Allegro's key[]
    // with Return held; a whole press on the game window sets it straight.
    if (dismissed > 0 && !windows("Allegro").empty()) holdKey("Return", 100);
    return dismissed;
}

bool WindowSession::focusGame()
{
    std::vector<std::string> game = windows("Allegro");
    if (game.empty()) return false;
    run("xdotool mousemove --window " + game.front() + " 300 240 windowfocus --sync " + game.front());
    return true;
}

void WindowSession::holdKey(const std::string& keyName, int ms)
{
    focusGame();
    run("xdotool keydown " + keyName);
    sleepMs(ms);
    run("xdotool keyup " + keyName);
}

Screenshot WindowSession::shootGame()
{
    Screenshot shot;
    std::vector<std::string> game = windows("Allegro");
    if (game.empty()) return shot;
    std::string data;
    run("import -window " + game.front() + " -depth 8 ppm:-", &data);
    // P6 <width> <height> <max> then the pixels
    std::istringstream header(data);
    std::string magic;
    int maxValue = 0;
    header >> magic >> shot.width >> shot.height >> maxValue;
    if (magic != "P6" || maxValue != 255) return Screenshot();
    size_t start = static_cast<size_t>(header.tellg()) + 1;
    size_t bytes = static_cast<size_t>(shot.width) * shot.height * 3;
    if (data.size() < start + bytes) return Screenshot();
    shot.rgb.assign(data.begin() + start, data.begin() + start + bytes);
    return shot;
}
