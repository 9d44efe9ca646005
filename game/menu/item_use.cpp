#include "item_use.h"

#include "character.h"
#include "game_state.h"
#include "item_bag.h"

KeyedList useItem(GameState& game, KeyedList& bag, const std::string& itemToUse)
{
    // The name may be the bag's own copy, which the removal releases.
    const std::string name = itemToUse;
    Character* hero = partyHero(game);
    if (!hero || !findItem(bag, name)) return bag;
    ItemTarget values{hero->hp, hero->sp, hero->maxHp, hero->maxSp};
    applyItem(values, name);
    hero->hp = values.hp;
    hero->sp = values.sp;
    hero->maxHp = values.maxHp;
    hero->maxSp = values.maxSp;
    return removeOneItem(bag, name);
}
