/*
 * Runs one battle for a stat block. It switches to a 24-bit battle mode, builds the hero, enemies,
 * pages and sounds, plays the fight, then releases everything. On victory the hero's values are
 * copied back into the caller's block and that same block is returned; on defeat nullptr is
 * returned.
 */
#include "battle.h"

#include "fight.h"
#include "item_bag.h"
#include "messages.h"
#include "random.h"
#include "system.h"

#include <allegro.h>

#include <cstdlib>
#include <string>

namespace {
void setBattleMode()
{
    set_color_depth(24);
    // A true result means the mode is set; only on failure does the message and exit follow.
    if (setGraphicsMode(battleWidth, battleHeight)) return;
    std::string error = allegro_error;
    leaveGraphicsMode();
    showMessage("Failure to init video mode!\n%s\n", error.c_str());
    // Without a mode there is no window either, so no key would ever reach
    // the fight: it would wait for the hero's command for ever.
    std::exit(1);
}
}

StatBlock* fightBattle(StatBlock* block, int battleNumber)
{
    // A null block returns nullptr before the mode changes.
    if (!block) return nullptr;
    setBattleMode();
    Battle battle;
    battle.hero = makeHero(*block);
    makeEnemies(battle.hero, battleNumber);
    // On page failure the sounds are not yet loaded, so only the fighters are freed. The caller's
    // block comes back unchanged, which looks the same as a victory return.
    if (!makePages(battle)) {
        leaveGraphicsMode();
        showMessage("Not enough video memory (need two 1024x768 pages and a 320x200 image)\n");
        releaseFighters(battle.hero);
        return block;
    }
    battle.sounds.load();
    battle.sounds.startMusic();

    FightOutcome outcome = runFight(battle);
    if (outcome == FightOutcome::victory) {
        showVictory(battle);
        // Only a won fight writes into the caller's block.
        copyHeroValuesTo(*battle.hero, *block);
    } else {
        showDefeat(battle);
    }

    battle.sounds.stopMusic();
    battle.sounds.release();
    releaseItemSound();
    releasePages(battle);
    releaseFighters(battle.hero);
    return outcome == FightOutcome::victory ? block : nullptr;
}

StatBlock* runBattle(StatBlock* hero, int battleNumber)
{
    // The generator is seeded again on every call, before each battle.
    seedRandom();
    return fightBattle(hero, battleNumber);
}
