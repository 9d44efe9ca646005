/*
 * Implements the keyed singly linked list. Nodes come from non-throwing new, so a failed
 * allocation yields nullptr after checkAllocation prints its message. The append functions build a
 * node and pass it to linkAtEnd, which walks to the tail on every call. appendAfter avoids that
 * walk by linking onto a tail the caller keeps. Lookups scan from the first node and return the
 * first match. sortByIntKey is an insertion sort that unlinks each out-of-order node and reinserts
 * it through insertFromFront.
 */
#include "keyed_list.h"

#include "file_utilities.h"

#include <new>

KeyedNode* newNode()
{
    KeyedNode* node = new (std::nothrow) KeyedNode;
    checkAllocation(node);
    return node;
}

KeyedNode* copyNode(const KeyedNode* node)
{
    KeyedNode* copy = newNode();
    // If allocation failed, no copy exists; appendNode passes the nullptr on and linkAtEnd returns
    // the list unchanged.
    if (copy == nullptr) return nullptr;
    copy->iKey = node->iKey;
    copy->cKey = node->cKey;
    copy->data = node->data;
    return copy;
}

void freeList(KeyedList first)
{
    while (first != nullptr) {
        // The successor is read before delete, because the node's link is gone once it is freed.
        KeyedNode* next = first->link;
        delete first;
        first = next;
    }
}

KeyedNode* lastNode(KeyedList first)
{
    if (first == nullptr) return nullptr;
    while (first->link != nullptr) first = first->link;
    return first;
}

int countNodes(KeyedList first)
{
    int count = 0;
    for (; first != nullptr; first = first->link) ++count;
    return count;
}

KeyedNode* nodeAt(KeyedList first, int n)
{
    if (n < 1) return nullptr;
    // Counting starts at 1. n = 1 returns first and n = 3 advances twice; a shorter list runs out
    // and yields nullptr.
    for (int i = 1; first != nullptr && i < n; ++i) first = first->link;
    return first;
}

static KeyedList linkAtEnd(KeyedList first, KeyedNode* node)
{
    // A failed allocation leaves the list as it was instead of cutting it.
    if (node == nullptr) return first;
    if (first == nullptr) return node;
    lastNode(first)->link = node;
    return first;
}

KeyedList appendNode(KeyedList first, const KeyedNode* node)
{
    return linkAtEnd(first, copyNode(node));
}

KeyedList appendByIntKey(KeyedList first, void* data, int32_t key)
{
    KeyedNode* node = newNode();
    if (node != nullptr) {
        node->data = data;
        node->iKey = key;
    }
    return linkAtEnd(first, node);
}

KeyedList appendByStringKey(KeyedList first, void* data, const std::string& key)
{
    KeyedNode* node = newNode();
    if (node != nullptr) {
        node->data = data;
        node->cKey = key;
    }
    return linkAtEnd(first, node);
}

KeyedNode* appendAfter(KeyedNode* tail, void* data, const std::string& key)
{
    KeyedNode* node = newNode();
    if (node == nullptr) return nullptr;
    node->data = data;
    node->cKey = key;
    // With no tail, the node starts a new list, and the caller keeps it as the first node.
    if (tail != nullptr) tail->link = node;
    return node;
}

KeyedNode* findByIntKey(KeyedList first, int32_t key)
{
    for (; first != nullptr; first = first->link)
        if (first->iKey == key) return first;
    return nullptr;
}

KeyedNode* findByStringKey(KeyedList first, const std::string& key)
{
    for (; first != nullptr; first = first->link)
        if (first->cKey == key) return first;
    return nullptr;
}

// Takes `moved` (already unlinked) into the list before the first node whose
// key is not smaller than its own.
static KeyedList insertFromFront(KeyedList first, KeyedNode* moved)
{
    // The list must not be empty. moved goes to the front only when its key is strictly smaller
    // than the head's; otherwise it goes before the first later node whose key is not smaller.
    if (moved->iKey < first->iKey) {
        moved->link = first;
        return moved;
    }
    KeyedNode* at = first;
    while (at->link != nullptr && at->link->iKey < moved->iKey) at = at->link;
    moved->link = at->link;
    at->link = moved;
    return first;
}

KeyedList sortByIntKey(KeyedList first)
{
    KeyedNode* current = first;
    // current stays put after an unlink, so its new successor is compared next. For keys 3, 1, 2:
    // 1 is moved to the front, giving 1, 3, 2; then 2 is placed after 1, giving 1, 2, 3.
    while (current != nullptr && current->link != nullptr) {
        KeyedNode* next = current->link;
        if (next->iKey < current->iKey) {
            current->link = next->link;
            first = insertFromFront(first, next);
        } else {
            current = next;
        }
    }
    return first;
}
