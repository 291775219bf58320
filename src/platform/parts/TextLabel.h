#pragma once
#include <string>

#include "platform/Component.h"

namespace zv {

enum class Align { Left, Center, Right };

// A text in the object's rectangle; the front end wraps and shrinks it to fit the box.
class TextLabel : public Component {
 public:
  TextLabel() = default;
  explicit TextLabel(std::string t, float size = 28, Align a = Align::Center)
      : text(std::move(t)), size(size), align(a) {}
  const char* typeName() const override { return "TextLabel"; }

  std::string text;
  Color color{1, 1, 1, 1};
  float size = 28;
  Align align = Align::Center;
  bool wrap = true;
  bool bold = false;

  void setText(std::string t) { text = std::move(t); }
  void reflect(Reflector& r) override {
    r.field("text", text);
    r.field("size", size);
  }
};

}  // namespace zv
