// The one container of both programs: a singly linked list of keyed nodes.
// A list is a pointer to its first node; an empty list is nullptr. Operations
// that may change the first node return the (new) first node.
#pragma once

#include <cstdint>
#include <cstdio>
#include <string>

struct KeyedNode {
    int32_t iKey = 0;
    std::string cKey;        // sized to its content, never cut
    void* data = nullptr;    // payload, not owned by the list operations
    KeyedNode* link = nullptr;
};

using KeyedList = KeyedNode*;

KeyedNode* newNode();
// A copy of the node's keys and payload link, not linked to anything.
KeyedNode* copyNode(const KeyedNode* node);
// Frees the nodes only; their payloads stay.
void freeList(KeyedList first);

// Each append walks to the end: fine for the short lists of the game. Code that
// builds long lists keeps its own tail (see appendAfter).
KeyedList appendNode(KeyedList first, const KeyedNode* node);
KeyedList appendByIntKey(KeyedList first, void* data, int32_t key);
KeyedList appendByStringKey(KeyedList first, void* data, const std::string& key);
// Links a new node after `tail` (or starts a list when tail is nullptr) and
// returns it, so that building a list of n nodes costs n steps.
KeyedNode* appendAfter(KeyedNode* tail, void* data, const std::string& key);

KeyedNode* findByIntKey(KeyedList first, int32_t key);
KeyedNode* findByStringKey(KeyedList first, const std::string& key);
KeyedNode* lastNode(KeyedList first);
int countNodes(KeyedList first);
// The n-th node counting from 1, or nullptr when the list is shorter.
KeyedNode* nodeAt(KeyedList first, int n);

// Ascending by iKey; nodes already in order keep their relative order.
KeyedList sortByIntKey(KeyedList first);

void displayNode(const KeyedNode* node, FILE* stream);
void displayList(KeyedList first, FILE* stream);
void displayNode(const KeyedNode* node);
void displayList(KeyedList first);
