// The character editor: one level per node of the tree, from a character's
// opening speech down through the answers.
#pragma once

#include "story.h"

#include <string>

// What a level of the character editor tells the level above.
constexpr int editorUp = 0;      // show the level above's menu again
constexpr int editorMenu = 1;    // back to this level's own menu
constexpr int editorLeave = -1;  // every level returns to the story menu

void createNewCharacter(Story* story);
// The characters in pages of eight; none when the story has no characters.
KeyedNode* pickCharacter(Story* story);
// `name` is the character's name as stored, so a rename shows at every level.
int runCharacterEditor(Story* story, KeyedNode* node, const std::string& name);
// Branching Dialogue on the node's speech: its answers in pages of seven.
int runBranching(Story* story, KeyedNode* node, const std::string& name);
// Shows the old text, asks for a new one and whether to keep it.
std::string editText(const std::string& old);
