#pragma once
#include <algorithm>
#include <string>
#include <vector>

#include "ads/rewardads.h"
#include "data/PrefKeys.h"
#include "data/Questions.h"
#include "data/bdd.h"
#include "game/ButtonScript.h"
#include "game/TimerDown.h"
#include "game/quizzManager.h"
#include "platform/parts/Button.h"
#include "platform/parts/Image.h"
#include "screens/layouts/Screens.h"
#include "support/TestWorld.h"

namespace zv::test {

// A record whose texts tell where it came from: "S1P2Q7" asks question 7 of pool 2 of stage 1,
// its right answer reads "right 1.2.7".
inline std::string fixtureRecord(int stage, int pool, int n) {
  const std::string id = std::to_string(stage) + "." + std::to_string(pool) + "." + std::to_string(n);
  return "S" + std::to_string(stage) + "P" + std::to_string(pool) + "Q" + std::to_string(n) + " ?|wrong a " +
         id + "|wrong b " + id + "|wrong c " + id + "|right " + id;
}

inline std::vector<std::string> fixturePool(int stage, int pool, int count) {
  std::vector<std::string> out;
  for (int i = 1; i <= count; ++i) out.push_back(fixtureRecord(stage, pool, i));
  return out;
}

// The real screens on a fixture bank, with helpers to play a game frame by frame.
struct QuizWorld : TestWorld {
  explicit QuizWorld(std::uint64_t seed = 11, AdsPackage* ads = nullptr) : TestWorld(seed, ads) {
    rewardads::instance = nullptr;
    bank.set(1, fixturePool(1, 1, 8), fixturePool(1, 2, 14));
    engine.provide<QuestionSource>(&bank);
    registerScreens(engine);
  }
  ~QuizWorld() { rewardads::instance = nullptr; }

  // Loads the quiz screen for a stage and runs its first frame.
  void startGame(int stage = 1) {
    store.writeInt(keys::kIdMarhla, stage);
    engine.loadScreenNow("Level1");
    frames(1);
  }
  quizzManager& quiz() { return *engine.find("Canvas")->get<quizzManager>(); }
  TimerDown& timer() { return *engine.find("Crono")->get<TimerDown>(); }
  SceneObject& answer(int i) { return *engine.findPath("Canvas/." + std::to_string(i)); }
  std::string answerText(int i) { return answer(i).child("Text")->get<TextLabel>()->text; }
  std::string picture(int i) { return answer(i).get<Image>()->picture.name; }
  std::string question() { return engine.findPath("Canvas/Question/QuestionText")->get<TextLabel>()->text; }
  int rightButton() {
    for (int i = 1; i <= 4; ++i)
      if (quiz().isReponse(answerText(i))) return i;
    return 0;
  }
  int wrongButton() {
    for (int i = 1; i <= 4; ++i)
      if (!quiz().isReponse(answerText(i)) && answer(i).isShown()) return i;
    return 0;
  }
  // A tap between two frames, as a device delivers it.
  void press(SceneObject& o) {
    Ref<Button> b(o.get<Button>());
    engine.queueInput([b] {
      if (Button* btn = b.get()) btn->press();
    });
    frames(1);
  }
  void press(const std::string& path) { press(*engine.findPath(path)); }
  void pressAnswer(int i) { press(answer(i)); }
  void pressRight() { pressAnswer(rightButton()); }
  void pressWrong() { pressAnswer(wrongButton()); }
  // Runs frames until the answers are accepted; the number of frames it took.
  long long untilCanPlay(long long limit = 60 * 30) {
    long long n = 0;
    while (!quiz().canPlay && n < limit) {
      frames(1);
      ++n;
    }
    return n;
  }
  int soundCount(const std::string& clip) {
    return static_cast<int>(
        std::count_if(engine.events().all().begin(), engine.events().all().end(),
                      [&](const Event& e) { return e.kind == "sound" && e.str("clip") == clip; }));
  }

  FixedQuestionSource bank;
};

}  // namespace zv::test
