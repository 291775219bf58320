#pragma once
#include <functional>
#include <memory>
#include <optional>
#include <string_view>
#include <vector>

#include "platform/services/AdsControl.h"
#include "platform/services/AdsPackage.h"

namespace zv {

class Engine;

// How the ads package behaves when no ad network can be reached:
// - Simulated: an interstitial and a rewarded video each load a few seconds after initialising
//   and again after each show; a show puts up a full-screen overlay that runs on its own clock.
// - Instant: always ready; a show ends at once, a rewarded video watched to the end.
// - None: never ready, no banner.
enum class AdsMode { Simulated, Instant, None };
std::optional<AdsMode> adsModeFromName(std::string_view name);
const char* adsModeName(AdsMode mode);

// The full-screen advertisement on show, as the front end draws it.
struct AdOverlay {
  enum class Kind { None, Interstitial, Rewarded };
  Kind kind = Kind::None;
  double elapsed = 0;     // seconds of the app's clock since it went up
  double length = 0;      // rewarded: the video's length; interstitial: the wait for closing
  bool closable = false;  // the close button may be offered (a rewarded video's ends it early)
  float progress = 0;     // 0..1 of `length`: the video's progress bar, or the wait for closing
};

// The ads package of the desktop and of the headless runs, with the tester's handle on it.
//
// The package keeps its own clock: the app loop calls tick() every frame with the frame's
// unscaled seconds, before stepping the engine, and also while the engine is frozen behind an
// overlay (the engine runs no frame then, so its own clock stands still).
//
// While an overlay is up the attached engine is frozen (no frame, no input), as a phone app is
// behind an ad. Completion callbacks are never called from inside a show: they are queued as
// input of the engine and so run at the start of its next frame, on the main thread.
//
// The front end draws from overlay() (nothing when its kind is None: a dark full-screen ad
// card, a progress bar for the rewarded video, a close button when `closable`) and a banner
// strip at bannerPosition() once bannerShown(); the player's close button calls closeByPlayer().
class SimulatedAds : public AdsPackage, public AdsControl {
 public:
  static constexpr double kInterstitialLoadSeconds = 4;
  static constexpr double kRewardedLoadSeconds = 5;
  static constexpr double kInterstitialClosableAfter = 3;
  static constexpr double kRewardedLength = 10;

  explicit SimulatedAds(AdsMode mode = AdsMode::Simulated) : mode_(mode) {}

  // The engine the overlays freeze and the callbacks are delivered to. Until one is attached,
  // callbacks wait for the next tick().
  void attach(Engine& engine) { engine_ = &engine; }
  void tick(double unscaledSeconds) override;

  // AdsPackage
  void initialise(std::function<void()> done = {}) override;
  void showBanner(BannerPosition position, BannerSize size) override;
  bool isInterstitialReady() override { return ready(Slot::Interstitial); }
  void showInterstitial(std::function<void()> closed = {}) override;
  bool isRewardedVideoReady() override { return ready(Slot::Rewarded); }
  void showRewardedVideo(std::function<void(bool completed)> done) override;

  // AdsControl. setReady pins the readiness of a kind (on: always ready when nothing is on
  // show; off: never) until it is set again. finish ends the overlay as if run to the end
  // (a rewarded video completed), close ends it now (a rewarded video not completed); both
  // work whether or not the close button is offered yet, and answer false with nothing on show.
  void setReady(Kind kind, bool ready) override;
  bool finish() override { return end(true); }
  bool close() override { return end(false); }
  bool overlayUp() const override { return overlay_.kind != AdOverlay::Kind::None; }

  // The player's close button: an interstitial only once closable; false when nothing closed.
  bool closeByPlayer();

  // State for the front end.
  const AdOverlay& overlay() const { return overlay_; }
  bool bannerShown() const { return bannerShown_; }
  BannerPosition bannerPosition() const { return bannerPosition_; }
  BannerSize bannerSize() const { return bannerSize_; }
  bool initialised() const { return initialised_; }
  AdsMode mode() const { return mode_; }

 private:
  enum Slot { Interstitial = 0, Rewarded = 1 };
  struct Loader {
    bool loaded = false;
    double loadIn = -1;          // seconds until loaded; negative while not loading
    std::optional<bool> pinned;  // the tester's word overrides everything else
  };

  bool ready(Slot s) const;
  void startLoading(Slot s);
  void open(Slot s);
  bool end(bool toTheEnd);
  void deliver(std::function<void()> fn);
  void logOverlay(const char* op, AdOverlay::Kind kind, std::optional<bool> completed = {});

  AdsMode mode_;
  Engine* engine_ = nullptr;
  bool initialised_ = false;
  bool froze_ = false;
  Loader loaders_[2];
  AdOverlay overlay_;
  std::function<void()> onClosed_;
  std::function<void(bool)> onDone_;
  std::vector<std::function<void()>> undelivered_;
  bool bannerShown_ = false;
  BannerPosition bannerPosition_ = BannerPosition::Bottom;
  BannerSize bannerSize_ = BannerSize::Smart;
};

// The ads package for the --ads option ("simulated", "instant", "none"; any other name gives
// the simulated one). Its clock is the app loop's tick(), not the engine's time.
std::unique_ptr<SimulatedAds> makeAds(std::string_view modeName);

}  // namespace zv
