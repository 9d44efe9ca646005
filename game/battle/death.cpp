#include "blows.h"

#include "battle_draw.h"
#include "clock.h"
#include "pacing.h"

#include <allegro.h>

#include <algorithm>

namespace {
constexpr int deathStepMs = 25;
constexpr int sinkStartRows = 300;
constexpr int sinkRowsPerFrame = 4;

// The deck with the hero and the living enemies breathing; `drawFallen` puts
// each fallen enemy in.
template <typename DrawFallen>
void drawWithFallen(Battle& battle, DrawFallen drawFallen)
{
    drawScene(battle);
    for (Combatant* enemy = battle.hero->next; enemy; enemy = enemy->next)
        if (!isAlive(*enemy)) drawFallen(*enemy);
}
}

bool anyEnemyFallen(const Combatant* hero)
{
    for (const Combatant* enemy = hero->next; enemy; enemy = enemy->next)
        if (!isAlive(*enemy)) return true;
    return false;
}

void playDeaths(Battle& battle)
{
    battle.sounds.play(BattleSound::enemyDies);
    int64_t start = clockMs();
    for (int step = 0; step < deathFrameCount; ++step) {
        waitUntil(start + int64_t{deathStepMs} * step);
        drawWithFallen(battle, [&](const Combatant& enemy) {
            draw_sprite(battle.buffer, enemy.deathFrames[step], enemy.x, enemy.y);
        });
        showFrame(battle);
    }
    waitUntil(start + int64_t{deathStepMs} * deathFrameCount);
    // The fallen sink through the deck: each frame shows fewer top rows of
    // the last death frame.
    for (int rows = sinkStartRows; rows >= 0; rows -= sinkRowsPerFrame) {
        drawWithFallen(battle, [&](const Combatant& enemy) {
            BITMAP* last = enemy.deathFrames[deathFrameCount - 1];
            int shown = std::min(rows, last->h);
            if (shown > 0) masked_blit(last, battle.buffer, 0, 0, enemy.x, enemy.y, last->w, shown);
        });
        showFrame(battle);
        waitNextFrame();
    }
}
