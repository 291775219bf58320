#pragma once

namespace zv {

// What a tester can do to the simulated ads package from outside the game.
class AdsControl {
 public:
  enum class Kind { Interstitial, Rewarded, All };
  virtual ~AdsControl() = default;
  virtual void setReady(Kind kind, bool ready) = 0;
  // The rewarded video on show ends watched to the end (finish) or early (close); an
  // interstitial on show closes.
  virtual bool finish() = 0;
  virtual bool close() = 0;
  virtual bool overlayUp() const = 0;
  // The package's own clock, run by the app loop every frame, also while the engine is frozen.
  virtual void tick(double unscaledSeconds) = 0;
};

}  // namespace zv
