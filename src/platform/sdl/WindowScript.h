#pragma once
#include <SDL.h>

#include <deque>
#include <functional>
#include <iosfwd>
#include <string>

#include "platform/Engine.h"
#include "platform/sdl/SceneRenderer.h"

namespace zv::sdl {

// Drives the real window from a file of steps, as a player would, for the check under a
// virtual display: wait S, click PATH | click text:LABEL, key NAME, type TEXT, shot FILE,
// resize W H, quit. Clicks, keys and typing go through SDL's event queue like real input.
class WindowScript {
 public:
  WindowScript(Engine& engine, SDL_Window* window, SDL_Renderer* renderer, std::ostream& out);
  bool load(const std::string& path);
  // Runs the steps that are due, once per frame, before the frame's events are read.
  void beforeEvents(double now, const std::vector<DrawnItem>& drawn);
  // A shot asked for this frame is taken here, after drawing and before presenting.
  void afterDraw(Platform& platform);
  bool finished() const { return steps_.empty() && !shotPending_; }
  bool failed() const { return failed_; }

 private:
  bool clickAt(const std::string& target, const std::vector<DrawnItem>& drawn);
  Engine& engine_;
  SDL_Window* window_;
  SDL_Renderer* renderer_;
  std::ostream& out_;
  std::deque<std::string> steps_;
  double waitUntil_ = 0;
  std::string shotFile_;
  bool shotPending_ = false;
  bool failed_ = false;
};

}  // namespace zv::sdl
