/*
 * Builds the fixed list of townsfolk and their looks, and answers lookups by name, plus two looks
 * that are not in the list. makeCast fills a vector in a set order, hero first. castMembers keeps
 * that vector in a function-local static, so it is built once on the first call and lives until
 * the program ends. Pointers returned by castMember therefore stay valid. authorLook and
 * scruffyLook build their looks afresh on each call.
 */
#include "cast.h"

namespace {

// Skin tones shared by several members and by the two extra looks below, so the same tone reads
// alike on every sheet and portrait.
constexpr Colour fairSkin = rgb(236, 190, 150);
constexpr Colour tannedSkin = rgb(204, 150, 106);
constexpr Colour brownSkin = rgb(150, 100, 66);
constexpr Colour darkSkin = rgb(112, 72, 50);

// Each entry brace-initialises a CastMember, and its look takes positional values in the order of
// the comment below, so reordering FigureLook's fields would silently shift every colour and flag
// here. The vector order is the order castMembers exposes.
std::vector<CastMember> makeCast()
{
    std::vector<CastMember> cast;
    // name, sheet, portrait, {skin, hair, hairStyle, hat, hatColour, garment, top, under, trousers, boots,
    //                         beard, eyePatch, earring, old}
    cast.push_back({"Zorad", "Character.bmp", "head2.bmp",
                    {tannedSkin, rgb(60, 40, 30), Hair::long_, Hat::bandana, rgb(178, 34, 40), Garment::vest,
                     rgb(40, 70, 120), rgb(238, 232, 214), rgb(70, 60, 52), rgb(58, 38, 28), false, false, true, false}});
    // Members with Hat::none pass 0 as the hat colour; no hat is drawn for them, so the value is
    // only fed to rampOf and never painted.
    cast.push_back({"Tamsin", "Tamsin.bmp", "TamsinHead.bmp",
                    {fairSkin, rgb(196, 96, 40), Hair::braid, Hat::none, 0, Garment::dress, rgb(60, 130, 110),
                     rgb(236, 226, 200), rgb(60, 50, 40), rgb(90, 60, 40), false, false, false, false}});
    cast.push_back({"Old Pell", "OldPell.bmp", "OldPellHead.bmp",
                    {tannedSkin, rgb(214, 214, 218), Hair::bald, Hat::cap, rgb(50, 60, 90), Garment::coat,
                     rgb(90, 84, 70), rgb(200, 190, 160), rgb(80, 70, 60), rgb(50, 40, 34), true, false, false, true}});
    cast.push_back({"Harbour Master", "HarbourMaster.bmp", "HarbourMasterHead.bmp",
                    {fairSkin, rgb(110, 80, 50), Hair::shortCut, Hat::tricorn, rgb(30, 40, 70), Garment::coat,
                     rgb(36, 52, 110), rgb(240, 236, 226), rgb(230, 224, 206), rgb(30, 26, 26), false, false, false, false}});
    cast.push_back({"Bosun Krag", "BosunKrag.bmp", "BosunKragHead.bmp",
                    {brownSkin, rgb(30, 24, 22), Hair::bald, Hat::none, 0, Garment::vest, rgb(120, 40, 36),
                     rgb(226, 216, 190), rgb(52, 52, 64), rgb(40, 30, 26), true, true, true, false}});
    cast.push_back({"Nettie", "Nettie.bmp", "NettieHead.bmp",
                    {darkSkin, rgb(26, 20, 24), Hair::bun, Hat::scarf, rgb(150, 60, 150), Garment::robe,
                     rgb(110, 50, 120), rgb(230, 190, 90), rgb(60, 40, 60), rgb(60, 40, 30), false, false, true, false}});
    cast.push_back({"Marlo", "Marlo.bmp", "MarloHead.bmp",
                    {fairSkin, rgb(150, 110, 60), Hair::shortCut, Hat::none, 0, Garment::apron, rgb(170, 120, 60),
                     rgb(236, 230, 214), rgb(80, 64, 50), rgb(60, 40, 30), true, false, false, false}});
    cast.push_back({"Sully", "Sully.bmp", "SullyHead.bmp",
                    {tannedSkin, rgb(90, 50, 30), Hair::shortCut, Hat::none, 0, Garment::apron, rgb(200, 190, 170),
                     rgb(240, 240, 236), rgb(60, 50, 46), rgb(40, 30, 26), false, false, false, false}});
    cast.push_back({"Captain Orla", "CaptainOrla.bmp", "CaptainOrlaHead.bmp",
                    {brownSkin, rgb(40, 28, 24), Hair::long_, Hat::tricorn, rgb(90, 24, 30), Garment::coat,
                     rgb(130, 30, 40), rgb(240, 230, 210), rgb(40, 36, 40), rgb(30, 24, 22), false, false, true, false}});
    cast.push_back({"Granny Wick", "GrannyWick.bmp", "GrannyWickHead.bmp",
                    {fairSkin, rgb(220, 220, 224), Hair::bun, Hat::none, 0, Garment::dress, rgb(90, 80, 130),
                     rgb(230, 220, 200), rgb(60, 50, 60), rgb(70, 50, 40), false, false, false, true}});
    cast.push_back({"Pip", "Pip.bmp", "PipHead.bmp",
                    {tannedSkin, rgb(230, 190, 90), Hair::shortCut, Hat::cap, rgb(70, 120, 60), Garment::vest,
                     rgb(120, 90, 60), rgb(220, 210, 180), rgb(100, 80, 60), rgb(70, 50, 40), false, false, false, false}});
    return cast;
}

}  // namespace

// Function-local static: initialised once, on first use, and that initialisation is thread-safe
// under C++11, so each later call returns a reference to the same vector.
const std::vector<CastMember>& castMembers()
{
    static const std::vector<CastMember> cast = makeCast();
    return cast;
}

// Linear scan with an exact, case-sensitive comparison. The first member whose name matches wins,
// and nullptr comes back when none does, including for an empty name.
const CastMember* castMember(const std::string& name)
{
    for (const CastMember& m : castMembers())
        if (m.name == name) return &m;
    return nullptr;
}

// Returned by value and not part of castMembers, so castMember never finds it. Values follow the
// same positional order as the cast entries.
FigureLook authorLook()
{
    return {fairSkin, rgb(30, 26, 24), Hair::shortCut, Hat::tricorn, rgb(24, 24, 30), Garment::coat, rgb(24, 30, 40),
            rgb(236, 232, 220), rgb(40, 40, 40), rgb(20, 20, 20), true, true, false, false};
}

FigureLook scruffyLook()
{
    return {tannedSkin, rgb(120, 90, 60), Hair::long_, Hat::none, 0, Garment::vest, rgb(100, 90, 60),
            rgb(190, 170, 130), rgb(90, 80, 70), rgb(60, 50, 40), true, false, true, false};
}
