// The forged ships as the naval battle loads, turns and paints them. An enemy
// looks ahead from its two shoulders along its course on the collision
// canvas; if its own hull lay on those lines it would see itself as an
// obstacle, turn away on every look and circle instead of closing in.
#include "collision_canvas.h"
#include "data_files.h"
#include "enemy_behaviour.h"
#include "headless.h"
#include "sailing.h"
#include "ship_strips.h"
#include "tree_paths.h"

#include <allegro.h>
#include <gtest/gtest.h>

#include <cmath>

namespace {

class ForgedShipsAtSea : public HeadlessTest {
protected:
    void SetUp() override
    {
        HeadlessTest::SetUp();
        playerPicture = load_bmp(inRun(dataFiles::playerShip).c_str(), nullptr);
        enemyPicture = load_bmp(inRun(dataFiles::enemyShip).c_str(), nullptr);
        ASSERT_NE(playerPicture, nullptr);
        ASSERT_NE(enemyPicture, nullptr);
        world.pictures.ship = playerPicture;
        world.pictures.enemyShip = enemyPicture;
        world.canvas = create_bitmap(seaWidth, seaHeight);
        ASSERT_NE(world.canvas, nullptr);
        world.enemyCount = 1;
        prerenderShips(world, playerPicture, enemyPicture, world.enemyCount);
        ASSERT_NE(world.enemies[0].silhouette, nullptr);
    }

    void TearDown() override
    {
        releaseStrips(world);
        if (world.canvas) destroy_bitmap(world.canvas);
        if (playerPicture) destroy_bitmap(playerPicture);
        if (enemyPicture) destroy_bitmap(enemyPicture);
        HeadlessTest::TearDown();
    }

    // The hull points as a frame leaves them: reset at (x, y), one step
    // along the heading, turned with the ship about its picture's centre.
    static void sailAndTurn(ShipRecord& ship, Hull kind, BITMAP* picture)
    {
        setHullPoints(ship, kind);
        stepShip(ship, ship.speed);
        clampToSea(ship);
        rotateHullPoints(ship, picture->w / 2, picture->h / 2);
    }

    // One frame of the battle without guns: the enemy thinks on the canvas
    // the previous frame left, every ship's points turn, the canvas is
    // painted again.
    void battleFrame()
    {
        ShipRecord& player = world.player;
        sailAndTurn(player, Hull::player, playerPicture);
        enemyThink(world, world.enemies[0]);
        rotateHullPoints(world.enemies[0], enemyPicture->w / 2, enemyPicture->h / 2);
        drawCanvas(world);
    }

    static int distance(const ShipRecord& a, const ShipRecord& b) { return int(std::hypot(a.x - b.x, a.y - b.y)); }

    NavalWorld world;
    BITMAP* playerPicture = nullptr;
    BITMAP* enemyPicture = nullptr;
};

TEST_F(ForgedShipsAtSea, ALoneEnemySeesOpenSeaAtEveryHeadingAndSpeed)
{
    world.player.hull = 0;  // off the canvas: the enemy is alone
    ShipRecord& enemy = world.enemies[0];
    enemy.hull = 100;
    // Every speed a fleet gives its ships and every whole-degree heading,
    // from corners a quarter pixel apart: the picture is blitted at whole
    // pixels while the points keep their fractions.
    for (int corner = 0; corner < 16; ++corner)
        for (int speed = 1; speed <= 4; ++speed)
            for (int heading = 0; heading <= 360; ++heading) {
                enemy.x = 262 + 0.25 * (corner % 4);
                enemy.y = 213 + 0.25 * (corner / 4);
                enemy.speed = speed;
                enemy.heading = heading;
                sailAndTurn(enemy, Hull::enemy, enemyPicture);
                drawCanvas(world);
                ASSERT_EQ(probeAhead(world, enemy), 0)
                    << "corner " << enemy.x << "," << enemy.y << ", speed " << speed << ", heading " << heading;
            }
}

TEST_F(ForgedShipsAtSea, AnEnemyFarOffChasesThePlayerDown)
{
    // The first enemy's start; the player lies still across the sea.
    ShipRecord& player = world.player;
    player = defaultShip();
    player.x = 450;
    player.y = 80;
    player.speed = 0;
    ShipRecord& enemy = world.enemies[0];
    BITMAP* silhouette = enemy.silhouette;
    enemy = defaultShip();
    enemy.silhouette = silhouette;
    enemy.x = 100;
    enemy.y = 400;
    // As the frame before left them: points turned with the ship, canvas painted.
    sailAndTurn(enemy, Hull::enemy, enemyPicture);
    drawCanvas(world);

    int frames = 0, chasing = 0;
    while (distance(enemy, player) > 150 && frames < 1000) {
        battleFrame();
        ++frames;
        chasing += enemy.mode == 1 && !enemy.avoiding;
    }
    EXPECT_LE(distance(enemy, player), 150) << "after " << frames << " frames";
    EXPECT_EQ(chasing, frames) << "every frame on the way is a chase";
}

}  // namespace
