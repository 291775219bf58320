// Costs of the preference store on a real file. The game writes preferences from its
// frame loop, so a changed write must stay far below a frame and an unchanged write or a
// read must cost next to nothing.
#include <benchmark/benchmark.h>
#include <stdlib.h>

#include <cstdlib>
#include <filesystem>
#include <iostream>
#include <memory>
#include <string>
#include <system_error>

#include "platform/store/SqliteStore.h"

namespace zv {
namespace {

namespace fs = std::filesystem;
using Sync = SqliteStore::Sync;

// A store in a scratch folder, removed at exit. ZV_BENCH_DIR picks the disk to measure
// (the system temp folder otherwise).
class ScratchStore {
 public:
  explicit ScratchStore(Sync sync) {
    const char* base = std::getenv("ZV_BENCH_DIR");
    std::string pattern = ((base ? fs::path(base) : fs::temp_directory_path()) / "zv-bench-XXXXXX").string();
    if (mkdtemp(pattern.data())) dir_ = pattern;
    store_ = SqliteStore::open(dir_.string(), std::cerr, sync);
    store_->writeInt("coins", 1);
    store_->writeString("name", "Joséphine");
  }
  ~ScratchStore() {
    store_.reset();
    std::error_code ec;
    if (!dir_.empty()) fs::remove_all(dir_, ec);
  }

  PreferenceStore* get() {
    // A MemoryStore here would make every figure meaningless.
    return dynamic_cast<SqliteStore*>(store_.get()) ? store_.get() : nullptr;
  }

 private:
  fs::path dir_;
  std::unique_ptr<PreferenceStore> store_;
};

PreferenceStore* storeFor(Sync sync) {
  static ScratchStore full(Sync::kFull);
  static ScratchStore normal(Sync::kNormal);
  return sync == Sync::kFull ? full.get() : normal.get();
}

// Every iteration commits one transaction. Wall time, since the process mostly waits on
// the disk and CPU time would hide that.
void BM_WriteChangedInt(benchmark::State& state, Sync sync) {
  PreferenceStore* store = storeFor(sync);
  if (!store) return state.SkipWithError("no SQLite store in the scratch folder");
  int value = 0;
  for (auto _ : state) {
    value ^= 1;
    store->writeInt("coins", value);
  }
}
BENCHMARK_CAPTURE(BM_WriteChangedInt, full_sync, Sync::kFull)->UseRealTime();
BENCHMARK_CAPTURE(BM_WriteChangedInt, normal_sync, Sync::kNormal)->UseRealTime();

void BM_WriteUnchangedInt(benchmark::State& state) {
  PreferenceStore* store = storeFor(Sync::kFull);
  if (!store) return state.SkipWithError("no SQLite store in the scratch folder");
  store->writeInt("coins", 7);
  for (auto _ : state) store->writeInt("coins", 7);
}
BENCHMARK(BM_WriteUnchangedInt);

void BM_WriteUnchangedString(benchmark::State& state) {
  PreferenceStore* store = storeFor(Sync::kFull);
  if (!store) return state.SkipWithError("no SQLite store in the scratch folder");
  for (auto _ : state) store->writeString("name", "Joséphine");
}
BENCHMARK(BM_WriteUnchangedString);

void BM_ReadInt(benchmark::State& state) {
  PreferenceStore* store = storeFor(Sync::kFull);
  if (!store) return state.SkipWithError("no SQLite store in the scratch folder");
  for (auto _ : state) benchmark::DoNotOptimize(store->readInt("coins"));
}
BENCHMARK(BM_ReadInt);

void BM_ReadString(benchmark::State& state) {
  PreferenceStore* store = storeFor(Sync::kFull);
  if (!store) return state.SkipWithError("no SQLite store in the scratch folder");
  for (auto _ : state) benchmark::DoNotOptimize(store->readString("name"));
}
BENCHMARK(BM_ReadString);

}  // namespace
}  // namespace zv

BENCHMARK_MAIN();
