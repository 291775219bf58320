// The simulated ads package in its three modes, on an engine stepped as the app loop steps it.
#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include "app/Driver.h"
#include "platform/ads/SimulatedAds.h"
#include "support/TestWorld.h"

namespace zv {
namespace {

using Overlay = AdOverlay::Kind;

// An engine with the package attached, one app-loop frame at a time: the package's clock
// first, then the engine (which runs no frame while an overlay freezes it).
struct AdsWorld {
  explicit AdsWorld(AdsMode mode) : ads(mode), w(7, &ads) { ads.attach(w.engine); }

  void frames(long long n) {
    for (long long i = 0; i < n; ++i) {
      ads.tick(1.0 / test::TestWorld::kFps);
      w.engine.step(1.0 / test::TestWorld::kFps);
    }
  }
  void run(double seconds) { frames(std::llround(seconds * test::TestWorld::kFps)); }
  // Frames until the predicate holds; how many it took (the limit when it never did).
  template <class Pred>
  long long until(Pred pred, long long limit = 60 * 60) {
    long long n = 0;
    while (!pred() && n < limit) {
      frames(1);
      ++n;
    }
    return n;
  }
  // A rewarded video whose callback records what it was told and on which engine frame.
  void showVideo() {
    ads.showRewardedVideo([this](bool completed) {
      results.push_back(completed);
      calledOnFrame.push_back(w.engine.frameCount());
    });
  }
  int overlayEvents(const std::string& op) {
    int n = 0;
    for (const Event& e : w.engine.events().all()) n += e.kind == "adOverlay" && e.str("op") == op;
    return n;
  }

