#include "platform/Component.h"

#include "platform/Engine.h"

namespace zv {

SceneObject& Component::object() const {
  return object_ ? *object_ : inertInstance<SceneObject>();
}

bool Component::hasEngine() const {
  return object_ && object_->engine();
}

Engine& Component::engine() const {
  return *object().engine();
}

SceneObject* Component::find(std::string_view name) const {
  return engine().find(name);
}

std::vector<SceneObject*> Component::findAllWithTag(std::string_view tag) const {
  return engine().findAllWithTag(tag);
}

void Component::destroy(SceneObject* o) const {
  if (o) engine().destroy(o);
}

void Component::loadScreen(std::string_view name) const {
  engine().loadScreen(name);
}

SequenceHandle Component::startSequence(Sequence s) {
  return engine().scheduler().adopt(this, std::move(s));
}

void Component::stopSequence(SequenceHandle h) {
  if (h) engine().scheduler().stop(h);
}

WaitAwaiter Component::wait(double seconds) const {
  return WaitAwaiter{engine().gameTime() + seconds};
}

void Component::callLaterFn(double seconds, std::function<void()> fn) {
  engine().scheduler().callLater(this, engine().gameTime() + seconds, std::move(fn));
}

float Component::frameTime() const {
  return engine().frameTime();
}
float Component::timeScale() const {
  return engine().timeScale();
}
void Component::setTimeScale(float s) const {
  engine().setTimeScale(s);
}
PreferenceStore& Component::prefs() const {
  return engine().prefs();
}
AdsPackage& Component::ads() const {
  return engine().ads();
}
Random& Component::random() const {
  return engine().random();
}

}  // namespace zv
