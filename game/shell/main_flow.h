// The order of screens: start-up, the splash video, the demo notice.
#pragma once

// Everything main does; the program's exit status.
int runMarrowtide(int argc, char** argv);
