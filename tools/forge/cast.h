// Everyone who walks the port: the hero, the townsfolk the maps place, and the
// faces of the credits. Each townsperson's name is the story character that
// speaks when the hero addresses them.
#pragma once

#include "figures.h"

#include <string>
#include <vector>

struct CastMember {
    std::string name;      // story character; map entry name
    std::string sheet;     // file in Bitmaps
    std::string portrait;  // file in Bitmaps; empty for a sheet alone
    FigureLook look;
};

// The hero first (sheet Character.bmp, portrait head2.bmp), then the
// townsfolk in the order the maps introduce them.
const std::vector<CastMember>& castMembers();
const CastMember* castMember(const std::string& name);

// The two faces of the demo notice and credits that are no townsfolk.
FigureLook authorLook();   // head1.bmp
FigureLook scruffyLook();  // scruffy.bmp
