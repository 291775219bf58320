#pragma once
#include <functional>

namespace zv {

enum class BannerPosition { Top, Bottom };
enum class BannerSize { Standard, Smart };

// The mobile advertising package, reduced to the six operations the game uses.
class AdsPackage {
 public:
  virtual ~AdsPackage() = default;
  virtual void initialise(std::function<void()> done = {}) = 0;
  virtual void showBanner(BannerPosition position, BannerSize size) = 0;
  virtual bool isInterstitialReady() = 0;
  virtual void showInterstitial(std::function<void()> closed = {}) = 0;
  virtual bool isRewardedVideoReady() = 0;
  // The callback comes once, on the main thread, after the video has closed.
  virtual void showRewardedVideo(std::function<void(bool completed)> done) = 0;
};

// An ads package that never has anything to show.
class NoAds : public AdsPackage {
 public:
  void initialise(std::function<void()>) override {}
  void showBanner(BannerPosition, BannerSize) override {}
  bool isInterstitialReady() override { return false; }
  void showInterstitial(std::function<void()>) override {}
  bool isRewardedVideoReady() override { return false; }
  void showRewardedVideo(std::function<void(bool)>) override {}
};

}  // namespace zv
