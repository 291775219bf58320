#include "platform/sdl/SceneRenderer.h"

#include <algorithm>
#include <cmath>

#include "platform/parts/AnimationController.h"
#include "platform/parts/Button.h"
#include "platform/parts/Image.h"
#include "platform/parts/InputField.h"
#include "platform/parts/TextLabel.h"

namespace zv::sdl {

namespace {
Uint8 byte(float v) { return static_cast<Uint8>(std::lround(std::clamp(v, 0.f, 1.f) * 255)); }
}  // namespace

Viewport Viewport::fit(int outW, int outH) {
  Viewport v;
  v.outW = outW;
  v.outH = outH;
  v.scale = std::min(outW / 1280.f, outH / 720.f);
  v.ox = (outW - 1280 * v.scale) / 2;
  v.oy = (outH - 720 * v.scale) / 2;
  return v;
}

SceneRenderer::SceneRenderer(SDL_Renderer* renderer, const std::optional<FontFiles>& fonts, Mode mode)
    : renderer_(renderer), pictures_(renderer), compose_(mode != Mode::Whole), persistent_(mode == Mode::Persistent) {
  if (fonts) texts_ = std::make_unique<TextCache>(renderer, *fonts);
  SDL_RendererInfo info{};
  if (compose_ && !persistent_ && (SDL_GetRendererInfo(renderer, &info) != 0 || !(info.flags & SDL_RENDERER_TARGETTEXTURE))) compose_ = false;
}

SceneRenderer::~SceneRenderer() {
  if (frame_) SDL_DestroyTexture(frame_);
}

void SceneRenderer::push(SDL_Texture* t, const SDL_FRect& d, Uint8 r, Uint8 g, Uint8 b, Uint8 a, SDL_BlendMode m) {
  cmds_.push_back(Cmd{t, d, r, g, b, a, m});
}

void SceneRenderer::execute(const std::vector<Cmd>& cmds, const SDL_Rect* clip) {
  for (const Cmd& c : cmds) {
    if (clip) {
      const SDL_FRect cf{static_cast<float>(clip->x), static_cast<float>(clip->y), static_cast<float>(clip->w),
                         static_cast<float>(clip->h)};
      if (!SDL_HasIntersectionF(&c.dst, &cf)) continue;
    }
    if (!c.texture) {
      SDL_SetRenderDrawBlendMode(renderer_, c.blend);
      SDL_SetRenderDrawColor(renderer_, c.r, c.g, c.b, c.a);
      SDL_RenderFillRectF(renderer_, &c.dst);
      continue;
    }
    SDL_SetTextureColorMod(c.texture, c.r, c.g, c.b);
    SDL_SetTextureAlphaMod(c.texture, c.a);
    SDL_SetTextureBlendMode(c.texture, c.blend);
    SDL_RenderCopyF(renderer_, c.texture, nullptr, &c.dst);
  }
}

void SceneRenderer::present(const Viewport& vp) {
  const Cmd clearCmd{nullptr, SDL_FRect{0, 0, static_cast<float>(vp.outW), static_cast<float>(vp.outH)}, 2, 4, 14, 255,
                     SDL_BLENDMODE_NONE};
  if (!compose_) {
    redrawShare_ = 1;
    redraw_ = SDL_Rect{0, 0, vp.outW, vp.outH};
    execute({clearCmd}, nullptr);
    execute(cmds_, nullptr);
    return;
  }
  bool whole = false;
  if (persistent_ && (frameW_ != vp.outW || frameH_ != vp.outH)) {
    frameW_ = vp.outW;
    frameH_ = vp.outH;
    whole = true;
  } else if (!persistent_ && (!frame_ || frameW_ != vp.outW || frameH_ != vp.outH)) {
    if (frame_) SDL_DestroyTexture(frame_);
    frame_ = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_TARGET, vp.outW, vp.outH);
    frameW_ = vp.outW;
    frameH_ = vp.outH;
    whole = true;
    // Copied one to one: the nearest pixel is exact and far cheaper than filtering.
    if (frame_) SDL_SetTextureScaleMode(frame_, SDL_ScaleModeNearest);
    if (!frame_) {
      compose_ = false;
      present(vp);
      return;
    }
  }
  // What differs from the last frame, as one rectangle.
  SDL_FRect dirty{0, 0, 0, 0};
  bool any = false;
  auto add = [&](const SDL_FRect& r) {
    if (!any) dirty = r;
    else SDL_UnionFRect(&dirty, &r, &dirty);
    any = true;
  };
  if (!whole && cmds_.size() != prev_.size()) whole = true;
  if (!whole)
    for (size_t i = 0; i < cmds_.size(); ++i)
      if (!(cmds_[i] == prev_[i])) {
        add(cmds_[i].dst);
        add(prev_[i].dst);
      }
  SDL_Rect clip{0, 0, vp.outW, vp.outH};
  if (!whole && any) {
    const int x0 = std::max(0, static_cast<int>(std::floor(dirty.x)) - 2);
    const int y0 = std::max(0, static_cast<int>(std::floor(dirty.y)) - 2);
    const int x1 = std::min(vp.outW, static_cast<int>(std::ceil(dirty.x + dirty.w)) + 2);
    const int y1 = std::min(vp.outH, static_cast<int>(std::ceil(dirty.y + dirty.h)) + 2);
    clip = SDL_Rect{x0, y0, std::max(0, x1 - x0), std::max(0, y1 - y0)};
  }
  redrawShare_ = whole ? 1 : any ? static_cast<float>(clip.w) * clip.h / (static_cast<float>(vp.outW) * vp.outH) : 0;
  redraw_ = whole || any ? clip : SDL_Rect{0, 0, 0, 0};
  if (whole || any) {
    if (!persistent_) SDL_SetRenderTarget(renderer_, frame_);
    SDL_RenderSetClipRect(renderer_, whole ? nullptr : &clip);
    const Cmd area{nullptr, SDL_FRect{static_cast<float>(clip.x), static_cast<float>(clip.y), static_cast<float>(clip.w),
                                      static_cast<float>(clip.h)},
                   2, 4, 14, 255, SDL_BLENDMODE_NONE};
    execute({area}, nullptr);
    execute(cmds_, whole ? nullptr : &clip);
    SDL_RenderSetClipRect(renderer_, nullptr);
    if (!persistent_) SDL_SetRenderTarget(renderer_, nullptr);
  }
  if (persistent_) {
    prev_.swap(cmds_);
    return;
  }
  SDL_SetTextureColorMod(frame_, 255, 255, 255);
  SDL_SetTextureAlphaMod(frame_, 255);
  SDL_SetTextureBlendMode(frame_, SDL_BLENDMODE_NONE);
  SDL_RenderCopy(renderer_, frame_, nullptr, nullptr);
  prev_.swap(cmds_);
}

