// The rewarded second chance played on the real quiz screen.
#include <gtest/gtest.h>

#include "ads/ChanceWorld.h"

namespace zv {
namespace {

using test::ChanceWorld;

std::vector<float> timeScaleChanges(Engine& e, size_t from = 0) {
  std::vector<float> out;
  const auto& all = e.events().all();
  for (size_t i = from; i < all.size(); ++i)
    if (all[i].kind == "timescale") out.push_back(static_cast<float>(all[i].get("value")->f));
  return out;
}

TEST(SecondChance, AGameStartsWithTheOfferPutAway) {
  ChanceWorld w;
  w.startGame();
  EXPECT_EQ(w.arrangement(), "Idle");
  EXPECT_TRUE(w.timerShown());
}

TEST(SecondChance, TheOfferComesExactlyThreeSecondsOfGameTimeAfterAWrongAnswer) {
  // A pause during the wait (time scale 0) holds the offer back by as long.
  for (double pause : {0.0, 1.5}) {
    ChanceWorld w;
    w.startGame();
    w.untilCanPlay();
    w.pressWrong();
    const double pressedAt = w.engine.gameTime();
    w.frames(60);
    w.engine.setTimeScale(0);
    w.run(pause);
    w.engine.setTimeScale(1);
    w.frames(119);
    EXPECT_EQ(w.arrangement(), "Idle") << pause;
    EXPECT_TRUE(w.timerShown()) << pause;
    w.frames(1);
    EXPECT_EQ(w.arrangement(), "Offered") << pause;
    EXPECT_FALSE(w.timerShown()) << pause;
    EXPECT_NEAR(w.engine.gameTime() - pressedAt, 3, 1e-6) << pause;
    EXPECT_FALSE(w.quiz().canPlay);
  }
}

TEST(SecondChance, ACompletedVideoPutsUpAFreshQuestionAtTheSameRung) {
  // Paused or not before the video, the game runs again afterwards.
  for (bool pausedFirst : {false, true}) {
    ChanceWorld w;
    w.startGame();
    w.climb(1);
    w.wrongThenOffer();
    ASSERT_EQ(w.arrangement(), "Offered");
    const std::string before = w.question();
    if (pausedFirst) w.engine.setTimeScale(0);
    w.pressWatch();
    w.frames(1);  // the callback comes on the next frame
    EXPECT_EQ(w.adsCalls("isRewardedVideoReady"), 1);
    EXPECT_EQ(w.adsCalls("showRewardedVideo"), 1);
    EXPECT_NE(w.question(), before) << pausedFirst;
    EXPECT_EQ(w.quiz().score, 0) << pausedFirst;
    EXPECT_TRUE(w.quiz().canPlay) << pausedFirst;
    EXPECT_EQ(w.arrangement(), "Idle") << pausedFirst;
    EXPECT_EQ(w.engine.timeScale(), 1) << pausedFirst;
    for (int i = 1; i <= 4; ++i) {
      EXPECT_TRUE(w.answer(i).shownSelf());
      EXPECT_EQ(w.picture(i), "answer");
    }
    w.run(0.5);
    EXPECT_TRUE(w.timer().counting()) << pausedFirst;
    EXPECT_FALSE(w.timerShown());  // hidden until the next right answer
    w.pressRight();
    EXPECT_EQ(w.quiz().score, 1) << pausedFirst;
    EXPECT_TRUE(w.timerShown());
  }
}

TEST(SecondChance, AVideoNotWatchedToTheEndLeavesTheGameStopped) {
  struct Case {
    double watched;
    bool closed;
    const char* arrangement;
  } cases[] = {
      {0, true, "Not watched"}, {9, true, "Not watched"}, {10, false, "Idle"},  // ran to the end
  };
  for (const Case& c : cases) {
    ChanceWorld w(AdsMode::Simulated);
    w.ads.setReady(AdsControl::Kind::Rewarded, true);
    w.startGame();
    w.wrongThenOffer();
    w.pressWatch();
    ASSERT_TRUE(w.ads.overlayUp());
    const double frozenAt = w.engine.gameTime();
    w.appFrames(std::llround(c.watched * 60) - (c.closed ? 0 : 1));
    EXPECT_EQ(w.engine.gameTime(), frozenAt) << c.watched;  // the game stands still behind it
    if (c.closed) w.ads.closeByPlayer();
    w.appFrames(1);
    EXPECT_FALSE(w.ads.overlayUp());
    EXPECT_EQ(w.arrangement(), c.arrangement) << c.watched;
    EXPECT_EQ(w.quiz().canPlay, !c.closed) << c.watched;
    EXPECT_EQ(w.engine.timeScale(), 1);
    if (!c.closed) continue;
    w.pressRight();  // still blocked
    EXPECT_EQ(w.quiz().score, -1);
    // The player may try again; a finished video then brings the fresh pair back.
    w.pressWatch();
    w.ads.finish();
    w.appFrames(1);
    EXPECT_EQ(w.arrangement(), "Idle");
    EXPECT_TRUE(w.quiz().canPlay);
  }
}

TEST(SecondChance, AskingForAVideoWhenNoneIsReadyChangesNothing) {
  for (AdsMode mode : {AdsMode::None, AdsMode::Simulated}) {
    ChanceWorld w(mode);
    w.ads.setReady(AdsControl::Kind::Rewarded, false);
    w.startGame();
    w.wrongThenOffer();
    const std::string question = w.question();
    w.pressWatch();
    w.run(2);
    EXPECT_EQ(w.adsCalls("isRewardedVideoReady"), 1);
    EXPECT_EQ(w.adsCalls("showRewardedVideo"), 0);
    EXPECT_FALSE(w.ads.overlayUp());
    EXPECT_EQ(w.arrangement(), "Offered");
    EXPECT_EQ(w.question(), question);
    EXPECT_FALSE(w.quiz().canPlay);
    EXPECT_FALSE(w.gameOverShown());
  }
}

TEST(SecondChance, DecliningShowsTheGameOverPanelWithTimeRunningAndLeavesTheOfferUp) {
  ChanceWorld w;
  w.startGame();
  w.wrongThenOffer();
  w.engine.setTimeScale(0);  // declined from a pause
  w.chance().gameover2();
  EXPECT_EQ(w.engine.timeScale(), 1);
  EXPECT_TRUE(w.gameOverShown());
  EXPECT_EQ(w.arrangement(), "Offered");
  w.frames(1);  // the panel's own start then freezes the game behind it
  EXPECT_EQ(w.engine.timeScale(), 0);
  EXPECT_EQ(w.arrangement(), "Offered");

  // Through the button: time back to 1, then the panel, which sets 0.
  ChanceWorld b;
  b.startGame();
  b.wrongThenOffer();
  const size_t mark = b.engine.events().all().size();
  b.pressDecline();
  EXPECT_TRUE(b.gameOverShown());
  EXPECT_EQ(timeScaleChanges(b.engine, mark), (std::vector<float>{1, 0}));
  EXPECT_EQ(b.arrangement(), "Offered");
}

TEST(SecondChance, CanBeTakenAgainAfterALaterWrongAnswer) {
  ChanceWorld w;
  w.startGame();
  w.climb(1);
  for (int round = 1; round <= 3; ++round) {
    w.wrongThenOffer();
    ASSERT_EQ(w.arrangement(), "Offered") << round;
    w.pressWatch();
    w.frames(1);
    EXPECT_EQ(w.arrangement(), "Idle") << round;
    EXPECT_TRUE(w.quiz().canPlay) << round;
    EXPECT_EQ(w.quiz().score, 0) << round;
  }
  EXPECT_EQ(w.adsCalls("showRewardedVideo"), 3);
  w.pressRight();
  EXPECT_EQ(w.quiz().score, 1);
}

TEST(SecondChance, OneInstanceLivesAcrossScreenLoads) {
  ChanceWorld w;
  w.startGame();
  rewardads* first = rewardads::live();
  ASSERT_NE(first, nullptr);
  SceneObject* kept = w.engine.findPath("SecondChance");
  w.startGame();
  w.startGame();
  EXPECT_EQ(rewardads::live(), first);
  int roots = 0;
  for (const auto& r : w.engine.roots()) roots += r->name() == "SecondChance";
  EXPECT_EQ(roots, 1);
  EXPECT_EQ(w.engine.findPath("SecondChance"), kept);
  // The copies removed themselves, the earlier one drives the new game.
  w.wrongThenOffer();
  EXPECT_EQ(w.arrangement(), "Offered");
}

TEST(SecondChance, ARunningOfferWaitIsNotCutByALoad) {
  ChanceWorld w;
  w.startGame();
  w.untilCanPlay();
  w.pressWrong();
  w.frames(60);
  w.startGame();  // one frame more of the 180
  w.frames(118);
  EXPECT_EQ(w.arrangement(), "Idle");
  w.frames(1);
  EXPECT_EQ(w.arrangement(), "Offered");
}

TEST(SecondChance, AnInstanceWhoseObjectWasDestroyedCountsAsAbsent) {
  ChanceWorld w;
  w.startGame();
  w.engine.destroy(w.engine.findPath("SecondChance"));
  EXPECT_EQ(rewardads::live(), nullptr);  // at once, though it is freed only at the frame's end
  w.frames(1);
  EXPECT_EQ(rewardads::live(), nullptr);
  w.untilCanPlay();
  w.pressWrong();  // no instance: the wrong answer is judged and nothing more happens
  w.run(4);
  EXPECT_FALSE(w.quiz().canPlay);
  // The next visit's copy finds no live instance and takes its place.
  w.startGame();
  ASSERT_NE(rewardads::live(), nullptr);
  EXPECT_EQ(&rewardads::live()->object(), w.engine.findPath("SecondChance"));
  w.wrongThenOffer();
  EXPECT_EQ(w.arrangement(), "Offered");
}

TEST(SecondChance, ANewGameAfterADeclineOpensWithTheOfferPutAway) {
  ChanceWorld w;
  w.startGame();
  w.wrongThenOffer();
  w.pressDecline();
  ASSERT_EQ(w.arrangement(), "Offered");
  w.engine.setTimeScale(1);  // what the menu does on the way to the next game
  w.startGame();
  EXPECT_EQ(w.arrangement(), "Idle");
  EXPECT_TRUE(w.timerShown());
  EXPECT_FALSE(w.gameOverShown());
}

TEST(SecondChance, AVideoThatEndsAfterThePlayerLeftTheQuizScreenDoesNothing) {
  for (bool completed : {true, false}) {
    ChanceWorld w(AdsMode::Simulated);
    w.ads.setReady(AdsControl::Kind::Rewarded, true);
    // Another screen, with a "Canvas" of its own but no game on it.
    w.engine.registerScreen("Elsewhere", [](Engine& e) { e.createRoot("Canvas"); });
    w.startGame();
    w.wrongThenOffer();
    w.pressWatch();
    ASSERT_TRUE(w.ads.overlayUp());
    completed ? w.ads.finish() : w.ads.close();
    w.engine.setTimeScale(0.5f);
    w.engine.loadScreenNow("Elsewhere");
    w.frames(3);  // the callback arrives on the first of them
    EXPECT_EQ(w.engine.timeScale(), 0.5f) << completed;
    EXPECT_EQ(w.arrangement(), "Offered") << completed;
  }
}

TEST(SecondChance, AStaleOfferNeverReopensThePanelAfterACompletedVideo) {
  // A second wrong answer while the first offer still waits (the gate reopened meanwhile):
  // both offers end in the one Offered state, or in Idle once a video was completed.
  for (bool watchBetween : {false, true}) {
    ChanceWorld w;
    w.startGame();
    w.untilCanPlay();
    w.pressWrong();
    w.frames(59);
    w.quiz().canPlay = true;
    w.pressWrong();  // 1 s after the first: its offer is due 1 s after the first one's
    w.frames(120);
    ASSERT_EQ(w.arrangement(), "Offered") << watchBetween;
    if (watchBetween) {
      w.pressWatch();
      w.frames(1);
      EXPECT_EQ(w.arrangement(), "Idle");
      EXPECT_EQ(w.engine.scheduler().pendingOf(&w.chance()), 0u);
    }
    w.run(3);
    EXPECT_EQ(w.arrangement(), watchBetween ? "Idle" : "Offered") << watchBetween;
    EXPECT_EQ(w.quiz().canPlay, watchBetween);
    EXPECT_FALSE(w.timerShown());
  }
}

}  // namespace
}  // namespace zv
