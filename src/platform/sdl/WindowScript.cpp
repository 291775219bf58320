#include "platform/sdl/WindowScript.h"

#include <cmath>
#include <fstream>
#include <iostream>
#include <sstream>

#include "platform/Png.h"
#include "platform/parts/Button.h"
#include "platform/parts/TextLabel.h"

namespace zv::sdl {

namespace {

std::string labelText(SceneObject& o) {
  if (auto* l = o.get<TextLabel>(); l && !l->text.empty()) return l->text;
  for (const auto& c : o.children())
    if (c->shownSelf())
      if (auto t = labelText(*c); !t.empty()) return t;
  return {};
}

}  // namespace

WindowScript::WindowScript(Engine& engine, SDL_Window* window, SDL_Renderer* renderer, std::ostream& out)
    : engine_(engine), window_(window), renderer_(renderer), out_(out) {}

bool WindowScript::load(const std::string& path) {
  std::ifstream in(path);
  if (!in) return false;
  std::string line;
  while (std::getline(in, line)) {
    if (!line.empty() && line.back() == '\r') line.pop_back();
    if (line.empty() || line[0] == '#') continue;
    steps_.push_back(line);
  }
  return true;
}

bool WindowScript::clickAt(const std::string& target, const std::vector<DrawnItem>& drawn) {
  const DrawnItem* found = nullptr;
  const bool byText = target.rfind("text:", 0) == 0;
  const std::string want = byText ? target.substr(5) : target;
  SceneObject* byPath = byText ? nullptr : engine_.findPath(want);
  for (auto it = drawn.rbegin(); it != drawn.rend() && !found; ++it) {
    SceneObject* o = it->object;
    if (!o || !o->get<Button>()) continue;
    if (byText ? labelText(*o) == want : o == byPath) found = &*it;
  }
  if (!found) return false;
  int ww = 0, wh = 0, pw = 0, ph = 0;
  SDL_GetWindowSize(window_, &ww, &wh);
  SDL_GetRendererOutputSize(renderer_, &pw, &ph);
  const int x = static_cast<int>((found->rect.x + found->rect.w / 2) * ww / std::max(pw, 1));
  const int y = static_cast<int>((found->rect.y + found->rect.h / 2) * wh / std::max(ph, 1));
  SDL_Event e{};
  e.type = SDL_MOUSEMOTION;
  e.motion.x = x;
  e.motion.y = y;
  e.motion.windowID = SDL_GetWindowID(window_);
  SDL_PushEvent(&e);
  for (Uint32 type : {SDL_MOUSEBUTTONDOWN, SDL_MOUSEBUTTONUP}) {
    SDL_Event b{};
    b.type = type;
    b.button.button = SDL_BUTTON_LEFT;
    b.button.state = type == SDL_MOUSEBUTTONDOWN ? SDL_PRESSED : SDL_RELEASED;
    b.button.clicks = 1;
    b.button.x = x;
    b.button.y = y;
    b.button.windowID = SDL_GetWindowID(window_);
    SDL_PushEvent(&b);
  }
  return true;
}

void WindowScript::beforeEvents(double now, const std::vector<DrawnItem>& drawn) {
  while (!steps_.empty() && !shotPending_ && now >= waitUntil_) {
    std::istringstream in(steps_.front());
    const std::string line = steps_.front();
    steps_.pop_front();
    std::string cmd;
    in >> cmd;
    std::string rest;
    std::getline(in, rest);
    if (!rest.empty() && rest[0] == ' ') rest.erase(0, 1);
    if (cmd == "wait") {
      waitUntil_ = now + std::atof(rest.c_str());
      return;
    }
    if (cmd == "click") {
      if (!clickAt(rest, drawn)) {
        std::cerr << "zandrovia: script: nothing to click for " << rest << "\n";
        failed_ = true;
      }
      waitUntil_ = now + 0.1;
      return;
    }
    if (cmd == "key") {
      const SDL_Keycode k = SDL_GetKeyFromName(rest.c_str());
      if (k == SDLK_UNKNOWN) {
        std::cerr << "zandrovia: script: no key " << rest << "\n";
        failed_ = true;
        continue;
      }
      for (Uint32 type : {SDL_KEYDOWN, SDL_KEYUP}) {
        SDL_Event e{};
        e.type = type;
        e.key.state = type == SDL_KEYDOWN ? SDL_PRESSED : SDL_RELEASED;
        e.key.keysym.sym = k;
        e.key.keysym.scancode = SDL_GetScancodeFromKey(k);
        e.key.windowID = SDL_GetWindowID(window_);
        SDL_PushEvent(&e);
      }
      waitUntil_ = now + 0.1;
      return;
    }
    if (cmd == "type") {
      SDL_Event e{};
      e.type = SDL_TEXTINPUT;
      e.text.windowID = SDL_GetWindowID(window_);
      SDL_strlcpy(e.text.text, rest.c_str(), sizeof(e.text.text));
      SDL_PushEvent(&e);
      waitUntil_ = now + 0.1;
      return;
    }
    if (cmd == "shot") {
      shotFile_ = rest;
      shotPending_ = true;
      return;
    }
    if (cmd == "resize") {
      int w = 0, h = 0;
      std::istringstream(rest) >> w >> h;
      SDL_SetWindowSize(window_, w, h);
      waitUntil_ = now + 0.3;
      return;
    }
    if (cmd == "quit") {
      engine_.quit();
      return;
    }
    std::cerr << "zandrovia: script: unknown step " << line << "\n";
    failed_ = true;
  }
}

void WindowScript::afterDraw(Platform& platform) {
  if (!shotPending_) return;
  shotPending_ = false;
  RgbImage img = platform.captureScreen();
  const bool ok = writeFile(shotFile_, encodePng(img));
  if (!ok) failed_ = true;
  out_ << "{\"shot\":\"" << shotFile_ << "\",\"width\":" << img.width << ",\"height\":" << img.height
       << ",\"screen\":\"" << engine_.currentScreen() << "\",\"ok\":" << (ok ? "true" : "false") << "}" << std::endl;
}

}  // namespace zv::sdl
