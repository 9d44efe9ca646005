// Test play: the author talks to the characters of a copy of the story with
// the editor's dialogue engine, so the story being edited stays as it is.
#pragma once

#include "engine.h"
#include "story.h"

// The speech display, option lines and key wait the engine uses in the editor.
EngineFrontEnd editorFrontEnd();
void runTestPlay(const Story* story);
