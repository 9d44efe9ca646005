/*
 * Prints nodes and lists to a given stream in fixed text formats, with stdout overloads;
 * displayList prints each node through displayNode and ends with a count.
 */
#include "keyed_list.h"

void displayNode(const KeyedNode* node, FILE* stream)
{
    std::fputs("List Display:\n", stream);
    if (node == nullptr) {
        // No line feed follows this text, here or in displayList, so the next output continues on
        // the same line.
        std::fputs("List is NULL", stream);
        return;
    }
    std::fprintf(stream, "  iKey:  %d\n", node->iKey);
    std::fprintf(stream, "  cKey:  %s\n", node->cKey.c_str());
    // The link is shown as the next node's iKey, not its name.
    if (node->link != nullptr)
        std::fprintf(stream, "  Link: %d\n", node->link->iKey);
    else
        std::fputs("  Link: NONE\n", stream);
    std::fputs(node->data != nullptr ? "  Data: YES\n\n" : "  Data: NONE\n\n", stream);
}

void displayList(KeyedList first, FILE* stream)
{
    if (first == nullptr) {
        std::fputs("List is NULL", stream);
        return;
    }
    int count = 0;
    for (const KeyedNode* node = first; node != nullptr; node = node->link) {
        displayNode(node, stream);
        std::fputs("\n", stream);
        ++count;
    }
    std::fprintf(stream, "LIST COUNT: %d\n", count);
}

void displayNode(const KeyedNode* node) { displayNode(node, stdout); }
void displayList(KeyedList first) { displayList(first, stdout); }
