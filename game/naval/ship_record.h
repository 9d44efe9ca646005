// One ship of a naval battle, the player's or an enemy's, with its nine
// cannonballs. Angles are degrees: 0 points up the screen and headings grow
// clockwise (90 right, 180 down, 270 left); screen y grows downwards.
#pragma once

struct BITMAP;

constexpr int hullPointCount = 17;
constexpr int ballSlots = 9;
constexpr int maxEnemies = 9;

// Hull values that are not damage: a ship taken by boarding, and the
// player's ship after the hero lost a boarding fight.
constexpr int hullBoarded = -5555;
constexpr int hullHeroLost = -55555;

struct Cannonball {
    int fromLeft = 0;
    int fromRight = 0;
    int age = 0;          // frames flown since firing
    double angle = 0.0;   // degrees
    double x = 0.0;       // top-left corner of the ball's picture
    double y = 0.0;
    int active = 0;
};

struct HullPoint {
    double x = 0.0;
    double y = 0.0;
};

struct ShipRecord {
    double x = 0.0;  // top-left corner of the ship's picture
    double y = 0.0;
    int mode = 0;           // enemies: last manoeuvre, 1 chase, 2 match
    int nextBall = 0;       // first slot of the next broadside: 0, 3 or 6
    int leftInFlight = 0;
    int rightInFlight = 0;
    int quadrant = 0;       // scratch of the heading fold
    int avoiding = 0;
    int avoidSide = 0;      // 1 right shoulder, 2 left shoulder
    int lastTurn = 0;       // 1 left 1, 2 right 1, 3 left 2, 4 right 2
    int avoidTimer = 0;
    int broadsides = 0;
    int lastPrompt = 0;     // player: battle second of the last boarding prompt
    double bearing = 0.0;
    double heading = 0.0;
    int touchable = 0;
    HullPoint points[hullPointCount];
    Cannonball balls[ballSlots];
    BITMAP* silhouette = nullptr;  // enemies: strip in the ship's own colour
    int lastLeftShot = 0;
    int lastRightShot = 0;
    int reload = 0;          // a side fires again only after more seconds than this
    int hull = 0;
    int aim = 0;             // enemies: hit window of the gunnery estimate
    int speed = 0;           // pixels per frame
    int damage = 0;          // taken from the ship one of our balls hits
    int ballSpeed = 0;       // pixels per frame
    int range = 0;           // frames a ball flies
    int boardingLevel = 0;   // level of the fight that boarding starts
};

// The ship every fleet is built from: only the gun, hull and boarding values.
inline ShipRecord defaultShip()
{
    ShipRecord ship;
    ship.reload = 3;
    ship.hull = 100;
    ship.aim = 5;
    ship.speed = 1;
    ship.damage = 10;
    ship.ballSpeed = 2;
    ship.range = 80;
    ship.boardingLevel = 5;
    return ship;
}
