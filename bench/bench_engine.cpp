// One headless engine frame: 500 objects, 50 components with frame calls, 50 pending sequences.
#include <benchmark/benchmark.h>

#include "platform/Engine.h"
#include "platform/headless/HeadlessPlatform.h"
#include "platform/parts/Image.h"
#include "platform/parts/TextLabel.h"
#include "platform/store/MemoryStore.h"

namespace {

class Ticker : public zv::Component {
 public:
  const char* typeName() const override { return "Ticker"; }
  void frame() override { value += frameTime(); }
  zv::Sequence longWait() { co_await wait(1e9); }
  void started() override { startSequence(longWait()); }
  float value = 0;
};

void EngineFrame(benchmark::State& state) {
  zv::MemoryStore store;
  zv::HeadlessPlatform platform("/tmp", "/tmp");
  zv::Engine engine(zv::Services{&store, nullptr, &platform, &platform}, 1);
  engine.events().enabled = false;
  engine.registerScreen("Bench", [](zv::Engine& e) {
    for (int r = 0; r < 10; ++r) {
      auto& root = e.createRoot("Root" + std::to_string(r));
      for (int i = 0; i < 49; ++i) {
        auto& o = root.addChild("Obj" + std::to_string(i));
        o.add<zv::Image>();
        if (i % 10 == 0) o.add<Ticker>();
        if (i % 7 == 0) o.add<zv::TextLabel>("texte");
      }
    }
  });
  engine.loadScreenNow("Bench");
  engine.step(1.0 / 60);
  for (auto _ : state) engine.step(1.0 / 60);
  state.counters["pending"] = static_cast<double>(engine.scheduler().pending());
}
BENCHMARK(EngineFrame)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
