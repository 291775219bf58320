// The quiz screen: one frame on the real SQLite store, a whole game, and building a bank.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <sstream>

#include "data/PrefKeys.h"
#include "data/Questions.h"
#include "data/bdd.h"
#include "game/quizzManager.h"
#include "platform/Engine.h"
#include "platform/headless/HeadlessPlatform.h"
#include "platform/parts/Button.h"
#include "platform/parts/TextLabel.h"
#include "platform/store/MemoryStore.h"
#include "platform/store/SqliteStore.h"
#include "screens/layouts/Screens.h"

namespace {

std::string benchDir() {
  auto dir = std::filesystem::temp_directory_path() / "zv-bench-quiz";
  std::filesystem::remove_all(dir);
  std::filesystem::create_directories(dir);
  return dir.string();
}

struct Game {
  explicit Game(zv::PreferenceStore& store)
      : platform("/tmp", "/tmp"), engine({&store, nullptr, &platform, &platform}, 5) {
    engine.events().enabled = false;
    std::vector<std::string> first, second;
    for (int i = 0; i < 8; ++i) first.push_back("Q1." + std::to_string(i) + " ?|a|b|c|right");
    for (int i = 0; i < 14; ++i) second.push_back("Q2." + std::to_string(i) + " ?|a|b|c|right");
    bank.set(1, first, second);
    engine.provide<zv::QuestionSource>(&bank);
    zv::registerScreens(engine);
    engine.registerScreen("Stage", [](zv::Engine& e) { e.createRoot("Stage"); });
    store.writeInt(zv::keys::kIdMarhla, 1);
    engine.loadScreenNow("Level1");
    engine.step(1.0 / 60);
  }
  zv::quizzManager& quiz() { return *engine.find("Canvas")->get<zv::quizzManager>(); }
  void untilCanPlay() {
    while (!quiz().canPlay) engine.step(1.0 / 60);
  }
  void pressRight() {
    for (auto* b : engine.findAllWithTag("bouton"))
      if (b->child("Text")->get<zv::TextLabel>()->text == "right") {
        b->get<zv::Button>()->press();
        return;
      }
  }
  zv::FixedQuestionSource bank;
  zv::HeadlessPlatform platform;
  zv::Engine engine;
};

void QuizFrameAtARung(benchmark::State& state) {
  std::ostringstream warnings;
  auto store = zv::SqliteStore::open(benchDir(), warnings);
  Game g(*store);
  g.untilCanPlay();
  g.pressRight();
  for (int i = 0; i < 200; ++i) g.engine.step(1.0 / 60);  // the balance stands at 100
  for (auto _ : state) g.engine.step(1.0 / 60);
}
BENCHMARK(QuizFrameAtARung)->Unit(benchmark::kMicrosecond);

void QuizFrameCountingUp(benchmark::State& state) {
  std::ostringstream warnings;
  auto store = zv::SqliteStore::open(benchDir(), warnings);
  Game g(*store);
  g.untilCanPlay();
  for (int i = 0; i < 13; ++i) {
    g.pressRight();
    g.untilCanPlay();
  }
  g.pressRight();  // 500000 -> 1000000: each frame writes a new, higher balance
  // Keep the count-up climbing by small steps, so that every frame stores a new best and last
  // balance, as while the balance counts up.
  long long i = 0;
  for (auto _ : state) {
    g.quiz().lerp = static_cast<float>(++i % 400000) / 400000.f;
    g.engine.step(0);
  }
}
BENCHMARK(QuizFrameCountingUp)->Unit(benchmark::kMicrosecond);

void WholeGameToVictory(benchmark::State& state) {
  for (auto _ : state) {
    zv::MemoryStore store;
    Game g(store);
    for (int i = 0; i < 15; ++i) {
      g.untilCanPlay();
      g.pressRight();
    }
    while (g.engine.currentScreen() == "Level1") g.engine.step(1.0 / 60);
    benchmark::DoNotOptimize(g.engine.frameCount());
  }
}
BENCHMARK(WholeGameToVictory)->Unit(benchmark::kMillisecond);

void BuildLargestBank(benchmark::State& state) {
  for (auto _ : state) {
    auto a = zv::builtinRecords(13, 1);
    auto b = zv::builtinRecords(13, 2);
    benchmark::DoNotOptimize(a.size() + b.size());
  }
}
BENCHMARK(BuildLargestBank)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
