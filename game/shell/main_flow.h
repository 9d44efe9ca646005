// The order of screens: start-up, the splash video, the demo notice, then
// the title, the game and the credits for as long as the player starts games.
#pragma once

// Everything main does; the program's exit status.
int runMarrowtide(int argc, char** argv);
