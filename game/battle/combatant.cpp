/*
 * Builds and tears down a battle's fighter list: a hero from a StatBlock with a random deck, then
 * one to three pirates whose values scale from the hero's by battle number over ten. Each append
 * uses the hero's prev as the tail pointer. removeDead unlinks and frees fallen enemies between
 * cycles. Every picture is loaded with loadBitmapOrDie and destroyed through releaseFighter.
 */
#include "combatant.h"

#include "data_files.h"
#include "loaders.h"
#include "random.h"

#include <allegro.h>

namespace {
constexpr int heroX = 100;
constexpr int heroY = 150;

void destroyPicture(BITMAP*& picture)
{
    if (picture) destroy_bitmap(picture);
    picture = nullptr;
}

void loadBreathFrames(Combatant& fighter, const char* const (&paths)[breathFrameCount])
{
    for (int i = 0; i < breathFrameCount; ++i) fighter.breathFrames[i] = loadBitmapOrDie(paths[i]);
}

// Adding 1 before truncating keeps a nonzero value above zero at low scales: battle 1 (scale 0.1)
// turns a hero strength of 6 into int(1.6) = 1.
int scaled(double scale, int value) { return static_cast<int>(scale * value + 1.0); }

Combatant* makeEnemy(const Combatant& hero, int battleNumber, int number)
{
    double scale = battleNumber / 10.0;
    Combatant* enemy = new Combatant;
    loadBreathFrames(*enemy, dataFiles::enemyBreath);
    for (int i = 0; i < deathFrameCount; ++i) enemy->deathFrames[i] = loadBitmapOrDie(dataFiles::enemyDeath[i]);
    enemy->slash = loadBitmapOrDie(dataFiles::enemySlash);
    // HP alone has no +1: a hero with maxHp 9 in battle 1 gives int(0.9) = 0, an enemy that counts
    // as fallen before the fight begins.
    enemy->hp = static_cast<int>(scale * hero.maxHp);
    enemy->strengthLow = scaled(scale, hero.strengthLow);
    enemy->strengthHigh = scaled(scale, hero.strengthHigh);
    enemy->vitality = scaled(scale, hero.vitality);
    enemy->speed = scaled(scale, hero.speed);
    enemy->name = "BADGUY";
    // Pirate 1 stands at (450, 150), pirate 2 at (500, 200) and pirate 3 at (550, 250), each one
    // step down and to the right of the one before.
    enemy->x = 400 + 50 * number;
    enemy->y = 100 + 50 * number;
    return enemy;
}

void releaseFighter(Combatant* fighter)
{
    // destroyPicture skips null and nulls every pointer, so a hero without death frames and an
    // enemy without a deck release the same way.
    destroyPicture(fighter->background);
    for (BITMAP*& frame : fighter->breathFrames) destroyPicture(frame);
    for (BITMAP*& frame : fighter->deathFrames) destroyPicture(frame);
    destroyPicture(fighter->slash);
    delete fighter;
}
}

Combatant* makeHero(const StatBlock& block)
{
    Combatant* hero = new Combatant;
    hero->background = loadBitmapOrDie(dataFiles::decks[randomNext() % 5]);
    loadBreathFrames(*hero, dataFiles::heroBreath);
    hero->slash = loadBitmapOrDie(dataFiles::heroSlash);
    hero->hp = block.hp;
    hero->sp = block.sp;
    hero->experience = block.experience;
    hero->maxHp = block.maxHp;
    hero->maxSp = block.maxSp;
    hero->specialPower = heroSpecialPower;
    hero->strengthLow = block.strengthLow;
    hero->strengthHigh = block.strengthHigh;
    hero->vitality = block.vitality;
    hero->speed = block.speed;
    hero->attack = block.attack;
    hero->defence = block.defence;
    hero->agility = block.agility;
    hero->name = "HERO";
    hero->carried = block.carried;
    hero->isHero = 1;
    hero->x = heroX;
    hero->y = heroY;
    // The hero holds the block's own list pointer, and releaseFighter never frees it, so the list
    // outlives the battle.
    hero->bag = block.bag;
    return hero;
}

int enemyCountFor(int battleNumber)
{
    if (battleNumber < 4) return 3;
    if (battleNumber < 7) return 2;
    return 1;
}

void makeEnemies(Combatant* hero, int battleNumber)
{
    int count = enemyCountFor(battleNumber);
    for (int i = 1; i <= count; ++i) {
        Combatant* enemy = makeEnemy(*hero, battleNumber, i);
        // Before the first enemy the hero's prev is null and the hero is the tail; after that,
        // prev names the tail, so each append is a constant-time step.
        Combatant* last = hero->prev ? hero->prev : hero;
        last->next = enemy;
        enemy->prev = last;
        hero->prev = enemy;
    }
}

void removeDead(Combatant* hero)
{
    // The hero is never tested or unlinked, so every removed fighter has a prev to relink; last
    // tracks the latest survivor to become the hero's prev.
    Combatant* last = hero;
    Combatant* fighter = hero->next;
    while (fighter) {
        Combatant* following = fighter->next;
        if (isAlive(*fighter)) {
            last = fighter;
        } else {
            fighter->prev->next = following;
            if (following) following->prev = fighter->prev;
            releaseFighter(fighter);
        }
        fighter = following;
    }
    hero->prev = last;
}

void releaseFighters(Combatant* hero)
{
    while (hero) {
        Combatant* following = hero->next;
        // The hero is freed along with the enemies, so the caller's pointer is invalid afterwards.
        releaseFighter(hero);
        hero = following;
    }
}

void copyHeroValuesTo(const Combatant& hero, StatBlock& block)
{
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
    block.carried = hero.carried;
}

int countEnemies(const Combatant* hero)
{
    int count = 0;
    // Fallen enemies are counted too until removeDead unlinks them.
    for (const Combatant* enemy = hero->next; enemy; enemy = enemy->next) ++count;
    return count;
}
