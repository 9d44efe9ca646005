#include "town_fixture.h"

#include "clock.h"
#include "engine.h"
#include "messages.h"
#include "town_services.h"
#include "keys.h"
#include "scenes.h"
#include "sprite.h"
#include "story.h"
#include "story_builder.h"
#include "town_loop.h"

#include <allegro.h>

using ScenesTest = TownTest;

TEST_F(ScenesTest, ShopSellsOnlyWhenTheMoneyIsAboveThePrice)
{
    game = std::make_unique<GameState>();
    struct Case {
        int event, money;
        bool sold;
        int left;
    };
    const Case cases[] = {{20, 50, false, 50}, {20, 51, true, 1}, {21, 150, false, 150}, {21, 151, true, 1},
                          {22, 300, false, 300}, {22, 1000, true, 700}, {23, 500, false, 500}, {23, 501, true, 1}};
    for (const Case& c : cases) {
        itemsAdded.clear();
        game->money = c.money;
        EXPECT_EQ(buyItem(*game, c.event), c.sold);
        EXPECT_EQ(game->money, c.left);
        EXPECT_EQ(itemsAdded.size(), c.sold ? 1u : 0u);
        if (c.sold) {
            EXPECT_EQ(itemsAdded[0], shopItems[c.event - 20].name);
        }
    }
}

namespace {
// The player stands at (300, 240); a door's feet level with the player's, to its right.
std::string townWithDoor(int sceneKind, const std::string& destination)
{
    return mapText("Town", 300, 240, {objectEntry("Door", 340, 240, destination, sceneKind)});
}
}

TEST_F(ScenesTest, LeavingANestedMapPutsThePlayerBackWhereItStood)
{
    writeMap("Town", 600, 480, townWithDoor(1, "Inn"));
    writeMap("Inn", 600, 480, mapText("Inn", 100, 300, {objectEntry("Exit", 140, 300, "", 2)}));
    ASSERT_TRUE(startGame("Town"));
    static std::vector<std::pair<int, int>> seenInMenu;
    seenInMenu.clear();
    TownServices services = townServices();
    services.openMenu = [](GameState& g) {
        seenInMenu.push_back({g.player->x, g.player->y});
        if (seenInMenu.size() == 3) g.quit = 1;
    };
    setTownServices(services);
    // Town: step right to face the door, Enter. Inn: Escape at the start,
    // step right, Enter at the exit. Then the same door again.
    const int visit = 1000;
    for (int v = 0; v < 2; ++v) {
        int t = 100 + v * visit;
        scriptKeyHold(KEY_RIGHT, t, t + 50);
        scriptKeyHold(KEY_ENTER, t + 200, t + 205);
        scriptKeyHold(KEY_ESC, t + 300, t + 305);
        scriptKeyHold(KEY_RIGHT, t + 400, t + 450);
        scriptKeyHold(KEY_ENTER, t + 600, t + 605);
    }
    scriptKeyHold(KEY_ESC, 2 * visit + 500, 2 * visit + 505);
    runTown(*game->town, *game);
    ASSERT_EQ(seenInMenu.size(), 3u);
    // Each visit starts at the Inn's own start: the map was read afresh.
    EXPECT_EQ(seenInMenu[0], std::make_pair(100, 300));
    EXPECT_EQ(seenInMenu[1], std::make_pair(100, 300));
    // Back in the town where the player stood before the door, twice moved right.
    EXPECT_EQ(seenInMenu[2].second, 240);
    EXPECT_EQ(seenInMenu[2].first, player->x);
    EXPECT_GT(player->x, 300);
    EXPECT_LT(player->x, 320);
}

TEST_F(ScenesTest, QuitInANestedMapEndsBothLoops)
{
    writeMap("Town", 600, 480, townWithDoor(1, "Inn"));
    writeMap("Inn", 600, 480, "Inn\n100\n300\n");
    ASSERT_TRUE(startGame("Town"));
    scriptKeyHold(KEY_RIGHT, 100, 150);
    scriptKeyHold(KEY_ENTER, 300, 305);
    scriptKeyHold(KEY_ESC, 500, 505);
    runTown(*game->town, *game);
    EXPECT_EQ(menusOpened, 1);
    EXPECT_EQ(game->quit, 1);
    EXPECT_TRUE(recordedMessages().empty());
}

TEST_F(ScenesTest, ShipStartsEncounterOneAndLeavingTheRootMapDoesNothing)
{
    writeMap("Town", 600, 480,
             mapText("Town", 300, 240, {objectEntry("Ship", 340, 240, "", 3), objectEntry("Gate", 300, 300, "", 2)}));
    ASSERT_TRUE(startGame("Town"));
    scriptKeyHold(KEY_RIGHT, 100, 150);
    scriptKeyHold(KEY_ENTER, 300, 305);
    scriptKeyHold(KEY_DOWN, 400, 420);
    scriptKeyHold(KEY_ENTER, 600, 605);
    scriptKeyHold(KEY_ESC, 800, 805);
    runTown(*game->town, *game);
    EXPECT_EQ(encounters, (std::vector<int>{1}));
    EXPECT_EQ(menusOpened, 1);  // the gate did not end the root map
}

