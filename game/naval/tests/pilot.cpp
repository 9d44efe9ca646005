#include "pilot.h"

#include "clock.h"
#include "heading.h"
#include "keys.h"
#include "naval_world.h"

#include <allegro.h>

#include <cmath>
#include <initializer_list>

namespace {
constexpr double half = 38.0;
constexpr double halfHigh = 30.0;

struct Target {
    const ShipRecord* ship = nullptr;
    double distance = 1e9;
};

Target nearestOpenEnemy(const NavalWorld& world)
{
    Target best;
    for (int k = 0; k < world.enemyCount; ++k) {
        const ShipRecord& enemy = world.enemies[k];
        if (enemy.hull <= -5555) continue;
        double d = std::hypot(enemy.x - world.player.x, enemy.y - world.player.y);
        if (d < best.distance) best = {&enemy, d};
    }
    return best;
}

// Degrees to turn toward (x, y): positive right, negative left.
double turnToward(const ShipRecord& player, double x, double y)
{
    double wanted = std::atan2(x - (player.x + half), -(y - (player.y + halfHigh))) * degreesPerRadian;
    double difference = std::fmod(wanted - player.heading + 540.0, 360.0) - 180.0;
    return difference;
}

void steer(double difference)
{
    key[KEY_LEFT] = difference < -3 ? 1 : 0;
    key[KEY_RIGHT] = difference > 3 ? 1 : 0;
}
}

void boardingPilot(const NavalWorld& world)
{
    Target target = nearestOpenEnemy(world);
    key[KEY_A] = key[KEY_D] = 1;
    if (!target.ship) return;
    steer(turnToward(world.player, target.ship->x + half, target.ship->y + halfHigh));
    // Close enough for a prompt this frame: the prompt's first passes see
    // the left arrow alone, which answers YES, and every key is up again by
    // the time the boarding fight starts.
    if (target.distance < 90) {
        int64_t now = clockMs();
        for (int code : {KEY_RIGHT, KEY_A, KEY_D}) scriptKeyEvent(now + 1, code, false);
        scriptKeyEvent(now + 1, KEY_LEFT, true);
        scriptKeyEvent(now + 60, KEY_LEFT, false);
    }
}

void fleeingPilot(const NavalWorld& world)
{
    Target target = nearestOpenEnemy(world);
    if (!target.ship) return;
    double toward = turnToward(world.player, target.ship->x + half, target.ship->y + halfHigh);
    steer(toward > 0 ? toward - 180 : toward + 180);
}

void releasePilotKeys()
{
    for (int code : {KEY_A, KEY_D, KEY_LEFT, KEY_RIGHT}) key[code] = 0;
}
