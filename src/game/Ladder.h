#pragma once
#include <array>

namespace zv {

// The fifteen rungs of the prize ladder, one per `score` 0 to 14.
inline constexpr int kRungCount = 15;
inline constexpr std::array<int, kRungCount> kRungAmounts = {
    100, 200, 300, 500, 1000, 2000, 4000, 8000, 16000, 32000, 64000, 125000, 250000, 500000, 1000000};

// The amount the balance counts up from when `score` reaches a rung: the previous rung's.
inline constexpr int rungStart(int score) {
  return score <= 0 ? 0 : kRungAmounts[score - 1];
}

// Stars of a balance: three for the top rung exactly, two from 32000, one from 1000.
inline constexpr int starsFor(int balance) {
  return balance == 1000000 ? 3 : balance >= 32000 ? 2 : balance >= 1000 ? 1 : 0;
}

}  // namespace zv
