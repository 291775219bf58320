#pragma once
#include <string>

namespace zv {

// A rectangle in the 1280x720 logical canvas, relative to the parent object.
struct Rect {
  float x = 0, y = 0, w = 0, h = 0;
};

struct Color {
  float r = 1, g = 1, b = 1, a = 1;
  bool operator==(const Color&) const = default;
};

// Sound clips and pictures are named assets; the front end synthesises or draws them by name.
struct SoundClip {
  std::string name;
  bool operator==(const SoundClip&) const = default;
};

struct Picture {
  std::string name;
  bool operator==(const Picture&) const = default;
};

}  // namespace zv
