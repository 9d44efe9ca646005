// Blows: the damage roll, the hero's normal and fast blows, the enemies'
// blows and what each shows on the screen.
#pragma once

#include "battle_screen.h"

enum class BlowKind { normal, fast };

struct BlowOutcome {
    bool hit = false;
    int damage = 0;  // HP taken from the target on a hit
};

// strength low + attack + rand() % (strength high - (strength low + attack) + 1).
// A span below 1 (a stat bonus can lift attack that far) makes the base
// damage strength low + attack, without a draw.
int rollDamage(const Combatant& striker);

// A normal blow hits when the base damage reaches the target's vitality plus
// defence and takes all of it. A fast blow adds the hero's speed to the test
// and takes half the damage, halves rounded up.
BlowOutcome heroBlowOutcome(const Combatant& hero, const Combatant& target, BlowKind kind, int baseDamage);

// The hero strikes the target: roll, sound, a second of the slash and the
// result, then the death of the target if it fell.
void heroStrikes(Battle& battle, Combatant& target, BlowKind kind);

// The enemy strikes the hero: roll, sound, and a second and a half of the
// enemy's slash with "<<<WAIT>>>".
void enemyStrikes(Battle& battle, Combatant& enemy);

// Every enemy that has fallen screams, plays its seven death frames 25 ms
// apart and then sinks out of sight, four rows a frame.
void playDeaths(Battle& battle);
bool anyEnemyFallen(const Combatant* hero);
