// The game-over panel of the quiz screen, reached each way a game can end.
#include <gtest/gtest.h>

#include <set>

#include "ads/ChanceWorld.h"
#include "screens/chow.h"
#include "screens/gameOverr.h"

namespace zv {
namespace {

using test::ChanceWorld;

enum class Way { TimeOut, Declined, Quit };

const char* wayName(Way w) {
  return w == Way::TimeOut ? "time-out" : w == Way::Declined ? "declined" : "quit";
}

// Ends the game the way given, from the moment of the call (a time-out and a wrong answer
// need a question on show); returns with the panel started.
void lose(ChanceWorld& w, Way way) {
  switch (way) {
    case Way::TimeOut:
      w.run(9);  // countdown start after 0.5 s, five ticks, the panel 3 s later
      break;
    case Way::Declined:
      w.pressWrong();
      w.run(3);
      w.pressDecline();
      break;
    case Way::Quit:  // the quit confirmation's yes: time back to 1, then the panel
      w.engine.queueInput([&w] {
        w.engine.setTimeScale(1);
        w.quiz().GameHover();
      });
      w.frames(1);
      break;
  }
}

TextLabel& label(ChanceWorld& w, const std::string& path) {
  return *w.engine.findPath(path)->get<TextLabel>();
}

gameOverr& panel(ChanceWorld& w) {
  return *w.quiz().Gameover->get<gameOverr>();
}

bool musicStopped(ChanceWorld& w) {
  for (const Event& e : w.engine.events().all())
    if (e.kind == "sound" && e.str("op") == "stop" && e.str("object") == "Canvas/Music") return true;
  return false;
}

TEST(GameOver, ThePanelShowsTheLastBalanceOfTheGameEachWayIn) {
  struct Case {
    int rights;
    Way way;
    const char* score;
  } cases[] = {
      {0, Way::TimeOut, "€ 0"},       {0, Way::Declined, "€ 0"},     {0, Way::Quit, "€ 0"},
      {10, Way::Declined, "€ 32000"}, {10, Way::TimeOut, "€ 32000"}, {10, Way::Quit, "€ 32000"},
  };
  for (const Case& c : cases) {
    ChanceWorld w;
    w.store.writeString(keys::kTheName, "Amina");
    w.startGame();
    w.climb(c.rights);
    w.untilCanPlay();
    EXPECT_FALSE(w.gameOverShown());
    lose(w, c.way);
    const std::string what = std::to_string(c.rights) + " right, " + wayName(c.way);
    ASSERT_TRUE(w.gameOverShown()) << what;
    EXPECT_EQ(panel(w).Score->text, c.score) << what;
    EXPECT_EQ(panel(w).nameuser->text, "Amina") << what;
    EXPECT_EQ(label(w, "Gameover/Counter/Balance").text, w.quiz().txtscore->text) << what;
    EXPECT_EQ(w.soundCount("lost"), 1) << what;
    EXPECT_TRUE(musicStopped(w)) << what;
    EXPECT_FALSE(w.engine.find("Music")->get<AudioPlayer>()->looping()) << what;
    EXPECT_EQ(w.engine.timeScale(), 0) << what;
    // Frozen behind the panel: nothing moves, nothing plays again.
    const double time = w.engine.gameTime();
    w.run(20);
    EXPECT_EQ(w.engine.gameTime(), time) << what;
    EXPECT_EQ(w.soundCount("lost"), 1) << what;
  }
}

TEST(GameOver, LeavingDuringTheCountUpShowsTheBalanceReachedSoFar) {
  ChanceWorld w;
  w.startGame();
  w.climb(4);  // 300 counting up to 500 over 2 s
  w.run(1);
  lose(w, Way::Quit);
  const std::string& score = panel(w).Score->text;
  ASSERT_EQ(score.rfind("€ ", 0), 0u);
  const int shown = std::stoi(score.substr(std::string("€ ").size()));
  EXPECT_GT(shown, 300);
  EXPECT_LT(shown, 500);
  // The frame that put the panel up still ran at full speed: one step of the count-up at most.
  const int saved = w.store.readInt(keys::soldeTopTemp(1));
  EXPECT_NEAR(saved, shown, 2);
  w.run(3);  // then the count-up stands still at time scale 0
  EXPECT_EQ(w.store.readInt(keys::soldeTopTemp(1)), saved);
  EXPECT_EQ(label(w, "Gameover/Counter/Balance").text, w.quiz().txtscore->text);
  EXPECT_EQ(w.quiz().txtscore->text, "€ " + std::to_string(saved));
}

TEST(GameOver, ThePlayerNameIsShownAsStored) {
  struct Case {
    bool stored;
    const char* name;
  } cases[] = {{false, ""}, {true, ""}, {true, "Amina"}, {true, "Jean-Éric"}};
  for (const Case& c : cases) {
    ChanceWorld w;
    if (c.stored) w.store.writeString(keys::kTheName, c.name);
    w.startGame();
    w.untilCanPlay();
    lose(w, Way::TimeOut);
    EXPECT_EQ(panel(w).nameuser->text, c.name);
  }
}

TEST(GameOver, AReadyInterstitialGoesUpOverAPanelAlreadyFilledIn) {
  ChanceWorld w(AdsMode::Simulated);
  w.ads.setReady(AdsControl::Kind::Interstitial, true);
  w.store.writeString(keys::kTheName, "Amina");
  w.startGame();
  w.climb(2);
  w.untilCanPlay();
  const size_t mark = w.engine.events().all().size();
  lose(w, Way::Declined);
  ASSERT_TRUE(w.ads.overlayUp());
  EXPECT_EQ(w.ads.overlay().kind, AdOverlay::Kind::Interstitial);
  EXPECT_TRUE(w.engine.frozen);
  // The start-up went on at once: everything behind the ad is in place.
  EXPECT_EQ(panel(w).Score->text, "€ 200");
  EXPECT_EQ(panel(w).nameuser->text, "Amina");
  EXPECT_EQ(w.soundCount("lost"), 1);
  EXPECT_TRUE(musicStopped(w));
  EXPECT_EQ(w.engine.timeScale(), 0);
  const long long ready = w.firstEvent("ads", "op", "isInterstitialReady", mark);
  const long long shown = w.firstEvent("ads", "op", "showInterstitial", mark);
  const long long stop = w.firstEvent("sound", "op", "stop", mark);
  ASSERT_GE(ready, 0);
  EXPECT_LT(ready, shown);
  EXPECT_LT(shown, stop);  // asked first of all

  const long long frame = w.engine.frameCount();
  w.appFrames(120);
  EXPECT_EQ(w.engine.frameCount(), frame);  // nothing of the game runs behind the ad
  w.appFrames(60);
  ASSERT_TRUE(w.ads.closeByPlayer());
  w.appFrames(5);
  EXPECT_TRUE(w.gameOverShown());
  EXPECT_EQ(panel(w).Score->text, "€ 200");
  EXPECT_EQ(w.soundCount("lost"), 1);
}

TEST(GameOver, WithNoInterstitialReadyThePanelShowsAtOnce) {
  for (AdsMode mode : {AdsMode::Simulated, AdsMode::None}) {
    ChanceWorld w(mode);  // the simulated package was never initialised: nothing loaded
    w.startGame();
    w.untilCanPlay();
    lose(w, Way::TimeOut);
    EXPECT_EQ(w.adsCalls("isInterstitialReady"), 1);
    EXPECT_EQ(w.adsCalls("showInterstitial"), 0);
    EXPECT_FALSE(w.ads.overlayUp());
    EXPECT_EQ(w.soundCount("lost"), 1);
    EXPECT_EQ(panel(w).Score->text, "€ 0");
  }
}

TEST(GameOver, TheStartUpRunsOncePerVisitOfTheQuizScreen) {
  ChanceWorld w;
  w.startGame();
  w.untilCanPlay();
  lose(w, Way::TimeOut);
  panel(w).Score->text = "kept";
  w.quiz().Gameover->hide();
  w.frames(1);
  w.quiz().GameHover();
  w.frames(5);
  EXPECT_EQ(w.soundCount("lost"), 1);
  EXPECT_EQ(panel(w).Score->text, "kept");
  EXPECT_EQ(w.adsCalls("isInterstitialReady"), 1);
  // A new game reloads the screen, and its panel starts afresh when the game ends.
  w.engine.setTimeScale(1);
  w.startGame();
  EXPECT_FALSE(w.gameOverShown());
  w.untilCanPlay();
  lose(w, Way::TimeOut);
  EXPECT_EQ(w.soundCount("lost"), 2);
  EXPECT_EQ(panel(w).Score->text, "€ 0");
}

// A label mirroring the balance, on an object of its own beside the controller.
TEST(Chow, FollowsTheBalanceLabelOnEveryFrameAlsoWhenTimeIsFrozen) {
  ChanceWorld w;
  w.startGame();
  auto& mirror = w.engine.createRoot("Mirror");
  mirror.hide();  // its parts come to life when it is shown
  auto& shown = mirror.add<TextLabel>();
  mirror.add<chow>().show = Ref<TextLabel>(&shown);
  mirror.show();
  w.climb(2);  // 100 counting up to 200
  std::set<std::string> seen;
  for (int i = 0; i < 150; ++i) {
    w.frames(1);
    EXPECT_EQ(shown.text, w.quiz().txtscore->text) << "frame " << i;
    seen.insert(shown.text);
  }
  EXPECT_GT(seen.size(), 20u);  // it went through the count-up, not only its ends
  EXPECT_TRUE(seen.count("€ 200"));
  // At time scale 0 it still runs every frame.
  w.engine.setTimeScale(0);
  shown.text.clear();
  w.frames(1);
  EXPECT_EQ(shown.text, "€ 200");
}

}  // namespace
}  // namespace zv
