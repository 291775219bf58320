#pragma once
#include <string>
#include <string_view>
#include <vector>

#include "platform/Reflect.h"
#include "platform/Sequence.h"

namespace zv {

class SceneObject;
class Engine;
class PreferenceStore;
class AdsPackage;
class Random;

// Base of every part and every game component. The engine calls created() when the object is
// first shown in hierarchy, started() once before its first frame, and frame() every frame
// while the object is shown.
class Component {
 public:
  virtual ~Component() = default;
  virtual const char* typeName() const = 0;
  virtual void created() {}
  virtual void started() {}
  virtual void frame() {}
  virtual void reflect(Reflector& r) { (void)r; }
  // Parts that move over time (animations) advance here, after the sequences of the frame.
  virtual void animate(float unscaledDt, float gameDt) {
    (void)unscaledDt;
    (void)gameDt;
  }

  SceneObject& object() const;
  Engine& engine() const;
  bool hasEngine() const;
  bool isDying() const { return dying_; }
  bool isStarted() const { return started_; }

 protected:
  // Lookups at the moment of use: shown objects only, in tree order; null on a miss.
  SceneObject* find(std::string_view name) const;
  std::vector<SceneObject*> findAllWithTag(std::string_view tag) const;
  template <class T>
  T* findComponent(std::string_view objectName) const;
  void destroy(SceneObject* o) const;
  void loadScreen(std::string_view name) const;

  SequenceHandle startSequence(Sequence s);
  void stopSequence(SequenceHandle h);
  WaitAwaiter wait(double seconds) const;
  EndOfFrameAwaiter endOfFrame() const { return {}; }
  template <class T>
  void callLater(void (T::*method)(), double seconds);

  float frameTime() const;
  float timeScale() const;
  void setTimeScale(float s) const;
  PreferenceStore& prefs() const;
  AdsPackage& ads() const;
  Random& random() const;

 private:
  friend class SceneObject;
  friend class Engine;
  void attach(SceneObject* o) { object_ = o; }
  void callLaterFn(double seconds, std::function<void()> fn);

  SceneObject* object_ = nullptr;
  bool created_ = false;
  bool started_ = false;
  bool dying_ = false;
};

}  // namespace zv

#include "platform/SceneObject.h"

namespace zv {

template <class T>
T* Component::findComponent(std::string_view objectName) const {
  SceneObject* o = find(objectName);
  return o ? o->get<T>() : nullptr;
}

template <class T>
void Component::callLater(void (T::*method)(), double seconds) {
  T* self = static_cast<T*>(this);
  callLaterFn(seconds, [self, method] { (self->*method)(); });
}

}  // namespace zv