SDL_FRect SceneRenderer::toPixels(const Rect& r, const Xf& xf, const Viewport& vp, float margin) const {
  const float k = vp.scale * xf.s;
  return SDL_FRect{vp.ox + vp.scale * (xf.s * (r.x - margin) + xf.tx), vp.oy + vp.scale * (xf.s * (r.y - margin) + xf.ty),
                   (r.w + 2 * margin) * k, (r.h + 2 * margin) * k};
}

void SceneRenderer::draw(const Engine& engine, const Viewport& vp, const UiState& ui) {
  drawn_.clear();
  cmds_.clear();
  focusDrawn_ = false;
  std::vector<SceneObject*> roots;
  for (const auto& r : engine.roots())
    if (r->belongsToCurrentScreen() && r->shownSelf() && !r->isDestroyed()) roots.push_back(r.get());
  std::stable_sort(roots.begin(), roots.end(), [](SceneObject* a, SceneObject* b) { return a->layer < b->layer; });
  for (SceneObject* r : roots) drawObject(*r, Xf{}, vp, ui);
  if (focusDrawn_) {
    const float lw = focusRect_.w / vp.scale, lh = focusRect_.h / vp.scale;
    if (const auto* e = pictures_.focusRing(lw, lh, static_cast<int>(std::lround(focusRect_.w)),
                                            static_cast<int>(std::lround(focusRect_.h)))) {
      const float m = e->margin * vp.scale;
      SDL_FRect d{focusRect_.x - m, focusRect_.y - m, focusRect_.w + 2 * m, focusRect_.h + 2 * m};
      const float pulse = 0.75f + 0.25f * std::sin(static_cast<float>(ui.time) * 5);
      push(e->texture, d, 255, 255, 255, byte(pulse));
    }
  }
  present(vp);
  pictures_.endFrame();
  if (texts_) texts_->endFrame();
}

