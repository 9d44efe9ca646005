// The game record's start values, the new-game hero and the party.
#include "character.h"
#include "game_state.h"
#include "headless.h"
#include "menu_test_support.h"
#include "text_window.h"

#include <allegro.h>
#include <gtest/gtest.h>

// The window colour 0, 200, 255 with shade 0.003 is the colour the menu tests expect in their
// reference pixels.
TEST(GameStateTest, FreshRecordHasTheStartValues)
{
    GameState game;
    EXPECT_EQ(game.quit, 0);
    EXPECT_EQ(game.money, 0);
    EXPECT_EQ(game.windowRed, 0);
    EXPECT_EQ(game.windowGreen, 200);
    EXPECT_EQ(game.windowBlue, 255);
    EXPECT_FLOAT_EQ(game.windowShade, 0.003f);
    EXPECT_EQ(game.party, nullptr);
    EXPECT_EQ(game.items, nullptr);
    EXPECT_EQ(game.town, nullptr);
    EXPECT_EQ(game.story, nullptr);
    EXPECT_EQ(game.player, nullptr);
    EXPECT_EQ(game.menuCanvas, nullptr);
    EXPECT_EQ(game.systemWindow, nullptr);
    for (TextWindow* window : game.menuWindows) EXPECT_EQ(window, nullptr);
    EXPECT_EQ(game.activeMenuWindow, 0);
    EXPECT_EQ(game.carriedSeconds, 0);
}

// Both tests here need Allegro in headless mode, which HeadlessTest sets up.
class RootWindowTest : public HeadlessTest {};

// A window is returned only while a town map is set and the lookup is installed, and dropping
// either gives nullptr again. The lookup is removed at the end so later tests do not inherit it.
TEST_F(RootWindowTest, RootDialogueWindowNeedsBothAMapAndTheTownsLookup)
{
    GameState game;
    TownMap map;
    setDialogueWindowLookup(nullptr);
    EXPECT_EQ(rootDialogueWindow(game), nullptr);
    game.town = &map;
    EXPECT_EQ(rootDialogueWindow(game), nullptr);
    setDialogueWindowLookup(&testWindowOfMap);
    EXPECT_EQ(rootDialogueWindow(game), &map.window);
    game.town = nullptr;
    EXPECT_EQ(rootDialogueWindow(game), nullptr);
    setDialogueWindowLookup(nullptr);
}

// A nullptr portrait is accepted. The hero starts at 2 of 30 HP with full SP, and is freed with
// delete.
TEST(CharacterTest, NewGameHeroStartsWoundedWithTheGivenPortrait)
{
    Character* hero = makeNewGameHero(nullptr);
    EXPECT_EQ(hero->name, "Zorad");
    EXPECT_EQ(hero->hp, 2);
    EXPECT_EQ(hero->maxHp, 30);
    EXPECT_EQ(hero->sp, 10);
    EXPECT_EQ(hero->maxSp, 10);
    EXPECT_EQ(hero->experience, 0);
    EXPECT_EQ(hero->strengthLow, 1);
    EXPECT_EQ(hero->strengthHigh, 5);
    EXPECT_EQ(hero->vitality, 2);
    EXPECT_EQ(hero->speed, 2);
    EXPECT_EQ(hero->attack + hero->defence + hero->agility, 0);
    EXPECT_EQ(hero->carried, 1);
    EXPECT_EQ(hero->spare1 + hero->spare2, 0);
    delete hero;

    // A default Character has zero values and an empty name.
    Character blank;
    EXPECT_EQ(blank.hp + blank.maxHp + blank.carried, 0);
    EXPECT_TRUE(blank.name.empty());
}

class PartyTest : public HeadlessTest {};

// The first member added is the hero, and the head node's cKey holds that member's name. The 8 by
// 8 portrait is handed to the hero, so releaseParty must free it along with the members.
TEST_F(PartyTest, HeroIsTheFirstMemberAndReleaseEmptiesTheParty)
{
    GameState game;
    EXPECT_EQ(partyHero(game), nullptr);
    Character* hero = makeNewGameHero(create_bitmap(8, 8));
    Character* mate = new Character;
    mate->name = "Mate";
    addPartyMember(game.party, hero);
    addPartyMember(game.party, mate);
    EXPECT_EQ(partyHero(game), hero);
    EXPECT_EQ(countNodes(game.party), 2);
    EXPECT_EQ(game.party->cKey, "Zorad");
    releaseParty(game.party);  // portrait included: LeakSanitizer would see it
    EXPECT_EQ(game.party, nullptr);
}
