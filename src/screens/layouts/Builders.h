#pragma once
#include <string>

#include "platform/SceneObject.h"
#include "platform/parts/AnimationController.h"
#include "platform/parts/AudioPlayer.h"
#include "platform/parts/Button.h"
#include "platform/parts/Image.h"
#include "platform/parts/TextLabel.h"
#include "screens/layouts/Look.h"

// Small helpers that keep the layouts short and readable.
namespace zv::layout {

inline Image& picture(SceneObject& o, const Picture& p, Color c = look::kWhite) {
  return o.add<Image>(p, c);
}

inline TextLabel& label(SceneObject& o, std::string text, float size = 28, Color c = look::kWhite,
                        Align a = Align::Center) {
  auto& t = o.add<TextLabel>(std::move(text), size, a);
  t.color = c;
  return t;
}

// A child carrying only a text label, filling its parent unless a rectangle is given.
inline TextLabel& textChild(SceneObject& parent, std::string name, std::string text, Rect r, float size = 28,
                            Color c = look::kWhite, Align a = Align::Center) {
  return label(parent.addChild(std::move(name), r), std::move(text), size, c, a);
}

inline Button& button(SceneObject& o, std::string binding, SceneObject* target = nullptr) {
  auto& b = o.add<Button>(std::move(binding));
  if (target) b.target = Ref<SceneObject>(target);
  return b;
}

inline Rect fill(const SceneObject& parent) {
  return {0, 0, parent.rect.w, parent.rect.h};
}

}  // namespace zv::layout
