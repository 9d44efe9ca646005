// The demo notice and the credits share one look: a full-screen gradient
// window without a border, drawn into a frame buffer under a text layer.
#pragma once

class TextWindow;
struct BITMAP;

// Sets the window to the whole screen in the notice's colour, opens it at once
// onto `frame` and puts its text origin at (30, 10).
void openFullScreenWindow(TextWindow& window, BITMAP* frame);
