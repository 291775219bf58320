#pragma once
#include <functional>

#include "platform/services/AdsPackage.h"

namespace zv::test {

// An ads package for tests: always or never ready, counting every call. A shown rewarded video
// waits until the test ends it with finishVideo().
struct FakeAds : AdsPackage {
  explicit FakeAds(bool ready = false) : interstitialReady(ready), rewardedReady(ready) {}

  void initialise(std::function<void()>) override { ++initialised; }
  void showBanner(BannerPosition p, BannerSize s) override {
    ++banners;
    bannerPosition = p;
    bannerSize = s;
  }
  bool isInterstitialReady() override {
    ++interstitialQueries;
    return interstitialReady;
  }
  void showInterstitial(std::function<void()>) override { ++interstitials; }
  bool isRewardedVideoReady() override {
    ++rewardedQueries;
    return rewardedReady;
  }
  void showRewardedVideo(std::function<void(bool)> done) override {
    ++rewardedShown;
    pendingVideo = std::move(done);
  }
  bool finishVideo(bool completed) {
    if (!pendingVideo) return false;
    auto done = std::move(pendingVideo);
    pendingVideo = {};
    done(completed);
    return true;
  }

  bool interstitialReady;
  bool rewardedReady;
  int initialised = 0;
  int banners = 0;
  BannerPosition bannerPosition = BannerPosition::Top;
  BannerSize bannerSize = BannerSize::Standard;
  int interstitialQueries = 0;
  int interstitials = 0;
  int rewardedQueries = 0;
  int rewardedShown = 0;
  std::function<void(bool)> pendingVideo;
};

}  // namespace zv::test
