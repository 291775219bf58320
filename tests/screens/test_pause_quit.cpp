// The pause button and the quit confirmation of the real quiz screen: game time, the panels,
// the interstitial on resumes and the pause flag that outlives the screen.
#include <gtest/gtest.h>

#include "ScreenWorld.h"
#include "screens/Pausemenu.h"
#include "screens/back.h"

namespace zv {
namespace {

using test::ScreenWorld;

const std::string kPause = "Canvas/Hud/Pause";
const std::string kQuit = "Canvas/Hud/BackUI/Quit";
const std::string kQuitYes = "Canvas/Gameout/Card/Yes";
const std::string kQuitNo = "Canvas/Gameout/Card/No";

struct GameScreen : ScreenWorld {
  explicit GameScreen(bool adsReady = false) : ScreenWorld(adsReady) {
    startGame(1);
    untilCanPlay();
  }
  // Game time that passes over the next n frames.
  double gameTimeOver(int n) {
    const double t = engine.gameTime();
    frames(n);
    return engine.gameTime() - t;
  }
  float pausePanelDy() { return part<AnimationController>("Canvas/PausePanel").look().dy; }
};

TEST(Pause, FreezesGameTimeAfterThreeTenthsAndResumesAtOnce) {
  GameScreen w;
  ASSERT_TRUE(w.tap(kPause));
  const double pausedAt = w.engine.gameTime();  // the game time of the press's frame
  EXPECT_TRUE(Pausemenu::isPause);
  EXPECT_FALSE(w.shown("Canvas/Hud/BackUI"));
  EXPECT_EQ(w.count("trigger", "trigger", "yes"), 1);
  EXPECT_EQ(w.soundCount("crono"), 1);
  int frames = 0;
  while (w.engine.timeScale() == 1 && frames < 60) {
    w.frames(1);
    ++frames;
  }
  EXPECT_EQ(frames, 18);
  EXPECT_NEAR(w.engine.gameTime() - pausedAt, 0.3, 1e-6);
  EXPECT_EQ(w.gameTimeOver(120), 0);
  // The panel comes down on real time while the game stands still.
  EXPECT_FLOAT_EQ(w.pausePanelDy(), 720);

  ASSERT_TRUE(w.tap("Canvas/PausePanel/Card/Resume"));
  EXPECT_FALSE(Pausemenu::isPause);
  EXPECT_EQ(w.engine.timeScale(), 1);
  EXPECT_TRUE(w.shown("Canvas/Hud/BackUI"));
  EXPECT_EQ(w.count("trigger", "trigger", "no"), 1);
  EXPECT_EQ(w.soundCount("crono"), 2);
  EXPECT_NEAR(w.gameTimeOver(60), 1.0, 1e-6);
  EXPECT_FLOAT_EQ(w.pausePanelDy(), 0);
}

TEST(Pause, AResumeBeforeTheFreezeLeavesTheGameRunning) {
  for (int frames : {0, 1, 6, 16}) {
    GameScreen w;
    ASSERT_TRUE(w.tap(kPause));
    w.frames(frames);
    ASSERT_TRUE(w.tap(kPause));
    SCOPED_TRACE(frames);
    w.run(2);
    EXPECT_EQ(w.engine.timeScale(), 1);
    EXPECT_FALSE(Pausemenu::isPause);
    // The game goes on: the countdown of the question on show runs out.
    w.run(8);
    EXPECT_TRUE(w.quiz().Gameover->shownSelf());
  }
}

TEST(Pause, ResumesShowAnInterstitialOnTheFirstAndEveryFifthAfter) {
  GameScreen w(true);
  std::vector<int> shownOn;
  for (int resume = 1; resume <= 16; ++resume) {
    ASSERT_TRUE(w.tap(kPause));
    w.run(0.5);
    const int before = w.fakeAds.interstitials;
    ASSERT_TRUE(w.tap(kPause));
    if (w.fakeAds.interstitials > before) shownOn.push_back(resume);
    EXPECT_EQ(w.engine.timeScale(), 1) << "the resume does not wait for the ad";
  }
  EXPECT_EQ(shownOn, (std::vector<int>{1, 6, 11, 16}));
}

TEST(Pause, ResumesWithoutAReadyInterstitialAreNotCounted) {
  GameScreen w(false);
  for (int i = 0; i < 3; ++i) {
    ASSERT_TRUE(w.tap(kPause));
    ASSERT_TRUE(w.tap(kPause));
  }
  EXPECT_EQ(w.fakeAds.interstitials, 0);
  EXPECT_EQ(w.fakeAds.interstitialQueries, 3);
  w.fakeAds.interstitialReady = true;
  ASSERT_TRUE(w.tap(kPause));
  ASSERT_TRUE(w.tap(kPause));
  EXPECT_EQ(w.fakeAds.interstitials, 1) << "the first resume that finds one ready shows it";
  ASSERT_TRUE(w.tap(kPause));
  ASSERT_TRUE(w.tap(kPause));
  EXPECT_EQ(w.fakeAds.interstitials, 1);
}

TEST(Pause, TheFlagOutlivesTheScreenAndTheNextGameStartsWithAResume) {
  ScreenWorld w(true);
  w.startGame(1);
  w.untilCanPlay();
  ASSERT_TRUE(w.tap(kPause));
  w.run(1);
  // Left while paused, through the menu to a new game.
  w.load("Menu");
  EXPECT_TRUE(Pausemenu::isPause);
  EXPECT_EQ(w.engine.timeScale(), 1);
  w.startGame(1);
  w.untilCanPlay();

  ASSERT_TRUE(w.tap(kPause));  // resumes: a fresh pause menu counts from 0, so the ad shows
  EXPECT_FALSE(Pausemenu::isPause);
  EXPECT_EQ(w.count("trigger", "trigger", "no"), 1);
  EXPECT_EQ(w.fakeAds.interstitials, 1);
  w.run(1);
  EXPECT_EQ(w.engine.timeScale(), 1);
  ASSERT_TRUE(w.tap(kPause));  // and the press after that pauses
  EXPECT_TRUE(Pausemenu::isPause);
  w.run(0.5);
  EXPECT_EQ(w.engine.timeScale(), 0);
}

TEST(QuitConfirmation, NoPlaysOnWithTimeRunning) {
  GameScreen w;
  EXPECT_FALSE(w.shown("Canvas/Gameout"));
  ASSERT_TRUE(w.tap(kQuit));
  EXPECT_TRUE(w.shown("Canvas/Gameout"));
  w.run(0.3);
  EXPECT_EQ(w.engine.timeScale(), 0);
  ASSERT_TRUE(w.tap(kQuitNo));
  EXPECT_EQ(w.engine.timeScale(), 1);
  EXPECT_FALSE(w.shown("Canvas/Gameout"));
  EXPECT_EQ(w.soundCount("click"), 2);
  EXPECT_NEAR(w.gameTimeOver(30), 0.5, 1e-6);
}

TEST(QuitConfirmation, NoBeforeTheFreezeLeavesTheGameRunning) {
  for (int frames : {0, 1, 10, 16}) {
    GameScreen w;
    ASSERT_TRUE(w.tap(kQuit));
    w.frames(frames);
    ASSERT_TRUE(w.tap(kQuitNo));
    w.run(2);
    EXPECT_EQ(w.engine.timeScale(), 1) << frames;
  }
}

TEST(QuitConfirmation, YesEndsTheGameOnItsPanelWithTheQuitPanelLeftUp) {
  for (int frames : {0, 30}) {
    GameScreen w;
    w.pressRight();
    w.run(3);  // the balance has counted up to 100
    ASSERT_TRUE(w.tap(kQuit));
    w.frames(frames);
    w.engine.events().clear();
    ASSERT_TRUE(w.tap(kQuitYes));
    SCOPED_TRACE(frames);
    EXPECT_TRUE(w.quiz().Gameover->shownSelf());
    EXPECT_TRUE(w.at("Canvas/Gameout")->shownSelf());
    // Time back to 1 by the answer, then the panel freezes the game behind it.
    std::vector<float> scales;
    for (const Event& e : w.engine.events().all())
      if (e.kind == "timescale") scales.push_back(static_cast<float>(e.get("value")->f));
    EXPECT_EQ(scales, (std::vector<float>{1, 0}));
    w.run(1);
    EXPECT_EQ(w.engine.timeScale(), 0);
    EXPECT_EQ(w.text("Gameover/Score"), "€ 100");
  }
}

TEST(QuitConfirmation, QuitAndShareAreHiddenWhilePaused) {
  GameScreen w;
  ASSERT_TRUE(w.tap(kPause));
  EXPECT_FALSE(w.tap(kQuit));
  EXPECT_FALSE(w.tap("Canvas/Hud/BackUI/Share"));
  ASSERT_TRUE(w.tap(kPause));
  EXPECT_TRUE(w.tap(kQuit));
}

}  // namespace
}  // namespace zv
