// The whole game in a real window, as a player starts it. One game goes:
// splash, notice, title, New Game, a walk, a word with a townsperson, the
// menu, Quit, the credits and the title again. Another opens every menu
// page, shops at Marlo's, visits a cottage and sails the ship at the pier
// into a naval battle. The forged game data is used as it is, except that
// the figures each game needs wait beside the player's start, so no walk
// needs a search. Screenshots of every screen reached are kept in the
// build's "screenshots" folder.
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

// Figures of a map file moved next to the player's start: `dx`, `dy` from
// it, in map pixels, and made to stand still.
struct Placement {
    std::string name;
    int dx;
    int dy;
};

// Rewrites a copied map file: every placed figure (townspeople and objects
// alike) stands where asked; with `freezeAll` no townsperson wanders, so none
// can step between the player and what it faces.
void placeFigures(const fs::path& file, const std::vector<Placement>& placements, bool freezeAll)
{
    std::vector<std::string> map = lines(readAll(file.string()));
    int startX = std::stoi(map[1]), startY = std::stoi(map[2]);
    for (size_t i = 3; i + 6 < map.size(); ++i) {
        bool figure = map[i] == "npc" || map[i] == "object";
        if (!figure) continue;
        if (map[i] == "npc" && freezeAll) map[i + 6] = "1";
        for (const Placement& place : placements)
            if (map[i + 1] == place.name) {
                map[i + 2] = std::to_string(startX + place.dx);
                map[i + 3] = std::to_string(startY + place.dy);
                if (map[i] == "npc") map[i + 6] = "1";
            }
    }
    std::ofstream out(file);
    for (const std::string& line : map) out << line << "\n";
}

// The forged tree, linked folder by folder, with a Port Town of its own
// whose maps the placements may rearrange.
void linkGameData(const std::string& workDir, const std::vector<Placement>& davit,
                  const std::vector<Placement>& cottage = {}, bool freezeAll = false)
{
    const fs::path source = MARROWTIDE_GAME_DATA;
    const fs::path target = fs::path(workDir) / "Game Data";
    fs::create_directories(target / "Port Town");
    for (const char* folder : {"AVI", "Bitmaps", "Sound", "Story", "Data"})
        fs::create_directory_symlink(source / folder, target / folder);
    for (const auto& entry : fs::directory_iterator(source / "Port Town"))
        fs::copy_file(entry.path(), target / "Port Town" / entry.path().filename());
    placeFigures(target / "Port Town" / "Davit.txt", davit, freezeAll);
    placeFigures(target / "Port Town" / "Cottage.txt", cottage, freezeAll);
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

// Pixels of the rectangle in which two screenshots differ.
int differing(const Screenshot& a, const Screenshot& b, int x0, int y0, int x1, int y1)
{
    int different = 0;
    for (int y = y0; y < y1; ++y)
        for (int x = x0; x < x1; ++x) different += a.pixel(x, y) != b.pixel(x, y);
    return different;
}

bool townShown(const Screenshot& shot) { return variety(shot, 0, 0, 600, 480) > 100000; }

// The dialogue window at the bottom: its gradient from (0, 200, 255) under
// the bevel, and the speaker's name in yellow.
bool talking(const Screenshot& shot)
{
    int colour = shot.pixel(300, 406);
    return colour / 65536 == 0 && colour / 256 % 256 > 150 && colour % 256 > 200 &&
           shot.count(0xFFFF00, 0, 400, 600, 420) > 20;
}

bool menuShown(const Screenshot& shot) { return shot.count(0xFFFFFF, 5, 5, 95, 20) > 20; }

std::string programOutput(const std::string& dir)
{
    return readAll(dir + "/stdout.txt") + readAll(dir + "/stderr.txt");
}

// Starts the game in `dir` and plays past the splash and the notice; the
// title's screenshot, not valid when it never came.
Screenshot startToTitle(WindowSession& session, const std::string& dir)
{
    if (!session.ok() || !session.start(MARROWTIDE_BINARY, {}, dir, dir + "/home")) return {};
    if (!session.waitWindow("Allegro", 10000)) return {};
    session.dismissMessageBoxes(500);
    if (!session.focusGame()) return {};
    session.holdKey("Escape", 250);  // splash
    sleepMs(500);
    session.holdKey("Escape", 250);  // notice
    Screenshot title = waitForScreen(session, titleShown, 10000);
    return titleShown(title) ? title : Screenshot{};
}
}

