/*
 * Resolves blows between the hero and the pirates. A damage roll is tested against the target's
 * vitality plus defence, HP is taken on a hit, the sound is played, and the result is held on
 * screen for a fixed time through holdFrames. The hero's blow can end in playDeaths when its
 * target falls.
 */
#include "blows.h"

#include "battle_draw.h"
#include "named_colours.h"
#include "random.h"

#include <allegro.h>

#include <string>

namespace {
constexpr int heroBlowShowMs = 1000;
constexpr int enemyBlowShowMs = 1500;

std::string resultText(const BlowOutcome& outcome) { return outcome.hit ? std::to_string(outcome.damage) : "MISS!"; }

int defenceOf(const Combatant& fighter) { return fighter.vitality + fighter.defence; }
}

// Example: strengthLow 5, attack 2, strengthHigh 10 give base 7 and span 4, so damage is 7 to 10;
// with strengthHigh 6 the span is 0 and the damage is 7.
int rollDamage(const Combatant& striker)
{
    int base = striker.strengthLow + striker.attack;
    int span = striker.strengthHigh - base + 1;
    if (span < 1) return base;
    return base + randomNext() % span;
}

BlowOutcome heroBlowOutcome(const Combatant& hero, const Combatant& target, BlowKind kind, int baseDamage)
{
    BlowOutcome outcome;
    if (kind == BlowKind::normal) {
        outcome.hit = baseDamage >= defenceOf(target);
        outcome.damage = baseDamage;
    } else {
        outcome.hit = baseDamage + hero.speed >= defenceOf(target);
        // Halving with +0.5 rounds halves up: a roll of 7 gives int(4.0) = 4, a roll of 8 gives
        // int(4.5) = 4.
        outcome.damage = static_cast<int>(baseDamage / 2.0 + 0.5);
    }
    if (!outcome.hit) outcome.damage = 0;
    return outcome;
}

void heroStrikes(Battle& battle, Combatant& target, BlowKind kind)
{
    Combatant& hero = *battle.hero;
    BlowOutcome outcome = heroBlowOutcome(hero, target, kind, rollDamage(hero));
    // A miss carries damage 0, so this subtraction leaves HP unchanged then; a hit can push HP
    // below zero.
    target.hp -= outcome.damage;
    battle.sounds.play(outcome.hit ? BattleSound::heroHit : BattleSound::heroMiss);
    std::string text = resultText(outcome);
    holdFrames(battle, heroBlowShowMs, [&] {
        drawBackground(battle);
        // The target stays in the picture while the blow lands, even when it
        // has just fallen; its death follows.
        for (Combatant* enemy = hero.next; enemy; enemy = enemy->next)
            if (isAlive(*enemy) || enemy == &target) drawBreathing(battle, *enemy);
        draw_sprite(battle.buffer, hero.slash, target.x - 250, target.y);
        drawText(battle.buffer, text, target.x + 50, target.y - 25, colWhite);
        drawStatusPanel(battle);
    });
    // Runs after the blow is shown, so the fallen target stays visible during the second of the
    // result.
    if (!isAlive(target)) playDeaths(battle);
}

void enemyStrikes(Battle& battle, Combatant& enemy)
{
    Combatant& hero = *battle.hero;
    // The deck and result text go into the buffer once; showFrame clears only the pages, so they
    // stay in the buffer under every frame held below.
    drawBackground(battle);
    int damage = rollDamage(enemy);
    BlowOutcome outcome{damage >= defenceOf(hero), damage};
    if (outcome.hit) hero.hp -= damage;
    drawText(battle.buffer, resultText(outcome), hero.x + 85, hero.y - 15, colWhite);
    battle.sounds.play(outcome.hit ? BattleSound::enemyHit : BattleSound::enemyMiss);
    holdFrames(battle, enemyBlowShowMs, [&] {
        for (Combatant* other = hero.next; other; other = other->next) {
            if (other == &enemy)
                draw_sprite(battle.buffer, enemy.slash, hero.x, hero.y + 50);
            else if (isAlive(*other))
                drawBreathing(battle, *other);
        }
        drawBreathing(battle, hero);
        drawText(battle.buffer, "<<<WAIT>>>", 353, 635, colWhite);
        drawStatusPanel(battle);
    });
}
