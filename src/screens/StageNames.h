#pragma once
#include <array>
#include <cstdio>
#include <string>
#include <string_view>

#include "data/Questions.h"

namespace zv {

// The names of the 18 stages, "Stage 01" to "Stage 18"; stage id i has the name at i - 1.
using StageNameTable = std::array<std::string, kStageCount>;

inline StageNameTable makeStageNames() {
  StageNameTable names;
  for (int i = 0; i < kStageCount; ++i) {
    char buf[16];
    std::snprintf(buf, sizeof buf, "Stage %02d", i + 1);
    names[i] = buf;
  }
  return names;
}

// The name of a stage id; an id outside 1 to 18 has no name.
inline std::string stageNameOf(const StageNameTable& names, int stageId) {
  if (stageId < 1 || stageId > kStageCount) return {};
  return names[stageId - 1];
}

// The stage id a layout binds to a button ("7"); 0 when the text is not a whole number.
int parseStageId(std::string_view text);

}  // namespace zv