TEST(GameWindowTest, NewGameWalkTalkMenuQuitCreditsAndTitleAgain)
{
    ScopedTempDirectory dir;
    linkGameData(dir.path(), {{"Tamsin", 40, 0}});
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
    Screenshot talk = waitForScreen(session, talking, 5000);
    EXPECT_TRUE(talking(talk));
    sleepMs(2000);  // the speech typed out
    keep(session, session.shootGame(), "dialogue");

    session.holdKey("Escape", 200);  // the menu over the talk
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

namespace {
// The menu's work window, where a page draws.
const int workLeft = 100, workTop = 100, workRight = 600, workBottom = 480;

// From the menu's page list: `downs` steps down, then Enter; the page's
// screenshot once its work window differs from the bare menu's.
Screenshot openPage(WindowSession& session, int downs, const Screenshot& bareMenu)
{
    for (int i = 0; i < downs; ++i) {
        session.holdKey("Down", 120);
        sleepMs(100);
    }
    session.holdKey("Return", 120);
    return waitForScreen(
        session,
        [&](const Screenshot& shot) {
            return differing(shot, bareMenu, workLeft, workTop, workRight, workBottom) > 1500;
        },
        5000);
}

// Escape out of a page, back to the page list: the page's drawing gone.
bool closePage(WindowSession& session, const Screenshot& page)
{
    session.holdKey("Escape", 150);
    auto gone = [&](const Screenshot& shot) {
        return differing(shot, page, workLeft, workTop, workRight, workBottom) > 500;
    };
    bool closed = gone(waitForScreen(session, gone, 5000));
    sleepMs(200);
    return closed;
}

Screenshot openMenu(WindowSession& session)
{
    session.holdKey("Escape", 200);
    return waitForScreen(session, menuShown, 5000);
}

// Escape out of the menu, back to a town that looks like `town` again.
bool closeMenu(WindowSession& session)
{
    session.holdKey("Escape", 200);
    return townShown(waitForScreen(session, townShown, 5000));
}

// The Items page's rows (names and counts) and the Gold box.
int itemsOrGoldChanged(const Screenshot& before, const Screenshot& after)
{
    return differing(before, after, workLeft, 135, workRight, workBottom) + differing(before, after, 0, 315, 100, 335);
}
}

// What a new player tries next: every menu page, the shop, a house and the
// ship at the pier. Marlo, the cottage door and the Gull's Wing wait beside
// the player's start (left, up and down), and no townsperson wanders.
TEST(GameWindowTest, MenuPagesShopDoorAndNavalBattle)
{
    ScopedTempDirectory dir;
    linkGameData(dir.path(), {{"Marlo", -40, 0}, {"Cottage door", -8, -40}, {"The Gull's Wing", -8, 30}}, {},
                 true);
    dir.writeFile("home/.asoundrc", "pcm.!default { type null }\nctl.!default { type hw card 0 }\n");
    WindowSession session;
    ASSERT_TRUE(startToTitle(session, dir.path()).valid()) << programOutput(dir.path());
    session.holdKey("Return", 150);  // New Game
    Screenshot town = waitForScreen(session, townShown, 15000);
    ASSERT_TRUE(townShown(town));

    Screenshot menu = openMenu(session);
    ASSERT_TRUE(menuShown(menu));
    Screenshot status = openPage(session, 0, menu);
    keep(session, status, "menu-status");
    EXPECT_GT(status.count(0xFFFF00, 105, 105, 300, 480), 100);  // the yellow labels
    EXPECT_TRUE(closePage(session, status));
    Screenshot items = openPage(session, 3, menu);
    keep(session, items, "menu-items");
    EXPECT_GT(items.count(0xFFFF00, 380, 115, 450, 135), 10);  // "COUNT"
    EXPECT_TRUE(closePage(session, items));
    ASSERT_TRUE(closeMenu(session));

    // Marlo's shop: Medicine, a Tonic. A new game has no money, and buying
    // without enough is silent: the bag and the Gold stay as they were.
    session.holdKey("Left", 120);
    sleepMs(300);
    session.holdKey("Return", 120);
    EXPECT_TRUE(talking(waitForScreen(session, talking, 5000)));
    sleepMs(2500);  // the greeting typed out, the answers listed
    session.holdKey("1", 120);
    auto answersListed = [](const Screenshot& shot) { return shot.count(0xFF0000, 0, 400, 600, 480) > 20; };
    Screenshot shop = waitForScreen(session, answersListed, 5000);  // "1)  A Tonic, 50 pieces." in red
    keep(session, shop, "shop");
    EXPECT_TRUE(answersListed(shop));
    session.holdKey("1", 120);  // the Tonic's speech carries the shop event, which ends the talk
    auto closed = [](const Screenshot& shot) { return !talking(shot) && townShown(shot); };
    EXPECT_TRUE(closed(waitForScreen(session, closed, 5000)));
    sleepMs(500);

    menu = openMenu(session);
    ASSERT_TRUE(menuShown(menu));
    Screenshot itemsAfter = openPage(session, 3, menu);
    EXPECT_EQ(itemsOrGoldChanged(items, itemsAfter), 0);
    EXPECT_TRUE(closePage(session, itemsAfter));
    Screenshot config = openPage(session, 2, menu);
    keep(session, config, "menu-config");
    EXPECT_TRUE(closePage(session, config));
    ASSERT_TRUE(closeMenu(session));

    // Granny Wick's cottage: in through the door above, out through its own
    // door below the player's start there.
    Screenshot outside = session.shootGame();
    session.holdKey("Up", 120);
    sleepMs(300);
    session.holdKey("Return", 120);
    auto elsewhere = [&](const Screenshot& shot) {
        return townShown(shot) && differing(shot, outside, 0, 0, 600, 480) > 150000;
    };
    Screenshot inside = waitForScreen(session, elsewhere, 8000);
    keep(session, inside, "cottage");
    EXPECT_TRUE(elsewhere(inside));
    sleepMs(500);
    session.holdKey("Down", 120);
    sleepMs(300);
    session.holdKey("Return", 120);
    auto backInTown = [&](const Screenshot& shot) { return differing(shot, inside, 0, 0, 600, 480) > 150000; };
    EXPECT_TRUE(backInTown(waitForScreen(session, backInTown, 8000)));
    sleepMs(500);

    // The Gull's Wing below: encounter 1 at sea, left with Escape.
    Screenshot harbour = session.shootGame();
    session.holdKey("Down", 120);
    sleepMs(300);
    session.holdKey("Return", 120);
    auto atSea = [&](const Screenshot& shot) { return differing(shot, harbour, 0, 0, 600, 480) > 150000; };
    Screenshot ready = waitForScreen(session, atSea, 10000);  // "READY  -  PRESS A KEY"
    EXPECT_TRUE(atSea(ready));
    sleepMs(1000);
    session.holdKey("space", 150);
    auto sailing = [&](const Screenshot& shot) { return differing(shot, ready, 0, 0, 600, 480) > 100000; };
    Screenshot naval = waitForScreen(session, sailing, 8000);
    sleepMs(1000);
    naval = session.shootGame();
    keep(session, naval, "naval");
    EXPECT_TRUE(sailing(naval));
    session.holdKey("Escape", 200);
    auto ashore = [&](const Screenshot& shot) { return differing(shot, naval, 0, 0, 600, 480) > 150000; };
    EXPECT_TRUE(ashore(waitForScreen(session, ashore, 10000)));
    sleepMs(500);

    // The System page, then Quit: the credits and the title.
    menu = openMenu(session);
    ASSERT_TRUE(menuShown(menu));
    session.holdKey("Up", 120);
    sleepMs(100);
    Screenshot system = openPage(session, 0, menu);
    keep(session, system, "menu-system");
    session.holdKey("Down", 120);  // Quit
    sleepMs(200);
    session.holdKey("Return", 120);
    auto rolling = [](const Screenshot& shot) { return shot.count(0xFFFF00, 0, 0, 600, 480) > 50; };
    EXPECT_TRUE(rolling(waitForScreen(session, rolling, 8000)));
    session.holdKey("Escape", 200);
    EXPECT_TRUE(titleShown(waitForScreen(session, titleShown, 10000)));
    session.holdKey("3", 150);  // Quit Game
    EXPECT_EQ(session.waitExit(10000), 0);
}
