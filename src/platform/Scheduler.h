#pragma once
#include <functional>
#include <vector>

#include "platform/Sequence.h"

namespace zv {

class Component;

// Runs the timed sequences and delayed calls of every component. Each entry belongs to a
// component and ends with it.
class Scheduler {
 public:
  ~Scheduler();

  SequenceHandle adopt(Component* owner, Sequence seq);
  void callLater(Component* owner, double atGameTime, std::function<void()> fn);
  void stop(SequenceHandle h);
  bool running(SequenceHandle h) const;

  // Resumes what is due at this game time; entries added while it runs wait for the next frame.
  void runDue(double gameTime);
  void runEndOfFrame();
  // Ends every entry whose owner is about to be freed.
  void dropOwnersMarkedDying();
  void clear();

  size_t pending() const;
  size_t pendingOf(const Component* owner) const;

 private:
  struct Entry {
    std::uint64_t id = 0;
    Component* owner = nullptr;
    Sequence::Handle coro;       // a sequence, or
    std::function<void()> call;  // a delayed call
    double callAt = 0;
    bool dead = false;
  };
  void resume(Entry& e);
  void compact();

  std::vector<Entry> entries_;
  std::uint64_t nextId_ = 1;
  int depth_ = 0;
};

}  // namespace zv
