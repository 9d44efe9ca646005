#include "console.h"

#include <cerrno>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <termios.h>
#include <unistd.h>

namespace {

bool styled = false;        // colours and clearing go out
bool keyTerminal = false;   // keys come from a terminal
termios savedMode;
volatile sig_atomic_t inKeyMode = 0;

void restoreTerminal()
{
    if (inKeyMode) tcsetattr(STDIN_FILENO, TCSANOW, &savedMode);
}

void enterKeyMode()
{
    termios raw = savedMode;
    raw.c_lflag &= ~(ICANON | ECHO);   // ISIG stays: Ctrl-C still interrupts
    raw.c_cc[VMIN] = 1;
    raw.c_cc[VTIME] = 0;
    inKeyMode = 1;
    tcsetattr(STDIN_FILENO, TCSANOW, &raw);
}

void leaveKeyMode()
{
    restoreTerminal();
    inKeyMode = 0;
}

// A signal that ends or stops the program must not leave the terminal without
// echo; a stopped program that goes on takes up its key mode again.
void onSignal(int signal)
{
    const bool wasInKeyMode = inKeyMode;
    restoreTerminal();
    std::signal(signal, SIG_DFL);
    std::raise(signal);
    if (signal == SIGTSTP) {
        std::signal(SIGTSTP, onSignal);
        if (wasInKeyMode) enterKeyMode();
    }
}

// Bytes that stdio has already taken from the terminal (typed ahead of a
// line that was read) answer a key wait before the terminal is asked.
bool stdioHoldsInput()
{
#ifdef __GLIBC__
    return stdin->_IO_read_ptr < stdin->_IO_read_end;
#else
    return false;
#endif
}

int readTerminalKey()
{
    if (stdioHoldsInput()) return std::getc(stdin);
    enterKeyMode();
    // One read takes a whole key, so the rest of an arrow key's sequence does
    // not turn up at the next prompt.
    unsigned char bytes[32];
    ssize_t count;
    do {
        count = read(STDIN_FILENO, bytes, sizeof bytes);
    } while (count < 0 && errno == EINTR);
    leaveKeyMode();
    return count > 0 ? bytes[0] : EOF;
}

}  // namespace

void initConsole()
{
    const bool outputIsTerminal = isatty(STDOUT_FILENO) == 1;
    styled = outputIsTerminal && std::getenv("NO_COLOR") == nullptr;
    keyTerminal = isatty(STDIN_FILENO) == 1 && tcgetattr(STDIN_FILENO, &savedMode) == 0;
    if (!keyTerminal) return;
    std::atexit(restoreTerminal);
    for (int signal : {SIGINT, SIGTERM, SIGHUP, SIGQUIT, SIGTSTP}) std::signal(signal, onSignal);
}

std::string colourSequence(int colour)
{
    if (colour == colourNormal) return "\033[0m";
    // The console's bits are blue 1, green 2, red 4; ANSI numbers red 1, green 2, blue 4.
    const int ansi = ((colour & 4) ? 1 : 0) | ((colour & 2) ? 2 : 0) | ((colour & 1) ? 4 : 0);
    const int base = (colour & 8) ? 90 : 30;
    return "\033[" + std::to_string(base + ansi) + "m";
}

void clearScreen()
{
    if (styled) std::fputs("\033[H\033[2J", stdout);
}

void print(const std::string& text)
{
    std::fwrite(text.data(), 1, text.size(), stdout);
}

void printLine(const std::string& text)
{
    print(text);
    std::fputc('\n', stdout);
}

void printColoured(int colour, const std::string& text)
{
    if (styled) print(colourSequence(colour));
    print(text);
    if (styled) print(colourSequence(colourNormal));
}

int waitKey()
{
    std::fflush(stdout);
    if (keyTerminal) return readTerminalKey();
    return std::getc(stdin);
}
