// The boarding prompt and the defeat prompt: a box that opens from its
// centre over the page being drawn, with a picture stretched inside it,
// until Enter is held.
#pragma once

#include "naval_world.h"

// 0 for YES, 1 for No; the left arrow chooses YES, the right arrow No, and
// No stands at the start.
int boardingPrompt(const NavalWorld& world, int left, int right, int top, int bottom);

// Plays the laugh, shows the defeat picture; returns 1.
int defeatPrompt(const NavalWorld& world, int left, int right, int top, int bottom);

// The size the box has grown to when a prompt ends, for a target box.
struct PromptBox {
    int left, right, top, bottom;
};
// One step of growth, or none once any edge has reached its target.
bool growPromptBox(PromptBox& box, const PromptBox& target);
