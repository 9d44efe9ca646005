/*
 * Runs the hero's special blow as a timing game: a countdown, five seconds of counting Space
 * presses into a bar, a verdict, then one blow on every living enemy. swordLands compares the
 * bar's fill with the damage line, both as truncated percentages. strikeEveryEnemy shows the
 * number or MISS! and takes specialPower from each living enemy only when the blow landed. Drawing
 * goes to battle.buffer, and nextFrame adds the status panel and shows it.
 */
#include "shotgun_sword.h"

#include "battle_draw.h"
#include "blows.h"
#include "clock.h"
#include "keys.h"
#include "named_colours.h"
#include "pacing.h"

#include <allegro.h>

#include <algorithm>
#include <string>

namespace {
constexpr int countdownMs = 3000;
constexpr int tappingMs = 5000;
constexpr int verdictMs = 1500;
constexpr int blowMs = 1000;
// 200 taps fill the 200 px bar; at tapsPerPress 4 that is 50 presses.
constexpr int barFullTaps = 200;
const char* const instruction = "TAP SPACEBAR TO BREACH A DAMAGE LINE!";

// A maximum SP of zero or below is taken as 1, so the divisions below never divide by zero.
int usableMaxSp(int maxSp) { return std::max(maxSp, 1); }

void drawInstruction(Battle& battle) { drawText(battle.buffer, instruction, 500, 610, colWhite); }

void drawSwordBar(Battle& battle, int taps)
{
    const Combatant& hero = *battle.hero;
    int line = damageLinePosition(hero.specialPower, hero.maxSp);
    rect(battle.buffer, 500, 639, 702, 651, colWhite);
    // The bar is not held inside its outline: a quick player overfills it.
    rectfill(battle.buffer, 501, 640, 501 + taps, 650, colOrange);
    vline(battle.buffer, 501 + line, 640, 650, colWhite);
    textprintf_ex(battle.buffer, font, 499 + line, 655, colWhite, -1, "%d", hero.specialPower);
}

void nextFrame(Battle& battle)
{
    drawStatusPanel(battle);
    showFrame(battle);
    waitNextFrame();
}

void countdown(Battle& battle)
{
    int64_t start = clockMs();
    // The first pass draws at elapsed 0, and the loop ends once elapsed passes 3000. The shown
    // number is 3 for 0..999 ms, 2 for 1000..1999 and 1 for 2000..2999. A frame at exactly 3000
    // shows no number.
    for (int64_t elapsed = 0; elapsed <= countdownMs; elapsed = clockMs() - start) {
        drawScene(battle);
        drawInstruction(battle);
        if (elapsed < countdownMs)
            textprintf_ex(battle.buffer, font, 500, 620, colWhite, -1, "START IN %d", static_cast<int>(3 - elapsed / 1000));
        nextFrame(battle);
    }
}

// Only Space counts, and a held Space counts once: each press must be seen
// down and then released.
int tapping(Battle& battle)
{
    int taps = 0;
    int64_t start = clockMs();
    while (clockMs() - start <= tappingMs) {
        if (keyDown(KEY_SPACE)) {
            // This blocks until Space is up, and the clock keeps running meanwhile. A press held
            // past the five seconds still counts, and the loop then ends.
            waitKeyRelease(KEY_SPACE);
            taps += tapsPerPress;
        }
        int64_t elapsed = clockMs() - start;
        // elapsed is read after a possible wait and can pass 5000, which would make 5 - elapsed /
        // 1000 negative; it is clamped to 0.
        int secondsLeft = std::max(0, static_cast<int>(5 - elapsed / 1000));
        drawScene(battle);
        drawInstruction(battle);
        textprintf_ex(battle.buffer, font, 500, 620, colWhite, -1, "GO! <<%d>>", secondsLeft);
        drawSwordBar(battle, taps);
        nextFrame(battle);
    }
    return taps;
}

void strikeEveryEnemy(Battle& battle, bool landed)
{
    Combatant& hero = *battle.hero;
    std::string result = landed ? std::to_string(hero.specialPower) : "MISS!";
    // holdFrames takes a drawing step for blowMs. Fallen enemies get neither the result text nor a
    // figure.
    holdFrames(battle, blowMs, [&] {
        drawBackground(battle);
        for (Combatant* enemy = hero.next; enemy; enemy = enemy->next) {
            if (!isAlive(*enemy)) continue;
            drawText(battle.buffer, result, enemy->x + 50, enemy->y - 25, colWhite);
            drawBreathing(battle, *enemy);
        }
        draw_sprite(battle.buffer, hero.slash, hero.x + 250, hero.y);
        drawStatusPanel(battle);
    });
    // A miss leaves every HP as it was.
    if (!landed) return;
    // HP is not clamped here and can go below zero.
    for (Combatant* enemy = hero.next; enemy; enemy = enemy->next)
        if (isAlive(*enemy)) enemy->hp -= hero.specialPower;
    // Deaths are played only after every enemy has taken its damage.
    if (anyEnemyFallen(&hero)) playDeaths(battle);
}
}

// Truncating division: power 3 with maxSp 7 gives 600 / 7 = 85 px.
int damageLinePosition(int power, int maxSp) { return power * 200 / usableMaxSp(maxSp); }

bool swordLands(int taps, int power, int maxSp)
{
    // Both sides are truncated to whole percents. With power 5 and maxSp 10 the line is 50%, so
    // 100 taps land (50%). 99 taps give 49% and miss.
    return taps * 100 / barFullTaps >= power * 100 / usableMaxSp(maxSp);
}

void shotgunSword(Battle& battle)
{
    countdown(battle);
    int taps = tapping(battle);
    const Combatant& hero = *battle.hero;
    bool landed = swordLands(taps, hero.specialPower, hero.maxSp);

    drawScene(battle);
    drawSwordBar(battle, taps);
    drawText(battle.buffer, landed ? "ALRIGHT!" : "NO GOOD!", 585, 615, colWhite);
    // The empty step keeps the verdict frame on screen for verdictMs.
    holdFrames(battle, verdictMs, [] {});

    // The sound plays before the blow's frames begin.
    battle.sounds.play(landed ? BattleSound::heroHit : BattleSound::heroMiss);
    strikeEveryEnemy(battle, landed);
}
