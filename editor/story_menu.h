// The editor's outer shell: the main menu, the story menu and saving.
#pragma once

#include "story.h"

#include <string>

void runMainMenu();
void runStoryMenu(std::string workingName, Story* story);
// Asks where to save; returns the working name from then on (the old one when
// the save failed).
std::string saveDialog(const std::string& workingName, const Story* story);
// Reads a story file for editing. Prints why and yields none when the file
// cannot be opened or read, or is damaged.
Story* loadStoryForEditing(const std::string& path);
