/*
 * Runs one encounter. It copies the hero into a StatBlock and runs the naval fight when buildFleet
 * knows the number, otherwise the turn-based one. On survival it copies the block back, pays the
 * fleet reward for a naval win and grants a random bonus. Both fights are called through
 * file-scope pointers that setEncounterFights can replace.
 */
#include "encounter.h"

#include "battle.h"
#include "character.h"
#include "game_state.h"
#include "keys.h"
#include "naval_battle.h"
#include "naval_world.h"
#include "random.h"
#include "sea_mode.h"

#include <allegro.h>

namespace {
NavalFight navalFight = runNavalBattle;
TurnBasedFight turnBasedFight = runBattle;

// The block carries a pointer to the game's item list, not a copy of it.
StatBlock heroBlock(const Character& hero, KeyedList* bag)
{
    StatBlock block;
    block.hp = hero.hp;
    block.sp = hero.sp;
    block.experience = hero.experience;
    block.maxHp = hero.maxHp;
    block.maxSp = hero.maxSp;
    block.strengthLow = hero.strengthLow;
    block.strengthHigh = hero.strengthHigh;
    block.vitality = hero.vitality;
    block.speed = hero.speed;
    block.attack = hero.attack;
    block.defence = hero.defence;
    block.agility = hero.agility;
    block.name = hero.name;
    block.carried = hero.carried;
    block.bag = bag;
    return block;
}

// Mirrors heroBlock field for field, except the bag pointer.
void writeBack(const StatBlock& block, Character& hero)
{
    hero.hp = block.hp;
    hero.sp = block.sp;
    hero.experience = block.experience;
    hero.maxHp = block.maxHp;
    hero.maxSp = block.maxSp;
    hero.strengthLow = block.strengthLow;
    hero.strengthHigh = block.strengthHigh;
    hero.vitality = block.vitality;
    hero.speed = block.speed;
    hero.attack = block.attack;
    hero.defence = block.defence;
    hero.agility = block.agility;
    hero.name = block.name;
    hero.carried = block.carried;
}

void grantBonus(int number, Character& hero)
{
    int bonus = bonusDraw(number);
    // Attack, defence and agility take the bonus as drawn, so a zero draw changes nothing. Hit and
    // skill points grow only on a nonzero draw, with an extra 5 or 3: a draw of 2 adds 7 to maxHp.
    switch (randomUpTo(4)) {
    case 0: hero.attack += bonus; break;
    case 1: hero.defence += bonus; break;
    case 2: hero.agility += bonus; break;
    case 3:
        if (bonus != 0) hero.maxHp += bonus + 5;
        break;
    default:
        if (bonus != 0) hero.maxSp += bonus + 3;
        break;
    }
}

bool isEncounter(int number)
{
    // buildFleet serves only as a test here; the fleet it builds is discarded.
    Fleet unused;
    return (number >= 11 && number <= 19) || buildFleet(number, unused);
}
}

void setEncounterFights(NavalFight naval, TurnBasedFight turnBased)
{
    navalFight = naval;
    turnBasedFight = turnBased;
}

void useRealEncounterFights() { setEncounterFights(runNavalBattle, runBattle); }

void startEncounter(GameState* game, int number)
{
    // With no game or no party hero, nothing happens and the music keeps playing.
    Character* hero = game ? partyHero(*game) : nullptr;
    if (!hero) return;  // no party, no fight
    stopSound(game->music);
    if (!isEncounter(number)) return;  // the town music stays stopped, as it always did
    StatBlock block = heroBlock(*hero, &game->items);
    StatBlock* survivor = nullptr;
    Fleet fleet;
    if (buildFleet(number, fleet)) {
        survivor = navalFight(&block, fleet.ships, fleet.enemies);
        // The reward is paid only when the naval fight returns a survivor.
        if (survivor) game->money += fleet.reward;
    } else {
        // Numbers 11 to 19 become battle levels 1 to 9.
        survivor = turnBasedFight(&block, number - 10);
    }
    if (survivor) {
        // Writes back the block the fight returned, which need not be the block that was passed
        // in.
        writeBack(*survivor, *hero);
        grantBonus(number, *hero);
    }
    playSound(game->music, 230, true);
    restoreSeaMode();
    waitKeyRelease(KEY_ESC);
    clearKeyBuffer();
}
