/*
 * Holds the naval encounters and each fleet's changes to the default ship. For a number in the
 * table, buildFleet resets every ship slot to defaultShip, takes the enemy count and reward from
 * the matching row, then applies changeShips. Any other number returns false and leaves the fleet
 * untouched. bonusDraw sizes the stat bonus for the turn-based numbers.
 */
#include "encounter.h"

#include "random.h"

#include <initializer_list>

namespace {
struct FleetSpec {
    int number;
    int enemies;
    int reward;
};

// Each row is number, enemies, reward; {9, 7, 300} is seven enemies paying 300.
const FleetSpec fleetSpecs[] = {
    {1, 1, 3},    {2, 1, 5},     {3, 2, 10},   {4, 3, 20},   {5, 3, 30},  {6, 3, 50},
    {7, 4, 100},  {8, 5, 150},   {9, 7, 300},  {10, 1, 500}, {30, 9, 800}, {31, 9, 1000},
};

// The changes each encounter makes to the default ship, enemy k counted
// from 1. The hull values are kept as the fleets were written, though every
// enemy starts a battle with 100 hull points.
void changeShips(int number, ShipRecord* ships)
{
    // ships[0], the player's ship, is never changed here.
    ShipRecord& first = ships[1];
    switch (number) {
    case 2:
        first.aim = 4;
        first.damage = 13;
        first.ballSpeed = 3;
        break;
    case 5:
        first.speed = 2;
        first.hull = 150;
        break;
    case 6:
        first.speed = 3;
        first.hull = 150;
        ships[3].hull = 150;
        break;
    case 7:
    case 9:
    case 30:
        first.speed = 3;
        first.hull = 200;
        break;
    case 8:
        first.speed = 3;
        first.hull = 200;
        ships[2].range = 150;
        ships[2].reload = 2;
        break;
    case 10:
        first.aim = 3;
        first.reload = 1;
        first.speed = 4;
        first.damage = 20;
        first.ballSpeed = 3;
        first.range = 100;
        first.hull = 400;
        break;
    case 31:
        // Encounter 31 has nine enemies; ships 7 to 9 keep the defaults.
        for (int k : {1, 2, 4, 5, 6}) {
            ships[k].speed = 3;
            ships[k].hull = 200;
        }
        ships[3].speed = 4;
        ships[3].hull = 300;
        break;
    default:
        break;
    }
}
}

bool buildFleet(int number, Fleet& fleet)
{
    for (const FleetSpec& spec : fleetSpecs) {
        if (spec.number != number) continue;
        // Every slot is reset, the unused ones too, so nothing carries over from an earlier fleet.
        for (ShipRecord& ship : fleet.ships) ship = defaultShip();
        fleet.enemies = spec.enemies;
        fleet.reward = spec.reward;
        changeShips(number, fleet.ships);
        return true;
    }
    return false;
}

int bonusDraw(int number)
{
    // The three bands of numbers 11 to 19 draw from widening ranges. The two higher bands add 1 to
    // their draw.
    if (number >= 11 && number <= 13) return randomUpTo(2);
    if (number >= 14 && number <= 16) return randomUpTo(5) + 1;
    if (number >= 17 && number <= 19) return randomUpTo(10) + 1;
    return 0;
}
