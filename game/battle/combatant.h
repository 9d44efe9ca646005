// The fighters of one battle: a doubly linked list whose head is the hero and
// whose enemies follow in creation order. The hero's `prev` names the last
// fighter, so the list's end is found without a walk.
#pragma once

#include "battle.h"

#include <string>

struct BITMAP;

constexpr int breathFrameCount = 8;
constexpr int deathFrameCount = 7;
constexpr int heroSpecialPower = 3;

struct Combatant {
    BITMAP* background = nullptr;  // the deck, hero only
    BITMAP* breathFrames[breathFrameCount] = {};
    BITMAP* deathFrames[deathFrameCount] = {};  // enemies only
    BITMAP* slash = nullptr;

    int hp = 0;
    int sp = 0;
    int experience = 0;
    int maxHp = 0;
    int maxSp = 0;
    int specialPower = 0;  // SP cost, damage and damage line of the special blow
    int strengthLow = 0;
    int strengthHigh = 0;
    int vitality = 0;
    int speed = 0;
    int attack = 0;
    int defence = 0;
    int agility = 0;
    std::string name;
    int carried = 0;
    int isHero = 0;
    int x = 0;
    int y = 0;
    KeyedList* bag = nullptr;  // the game's item list; enemies have none

    Combatant* prev = nullptr;
    Combatant* next = nullptr;
};

// A hero with a random deck (one of five), its pictures and the block's values.
Combatant* makeHero(const StatBlock& block);
// Appends the pirates of battle `battleNumber`, scaled from the hero's values.
void makeEnemies(Combatant* hero, int battleNumber);
// How many pirates a battle brings: 3 below 4, 2 from 4 to 6, 1 from 7 on.
int enemyCountFor(int battleNumber);

// Unlinks and releases every enemy whose HP is below 1; the hero's `prev`
// then names the new last fighter (the hero itself when none is left).
void removeDead(Combatant* hero);
// Releases the whole list with every picture.
void releaseFighters(Combatant* hero);

// The values a victory hands back; the name and the bag stay as they are.
void copyHeroValuesTo(const Combatant& hero, StatBlock& block);

inline bool isAlive(const Combatant& fighter) { return fighter.hp > 0; }
int countEnemies(const Combatant* hero);
