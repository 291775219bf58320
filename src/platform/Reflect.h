#pragma once
#include <array>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/Ref.h"
#include "platform/Types.h"

namespace zv {

class SceneObject;
class Component;

// One inspected field value: what the driver prints for a component's field.
struct FieldValue {
  enum class Kind { Null, Bool, Int, Float, String, Object, List };
  Kind kind = Kind::Null;
  bool b = false;
  long long i = 0;
  double f = 0;
  std::string s;                 // String, or the path of an Object
  std::vector<FieldValue> list;  // List
};

std::string objectPath(const SceneObject* o);

inline FieldValue toField(const FieldValue& v) {
  return v;
}
inline FieldValue toField(bool v) {
  FieldValue f;
  f.kind = FieldValue::Kind::Bool;
  f.b = v;
  return f;
}
inline FieldValue toField(int v) {
  FieldValue f;
  f.kind = FieldValue::Kind::Int;
  f.i = v;
  return f;
}
inline FieldValue toField(float v) {
  FieldValue f;
  f.kind = FieldValue::Kind::Float;
  f.f = v;
  return f;
}
inline FieldValue toField(const std::string& v) {
  FieldValue f;
  f.kind = FieldValue::Kind::String;
  f.s = v;
  return f;
}
inline FieldValue toField(const char* v) {
  return toField(std::string(v));
}
inline FieldValue toField(const SoundClip& v) {
  return toField(v.name);
}
inline FieldValue toField(const Picture& v) {
  return toField(v.name);
}
FieldValue objectField(const SceneObject* o);
template <class T>
FieldValue toField(const Ref<T>& r) {
  return objectField(r.owner());
}
template <class T>
FieldValue toField(const std::vector<T>& v) {
  FieldValue f;
  f.kind = FieldValue::Kind::List;
  for (const auto& x : v) f.list.push_back(toField(x));
  return f;
}
template <class T, size_t N>
FieldValue toField(const std::array<T, N>& v) {
  FieldValue f;
  f.kind = FieldValue::Kind::List;
  for (const auto& x : v) f.list.push_back(toField(x));
  return f;
}

// A component lists its fields (in declaration order) and its bindable operations to a
// Reflector: the driver prints the fields, a button finds its operation by name.
class Reflector {
 public:
  virtual ~Reflector() = default;
  virtual void value(std::string_view name, FieldValue v) {
    (void)name;
    (void)v;
  }
  virtual void operation(std::string_view name, std::function<void(std::string_view)> fn) {
    (void)name;
    (void)fn;
  }

  template <class T>
  void field(std::string_view name, const T& v) {
    value(name, toField(v));
  }
  void op(std::string_view name, std::function<void()> fn) {
    operation(name, [fn = std::move(fn)](std::string_view) { fn(); });
  }
  void opWithArg(std::string_view name, std::function<void(std::string_view)> fn) {
    operation(name, std::move(fn));
  }
};

}  // namespace zv
