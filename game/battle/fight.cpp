#include "fight.h"

#include "blows.h"
#include "clock.h"
#include "hero_turn.h"

FightOutcome runFight(Battle& battle)
{
    Combatant* hero = battle.hero;
    // A pirate made without HP (a hero with very low maximum HP) has fallen
    // before the fight begins.
    removeDead(hero);
    Combatant* current = hero->next;
    bool heroActed = false;
    battle.lastBreath = clockMs() - 1000;  // the deck is drawn on the first pass
    while (isAlive(*hero) && hero->next) {
        if (hero->speed < current->speed || heroActed) {
            if (isAlive(*current)) enemyStrikes(battle, *current);
            current = current->next;
            if (!current) {
                removeDead(hero);
                current = hero->next;
                heroActed = false;
            }
        } else {
            heroActed = heroTurn(battle);
        }
    }
    return isAlive(*hero) ? FightOutcome::victory : FightOutcome::defeat;
}
