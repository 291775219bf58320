#include "platform/Random.h"

namespace zv {

int Random::range(int a, int b) {
  if (b <= a) return a;
  const std::uint64_t span = static_cast<std::uint64_t>(static_cast<std::int64_t>(b) - a);
  // Rejection keeps every value equally likely.
  const std::uint64_t limit = UINT64_MAX - (UINT64_MAX % span);
  std::uint64_t x;
  do {
    x = gen_();
  } while (x >= limit);
  return static_cast<int>(a + static_cast<std::int64_t>(x % span));
}

float Random::range(float a, float b) {
  // 24 random bits over [0, 2^24 - 1] reach both ends exactly.
  const std::uint64_t bits = gen_() >> 40;
  const double t = static_cast<double>(bits) / static_cast<double>((1u << 24) - 1);
  return static_cast<float>(a + (static_cast<double>(b) - a) * t);
}

}  // namespace zv
