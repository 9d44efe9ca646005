/*
 * Reads and writes the town's map description files, and works out where a figure's feet can walk
 * on a map's mask. parseMap and mapText keep one value per line in the same order, so text written
 * by one reads back through the other. reachableFeet floods out from a start point in 2-pixel
 * steps, testing each step against the red channel of the mask with probes 15 pixels either side
 * of the feet. canAddress and crowdedMap both read the grid it returns.
 */
#include "town_maps.h"

#include "art_kit.h"

#include <cmath>
#include <cstdlib>
#include <deque>
#include <sstream>

namespace {

// Hands out the lines in order. at is the 0-based index of the next line, and parseMap also reads
// it to number its errors.
struct LineSource {
    std::vector<std::string> lines;
    size_t at = 0;
    bool next(std::string* line)
    {
        if (at >= lines.size()) return false;
        *line = lines[at++];
        return true;
    }
};

// Splits on '\n' and drops one '\r' before it, so files with CRLF endings read the same. Blank
// lines in the middle are kept as empty values, but a newline at the very end adds no empty last
// line.
std::vector<std::string> splitLines(const std::string& text)
{
    std::vector<std::string> lines;
    std::string line;
    for (char c : text) {
        if (c == '\n') {
            if (!line.empty() && line.back() == '\r') line.pop_back();
            lines.push_back(line);
            line.clear();
        } else {
            line.push_back(c);
        }
    }
    if (!line.empty()) lines.push_back(line);
    return lines;
}

int number(const std::string& s) { return std::atoi(s.c_str()); }

}  // namespace

bool parseMap(const std::string& text, MapDescription* map, std::string* error)
{
    LineSource src{splitLines(text)};
    std::string x, y;
    if (!src.next(&map->title) || !src.next(&x) || !src.next(&y)) {
        *error = "the header needs a title and the player's x and y";
        return false;
    }
    map->playerX = number(x);
    map->playerY = number(y);
    std::string kind;
    while (src.next(&kind)) {
        size_t first = src.at;
        std::vector<std::string> v;
        // Counts the value lines after the kind line: ten shared fields, plus a portrait for npc,
        // or a destination and scene kind for object. Any other kind word takes ten.
        size_t needed = kind == "npc" ? 11 : kind == "object" ? 12 : 10;
        std::string line;
        while (v.size() < needed && src.next(&line)) v.push_back(line);
        if (v.size() < needed) {
            *error = "the entry beginning at line " + std::to_string(first) + " ends early";
            return false;
        }
        MapEntry e;
        e.kind = kind;
        e.name = v[0];
        e.x = number(v[1]);
        e.y = number(v[2]);
        e.animInterval = number(v[3]);
        e.stepInterval = number(v[4]);
        e.frozen = number(v[5]);
        e.width = number(v[6]);
        e.height = number(v[7]);
        e.stepsPerChoice = number(v[8]);
        e.sheet = v[9];
        if (kind == "npc") e.portrait = v[10];
        if (kind == "object") e.destination = v[10], e.sceneKind = number(v[11]);
        map->entries.push_back(e);
    }
    return true;
}

// Writes the fields in exactly the order parseMap reads them, so a parsed map written back keeps
// the same line layout.
std::string mapText(const MapDescription& map)
{
    std::ostringstream out;
    out << map.title << '\n' << map.playerX << '\n' << map.playerY << '\n';
    for (const MapEntry& e : map.entries) {
        out << e.kind << '\n' << e.name << '\n' << e.x << '\n' << e.y << '\n' << e.animInterval << '\n' << e.stepInterval << '\n'
            << e.frozen << '\n' << e.width << '\n' << e.height << '\n' << e.stepsPerChoice << '\n' << e.sheet << '\n';
        if (e.kind == "npc") out << e.portrait << '\n';
        if (e.kind == "object") out << e.destination << '\n' << e.sceneKind << '\n';
    }
    return out.str();
}

namespace {

// The town's wall test for one point of the mask.
bool wallAt(const Image& mask, int qx, int qy)
{
    // Points outside the picture, or within 30 pixels of its top, count as wall. A point that
    // passes this test but is still not inside the mask counts as free.
    if (qx < 0 || qx > mask.width || qy < 30 || qy > mask.height) return true;
    if (!mask.inside(qx, qy)) return false;
    return redOf(mask.at(qx, qy)) == 255;
}

// Probes from (px + dx, py + dy) back towards (px, py), the point itself excluded.
bool blocked(const Image& mask, int px, int py, int dx, int dy)
{
    // For dx = 2 this checks px + 2, then px + 1, and never px itself, where the figure already
    // stands.
    while (dx != 0 || dy != 0) {
        if (wallAt(mask, px + dx, py + dy)) return true;
        dx -= (dx > 0) - (dx < 0);
        dy -= (dy > 0) - (dy < 0);
    }
    return false;
}

constexpr int half = 15;

// A sideways step of 2 tests the two pixels just past the edge of the feet, 15 from their centre.
// For sx = 1 at px = 100, that is x 117, then 116.
bool canStepX(const Image& m, int px, int py, int sx) { return !blocked(m, px + sx * half, py, 2 * sx, 0); }
bool canStepY(const Image& m, int px, int py, int sy)
{
    // A step up or down tests the centre column for the two pixels ahead. It then tests the whole
    // target row from 15 left to 15 right of the centre, so the full 30-pixel foot line must be
    // clear where it lands.
    return !blocked(m, px, py, 0, 2 * sy) && !blocked(m, px, py + 2 * sy, half, 0) && !blocked(m, px, py + 2 * sy, -half, 0);
}

}  // namespace

