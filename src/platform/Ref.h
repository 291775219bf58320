#pragma once
#include <memory>

namespace zv {

class SceneObject;

// The inert stand-in a dead reference hands out, so a call through a reference to a destroyed
// object does nothing instead of crashing.
template <class T>
T& inertInstance() {
  static T dummy;
  return dummy;
}

// A reference from one component to a scene object or to a part of one. It goes null when the
// object is freed, as references in the layout do when their object is destroyed.
template <class T>
class Ref {
 public:
  Ref() = default;
  Ref(std::nullptr_t) {}
  Ref(T* p);  // defined in SceneObject.h

  T* get() const {
    if (!ptr_ || obj_.expired()) return nullptr;
    return ptr_;
  }
  explicit operator bool() const { return get() != nullptr; }
  T* operator->() const {
    T* p = get();
    return p ? p : &inertInstance<T>();
  }
  T& operator*() const { return *operator->(); }
  bool operator==(const Ref& o) const { return get() == o.get(); }
  SceneObject* owner() const;  // defined in SceneObject.h

 private:
  std::weak_ptr<SceneObject> obj_;
  T* ptr_ = nullptr;
};

}  // namespace zv
