#pragma once
#include <string>

#include "ads/rewardads.h"
#include "platform/ads/SimulatedAds.h"
#include "support/QuizWorld.h"

namespace zv::test {

struct AdsHolder {
  explicit AdsHolder(AdsMode mode) : ads(mode) {}
  SimulatedAds ads;
};

// The real quiz screen on the fixture bank with the simulated ads package attached (built
// before the engine that uses it).
struct ChanceWorld : AdsHolder, QuizWorld {
  explicit ChanceWorld(AdsMode mode = AdsMode::Instant, std::uint64_t seed = 11)
      : AdsHolder(mode), QuizWorld(seed, &ads) {
    ads.attach(engine);
  }

  // Frames of the app loop, the package's clock included (it runs on while an ad freezes the
  // engine).
  void appFrames(long long n) {
    for (long long i = 0; i < n; ++i) {
      ads.tick(1.0 / kFps);
      engine.step(1.0 / kFps);
    }
  }

  rewardads& chance() { return *rewardads::live(); }
  static bool on(const Ref<SceneObject>& o) { return o && o->shownSelf(); }
  // The offer panel's arrangement by what is visible.
  std::string arrangement() {
    rewardads& r = chance();
    const bool freshPair = on(r.chahed) && on(r.intahtalmossabaka);
    const bool otherPair = on(r.yajibo) && on(r.lamtochaid);
    const bool anyFresh = on(r.chahed) || on(r.intahtalmossabaka);
    const bool anyOther = on(r.yajibo) || on(r.lamtochaid);
    const bool fresh = freshPair && !anyOther;
    const bool notWatched = otherPair && !anyFresh;
    if (!on(r.asckreward) && fresh) return "Idle";
    if (on(r.asckreward) && fresh) return "Offered";
    if (on(r.asckreward) && notWatched) return "Not watched";
    return "mixed";
  }
  bool timerShown() { return on(chance().timer); }
  bool gameOverShown() { return on(quiz().Gameover); }

  // A wrong answer to the question on show, and the 3 s until the offer.
  void wrongThenOffer() {
    untilCanPlay();
    pressWrong();
    run(3);
  }
  void pressWatch() { press("SecondChance/Asckreward/Watch"); }
  void pressDecline() { press("SecondChance/Asckreward/Decline"); }
  // Right answers from the first question on, each taken as soon as answers are accepted.
  void climb(int rights) {
    for (int i = 0; i < rights; ++i) {
      untilCanPlay();
      pressRight();
    }
  }

  int adsCalls(const std::string& op) {
    int n = 0;
    for (const Event& e : engine.events().all()) n += e.kind == "ads" && e.str("op") == op;
    return n;
  }
  // Position in the event log of the first event of a kind (with a field value), -1 if none.
  long long firstEvent(const std::string& kind, const std::string& key = {}, const std::string& value = {},
                       size_t from = 0) {
    const auto& all = engine.events().all();
    for (size_t i = from; i < all.size(); ++i)
      if (all[i].kind == kind && (key.empty() || all[i].str(key) == value)) return static_cast<long long>(i);
    return -1;
  }
};

}  // namespace zv::test