TEST_F(ScenesTest, SpeechEventStartsItsEncounterAndTheTownGoesOn)
{
    writeMap("Town", 600, 480, mapText("Town", 300, 240, {npcEntry("Mira", 340, 240)}));
    ASSERT_TRUE(startGame("Town"));
    Speech* root = addCharacter(game->story, "Mira", "Fight me!");
    root->eventId = 12;
    initializeStoryFlags(game->story);
    scriptKeyHold(KEY_RIGHT, 100, 150);
    scriptKeyHold(KEY_ENTER, 300, 305);
    scriptKeyHold(KEY_ESC, 1500, 1505);
    runTown(*game->town, *game);
    EXPECT_EQ(encounters, (std::vector<int>{12}));
    EXPECT_EQ(conversationActive, 0);
    EXPECT_TRUE(game->town->window.isClosed);
    EXPECT_EQ(game->town->target, nullptr);
    EXPECT_EQ(player->frozen, 0);
    EXPECT_EQ(menusOpened, 1);
}

TEST_F(ScenesTest, TalkingFreezesBothHoldsTheTargetAndAStrangerOpensNoWindow)
{
    writeMap("Town", 600, 480, mapText("Town", 300, 240, {npcEntry("Mira", 340, 240, 0, 1000000), npcEntry("Ghost", 260, 240)}));
    ASSERT_TRUE(startGame("Town"));
    Speech* root = addCharacter(game->story, "Mira", "Hello.");
    addOption(game->story, root, "Bye", "Farewell.");
    initializeStoryFlags(game->story);
    TownMap& map = *game->town;
    prepareCollision(map);
    auto* mira = static_cast<Sprite*>(static_cast<MapSprite*>(map.figures->link->data));
    key[KEY_LEFT] = 1;
    runPasses(map, 3);
    key[KEY_LEFT] = 0;
    scriptKeyHold(KEY_ENTER, clockMs(), clockMs() + 5);
    runPasses(map, 2);
    EXPECT_EQ(map.target, nullptr);  // the Ghost has no conversation
    EXPECT_EQ(conversationActive, 0);
    EXPECT_TRUE(map.window.isClosed);

    key[KEY_RIGHT] = 1;
    runPasses(map, 4);
    key[KEY_RIGHT] = 0;
    mira->footX = player->footX + 30;  // Mira's own feet, never refreshed by a step yet
    mira->footY = player->footY;
    scriptKeyHold(KEY_ENTER, clockMs(), clockMs() + 5);
    runPasses(map, 1);
    EXPECT_EQ(map.target, mira);
    EXPECT_EQ(mira->frozen, 1);
    EXPECT_EQ(player->frozen, 1);
    runPasses(map, 20);
    EXPECT_TRUE(map.window.isOpen);
    // The Ghost steps right in front of the player, nearer than Mira, and
    // stays there; Enter now answers Mira and picks no other target.
    auto* ghost = static_cast<Sprite*>(static_cast<MapSprite*>(map.figures->link->link->data));
    ghost->footX = player->footX + 10;
    ghost->footY = player->footY;
    ghost->lastStepTime = clockMs() + 1000000;
    scriptKeyHold(KEY_ENTER, clockMs(), clockMs() + 5);  // chooses "Bye"
    runPasses(map, 3);
    EXPECT_EQ(map.target, mira);
    scriptKeyHold(KEY_ENTER, clockMs(), clockMs() + 5);  // ends at "Farewell."
    runPasses(map, 20);
    EXPECT_EQ(conversationActive, 0);
    EXPECT_TRUE(map.window.isClosed);
    EXPECT_EQ(map.target, nullptr);
    EXPECT_EQ(mira->frozen, 0);
    EXPECT_EQ(player->frozen, 0);
}

TEST_F(ScenesTest, ADoorToAMapThatFailsToLoadLeavesThePlayerWhereItStood)
{
    writeMap("Town", 600, 480, townWithDoor(1, "Cellar"));
    writeMap("Cellar", 600, 480, "Cellar\n50\n60\nnpc\nRat\n");  // ends inside its entry
    ASSERT_TRUE(startGame("Town"));
    static int xInMenu, yInMenu;
    TownServices services = townServices();
    services.openMenu = [](GameState& g) {
        xInMenu = g.player->x;
        yInMenu = g.player->y;
        g.quit = 1;
    };
    setTownServices(services);
    scriptKeyHold(KEY_RIGHT, 100, 150);
    scriptKeyHold(KEY_ENTER, 300, 305);
    scriptKeyHold(KEY_ESC, 500, 550);   // answers the load's message
    scriptKeyHold(KEY_ESC, 800, 850);   // the menu, back in the town
    runTown(*game->town, *game);
    EXPECT_GT(xInMenu, 300);
    EXPECT_LT(xInMenu, 320);
    EXPECT_EQ(yInMenu, 240);  // not the Cellar's start, which the load had read
}
