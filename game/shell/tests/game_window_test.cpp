// The whole game in a real window, as a player starts it: splash, notice,
// title, New Game, a walk, a word with a townsperson, the menu, Quit, the
// credits and the title again. The forged game data is used as it is, except
// that Tamsin waits beside the player's start, so the talk needs no search.
// Screenshots of the title, the town, the dialogue and the menu are kept in
// the build's "screenshots" folder.
#include "headless.h"
#include "window_session.h"

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

namespace fs = std::filesystem;

namespace {
std::string readAll(const std::string& path)
{
    std::ifstream in(path);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

std::vector<std::string> lines(const std::string& text)
{
    std::vector<std::string> result;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);) result.push_back(line);
    return result;
}

// The forged tree, linked folder by folder, with a Port Town of its own in
// which Tamsin stands still 40 px right of the player's start.
void linkGameData(const std::string& workDir)
{
    const fs::path source = MARROWTIDE_GAME_DATA;
    const fs::path target = fs::path(workDir) / "Game Data";
    fs::create_directories(target / "Port Town");
    for (const char* folder : {"AVI", "Bitmaps", "Sound", "Story", "Data"})
        fs::create_directory_symlink(source / folder, target / folder);
    for (const auto& entry : fs::directory_iterator(source / "Port Town"))
        fs::copy_file(entry.path(), target / "Port Town" / entry.path().filename());
    std::vector<std::string> davit = lines(readAll((source / "Port Town" / "Davit.txt").string()));
    int startX = std::stoi(davit[1]), startY = std::stoi(davit[2]);
    for (size_t i = 3; i + 6 < davit.size(); ++i)
        if (davit[i] == "npc" && davit[i + 1] == "Tamsin") {
            davit[i + 2] = std::to_string(startX + 40);
            davit[i + 3] = std::to_string(startY);
            davit[i + 6] = "1";  // frozen
        }
    std::ofstream out(target / "Port Town" / "Davit.txt");
    for (const std::string& line : davit) out << line << "\n";
}

void keep(WindowSession& session, const Screenshot& shot, const std::string& name)
{
    const std::string folder = std::string(MARROWTIDE_BUILD_DIR) + "/screenshots";
    fs::create_directories(folder);
    const std::string ppm = folder + "/" + name + ".ppm";
    std::ofstream out(ppm, std::ios::binary);
    out << "P6\n" << shot.width << " " << shot.height << "\n255\n";
    out.write(reinterpret_cast<const char*>(shot.rgb.data()), static_cast<std::streamsize>(shot.rgb.size()));
    out.close();
    if (session.run("convert '" + ppm + "' '" + folder + "/" + name + ".png'") == 0) fs::remove(ppm);
}

// Screenshots until one satisfies `wanted` or `timeoutMs` pass; the last.
template <typename Wanted>
Screenshot waitForScreen(WindowSession& session, Wanted wanted, int timeoutMs)
{
    Screenshot shot;
    for (int waited = 0; waited <= timeoutMs; waited += 250) {
        shot = session.shootGame();
        if (shot.valid() && wanted(shot)) break;
        sleepMs(250);
    }
    return shot;
}

bool titleShown(const Screenshot& shot) { return shot.count(0xFFFFFF, 245, 390, 345, 398) > 30; }

// Pixels of the screenshot's rectangle that are neither black nor equal to
// the first one: a plain fill gives 0.
int variety(const Screenshot& shot, int x0, int y0, int x1, int y1)
{
    int first = shot.pixel(x0, y0), different = 0;
    for (int y = y0; y < y1; ++y)
        for (int x = x0; x < x1; ++x) different += shot.pixel(x, y) != first && shot.pixel(x, y) != 0;
    return different;
}
}

TEST(GameWindowTest, NewGameWalkTalkMenuQuitCreditsAndTitleAgain)
{
    ScopedTempDirectory dir;
    linkGameData(dir.path());
    dir.writeFile("home/.asoundrc", "pcm.!default { type null }\nctl.!default { type hw card 0 }\n");
    WindowSession session;
    ASSERT_TRUE(session.ok());
    ASSERT_TRUE(session.start(MARROWTIDE_BINARY, {}, dir.path(), dir.path() + "/home"));
    ASSERT_TRUE(session.waitWindow("Allegro", 10000))
        << "exit " << session.waitExit(0) << ", boxes " << session.windows("xmessage").size() << "\n"
        << readAll(dir.path() + "/stdout.txt") << readAll(dir.path() + "/stderr.txt");
    session.dismissMessageBoxes(500);
    ASSERT_TRUE(session.focusGame());

    session.holdKey("Escape", 250);  // splash
    sleepMs(500);
    session.holdKey("Escape", 250);  // notice
    Screenshot title = waitForScreen(session, titleShown, 10000);
    ASSERT_TRUE(title.valid()) << "running " << session.running() << "\n"
                               << readAll(dir.path() + "/stdout.txt") << readAll(dir.path() + "/stderr.txt");
    keep(session, title, "title");
    EXPECT_TRUE(titleShown(title));  // "1)  New Game" selected, white
    EXPECT_GT(title.count(0x2F4F4F, 245, 410, 353, 418), 30);  // "2)  Load Game" dark slate gray

    session.holdKey("Return", 150);  // New Game
    Screenshot town = waitForScreen(
        session, [](const Screenshot& shot) { return variety(shot, 0, 0, 600, 480) > 100000; }, 15000);
    keep(session, town, "town");
    EXPECT_GT(variety(town, 0, 0, 600, 480), 100000);

    session.holdKey("Right", 120);  // a few steps towards Tamsin, facing her
    sleepMs(300);
    session.holdKey("Return", 120);
    // The window at the bottom: its gradient from (0, 200, 255) under the
    // bevel, and the speaker's name in yellow.
    auto talking = [](const Screenshot& shot) {
        int colour = shot.pixel(300, 406);
        return colour / 65536 == 0 && colour / 256 % 256 > 150 && colour % 256 > 200 &&
               shot.count(0xFFFF00, 0, 400, 600, 420) > 20;
    };
    Screenshot talk = waitForScreen(session, talking, 5000);
    EXPECT_TRUE(talking(talk));
    sleepMs(2000);  // the speech typed out
    keep(session, session.shootGame(), "dialogue");

    session.holdKey("Escape", 200);  // the menu over the talk
    auto menuShown = [](const Screenshot& shot) { return shot.count(0xFFFFFF, 5, 5, 95, 20) > 20; };
    Screenshot menu = waitForScreen(session, menuShown, 5000);  // "Status", selected
    keep(session, menu, "menu");
    EXPECT_TRUE(menuShown(menu));
    session.holdKey("Up", 120);      // System
    sleepMs(200);
    session.holdKey("Return", 120);
    sleepMs(500);
    session.holdKey("Down", 120);    // Quit
    sleepMs(200);
    session.holdKey("Return", 120);
    auto rolling = [](const Screenshot& shot) { return shot.count(0xFFFF00, 0, 0, 600, 480) > 50; };
    Screenshot credits = waitForScreen(session, rolling, 8000);  // the yellow headings
    keep(session, credits, "credits");
    EXPECT_TRUE(rolling(credits));

    session.holdKey("Escape", 200);
    EXPECT_TRUE(titleShown(waitForScreen(session, titleShown, 10000)));
    session.holdKey("3", 150);  // Quit Game
    EXPECT_EQ(session.waitExit(10000), 0);
}
