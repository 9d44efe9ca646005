// Setting the game's 600 x 480 mode again after the turn-based battle's own.
#pragma once

// Without a mode there is no screen to draw on, so a mode that cannot be set
// ends the program after the message "Failure to init video mode!".
void restoreSeaMode();
