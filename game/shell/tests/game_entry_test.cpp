/*
 * Exercises the game's entry screens against a small forged data set. newGame builds a GameState
 * from the map, story and item files, and playGame runs the town until the player quits. The tests
 * also check that the title menu chooses by digit or by arrows and Enter, and they check the
 * credits' length, their Escape and their colour drift. GameEntryTest adds to TownTest's setup the
 * bitmaps, music, a town map holding Tamsin, a story file and an item list that newGame reads. Key
 * presses are scripted against the test clock before each call, so each screen loop sees them at
 * known times.
 */
#include "town_fixture.h"

#include "character.h"
#include "clock.h"
#include "credits.h"
#include "data_files.h"
#include "engine.h"
#include "keys.h"
#include "messages.h"
#include "new_game.h"
#include "sprite.h"
#include "story.h"
#include "story_builder.h"
#include "title_screen.h"
#include "town_services.h"

#include <allegro.h>

#include <cstdio>
#include <filesystem>
#include <fstream>

namespace {
// A second of silence as an 8-bit mono PCM WAV file.
void writeSilence(const std::string& path)
{
    // The music paths lie in folders the fixture may not have made yet.
    std::filesystem::create_directories(std::filesystem::path(path).parent_path());
    // 8000 mono samples a second at one byte each, so one second is 8000 data bytes.
    const uint32_t rate = 8000, bytes = rate;
    std::ofstream out(path, std::ios::binary);
    auto put32 = [&](uint32_t v) { out.write(reinterpret_cast<const char*>(&v), 4); };
    auto put16 = [&](uint16_t v) { out.write(reinterpret_cast<const char*>(&v), 2); };
    out << "RIFF";
    // The RIFF size counts everything after this field: 4 bytes of "WAVE", 24 for the fmt chunk
    // with its header, 8 for the data chunk's header, plus the data, so 36 + 8000.
    put32(36 + bytes);
    out << "WAVEfmt ";
    put32(16);
    // Format tag 1 is plain PCM, followed by a channel count of 1.
    put16(1);
    put16(1);
    put32(rate);
    // The byte rate equals the sample rate because each mono sample is one byte; the block align
    // of 1 and the 8 bits per sample follow.
    put32(rate);
    put16(1);
    put16(8);
    out << "data";
    put32(bytes);
    // 0x80 is the midpoint of unsigned 8-bit PCM, so every sample is silent.
    out << std::string(bytes, '\x80');
}

class GameEntryTest : public TownTest {
protected:
    void SetUp() override
    {
        TownTest::SetUp();
        const std::string bitmaps = dataFiles::bitmapsDir;
        for (const char* name : {"Character.bmp", "head1.bmp", "head2.bmp", "scruffy.bmp"})
            writeBitmap(bitmaps + name, 90, 180, [](int x, int y) { return makecol(x, y, 9); });
        writeSilence(dataFiles::townMusic);
        writeSilence(dataFiles::creditsMusic);
        // The start at 310, 250 is the x that the first test expects of the new player.
        writeMap("Davit", 800, 600, mapText("Davit", 310, 250, {npcEntry("Tamsin", 400, 300)}));
        Story* story = newStory();
        addCharacter(story, "Tamsin", "Hello!");
        directory->writeFile("Game Data/Story/family.txt", storyFileText(story));
        deleteStory(story);
        // Tonic is listed twice, and the first test expects the entry found for it to have iKey 2.
        directory->writeFile("Game Data/Data/items.txt", "Tonic\nTonic\nElixir\n");
    }
};
}

TEST_F(GameEntryTest, NewGameBuildsTheRecordFromTheGameData)
{
    GameState* started = newGame();
    ASSERT_NE(started, nullptr);
    EXPECT_EQ(started->money, 0);
    EXPECT_EQ(started->carriedSeconds, 0);
    EXPECT_EQ(started->quit, 0);
    ASSERT_NE(partyHero(*started), nullptr);
    EXPECT_EQ(partyHero(*started)->name, "Zorad");
    EXPECT_EQ(countNodes(started->party), 1);
    EXPECT_EQ(started->player->x, 310);  // the map's start
    EXPECT_EQ(started->player->stepInterval, 1);
    EXPECT_EQ(started->town->player, started->player);
    EXPECT_EQ(started->town->figures->cKey, "player");
    TextWindow& window = started->town->window;
    EXPECT_EQ(window.red, 0);
    EXPECT_EQ(window.green, 200);
    EXPECT_EQ(window.blue, 255);
    EXPECT_FLOAT_EQ(window.shadeStep, 0.003f);
    EXPECT_EQ(window.typingDelay, 1);
    EXPECT_NE(findNodeByName(started->story->characters, "Tamsin"), nullptr);
    EXPECT_EQ(findByStringKey(started->items, "Tonic")->iKey, 2);
    releaseGame(started);
}