Reach reachableFeet(const Image& mask, int startFootX, int startFootY)
{
    Reach r;
    // The grid is one larger than the mask in each direction, so feet points on the right and
    // bottom edges have cells.
    r.width = mask.width + 1;
    r.height = mask.height + 1;
    r.reached.assign(size_t(r.width) * size_t(r.height), 0);
    std::deque<std::pair<int, int>> queue;
    auto visit = [&](int x, int y) {
        if (x < 0 || y < 0 || x >= r.width || y >= r.height) return;
        char& cell = r.reached[size_t(y) * size_t(r.width) + size_t(x)];
        if (cell) return;
        cell = 1;
        queue.emplace_back(x, y);
    };
    // The start is marked without a wall test. A start outside the grid leaves every cell false.
    visit(startFootX, startFootY);
    while (!queue.empty()) {
        auto [x, y] = queue.front();
        queue.pop_front();
        for (int sx = -1; sx <= 1; ++sx)
            for (int sy = -1; sy <= 1; ++sy) {
                if (sx == 0 && sy == 0) continue;
                // A diagonal step needs both its sideways test and its vertical test to pass from
                // the current point. The test for an axis that does not move is skipped.
                bool mx = sx != 0 && canStepX(mask, x, y, sx);
                bool my = sy != 0 && canStepY(mask, x, y, sy);
                if ((sx == 0 || mx) && (sy == 0 || my)) visit(x + 2 * sx, y + 2 * sy);
            }
    }
    return r;
}

bool canAddress(const Reach& reach, int fx, int fy)
{
    // Facing a figure needs the feet within 70 pixels, and in line: within
    // 15 across when facing up or down, within 5 when facing sideways.
    for (int y = fy - 69; y <= fy + 69; ++y)
        for (int x = fx - 69; x <= fx + 69; ++x) {
            if (!reach.at(x, y)) continue;
            int dx = fx - x, dy = fy - y;
            if (dx * dx + dy * dy >= 70 * 70) continue;
            // Example: reachable feet at (fx - 10, fy + 50) lie about 51 away, and |dx| is 10,
            // below 15, so facing up addresses the figure. The figure's own point is never
            // counted, since dx and dy are both 0 there.
            bool vertical = std::abs(dx) < half && dy != 0;
            bool sideways = std::abs(dy) < 5 && dx != 0;
            if (vertical || sideways) return true;
        }
    return false;
}

MapDescription crowdedMap(const MapDescription& map, const Image& mask, int townsfolk, uint32_t seed)
{
    // The copy keeps every original entry, npc or not. With no npc it is returned unchanged, and a
    // townsfolk count no higher than the npcs already present adds nothing.
    MapDescription crowd = map;
    std::vector<MapEntry> originals;
    for (const MapEntry& e : map.entries)
        if (e.kind == "npc") originals.push_back(e);
    int have = int(originals.size());
    if (originals.empty()) return crowd;
    // The player's feet sit 15 to the right of and 30 below its position, the same offsets used
    // for each candidate below.
    Reach reach = reachableFeet(mask, map.playerX + 15, map.playerY + 30);
    Dice dice(seed);
    for (int n = have; n < townsfolk;) {
        int x = dice.below(mask.width - 30), y = dice.below(mask.height - 30);
        // A position whose feet the player cannot reach is drawn again without counting.
        if (!reach.at(x + 15, y + 30)) continue;
        // Copies cycle through the originals by n. With 3 npcs and townsfolk 7, n runs from 3 to 6
        // and copies originals 0, 1, 2 and 0.
        MapEntry e = originals[size_t(n) % originals.size()];
        e.x = x;
        e.y = y;
        // Each copy gets frozen 0 and fresh random step, pace and animation timings, whatever the
        // original had.
        e.frozen = 0;
        e.stepsPerChoice = 10 + dice.below(30);
        e.stepInterval = 30 + dice.below(40);
        e.animInterval = 180 + dice.below(120);
        crowd.entries.push_back(e);
        ++n;
    }
    return crowd;
}
