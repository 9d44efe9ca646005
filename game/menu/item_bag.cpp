/*
 * Keeps the item bag. Each node owns a std::string holding the whole name, iKey holds the count
 * and the shown key is a cut copy. addItem raises a count or appends a node. removeOneItem lowers
 * a count and unlinks the node at zero. releaseNode frees the name and the node together.
 */
#include "item_bag.h"

namespace {
// Cuts at most itemKeyLength bytes, backing off so that no UTF-8 character
// is split (a lone lead byte would make the text routines read on).
std::string shownName(const std::string& name)
{
    // With the 29-byte limit, a name of 31 bytes whose byte 29 is a continuation byte is cut at
    // the lead byte of that character, so the whole character is dropped.
    if (name.size() <= static_cast<size_t>(itemKeyLength)) return name;
    size_t cut = itemKeyLength;
    while (cut > 0 && (static_cast<unsigned char>(name[cut]) & 0xC0) == 0x80) --cut;
    return name.substr(0, cut);
}

void releaseNode(KeyedNode* node)
{
    delete static_cast<std::string*>(node->data);
    // The link is cleared before freeList, so only this node is freed and not the nodes after it.
    node->data = nullptr;
    node->link = nullptr;
    freeList(node);
}
}

const std::string& itemName(const KeyedNode* node)
{
    // A static empty string keeps the returned reference valid for a null node or null data.
    static const std::string none;
    const std::string* name = node ? static_cast<const std::string*>(node->data) : nullptr;
    return name ? *name : none;
}

KeyedNode* findItem(KeyedList bag, const std::string& name)
{
    for (KeyedNode* node = bag; node; node = node->link)
        if (itemName(node) == name) return node;
    return nullptr;
}

KeyedList addItem(KeyedList& bag, const std::string& name)
{
    if (KeyedNode* node = findItem(bag, name)) {
        ++node->iKey;
        return bag;
    }
    std::string* whole = new std::string(name);
    bag = appendByStringKey(bag, whole, shownName(name));
    KeyedNode* node = lastNode(bag);
    // When the new node is not the last one, the string was not taken by the bag and is deleted
    // here.
    if (!node || node->data != whole) {
        delete whole;
        return bag;
    }
    node->iKey = 1;
    return bag;
}

KeyedList removeOneItem(KeyedList& bag, const std::string& name)
{
    KeyedNode* previous = nullptr;
    KeyedNode* node = bag;
    while (node && itemName(node) != name) {
        previous = node;
        node = node->link;
    }
    if (!node) return bag;
    // Only a count that reaches zero unlinks the node. If it is the first node, the caller's head
    // moves through the reference.
    if (--node->iKey > 0) return bag;
    if (previous)
        previous->link = node->link;
    else
        bag = node->link;
    releaseNode(node);
    return bag;
}

void releaseItems(KeyedList& bag)
{
    while (bag) {
        KeyedNode* next = bag->link;
        releaseNode(bag);
        bag = next;
    }
}