TEST_F(GameEntryTest, NewGameGivesNothingWithoutTheStoryOrTheMap)
{
    // Without the story file, newGame gives null and records no message.
    std::remove(dataFiles::storyFile);
    EXPECT_EQ(newGame(), nullptr);
    EXPECT_TRUE(recordedMessages().empty());

    // Rebuilding the whole fixture brings the story file back, so only the map's picture is
    // missing in the second half.
    TearDown();
    SetUp();
    std::remove("./Game Data/Bitmaps/DavitFront.bmp");
    scriptKeyHold(KEY_ESC, 100, 150);
    EXPECT_EQ(newGame(), nullptr);
}

TEST_F(GameEntryTest, PlayGameRunsTheTownUntilQuit)
{
    GameState* started = newGame();
    ASSERT_NE(started, nullptr);
    // Walking may scroll the camera rather than move the player, so the check below adds cameraX
    // to the player's x.
    scriptKeyHold(KEY_RIGHT, 100, 600);
    scriptKeyHold(KEY_ESC, 1000, 1050);
    playGame(started);
    EXPECT_EQ(started->quit, 1);
    EXPECT_EQ(menusOpened, 1);
    EXPECT_GT(started->player->x + started->town->cameraX, 310);
    EXPECT_EQ(started->music, nullptr);
    // Null is passed as well, and nothing is expected of it.
    playGame(nullptr);
    releaseGame(started);
}

TEST_F(GameEntryTest, TitleMenuByDigitArrowsAndEnter)
{
    // The intro: a few frames, drawn 600 wide at y 100.
    const std::string intro = dataFiles::introVideo;
    std::filesystem::copy_file(dataFiles::waterVideos[0], intro);
    struct Case {
        std::vector<int> keys;
        bool gameStarted;
    };
    const Case cases[] = {
        {{KEY_2}, false},
        {{KEY_7, KEY_ENTER}, true},   // 7 does nothing; Enter takes New Game
        {{KEY_DOWN, KEY_ENTER}, false},
        {{KEY_UP, KEY_ENTER}, false},  // Quit Game
        {{KEY_1}, true},
    };
    for (const Case& c : cases) {
        clearKeyScript();
        // Keys are held 50 ms each, 200 ms apart, starting 200 ms from now: for {KEY_7,
        // KEY_ENTER}, 7 is held from +200 to +250 and Enter from +400 to +450.
        int64_t t = clockMs() + 200;
        for (int code : c.keys) {
            scriptKeyHold(code, t, t + 50);
            t += 200;
        }
        GameState* result = runTitleScreen();
        EXPECT_EQ(result != nullptr, c.gameStarted);
        // releaseGame is also called with the null results of the cases that start no game.
        releaseGame(result);
    }
    std::remove(intro.c_str());
    // Once the intro is gone, the title screen gives null and records the open error as its last
    // message.
    EXPECT_EQ(runTitleScreen(), nullptr);
    EXPECT_EQ(recordedMessages().back(), "Error opening " + intro);
}

TEST_F(GameEntryTest, CreditsRollFor670PassesOrUntilEscape)
{
    int64_t start = clockMs();
    showCredits();
    // Elapsed time is turned into 60-a-second passes; 670 passes is about 11167 ms, and the bounds
    // of 669 to 672 leave room for timing slop.
    int64_t passes = (clockMs() - start) * 60 / 1000;
    EXPECT_GE(passes, 669);
    EXPECT_LE(passes, 672);
    start = clockMs();
    scriptKeyHold(KEY_ESC, start + 500, start + 600);
    showCredits();
    // Escape at +500 ms must end the roll well before the full length.
    EXPECT_LT(clockMs() - start, 700);
}

TEST_F(GameEntryTest, CreditsColourFadesThenBrightensAgain)
{
    int r = 0, g = 200, b = 255, d = -1;
    driftCreditsColour(r, g, b, d);  // red at 0: blue falls
    EXPECT_EQ(r, 0);
    EXPECT_EQ(b, 254);
    EXPECT_EQ(g, 200);
    r = 0, g = 51, b = 0;
    driftCreditsColour(r, g, b, d);  // green reaches 50: all dark, new random colour
    EXPECT_EQ(d, 1);
    EXPECT_LE(r, 50);
    EXPECT_LE(g, 50);
    EXPECT_LE(b, 50);
    r = 230, g = 225, b = 221, d = 1;
    driftCreditsColour(r, g, b, d);
    // While brightening, red reaches 255, the direction turns back to fading, and green drops by
    // one in the same call.
    EXPECT_EQ(r, 255);
    EXPECT_EQ(d, -1);
    EXPECT_EQ(g, 224);
}
