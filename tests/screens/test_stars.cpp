// Stars of the stage buttons and of the game-over panel, on the real screens.
#include <gtest/gtest.h>

#include "ScreenWorld.h"
#include "platform/parts/Image.h"
#include "screens/infoMarhla.h"
#include "screens/notaFinal.h"

namespace zv {
namespace {

using test::ScreenWorld;
using test::starsOn;

TEST(StageButtonStars, TheBestBalanceGivesStarsAndTheWonLook) {
  struct Case {
    int best;
    int stars;
    bool won;
  } cases[] = {{0, 0, false},     {999, 0, false},    {1000, 1, false},  {31999, 1, false},
               {32000, 2, false}, {999999, 2, false}, {1000000, 3, true}};
  ScreenWorld w;
  // One stage of the first page per case; the others stay unplayed.
  for (int i = 0; i < 6; ++i) w.store.writeInt(keys::soldeTop(i + 1), cases[i].best);
  w.store.writeInt(keys::soldeTop(18), cases[6].best);
  w.load("Stage");
  const Color normalColour = w.part<Image>("Stage/Table/Page2/Stage07").color;  // never played
  for (int i = 0; i < 7; ++i) {
    const int id = i < 6 ? i + 1 : 18;
    const std::string b =
        id == 18 ? "Stage/Table/Page3/Stage18" : "Stage/Table/Page1/Stage0" + std::to_string(id);
    const Case& c = cases[i];
    SCOPED_TRACE(c.best);
    EXPECT_EQ(starsOn(w, b), c.stars);
    EXPECT_EQ(w.shown(b + "/GadnaOpen"), c.won);
    EXPECT_EQ(w.shown(b + "/GadnaLooked"), !c.won);
    EXPECT_EQ(w.part<AnimationController>(b).enabled, !c.won);
    const Color tint = w.part<Image>(b).color;
    const Color wonTint{0, 0.87f, 0.01f, 0.55f};
    EXPECT_EQ(tint, c.won ? wonTint : normalColour);
  }
  EXPECT_EQ(starsOn(w, "Stage/Table/Page2/Stage07"), 0);
}

TEST(StageButtonStars, TheyReflectTheBalancesWhenTheScreenWasLoaded) {
  ScreenWorld w;
  w.load("Stage");
  w.store.writeInt(keys::soldeTop(1), 32000);
  w.frames(3);
  EXPECT_EQ(starsOn(w, "Stage/Table/Page1/Stage01"), 0);
  w.load("Stage");
  EXPECT_EQ(starsOn(w, "Stage/Table/Page1/Stage01"), 2);
}

// The game-over panel's stars, driven by the last balance of the selected stage.
struct GameOverStars : ScreenWorld {
  GameOverStars() {
    startGame(1);
    engine.queueInput([this] { quiz().GameHover(); });
    frames(2);
  }
  void balance(int v) {
    store.writeInt(keys::soldeTopTemp(1), v);
    frames(1);
  }
  int stars() { return starsOn(*this, "Gameover/Stars"); }
};

TEST(GameOverStars, FollowTheLastBalanceFrameByFrame) {
  GameOverStars w;
  ASSERT_TRUE(w.shown("Gameover/Stars"));
  EXPECT_EQ(w.stars(), 0);
  const int steps[][2] = {{500, 0}, {1000, 1}, {31999, 1}, {32000, 2}, {999999, 2}, {1000000, 3}, {64000, 2}};
  for (const auto& s : steps) {
    w.balance(s[0]);
    EXPECT_EQ(w.stars(), s[1]) << s[0];
  }
  // Below the first star nothing changes: what was shown stays.
  w.balance(0);
  EXPECT_EQ(w.stars(), 2);
  w.balance(999);
  EXPECT_EQ(w.stars(), 2);
}

TEST(GameOverStars, ShowTheRungReachedInARealGame) {
  ScreenWorld w;
  w.startGame(1);
  for (int i = 0; i < 10; ++i) {  // ten right answers: 32000
    w.untilCanPlay();
    w.pressRight();
  }
  w.untilCanPlay();
  w.pressWrong();
  w.run(3);
  ASSERT_TRUE(w.tap("SecondChance/Asckreward/Decline"));
  w.frames(1);
  EXPECT_EQ(w.store.readInt(keys::soldeTopTemp(1)), 32000);
  EXPECT_EQ(starsOn(w, "Gameover/Stars"), 2);
}

}  // namespace
}  // namespace zv
