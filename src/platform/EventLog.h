#pragma once
#include <string>
#include <utility>
#include <vector>

#include "platform/Reflect.h"

namespace zv {

// What the game did that a player would see or hear: sounds, triggers, loads, time-scale
// changes, ads calls, addresses opened, share requests, quit, destroys.
struct Event {
  long long frame = 0;
  double time = 0;
  std::string kind;
  std::vector<std::pair<std::string, FieldValue>> data;

  const FieldValue* get(std::string_view key) const {
    for (const auto& [k, v] : data)
      if (k == key) return &v;
    return nullptr;
  }
  std::string str(std::string_view key) const {
    const FieldValue* v = get(key);
    return v ? v->s : std::string();
  }
};

class EventLog {
 public:
  void add(Event e) {
    if (enabled) events_.push_back(std::move(e));
  }
  const std::vector<Event>& all() const { return events_; }
  std::vector<Event> take() { return std::exchange(events_, {}); }
  void clear() { events_.clear(); }
  bool enabled = true;

 private:
  std::vector<Event> events_;
};

}  // namespace zv
