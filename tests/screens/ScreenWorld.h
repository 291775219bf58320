#pragma once
#include <algorithm>
#include <string>

#include "platform/parts/Button.h"
#include "platform/parts/InputField.h"
#include "screens/Pausemenu.h"
#include "support/FakeAds.h"
#include "support/QuizWorld.h"

namespace zv::test {

struct FakeAdsHolder {
  explicit FakeAdsHolder(bool ready) : fakeAds(ready) {}
  FakeAds fakeAds;
};

// Every screen of the game on the fixture bank, with a fake ads package, and a player's hand:
// taps reach only buttons that are shown and interactable, as on a device.
struct ScreenWorld : FakeAdsHolder, QuizWorld {
  explicit ScreenWorld(bool adsReady = false, std::uint64_t seed = 11)
      : FakeAdsHolder(adsReady), QuizWorld(seed, &fakeAds) {
    Pausemenu::isPause = false;
    engine.setTimeScale(1);
  }
  ~ScreenWorld() { Pausemenu::isPause = false; }

  SceneObject* at(const std::string& path) { return engine.findPath(path); }
  bool shown(const std::string& path) {
    SceneObject* o = at(path);
    return o && o->isShown();
  }
  std::string text(const std::string& path) {
    SceneObject* o = at(path);
    auto* t = o ? o->get<TextLabel>() : nullptr;
    return t ? t->text : "<no label at " + path + ">";
  }
  template <class T>
  T& part(const std::string& path) {
    return *at(path)->get<T>();
  }
  // False when a player could not press it; otherwise pressed between two frames.
  bool tap(const std::string& path) {
    SceneObject* o = at(path);
    auto* b = o ? o->get<Button>() : nullptr;
    if (!b || !o->isShown() || !b->interactable) return false;
    press(*o);
    return true;
  }
  void type(const std::string& path, const std::string& text) { part<InputField>(path).setText(text); }
  int count(const std::string& kind, const std::string& key = {}, const std::string& value = {}) {
    const auto& all = engine.events().all();
    return static_cast<int>(std::count_if(all.begin(), all.end(), [&](const Event& e) {
      return e.kind == kind && (key.empty() || e.str(key) == value);
    }));
  }
  int adsCalls(const std::string& op) { return count("ads", "op", op); }
};

// How many of the three stars under a parent object are shown.
inline int starsOn(ScreenWorld& w, const std::string& parent) {
  int n = 0;
  for (int i = 1; i <= 3; ++i) n += w.shown(parent + "/Star" + std::to_string(i));
  return n;
}

}  // namespace zv::test
