// The banner that starts every menu screen, and the Character Editor header.
#pragma once

#include "speech.h"

#include <string>

// Each argument may be absent: the main menus show no character at all.
void banner(const std::string* name, const KeyedNode* node, const Speech* speech);
void characterEditorHeader();
