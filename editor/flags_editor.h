// The flags of a node's speech and the two common events.
#pragma once

#include "speech.h"

#include <string>

void runFlagsEditor(KeyedNode* node, const std::string& name);
