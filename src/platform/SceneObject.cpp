#include "platform/SceneObject.h"

#include "platform/Engine.h"

namespace zv {

SceneObject::SceneObject(Engine* engine, std::string name) : engine_(engine), name_(std::move(name)) {}

SceneObject::~SceneObject() = default;

bool SceneObject::isShown() const {
  const SceneObject* o = this;
  for (; o; o = o->parent_) {
    if (!o->shown_) return false;
    if (!o->parent_ && !o->belongsToCurrentScreen()) return false;
  }
  return true;
}

void SceneObject::show() {
  if (shown_) return;
  shown_ = true;
  if (engine_ && isShown()) engine_->objectActivated(*this);
}

void SceneObject::hide() {
  shown_ = false;
}

SceneObject* SceneObject::child(std::string_view name) const {
  for (const auto& c : children_)
    if (c->name_ == name && !c->destroyed_) return c.get();
  return nullptr;
}

SceneObject& SceneObject::addChild(std::string name, Rect r) {
  auto c = std::make_shared<SceneObject>(engine_, std::move(name));
  c->parent_ = this;
  c->rect = r;
  children_.push_back(c);
  if (engine_ && !engine_->building() && c->isShown()) engine_->objectActivated(*c);
  return *c;
}

Component* SceneObject::componentByType(std::string_view typeName) const {
  for (const auto& c : components_)
    if (typeName == c->typeName()) return c.get();
  return nullptr;
}

bool SceneObject::belongsToCurrentScreen() const {
  return onlyOn_.empty() || !engine_ || engine_->currentScreen() == onlyOn_;
}

Rect SceneObject::worldRect() const {
  Rect r = rect;
  for (const SceneObject* p = parent_; p; p = p->parent_) {
    r.x += p->rect.x;
    r.y += p->rect.y;
  }
  return r;
}

void SceneObject::markDestroyed() {
  destroyed_ = true;
  for (auto& c : children_) c->markDestroyed();
}

}  // namespace zv
