// A party member. The party is the GameState's `party` list; each node's data
// is a Character and the first member is the hero. The party owns its members
// and each member owns its portrait.
#pragma once

#include "keyed_list.h"

#include <string>

struct BITMAP;
struct GameState;

struct Character {
    BITMAP* portrait = nullptr;  // the head picture, owned
    int hp = 0;
    int sp = 0;
    int experience = 0;
    int maxHp = 0;
    int maxSp = 0;
    int strengthLow = 0;         // base damage of a blow, lowest and highest
    int strengthHigh = 0;
    int vitality = 0;            // VIT, with DEF the defence against blows
    int speed = 0;               // turn order; helps fast blows hit
    int attack = 0;              // ATK, added to the base damage
    int defence = 0;             // DEF
    int agility = 0;             // AGI, shown only
    std::string name;            // at most 20 characters in the game's own data
    int carried = 0;             // carried through battles unchanged
    int spare1 = 0;
    int spare2 = 0;
};

// The hero of a new game, "Zorad" with 2 of 30 HP, holding `portrait`
// (the caller loads "head2.bmp"; nullptr is allowed).
Character* makeNewGameHero(BITMAP* portrait);

// Appends a member (the party takes ownership); returns the party's head.
KeyedList addPartyMember(KeyedList& party, Character* member);
// The first member, or nullptr for an empty party.
Character* partyHero(const GameState& game);
// Releases every member, its portrait and the list; the party is empty after.
void releaseParty(KeyedList& party);
