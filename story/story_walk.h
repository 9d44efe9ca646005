// Depth-first walks over a tree of keyed nodes in story-file order, without
// recursion, so a chain of any depth cannot exhaust the stack.
#pragma once

#include "speech.h"

#include <vector>

// Calls visit(node) for every node below `first` in pre-order: a node, then
// its speech's options, then the next node. visit returns true to stop; the
// walk then returns that node.
template <typename Visit>
KeyedNode* walkNodes(KeyedList first, Visit&& visit)
{
    std::vector<KeyedNode*> pending;
    KeyedNode* node = first;
    for (;;) {
        if (node == nullptr) {
            if (pending.empty()) return nullptr;
            node = pending.back();
            pending.pop_back();
            continue;
        }
        if (visit(node)) return node;
        Speech* speech = speechOf(node);
        KeyedNode* below = speech != nullptr ? speech->options : nullptr;
        if (below != nullptr) {
            if (node->link != nullptr) pending.push_back(node->link);
            node = below;
        } else {
            node = node->link;
        }
    }
}
