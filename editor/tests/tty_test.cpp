// plotwright in a real terminal (tmux): colours go out as ANSI sequences, a
// key is taken without Enter and without echo, and the terminal gets its
// mode back however the program ends.
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <sstream>
#include <string>
#include <thread>
#include <unistd.h>

namespace {

std::string readAll(const std::string& path)
{
    std::ifstream in(path, std::ios::binary);
    std::ostringstream content;
    content << in.rdbuf();
    return content.str();
}

int countOf(const std::string& text, const std::string& part)
{
    int count = 0;
    for (size_t at = text.find(part); at != std::string::npos; at = text.find(part, at + 1)) ++count;
    return count;
}

class TerminalSession {
public:
    TerminalSession()
    {
        std::string pattern = (std::filesystem::temp_directory_path() / "plotwright-tty-XXXXXX").string();
        directory_ = mkdtemp(pattern.data());
        static int sessions = 0;
        socket_ = "plotwright-test-" + std::to_string(getpid()) + "-" + std::to_string(++sessions);
    }
    ~TerminalSession()
    {
        tmux("kill-server");
        std::filesystem::remove_all(directory_);
    }

    // Starts plotwright in a shell that records the terminal mode after it ends.
    bool start(const std::string& environment = "unset NO_COLOR")
    {
        // The shell outlives an interrupt of the editor (a trap, not an
        // ignore, so the editor gets the default), and the editor starts only
        // once its output is being recorded.
        const std::string script = "trap true INT; cd '" + directory_ +
                                   "' && " + environment + "; while [ ! -e go ]; do sleep 0.05; done; '" PLOTWRIGHT_PATH
                                   "'; stty -a > stty.txt; touch done; sleep 30";
        if (tmux("new-session -d -s editor -x 120 -y 50 \"sh -c \\\"" + script + "\\\"\"") != 0) return false;
        if (tmux("pipe-pane -o -t editor 'cat >> " + directory_ + "/raw.txt'") != 0) return false;
        std::ofstream(directory_ + "/go").put('\n');
        return true;
    }
    int tmux(const std::string& arguments) const
    {
        return std::system(("TERM=xterm-256color tmux -L " + socket_ + " " + arguments + " 2>/dev/null").c_str());
    }
    void keys(const std::string& arguments) const { tmux("send-keys -t editor " + arguments); }
    std::string raw() const { return readAll(directory_ + "/raw.txt"); }
    std::string file(const std::string& name) const { return readAll(directory_ + "/" + name); }
    bool exists(const std::string& name) const { return std::filesystem::exists(directory_ + "/" + name); }

    // Waits until the raw output holds the text `count` times.
    bool waitFor(const std::string& text, int count = 1) const
    {
        for (int i = 0; i < 200; ++i) {
            if (countOf(raw(), text) >= count) return true;
            std::this_thread::sleep_for(std::chrono::milliseconds(50));
        }
        return false;
    }
    bool waitForFile(const std::string& name) const
    {
        for (int i = 0; i < 200 && !exists(name); ++i) std::this_thread::sleep_for(std::chrono::milliseconds(50));
        return exists(name);
    }

private:
    std::string directory_;
    std::string socket_;
};

bool haveTmux()
{
    return std::system("command -v tmux > /dev/null 2>&1") == 0;
}

TEST(Terminal, ColoursAndSingleKeysWithoutEnter)
{
    if (!haveTmux()) GTEST_SKIP() << "tmux is not installed";
    TerminalSession session;
    ASSERT_TRUE(session.start());
    const std::string prompt = "Select a number <1 to 4>: ";
    ASSERT_TRUE(session.waitFor(prompt));
    std::string screen = session.raw();
    EXPECT_NE(screen.find("\033[H\033[2J"), std::string::npos) << "the screen is cleared";
    EXPECT_NE(screen.find("\033[96mPLOTWRIGHT TOOL\033[0m"), std::string::npos) << "the title is bright cyan";

    session.keys("3 Enter");
    ASSERT_TRUE(session.waitFor("Not implemented for this version..."));
    // The key must come after the editor has switched the terminal, or the
    // terminal itself would echo it.
    std::this_thread::sleep_for(std::chrono::milliseconds(300));
    session.keys("x");  // one key, no Enter
    ASSERT_TRUE(session.waitFor(prompt, 2)) << "a single key ends the wait";
    screen = session.raw();
    const std::string afterHelp = screen.substr(screen.find("Not implemented for this version..."));
    EXPECT_EQ(afterHelp.rfind("Not implemented for this version...\r\n\033[H\033[2J", 0), 0u)
        << "the key is not echoed";

    // A story, a character, and the flags list with its coloured states.
    session.keys("1 Enter");
    session.keys("tty Enter");
    session.keys("2 Enter");
    session.keys("Nemo Enter");
    session.keys("'Deep down.' Enter");
    session.keys("1 Enter");
    session.keys("3 Enter");
    ASSERT_TRUE(session.waitFor("Select a number <1 to 10>: "));
    screen = session.raw();
    EXPECT_NE(screen.find("\033[35mFALSE\033[0m"), std::string::npos);
    EXPECT_NE(screen.find("\033[91m Name:  \033[0m\033[93mNemo\033[0m"), std::string::npos);
    session.keys("1 Enter");
    ASSERT_TRUE(session.waitFor("\033[32mTRUE\033[0m"));
    session.keys("exit Enter");
    ASSERT_TRUE(session.waitForFile("done"));
    const std::string mode = session.file("stty.txt");
    EXPECT_NE(mode.find(" icanon"), std::string::npos) << mode;
    EXPECT_NE(mode.find(" echo "), std::string::npos) << mode;
}

TEST(Terminal, NoColorKeepsTheTerminalPlain)
{
    if (!haveTmux()) GTEST_SKIP() << "tmux is not installed";
    TerminalSession session;
    ASSERT_TRUE(session.start("export NO_COLOR=1"));
    ASSERT_TRUE(session.waitFor("Select a number <1 to 4>: "));
    session.keys("4 Enter");
    ASSERT_TRUE(session.waitForFile("done"));
    EXPECT_EQ(session.raw().find("\033["), std::string::npos);
}

TEST(Terminal, InterruptDuringAKeyWaitGivesTheTerminalBack)
{
    if (!haveTmux()) GTEST_SKIP() << "tmux is not installed";
    TerminalSession session;
    ASSERT_TRUE(session.start());
    ASSERT_TRUE(session.waitFor("Select a number <1 to 4>: "));
    session.keys("3 Enter");
    ASSERT_TRUE(session.waitFor("Not implemented for this version..."));
    std::this_thread::sleep_for(std::chrono::milliseconds(300));
    session.keys("C-c");
    ASSERT_TRUE(session.waitForFile("done"));
    const std::string mode = session.file("stty.txt");
    EXPECT_NE(mode.find(" icanon"), std::string::npos) << mode;
    EXPECT_NE(mode.find(" echo "), std::string::npos) << mode;
}

}  // namespace
