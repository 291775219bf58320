#pragma once
#include <cstdint>
#include <random>

namespace zv {

// The engine's one random generator; seedable so that a test can replay a game exactly.
class Random {
 public:
  explicit Random(std::uint64_t seed = 1) : gen_(seed) {}
  void seed(std::uint64_t s) { gen_.seed(s); }

  // Integer draw a <= x < b (a when the range is empty).
  int range(int a, int b);
  // Float draw a <= x <= b, both ends included.
  float range(float a, float b);

 private:
  std::mt19937_64 gen_;
};

}  // namespace zv
