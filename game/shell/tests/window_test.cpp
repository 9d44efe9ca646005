// The real marrowtide under Xvfb: start-up with its message boxes, the splash
// video, the demo notice, and the ends of the program.
#include "avi_writer.h"
#include "headless.h"
#include "window_session.h"

#include <allegro.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <vector>

namespace {
constexpr int splashColour = 40 * 65536 + 90 * 256 + 160;

std::string readAll(const std::string& path)
{
    std::ifstream in(path);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

// head1.bmp and a five-second splash video of one colour.
void writeGameData()
{
    startHeadlessAllegro();
    std::filesystem::create_directories("Game Data/Bitmaps");
    std::filesystem::create_directories("Game Data/AVI");
    BITMAP* head = create_bitmap(40, 40);
    clear_to_color(head, makecol(255, 0, 0));
    save_bmp("Game Data/Bitmaps/head1.bmp", head, nullptr);
    destroy_bitmap(head);

    AviWriter avi;
    ASSERT_TRUE(avi.open("Game Data/AVI/BLACKFINWORKS.avi", 160, 120, 5, AviAudioFormat{11025, 16, 1}));
    std::vector<uint8_t> pixels(160 * 120 * 3);
    for (size_t i = 0; i < pixels.size(); i += 3) {
        pixels[i] = 160;
        pixels[i + 1] = 90;
        pixels[i + 2] = 40;
    }
    std::vector<int16_t> silence(11025 * 5, 0);
    for (int i = 0; i < 25; ++i) ASSERT_TRUE(avi.addFrame(pixels.data()));
    ASSERT_TRUE(avi.addAudio(silence.data(), silence.size()));
    ASSERT_TRUE(avi.close());
}

// Starts the game and waits until a window of `windowClass` shows.
::testing::AssertionResult startGame(WindowSession& session, const std::vector<std::string>& args,
                                     const std::string& dir, const std::string& home,
                                     const std::string& windowClass)
{
    if (!session.start(MARROWTIDE_BINARY, args, dir, home)) return ::testing::AssertionFailure() << "no fork";
    if (session.waitWindow(windowClass, 10000)) return ::testing::AssertionSuccess();
    int status = session.waitExit(0);
    return ::testing::AssertionFailure() << "no " << windowClass << " window, exit " << status << "\n"
                                         << readAll(dir + "/stdout.txt") << readAll(dir + "/stderr.txt");
}
}

TEST(MarrowtideWindowTest, SplashThenDemoNoticeThenEscapeLeadsOn)
{
    ScopedTempDirectory dir;
    writeGameData();
    WindowSession session;
    ASSERT_TRUE(session.ok());
    // An ALSA null device as the sound card: no warning boxes, so no key
    // goes anywhere but the game.
    dir.writeFile("home/.asoundrc", "pcm.!default { type null }\nctl.!default { type hw card 0 }\n");
    ASSERT_TRUE(startGame(session, {"debug"}, dir.path(), dir.path() + "/home", "Allegro"));
    EXPECT_EQ(session.dismissMessageBoxes(500), 0);

    Screenshot splash = session.shootGame();
    ASSERT_TRUE(splash.valid());
    EXPECT_EQ(splash.pixel(10, 10), splashColour);

    session.holdKey("Escape", 250);
    sleepMs(400);
    Screenshot notice = session.shootGame();
    ASSERT_TRUE(notice.valid());
    EXPECT_EQ(notice.pixel(300, 0), 0 * 65536 + 200 * 256 + 255);  // the gradient's top colour
    EXPECT_GT(notice.count(0xFFFF00, 268, 10, 300, 18), 20);        // the yellow "DEMO"
    EXPECT_EQ(notice.count(0xFF0000, 420, 150, 460, 190), 40 * 40);  // the portrait

    // The title screen follows; without its intro video it reports the file
    // and the program ends.
    session.holdKey("Escape", 250);
    EXPECT_EQ(session.dismissMessageBoxes(700), 1);
    EXPECT_EQ(session.waitExit(5000), 0);
    std::string log = readAll(dir.path() + "/err_report.txt");
    EXPECT_NE(log.find("Begin Allegro Init..."), std::string::npos);
    EXPECT_NE(log.find("Installing time handler successful!"), std::string::npos);
}

TEST(MarrowtideWindowTest, WithoutGameDataTheProgramEndsNamingTheMissingPicture)
{
    ScopedTempDirectory dir;
    WindowSession session;
    ASSERT_TRUE(session.ok());
    ASSERT_TRUE(startGame(session, {}, dir.path(), "", "xmessage"));
    // Without a sound card the warning and its report, then "Error opening"
    // for the splash video.
    EXPECT_GE(session.dismissMessageBoxes(700), 1);
    EXPECT_EQ(session.waitExit(5000), 1);
    EXPECT_EQ(readAll(dir.path() + "/stdout.txt"), "Could not load file: ./Game Data/Bitmaps/head1.bmp\n");
    EXPECT_FALSE(std::filesystem::exists(dir.path() + "/err_report.txt"));
}
