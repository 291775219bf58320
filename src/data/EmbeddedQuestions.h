#pragma once
#include <array>
#include <cstddef>

namespace zv {

// One built-in question file, as the build embedded it.
struct EmbeddedFile {
  const char* name;  // "stage07-2.txt"
  int stage;
  int pool;
  bool present;
  const char* data;
  std::size_t size;
};

const std::array<EmbeddedFile, 36>& embeddedQuestionFiles();

}  // namespace zv
