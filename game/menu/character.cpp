/*
 * Keeps the party of Characters in a KeyedList keyed by name. makeNewGameHero makes the first
 * member, addPartyMember appends members, partyHero reads the first node, and releaseParty frees
 * every member, its portrait and the list.
 */
#include "character.h"

#include "game_state.h"

#include <allegro.h>

Character* makeNewGameHero(BITMAP* portrait)
{
    Character* hero = new Character;
    hero->portrait = portrait;
    hero->hp = 2;
    hero->maxHp = 30;
    hero->sp = 10;
    hero->maxSp = 10;
    hero->strengthLow = 1;
    hero->strengthHigh = 5;
    hero->vitality = 2;
    hero->speed = 2;
    hero->name = "Zorad";
    hero->carried = 1;
    return hero;
}

KeyedList addPartyMember(KeyedList& party, Character* member)
{
    // The head is written back because appendByStringKey returns it, and it changes when the party
    // was empty.
    party = appendByStringKey(party, member, member->name);
    return party;
}

Character* partyHero(const GameState& game)
{
    return game.party ? static_cast<Character*>(game.party->data) : nullptr;
}

void releaseParty(KeyedList& party)
{
    for (KeyedNode* node = party; node; node = node->link) {
        Character* member = static_cast<Character*>(node->data);
        if (member && member->portrait) destroy_bitmap(member->portrait);
        delete member;
        node->data = nullptr;
    }
    freeList(party);
    party = nullptr;
}
