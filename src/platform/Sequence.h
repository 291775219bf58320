#pragma once
#include <coroutine>
#include <cstdint>
#include <exception>
#include <utility>

namespace zv {

class Scheduler;

// A timed sequence: a coroutine whose first step runs inside the call that starts it and which
// then resumes after each wait, between frames, on the main thread.
class Sequence {
 public:
  enum class Resume { Never, AtGameTime, EndOfFrame };

  struct promise_type {
    Resume resume = Resume::Never;
    double resumeAt = 0;  // game time

    Sequence get_return_object() {
      return Sequence(std::coroutine_handle<promise_type>::from_promise(*this));
    }
    std::suspend_never initial_suspend() noexcept { return {}; }
    std::suspend_always final_suspend() noexcept { return {}; }
    void return_void() noexcept {}
    void unhandled_exception() noexcept { std::terminate(); }
  };
  using Handle = std::coroutine_handle<promise_type>;

  Sequence() = default;
  explicit Sequence(Handle h) : h_(h) {}
  Sequence(Sequence&& o) noexcept : h_(std::exchange(o.h_, {})) {}
  Sequence& operator=(Sequence&& o) noexcept {
    if (this != &o) {
      reset();
      h_ = std::exchange(o.h_, {});
    }
    return *this;
  }
  Sequence(const Sequence&) = delete;
  Sequence& operator=(const Sequence&) = delete;
  ~Sequence() { reset(); }

  Handle release() { return std::exchange(h_, {}); }

 private:
  void reset() {
    if (h_) h_.destroy();
    h_ = {};
  }
  Handle h_;
};

// Identifies one started sequence, so that its owner can stop it.
struct SequenceHandle {
  std::uint64_t id = 0;
  explicit operator bool() const { return id != 0; }
  bool operator==(const SequenceHandle&) const = default;
};

struct WaitAwaiter {
  double resumeAt;
  bool await_ready() const noexcept { return false; }
  void await_suspend(Sequence::Handle h) const noexcept {
    h.promise().resume = Sequence::Resume::AtGameTime;
    h.promise().resumeAt = resumeAt;
  }
  void await_resume() const noexcept {}
};

struct EndOfFrameAwaiter {
  bool await_ready() const noexcept { return false; }
  void await_suspend(Sequence::Handle h) const noexcept { h.promise().resume = Sequence::Resume::EndOfFrame; }
  void await_resume() const noexcept {}
};

}  // namespace zv
