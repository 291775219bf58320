#include "app/Json.h"

#include <cmath>

#include "platform/parts/AnimationController.h"
#include "platform/parts/AudioPlayer.h"
#include "platform/parts/Button.h"
#include "platform/parts/Image.h"
#include "platform/parts/InputField.h"
#include "platform/parts/TextLabel.h"

namespace zv {

namespace {
double round6(double v) {
  return std::round(v * 1e6) / 1e6;
}
}  // namespace

Json toJson(const FieldValue& v) {
  switch (v.kind) {
    case FieldValue::Kind::Null:
      return nullptr;
    case FieldValue::Kind::Bool:
      return v.b;
    case FieldValue::Kind::Int:
      return v.i;
    case FieldValue::Kind::Float:
      return round6(v.f);
    case FieldValue::Kind::String:
    case FieldValue::Kind::Object:
      return v.s;
    case FieldValue::Kind::List: {
      Json a = Json::array();
      for (const auto& x : v.list) a.push_back(toJson(x));
      return a;
    }
  }
  return nullptr;
}

Json toJson(const Event& e) {
  Json j;
  j["frame"] = e.frame;
  j["time"] = e.time;
  j["kind"] = e.kind;
  for (const auto& [k, v] : e.data) j[k] = toJson(v);
  return j;
}

Json toJson(const Color& c) {
  return Json::array({round6(c.r), round6(c.g), round6(c.b), round6(c.a)});
}

Json dumpObject(const SceneObject& o, bool deep) {
  Json j;
  j["name"] = o.name();
  j["tag"] = o.tag();
  j["shown"] = o.shownSelf();
  j["active"] = o.isShown();
  if (auto* t = o.get<TextLabel>()) j["text"] = {{"text", t->text}, {"color", toJson(t->color)}};
  if (auto* i = o.get<Image>())
    j["image"] = {{"picture", i->picture.name}, {"color", toJson(i->color)}, {"fill", i->fill}};
  if (auto* b = o.get<Button>()) j["button"] = {{"interactable", b->interactable}, {"binds", b->binding}};
  if (auto* a = o.get<AnimationController>()) j["animator"] = {{"enabled", a->enabled}};
  if (auto* a = o.get<AudioPlayer>()) j["audio"] = {{"volume", a->volume}};
  if (auto* f = o.get<InputField>()) j["input"] = {{"text", f->text()}};
  Json comps = Json::array();
  for (const auto& c : o.components()) comps.push_back(c->typeName());
  j["components"] = comps;
  if (deep) {
    Json kids = Json::array();
    for (const auto& c : o.children()) kids.push_back(dumpObject(*c, true));
    j["children"] = kids;
  }
  return j;
}

namespace {

class JsonFields : public Reflector {
 public:
  void value(std::string_view name, FieldValue v) override { j[std::string(name)] = toJson(v); }
  Json j = Json::object();
};

}  // namespace

Json inspectComponent(Component& c) {
  JsonFields f;
  c.reflect(f);
  return f.j;
}

}  // namespace zv
