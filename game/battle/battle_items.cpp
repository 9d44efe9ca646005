/*
 * Treats the hero's bag as a singly linked list of item nodes, stepping through it with
 * wrap-around for the item box. An item is spent by copying the hero's four HP and SP values into
 * an ItemTarget, applying the item by name, writing the values back and removing one of it from
 * the bag.
 */
#include "battle_items.h"

#include "item_bag.h"

bool bagIsEmpty(const Combatant& hero) { return !hero.bag || !*hero.bag; }

KeyedNode* firstItem(const Combatant& hero) { return bagIsEmpty(hero) ? nullptr : *hero.bag; }

KeyedNode* nextItem(const Combatant& hero, KeyedNode* item)
{
    return item && item->link ? item->link : firstItem(hero);
}

KeyedNode* previousItem(const Combatant& hero, KeyedNode* item)
{
    KeyedNode* first = firstItem(hero);
    if (!first || item == first) return lastNode(first);
    // Walks from the head until a node links to the item; an item not in the list leaves the walk
    // at the last node.
    KeyedNode* before = first;
    while (before->link && before->link != item) before = before->link;
    return before;
}

std::string itemLabel(const KeyedNode* item) { return item ? itemName(item) : std::string(); }

void useItemInFight(Combatant& hero, const std::string& name)
{
    if (bagIsEmpty(hero)) return;
    ItemTarget values;
    values.hp = hero.hp;
    values.sp = hero.sp;
    values.maxHp = hero.maxHp;
    values.maxSp = hero.maxSp;
    applyItem(values, name);
    hero.hp = values.hp;
    hero.sp = values.sp;
    hero.maxHp = values.maxHp;
    hero.maxSp = values.maxSp;
    removeOneItem(*hero.bag, name);
}
