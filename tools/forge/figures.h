// Townsfolk: walking sheets on the town's 30-pixel grid and dialogue portraits,
// both drawn from one description of how a person looks.
#pragma once

#include "image.h"

enum class Hat { none, tricorn, bandana, cap, hood, scarf };
enum class Hair { shortCut, long_, bald, bun, braid };
enum class Garment { coat, vest, dress, apron, robe };

struct FigureLook {
    Colour skin;
    Colour hair;
    Hair hairStyle;
    Hat hat;
    Colour hatColour;
    Garment garment;
    Colour top;       // coat, dress or shirt
    Colour under;     // shirt under a coat or vest, apron cloth
    Colour trousers;
    Colour boots;
    bool beard;
    bool eyePatch;
    bool earring;
    bool old;         // grey brows, lined face, a stoop
};

// 90 x 180: columns 0, 30, 60 are the walking frames (30 standing), rows by
// direction: right, left, down, up, up-right, up-left.
Image makeSheet(const FigureLook& look);
// One 30 x 30 cell: view 0 side, 1 side from behind, 2 front, 3 back.
Image makeFigureCell(const FigureLook& look, int view, int frame);
// 140 x 150 head and shoulders on magenta.
Image makePortrait(const FigureLook& look);
