/*
 * Program entry: everything is handed to runMarrowtide, and END_OF_MAIN is the Allegro wrapper.
 */
#include "main_flow.h"

#include <allegro.h>

int main(int argc, char** argv)
{
    return runMarrowtide(argc, argv);
}
END_OF_MAIN()
