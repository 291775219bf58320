#pragma once
#include <unistd.h>

#include <cmath>
#include <filesystem>
#include <string>

#include "platform/Engine.h"
#include "platform/headless/HeadlessPlatform.h"
#include "platform/store/MemoryStore.h"

namespace zv::test {

// An engine on headless services with an in-memory store, stepped at a fixed 60 fps.
struct TestWorld {
  static constexpr int kFps = 60;

  explicit TestWorld(std::uint64_t seed = 7, AdsPackage* adsPackage = nullptr)
      : platform(tempDir("data"), tempDir("cache")),
        engine(Services{&store, adsPackage ? adsPackage : &noAds, &platform, &platform}, seed) {}

  static std::string tempDir(const std::string& what) {
    // One folder per test process: ctest runs the tests side by side.
    auto dir = std::filesystem::temp_directory_path() / ("zv-test-" + what + "-" + std::to_string(getpid()));
    std::filesystem::create_directories(dir);
    return dir.string();
  }

  void frames(long long n) {
    for (long long i = 0; i < n; ++i) engine.step(1.0 / kFps);
  }
  // Runs round(seconds x 60) frames.
  void run(double seconds) { frames(std::llround(seconds * kFps)); }
  void load(const std::string& screen) {
    engine.loadScreenNow(screen);
    frames(1);
  }

  MemoryStore store;
  NoAds noAds;
  HeadlessPlatform platform;
  Engine engine;
};

}  // namespace zv::test
