#pragma once
#include <SDL.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/Engine.h"
#include "platform/sdl/Fonts.h"
#include "platform/sdl/PictureCache.h"
#include "platform/sdl/TextCache.h"

namespace zv {
class InputField;
}

namespace zv::sdl {

// Where the 1280x720 logical canvas lands on the output, in pixels (letterboxed).
struct Viewport {
  int outW = 1280, outH = 720;
  float ox = 0, oy = 0, scale = 1;
  static Viewport fit(int outW, int outH);
  // Logical point of an output pixel.
  float toLogicalX(float px) const { return (px - ox) / scale; }
  float toLogicalY(float py) const { return (py - oy) / scale; }
};

// What the player's pointer, keyboard and typing do to the looks.
struct UiState {
  const SceneObject* hovered = nullptr;
  const SceneObject* pressed = nullptr;
  const SceneObject* focused = nullptr;
  const InputField* editing = nullptr;
  std::string composition;  // text being composed by an input method
  double time = 0;          // real seconds, for the blinking caret and the focus ring
};

// One object as drawn this frame: its rectangle on the output and whether it stops a tap
// from reaching what lies under it.
struct DrawnItem {
  SceneObject* object = nullptr;
  SDL_FRect rect{};
  bool blocks = false;
};

// Draws the scene tree: roots by layer then tree order, shown objects only, each with its
// picture then its text, under the movement its animation gives it and its parents.
class SceneRenderer {
 public:
  // With `compose`, frames are kept in a texture and only the parts that changed since the
  // last frame are drawn again (a window); without, every frame is drawn whole (off-screen).
  // `persistent`: the output keeps its pixels between frames (a window surface drawn by the
  // software renderer), so changed parts are drawn straight onto it.
  enum class Mode { Whole, Compose, Persistent };
  SceneRenderer(SDL_Renderer* renderer, const std::optional<FontFiles>& fonts, Mode mode = Mode::Whole);
  ~SceneRenderer();
  SceneRenderer(const SceneRenderer&) = delete;
  SceneRenderer& operator=(const SceneRenderer&) = delete;
  void draw(const Engine& engine, const Viewport& vp, const UiState& ui);
  // The share of the output drawn again in the last frame (1 = whole).
  float lastRedrawShare() const { return redrawShare_; }
  // The output rectangle drawn again in the last frame; empty when nothing changed.
  SDL_Rect lastRedraw() const { return redraw_; }
  const std::vector<DrawnItem>& drawn() const { return drawn_; }
  PictureCache& pictures() { return pictures_; }
  TextCache* texts() { return texts_.get(); }

 private:
  // One copy of a texture (or, without texture, a filled rectangle) with its modulation.
  struct Cmd {
    SDL_Texture* texture = nullptr;
    SDL_FRect dst{};
    Uint8 r = 255, g = 255, b = 255, a = 255;
    SDL_BlendMode blend = SDL_BLENDMODE_BLEND;
    bool operator==(const Cmd& o) const {
      return texture == o.texture && dst.x == o.dst.x && dst.y == o.dst.y && dst.w == o.dst.w && dst.h == o.dst.h &&
             r == o.r && g == o.g && b == o.b && a == o.a && blend == o.blend;
    }
  };
  void push(SDL_Texture* t, const SDL_FRect& d, Uint8 r, Uint8 g, Uint8 b, Uint8 a,
            SDL_BlendMode m = SDL_BLENDMODE_BLEND);
  void execute(const std::vector<Cmd>& cmds, const SDL_Rect* clip);
  void present(const Viewport& vp);

  struct Xf {
    float s = 1, tx = 0, ty = 0, alpha = 1;
  };
  void drawObject(SceneObject& o, Xf xf, const Viewport& vp, const UiState& ui);
  void drawText(SceneObject& o, const Rect& wr, const Xf& xf, const Viewport& vp, const UiState& ui);
  SDL_FRect toPixels(const Rect& r, const Xf& xf, const Viewport& vp, float margin = 0) const;

  SDL_Renderer* renderer_;
  PictureCache pictures_;
  std::unique_ptr<TextCache> texts_;
  std::vector<DrawnItem> drawn_;
  bool compose_ = false;
  bool persistent_ = false;
  SDL_Rect redraw_{};
  SDL_Texture* frame_ = nullptr;
  int frameW_ = 0, frameH_ = 0;
  std::vector<Cmd> cmds_, prev_;
  float redrawShare_ = 1;
  SDL_FRect focusRect_{};
  bool focusDrawn_ = false;
};

}  // namespace zv::sdl