void SceneRenderer::drawObject(SceneObject& o, Xf xf, const Viewport& vp, const UiState& ui) {
  if (!o.shownSelf() || o.isDestroyed()) return;
  const Rect wr = o.worldRect();
  const float cx = wr.x + wr.w / 2, cy = wr.y + wr.h / 2;
  auto apply = [&](float k, float dx, float dy, float alpha) {
    xf.tx += xf.s * (cx * (1 - k) + dx);
    xf.ty += xf.s * (cy * (1 - k) + dy);
    xf.s *= k;
    xf.alpha *= alpha;
  };
  if (auto* anim = o.get<AnimationController>()) {
    const AnimatedLook l = anim->look();
    apply(l.scale, l.dx, l.dy, l.alpha);
  }
  auto* button = o.get<Button>();
  const bool live = button && button->interactable;
  const bool hovered = live && ui.hovered == &o;
  const bool pressed = live && ui.pressed == &o && hovered;
  if (pressed) apply(0.96f, 0, 1.5f, 1);
  else if (hovered) apply(1.035f, 0, 0, 1);
  if (xf.alpha <= 0.004f) return;

  const SDL_FRect box = toPixels(wr, xf, vp);
  bool blocks = button != nullptr || o.get<InputField>() != nullptr;
  if (auto* img = o.get<Image>(); img && !img->picture.name.empty()) {
    PictureRequest q{img->picture.name, wr.w, wr.h, img->color, img->fill, img->fillMode};
    q.tint.a = 1;
    const int pw = static_cast<int>(std::lround(wr.w * vp.scale)), ph = static_cast<int>(std::lround(wr.h * vp.scale));
    const float alpha = img->color.a * xf.alpha;
    if (alpha > 0.004f) {
      // The colour's alpha is applied when drawing, so that a fade does not repaint.
      if (const auto* e = pictures_.get(q, pw, ph)) {
        const SDL_FRect d = toPixels(wr, xf, vp, e->margin);
        const Uint8 dim = pressed ? 205 : 255;
        // The background covers everything under it: no blending needed.
        const bool opaque = q.name == "background" && alpha >= 0.999f && xf.s == 1;
        push(e->texture, d, dim, dim, dim, byte(alpha), opaque ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
        if (hovered && !pressed) push(e->texture, d, 255, 255, 255, byte(alpha * 0.16f), SDL_BLENDMODE_ADD);
      }
      if (alpha > 0.1f && q.name != "background") blocks = true;
    }
  }
  drawText(o, wr, xf, vp, ui);
  if (ui.focused == &o) {
    focusRect_ = box;
    focusDrawn_ = true;
  }
  drawn_.push_back(DrawnItem{&o, box, blocks});
  for (size_t i = 0; i < o.children().size(); ++i) drawObject(*o.children()[i], xf, vp, ui);
}

void SceneRenderer::drawText(SceneObject& o, const Rect& wr, const Xf& xf, const Viewport& vp, const UiState& ui) {
  auto* label = o.get<TextLabel>();
  if (!label || !texts_) return;
  auto* field = o.get<InputField>();
  const bool editing = field && ui.editing == field;
  std::string text = label->text;
  float alpha = label->color.a * xf.alpha;
  Color color = label->color;
  if (editing) text += ui.composition;
  if (field && text.empty() && !editing) {
    text = field->placeholder;
    alpha *= 0.5f;
  }
  if (alpha <= 0.004f) return;
  TextRequest rq;
  rq.text = text;
  rq.sizePx = label->size * vp.scale;
  rq.bold = label->bold;
  rq.align = label->align;
  rq.wrap = label->wrap;
  rq.boxW = static_cast<int>(wr.w * vp.scale);
  rq.boxH = static_cast<int>(wr.h * vp.scale);
  const SDL_FRect box = toPixels(wr, xf, vp);
  const TextCache::Entry* e = text.empty() ? nullptr : texts_->get(rq);
  float tw = 0, th = 0, x = box.x, y = box.y;
  if (e) {
    tw = e->w * xf.s;
    th = e->h * xf.s;
    x = label->align == Align::Left ? box.x : label->align == Align::Right ? box.x + box.w - tw : box.x + (box.w - tw) / 2;
    y = box.y + (box.h - th) / 2;
    // A soft shadow keeps light text readable on every picture.
    const float off = std::max(1.f, 2 * vp.scale * xf.s);
    push(e->texture, SDL_FRect{x + off * 0.5f, y + off, tw, th}, 0, 0, 8, byte(alpha * 0.55f));
    push(e->texture, SDL_FRect{x, y, tw, th}, byte(color.r), byte(color.g), byte(color.b), byte(alpha));
  }
  if (editing && std::fmod(ui.time, 1.0) < 0.6) {
    const float lineH = label->size * vp.scale * xf.s * 1.1f;
    float cxp = e ? x + tw + 2 : (label->align == Align::Left ? box.x : label->align == Align::Right ? box.x + box.w - 2 : box.x + box.w / 2);
    SDL_FRect caret{cxp, box.y + (box.h - lineH) / 2, std::max(2.f, 2.5f * vp.scale), lineH};
    push(nullptr, caret, byte(color.r), byte(color.g), byte(color.b), byte(alpha));
  }
}

}  // namespace zv::sdl