  SimulatedAds ads;
  test::TestWorld w;
  std::vector<bool> results;
  std::vector<long long> calledOnFrame;
};

TEST(SimulatedAds, NothingLoadsBeforeInitialiseThenEachKindIsReadyAFewSecondsAfter) {
  AdsWorld a(AdsMode::Simulated);
  a.run(30);
  EXPECT_FALSE(a.ads.isInterstitialReady());
  EXPECT_FALSE(a.ads.isRewardedVideoReady());
  a.ads.initialise();
  EXPECT_TRUE(a.ads.initialised());
  EXPECT_EQ(a.until([&] { return a.ads.isInterstitialReady(); }),
            std::llround(SimulatedAds::kInterstitialLoadSeconds * 60));
  EXPECT_FALSE(a.ads.isRewardedVideoReady());
  EXPECT_EQ(a.until([&] { return a.ads.isRewardedVideoReady(); }),
            std::llround((SimulatedAds::kRewardedLoadSeconds - SimulatedAds::kInterstitialLoadSeconds) * 60));
}

TEST(SimulatedAds, ARewardedVideoFreezesTheGameRunsTenSecondsAndReportsOnceOnTheNextFrame) {
  AdsWorld a(AdsMode::Simulated);
  a.ads.initialise();
  a.run(SimulatedAds::kRewardedLoadSeconds);
  ASSERT_TRUE(a.ads.isRewardedVideoReady());
  const long long frame = a.w.engine.frameCount();
  const double time = a.w.engine.gameTime();

  a.showVideo();
  EXPECT_TRUE(a.results.empty());  // never from inside the show
  EXPECT_TRUE(a.ads.overlayUp());
  EXPECT_EQ(a.ads.overlay().kind, Overlay::Rewarded);
  EXPECT_TRUE(a.ads.overlay().closable);
  EXPECT_TRUE(a.w.engine.frozen);
  EXPECT_FALSE(a.ads.isRewardedVideoReady());
  EXPECT_FALSE(a.ads.isInterstitialReady());  // nothing goes up over an ad

  a.run(5);
  EXPECT_NEAR(a.ads.overlay().elapsed, 5, 1e-9);
  EXPECT_NEAR(a.ads.overlay().progress, 0.5f, 1e-4);
  EXPECT_EQ(a.w.engine.frameCount(), frame);  // the game behind stands still
  EXPECT_EQ(a.w.engine.gameTime(), time);

  EXPECT_EQ(a.until([&] { return !a.ads.overlayUp(); }), 300);
  EXPECT_FALSE(a.w.engine.frozen);
  EXPECT_EQ(a.results, std::vector<bool>{true});
  // At the start of the first frame after the end.
  EXPECT_EQ(a.calledOnFrame, std::vector<long long>{frame + 1});
  a.run(20);
  EXPECT_EQ(a.results.size(), 1u);
  EXPECT_EQ(a.overlayEvents("open"), 1);
  EXPECT_EQ(a.overlayEvents("close"), 1);
}

TEST(SimulatedAds, AVideoEndsAsFinishedOrClosedAndLoadsAgainAfterwards) {
  struct Case {
    const char* how;
    double watchFor;
    bool completed;
  } cases[] = {
      {"closed at once", 0, false},
      {"closed after 9.5 s", 9.5, false},
      {"finished by the tester", 2, true},
      {"closed by the player", 4, false},
  };
  for (const Case& c : cases) {
    AdsWorld a(AdsMode::Simulated);
    a.ads.initialise();
    a.run(SimulatedAds::kRewardedLoadSeconds);
    a.showVideo();
    a.run(c.watchFor);
    ASSERT_TRUE(a.ads.overlayUp()) << c.how;
    const std::string how = c.how;
    if (how == "finished by the tester")
      EXPECT_TRUE(a.ads.finish());
    else if (how == "closed by the player")
      EXPECT_TRUE(a.ads.closeByPlayer());
    else
      EXPECT_TRUE(a.ads.close());
    EXPECT_FALSE(a.ads.overlayUp()) << c.how;
    EXPECT_TRUE(a.results.empty()) << c.how;
    a.frames(1);
    EXPECT_EQ(a.results, std::vector<bool>{c.completed}) << c.how;
    EXPECT_FALSE(a.ads.finish()) << c.how;  // nothing on show any more
    EXPECT_FALSE(a.ads.close()) << c.how;
    EXPECT_FALSE(a.ads.isRewardedVideoReady()) << c.how;
    EXPECT_EQ(a.until([&] { return a.ads.isRewardedVideoReady(); }),
              std::llround(SimulatedAds::kRewardedLoadSeconds * 60) - 1)
        << c.how;
    EXPECT_EQ(a.results.size(), 1u) << c.how;
  }
}

TEST(SimulatedAds, AnInterstitialStaysUntilClosedAndOffersItsCloseButtonAfterThreeSeconds) {
  AdsWorld a(AdsMode::Simulated);
  a.ads.initialise();
  a.run(SimulatedAds::kInterstitialLoadSeconds);
  int closed = 0;
  a.ads.showInterstitial([&] { ++closed; });
  ASSERT_EQ(a.ads.overlay().kind, Overlay::Interstitial);
  EXPECT_TRUE(a.w.engine.frozen);
  a.frames(179);
  EXPECT_FALSE(a.ads.overlay().closable);
  EXPECT_FALSE(a.ads.closeByPlayer());
  a.frames(1);
  EXPECT_TRUE(a.ads.overlay().closable);
  EXPECT_FLOAT_EQ(a.ads.overlay().progress, 1);
  a.run(60);
  EXPECT_TRUE(a.ads.overlayUp());
  EXPECT_EQ(closed, 0);
  EXPECT_TRUE(a.ads.closeByPlayer());
  EXPECT_FALSE(a.w.engine.frozen);
  a.frames(1);
  EXPECT_EQ(closed, 1);
  EXPECT_FALSE(a.ads.isInterstitialReady());
  a.run(SimulatedAds::kInterstitialLoadSeconds);
  EXPECT_TRUE(a.ads.isInterstitialReady());
  // The game passes no handler: the show works the same.
  a.ads.showInterstitial();
  EXPECT_TRUE(a.ads.close());
  a.run(1);
  EXPECT_EQ(closed, 1);
}

TEST(SimulatedAds, InstantIsAlwaysReadyAndAVideoCompletesOnTheNextFrameWithoutAnOverlay) {
  AdsWorld a(AdsMode::Instant);
  EXPECT_TRUE(a.ads.isInterstitialReady());  // no initialise needed
  EXPECT_TRUE(a.ads.isRewardedVideoReady());
  const long long frame = a.w.engine.frameCount();
  a.showVideo();
  EXPECT_FALSE(a.ads.overlayUp());
  EXPECT_FALSE(a.w.engine.frozen);
  EXPECT_TRUE(a.results.empty());
  // Delivered by the engine even when nothing ticks the package.
  a.w.frames(1);
  EXPECT_EQ(a.results, std::vector<bool>{true});
  EXPECT_EQ(a.calledOnFrame, std::vector<long long>{frame + 1});
  EXPECT_TRUE(a.ads.isRewardedVideoReady());
  int closed = 0;
  a.ads.showInterstitial([&] { ++closed; });
  EXPECT_FALSE(a.ads.overlayUp());
  a.w.frames(1);
  EXPECT_EQ(closed, 1);
  a.w.frames(10);
  EXPECT_EQ(a.results.size(), 1u);
}

TEST(SimulatedAds, NoneIsNeverReadyAndShowsNoBanner) {
  AdsWorld a(AdsMode::None);
  a.ads.initialise();
  a.ads.showBanner(BannerPosition::Bottom, BannerSize::Smart);
  a.run(60);
  EXPECT_FALSE(a.ads.isInterstitialReady());
  EXPECT_FALSE(a.ads.isRewardedVideoReady());
  EXPECT_FALSE(a.ads.bannerShown());
  // A show asked for anyway puts nothing up; a video's caller still hears it was not watched.
  a.showVideo();
  EXPECT_FALSE(a.ads.overlayUp());
  a.frames(1);
  EXPECT_EQ(a.results, std::vector<bool>{false});
}

TEST(SimulatedAds, TheBannerShowsFromTheFirstRequestAndIsNeverHidden) {
  for (AdsMode mode : {AdsMode::Simulated, AdsMode::Instant}) {
    AdsWorld a(mode);
    EXPECT_FALSE(a.ads.bannerShown());
    a.ads.showBanner(BannerPosition::Bottom, BannerSize::Smart);
    EXPECT_TRUE(a.ads.bannerShown()) << adsModeName(mode);
    EXPECT_EQ(a.ads.bannerPosition(), BannerPosition::Bottom);
    EXPECT_EQ(a.ads.bannerSize(), BannerSize::Smart);
    a.ads.setReady(AdsControl::Kind::All, true);
    a.showVideo();
    a.ads.finish();
    a.run(20);
    EXPECT_TRUE(a.ads.bannerShown()) << adsModeName(mode);
  }
}

TEST(SimulatedAds, TheTesterPinsReadinessUntilSetAgain) {
  AdsWorld a(AdsMode::Simulated);
  a.ads.setReady(AdsControl::Kind::Rewarded, true);
  EXPECT_TRUE(a.ads.isRewardedVideoReady());  // before any initialise
  EXPECT_FALSE(a.ads.isInterstitialReady());
  a.ads.setReady(AdsControl::Kind::All, false);
  a.ads.initialise();
  a.run(30);
  EXPECT_FALSE(a.ads.isInterstitialReady());
  EXPECT_FALSE(a.ads.isRewardedVideoReady());
  a.ads.setReady(AdsControl::Kind::Interstitial, true);
  EXPECT_TRUE(a.ads.isInterstitialReady());
  a.ads.showInterstitial();
  EXPECT_FALSE(a.ads.isInterstitialReady());  // not over itself
  a.ads.close();
  EXPECT_TRUE(a.ads.isInterstitialReady());
  EXPECT_FALSE(a.ads.isRewardedVideoReady());
}

TEST(SimulatedAds, TheModesAreNamedAsOnTheCommandLine) {
  for (AdsMode m : {AdsMode::Simulated, AdsMode::Instant, AdsMode::None}) {
    EXPECT_EQ(adsModeFromName(adsModeName(m)), m);
    EXPECT_EQ(makeAds(adsModeName(m))->mode(), m);
  }
  EXPECT_FALSE(adsModeFromName("loud").has_value());
}

// The driver's frame stepping runs the overlay while the engine is frozen, and its ads
// commands end it.
TEST(SimulatedAds, TheDriverStepsTheOverlayAndItsCommandsEndIt) {
  SimulatedAds ads(AdsMode::Simulated);
  test::TestWorld w(7, &ads);
  ads.attach(w.engine);
  std::ostringstream out;
  Driver driver(w.engine, w.platform, &ads, 60, out);
  std::vector<bool> results;
  auto show = [&] { w.engine.ads().showRewardedVideo([&](bool c) { results.push_back(c); }); };

  driver.command("ads ready rewarded on");
  show();
  driver.command("frames 300");
  EXPECT_NEAR(ads.overlay().elapsed, 5, 1e-9);
  driver.command("run 5");
  EXPECT_EQ(results, std::vector<bool>{true});

  show();
  driver.command("frames 60");
  out.str("");
  driver.command("ads close");
  EXPECT_NE(out.str().find("\"ok\":true"), std::string::npos) << out.str();
  EXPECT_EQ(results, (std::vector<bool>{true, false}));  // delivered by the frame the command runs

  show();
  driver.command("ads finish");
  EXPECT_EQ(results, (std::vector<bool>{true, false, true}));
  out.str("");
  driver.command("ads finish");
  EXPECT_NE(out.str().find("no ad on show"), std::string::npos) << out.str();
}

}  // namespace
}  // namespace zv
