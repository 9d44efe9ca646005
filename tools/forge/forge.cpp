// The game data forge: writes the whole "Game Data" tree from the code and
// text of this folder. Every run writes the same bytes.
//
//   forge <source folder> <output "Game Data" folder>
#include "forge_tree.h"

#include <cstdio>

int main(int argc, char** argv)
{
    if (argc != 3) {
        std::fprintf(stderr, "usage: forge <source folder> <output Game Data folder>\n");
        return 2;
    }
    std::vector<std::string> failures = forgeTree(argv[1], argv[2]);
    for (const std::string& failure : failures) std::fprintf(stderr, "forge: %s\n", failure.c_str());
    return failures.empty() ? 0 : 1;
}
