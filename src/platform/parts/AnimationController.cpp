#include "platform/parts/AnimationController.h"

#include <algorithm>
#include <cmath>

#include "platform/Engine.h"

namespace zv {

void AnimationController::setTrigger(std::string_view name) {
  if (std::find(pending_.begin(), pending_.end(), name) == pending_.end()) pending_.emplace_back(name);
}

void AnimationController::animate(float unscaledDt, float gameDt) {
  if (!enabled) return;
  for (auto& name : pending_) {
    if (name == held_ || (name == current_ && tween_.hold)) continue;
    if (hasEngine())
      engine().log("trigger", {{"object", toField(objectPath(&object()))}, {"trigger", toField(name)}});
    auto it = tweens.find(name);
    if (it == tweens.end()) continue;
    if (tween_.kind == Tween::Kind::MoveTo && !current_.empty()) {
      baseDx = tween_.x;
      baseDy = tween_.y;
    }
    current_ = name;
    tween_ = it->second;
    held_.clear();
    restAlpha_ = 1;
    t_ = 0;
    fromDx_ = baseDx;
    fromDy_ = baseDy;
  }
  pending_.clear();
  if (!current_.empty()) {
    t_ += tween_.unscaled ? unscaledDt : gameDt;
    if (t_ >= tween_.duration && !tween_.loop) {
      if (tween_.kind == Tween::Kind::MoveTo) {
        baseDx = tween_.x;
        baseDy = tween_.y;
      }
      if (tween_.kind == Tween::Kind::Flash) restAlpha_ = 0;
      if (tween_.hold) {
        held_ = current_;
        heldTween_ = tween_;
      }
      current_.clear();
    }
  }
  if (hasIdle) idleT_ += idle.unscaled ? unscaledDt : gameDt;
}

namespace {

AnimatedLook lookOf(const Tween& tw, float t, float fromDx, float fromDy) {
  AnimatedLook l;
  const float d = tw.duration > 0 ? tw.duration : 1;
  float p = tw.loop ? std::fmod(t, d) / d : std::clamp(t / d, 0.f, 1.f);
  const float ease = 1 - (1 - p) * (1 - p) * (1 - p);
  constexpr float kPi = 3.14159265f;
  switch (tw.kind) {
    case Tween::Kind::Pop:
      l.scale = 1 + tw.amount * std::sin(p * kPi);
      break;
    case Tween::Kind::FadeIn:
      l.alpha = ease;
      l.scale = 0.9f + 0.1f * ease;
      break;
    case Tween::Kind::SlideIn:
      l.dx = tw.x * (1 - ease);
      l.dy = tw.y * (1 - ease);
      l.alpha = ease;
      break;
    case Tween::Kind::Blink:
      l.alpha = 1 - tw.amount * (0.5f + 0.5f * std::cos(p * 2 * kPi * 3));
      break;
    case Tween::Kind::Pulse:
      l.scale = 1 + tw.amount * (0.5f - 0.5f * std::cos(p * 2 * kPi));
      break;
    case Tween::Kind::Shake:
      l.dx = tw.amount * 100 * std::sin(p * kPi * 8) * (1 - p);
      break;
    case Tween::Kind::MoveTo:
      l.dx = fromDx + (tw.x - fromDx) * ease;
      l.dy = fromDy + (tw.y - fromDy) * ease;
      break;
    case Tween::Kind::Flash:
      l.alpha = p < 0.12f ? p / 0.12f : p > 0.85f ? (1 - p) / 0.15f : 1;
      l.scale = p < 0.12f ? 0.8f + 0.2f * p / 0.12f : 1;
      break;
  }
  return l;
}

}  // namespace

AnimatedLook AnimationController::look() const {
  if (!current_.empty()) {
    AnimatedLook l = lookOf(tween_, t_, fromDx_, fromDy_);
    if (tween_.kind != Tween::Kind::MoveTo) {
      l.dx += baseDx;
      l.dy += baseDy;
    }
    return l;
  }
  AnimatedLook l;
  if (!held_.empty() && heldTween_.kind != Tween::Kind::MoveTo)
    l = lookOf(heldTween_, heldTween_.duration, 0, 0);
  else if (hasIdle && enabled)
    l = lookOf(idle, idleT_, 0, 0);
  l.alpha *= restAlpha_;
  l.dx += baseDx;
  l.dy += baseDy;
  return l;
}

}  // namespace zv
