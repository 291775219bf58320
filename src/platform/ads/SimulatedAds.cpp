#include "platform/ads/SimulatedAds.h"

#include <algorithm>
#include <utility>

#include "platform/Engine.h"

namespace zv {

namespace {

// Sixty steps of 1/60 s do not add up to exactly one second.
constexpr double kEpsilon = 1e-6;

const char* kindName(AdOverlay::Kind k) {
  switch (k) {
    case AdOverlay::Kind::Interstitial:
      return "interstitial";
    case AdOverlay::Kind::Rewarded:
      return "rewarded";
    default:
      return "none";
  }
}

}  // namespace

std::optional<AdsMode> adsModeFromName(std::string_view name) {
  if (name == "simulated") return AdsMode::Simulated;
  if (name == "instant") return AdsMode::Instant;
  if (name == "none") return AdsMode::None;
  return std::nullopt;
}

const char* adsModeName(AdsMode mode) {
  switch (mode) {
    case AdsMode::Instant:
      return "instant";
    case AdsMode::None:
      return "none";
    default:
      return "simulated";
  }
}

std::unique_ptr<SimulatedAds> makeAds(std::string_view modeName) {
  return std::make_unique<SimulatedAds>(adsModeFromName(modeName).value_or(AdsMode::Simulated));
}

bool SimulatedAds::ready(Slot s) const {
  if (overlayUp()) return false;  // nothing can be shown at once over another ad
  const Loader& l = loaders_[s];
  if (l.pinned) return *l.pinned;
  switch (mode_) {
    case AdsMode::Instant:
      return true;
    case AdsMode::None:
      return false;
    default:
      return l.loaded;
  }
}

void SimulatedAds::startLoading(Slot s) {
  Loader& l = loaders_[s];
  if (mode_ != AdsMode::Simulated || l.loaded || l.loadIn >= 0) return;
  l.loadIn = s == Interstitial ? kInterstitialLoadSeconds : kRewardedLoadSeconds;
}

void SimulatedAds::initialise(std::function<void()> done) {
  if (!initialised_) {
    initialised_ = true;
    startLoading(Interstitial);
    startLoading(Rewarded);
  }
  if (done) deliver(std::move(done));
}

void SimulatedAds::showBanner(BannerPosition position, BannerSize size) {
  if (mode_ == AdsMode::None) return;
  bannerShown_ = true;
  bannerPosition_ = position;
  bannerSize_ = size;
}

void SimulatedAds::showInterstitial(std::function<void()> closed) {
  if (!ready(Interstitial)) {
    // Nothing to show: a caller that waits for the close is not left waiting.
    if (closed) deliver(std::move(closed));
    return;
  }
  if (mode_ == AdsMode::Instant) {
    logOverlay("open", AdOverlay::Kind::Interstitial);
    logOverlay("close", AdOverlay::Kind::Interstitial);
    if (closed) deliver(std::move(closed));
    return;
  }
  onClosed_ = std::move(closed);
  open(Interstitial);
}

void SimulatedAds::showRewardedVideo(std::function<void(bool)> done) {
  if (!ready(Rewarded)) {
    if (done) deliver([done = std::move(done)] { done(false); });
    return;
  }
  if (mode_ == AdsMode::Instant) {
    logOverlay("open", AdOverlay::Kind::Rewarded);
    logOverlay("close", AdOverlay::Kind::Rewarded, true);
    if (done) deliver([done = std::move(done)] { done(true); });
    return;
  }
  onDone_ = std::move(done);
  open(Rewarded);
}

void SimulatedAds::open(Slot s) {
  loaders_[s].loaded = false;
  overlay_ = AdOverlay{};
  overlay_.kind = s == Interstitial ? AdOverlay::Kind::Interstitial : AdOverlay::Kind::Rewarded;
  overlay_.length = s == Interstitial ? kInterstitialClosableAfter : kRewardedLength;
  overlay_.closable = s == Rewarded;
  if (engine_) {
    engine_->frozen = true;
    froze_ = true;
  }
  logOverlay("open", overlay_.kind);
}

bool SimulatedAds::end(bool toTheEnd) {
  if (!overlayUp()) return false;
  const AdOverlay::Kind kind = overlay_.kind;
  overlay_ = AdOverlay{};
  if (froze_ && engine_) engine_->frozen = false;
  froze_ = false;
  if (kind == AdOverlay::Kind::Rewarded) {
    logOverlay("close", kind, toTheEnd);
    startLoading(Rewarded);
    if (auto done = std::exchange(onDone_, {})) deliver([done, toTheEnd] { done(toTheEnd); });
  } else {
    logOverlay("close", kind);
    startLoading(Interstitial);
    if (auto closed = std::exchange(onClosed_, {})) deliver(std::move(closed));
  }
  return true;
}

bool SimulatedAds::closeByPlayer() {
  if (!overlayUp() || !overlay_.closable) return false;
  return end(false);
}

void SimulatedAds::setReady(Kind kind, bool on) {
  if (kind != Kind::Rewarded) loaders_[Interstitial].pinned = on;
  if (kind != Kind::Interstitial) loaders_[Rewarded].pinned = on;
}

void SimulatedAds::tick(double dt) {
  if (!undelivered_.empty()) {
    auto waiting = std::exchange(undelivered_, {});
    for (auto& fn : waiting) {
      if (engine_)
        engine_->queueInput(std::move(fn));
      else
        fn();
    }
  }
  for (Slot s : {Interstitial, Rewarded}) {
    Loader& l = loaders_[s];
    if (l.loadIn < 0) continue;
    l.loadIn -= dt;
    if (l.loadIn > kEpsilon) continue;
    l.loadIn = -1;
    l.loaded = true;
    const char* name = s == Interstitial ? "interstitial" : "rewarded";
    if (engine_) engine_->log("adReady", {{"ad", toField(name)}});
  }
  if (!overlayUp()) return;
  overlay_.elapsed += dt;
  const bool over = overlay_.elapsed + kEpsilon >= overlay_.length;
  overlay_.progress = static_cast<float>(std::min(1.0, overlay_.elapsed / overlay_.length));
  if (overlay_.kind == AdOverlay::Kind::Interstitial) {
    overlay_.closable = over;  // an interstitial stays until the player closes it
  } else if (over) {
    end(true);
  }
}

void SimulatedAds::deliver(std::function<void()> fn) {
  if (engine_)
    engine_->queueInput(std::move(fn));
  else
    undelivered_.push_back(std::move(fn));
}

void SimulatedAds::logOverlay(const char* op, AdOverlay::Kind kind, std::optional<bool> completed) {
  if (!engine_) return;
  std::vector<std::pair<std::string, FieldValue>> data{{"op", toField(op)}, {"ad", toField(kindName(kind))}};
  if (completed) data.emplace_back("completed", toField(*completed));
  engine_->log("adOverlay", std::move(data));
}

}  // namespace zv
