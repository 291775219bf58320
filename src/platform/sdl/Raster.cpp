#include "platform/sdl/Raster.h"

#include <algorithm>
#include <cmath>

namespace zv::sdl {

namespace {
constexpr float kPi = 3.14159265358979f;
float clamp01(float v) { return std::clamp(v, 0.f, 1.f); }
float dot(Vec2 a, Vec2 b) { return a.x * b.x + a.y * b.y; }
Vec2 sub(Vec2 a, Vec2 b) { return {a.x - b.x, a.y - b.y}; }
float len(Vec2 a) { return std::sqrt(dot(a, a)); }
}  // namespace

Raster::Raster(float w, float h, int pw, int ph, float margin)
    : w_(w), h_(h), m_(margin), pw_(std::max(1, pw)), ph_(std::max(1, ph)) {
  aa_ = (w + 2 * margin) / static_cast<float>(pw_);
  px_.assign(static_cast<size_t>(pw_) * ph_ * 4, 0.f);
}

template <class F>
void Raster::each(F&& f) {
  const float sy = (h_ + 2 * m_) / static_cast<float>(ph_);
  for (int j = 0; j < ph_; ++j) {
    const float y = (j + 0.5f) * sy - m_;
    float* row = &px_[static_cast<size_t>(j) * pw_ * 4];
    for (int i = 0; i < pw_; ++i) {
      const float x = (i + 0.5f) * aa_ - m_;
      f(Vec2{x, y}, row + i * 4);
    }
  }
}

void Raster::fill(const Sdf& sdf, const Paint& paint, float feather) {
  const float edge = std::max(aa_, feather);
  each([&](Vec2 p, float* d) {
    const float dist = sdf(p);
    const float cov = feather > 0 ? 1 - smooth(-edge, edge, dist) : clamp01(0.5f - dist / edge);
    if (cov <= 0) return;
    const Color c = paint(p);
    const float a = clamp01(c.a) * cov;
    d[0] = c.r * a + d[0] * (1 - a);
    d[1] = c.g * a + d[1] * (1 - a);
    d[2] = c.b * a + d[2] * (1 - a);
    d[3] = a + d[3] * (1 - a);
  });
}

void Raster::fill(const Sdf& sdf, Color c, float feather) {
  fill(sdf, [c](Vec2) { return c; }, feather);
}

void Raster::stroke(const Sdf& sdf, float width, const Paint& paint) {
  fill([&](Vec2 p) { return std::fabs(sdf(p)) - width / 2; }, paint);
}

void Raster::stroke(const Sdf& sdf, float width, Color c) {
  stroke(sdf, width, [c](Vec2) { return c; });
}

void Raster::clip(const Sdf& sdf) {
  each([&](Vec2 p, float* d) {
    const float cov = clamp01(0.5f - sdf(p) / aa_);
    for (int k = 0; k < 4; ++k) d[k] *= cov;
  });
}

std::vector<std::uint8_t> Raster::rgba() const {
  std::vector<std::uint8_t> out(px_.size());
  for (size_t i = 0; i < px_.size(); i += 4) {
    const float a = px_[i + 3];
    const float inv = a > 1e-5f ? 1 / a : 0;
    for (int k = 0; k < 3; ++k)
      out[i + k] = static_cast<std::uint8_t>(std::lround(clamp01(px_[i + k] * inv) * 255));
    out[i + 3] = static_cast<std::uint8_t>(std::lround(clamp01(a) * 255));
  }
  return out;
}

float sdCircle(Vec2 p, Vec2 c, float r) { return len(sub(p, c)) - r; }

float sdRoundBox(Vec2 p, Vec2 c, Vec2 half, float r) {
  r = std::min({r, half.x, half.y});
  const float qx = std::fabs(p.x - c.x) - half.x + r;
  const float qy = std::fabs(p.y - c.y) - half.y + r;
  const float ox = std::max(qx, 0.f), oy = std::max(qy, 0.f);
  return std::sqrt(ox * ox + oy * oy) + std::min(std::max(qx, qy), 0.f) - r;
}

float sdSegment(Vec2 p, Vec2 a, Vec2 b, float r) {
  const Vec2 pa = sub(p, a), ba = sub(b, a);
  const float bb = dot(ba, ba);
  const float h = bb > 0 ? clamp01(dot(pa, ba) / bb) : 0;
  return len(Vec2{pa.x - ba.x * h, pa.y - ba.y * h}) - r;
}

float sdPolygon(Vec2 p, const std::vector<Vec2>& v) {
  if (v.size() < 3) return 1e9f;
  float d = dot(sub(p, v[0]), sub(p, v[0]));
  float s = 1;
  for (size_t i = 0, j = v.size() - 1; i < v.size(); j = i, ++i) {
    const Vec2 e = sub(v[j], v[i]);
    const Vec2 w = sub(p, v[i]);
    const float h = clamp01(dot(w, e) / dot(e, e));
    const Vec2 b{w.x - e.x * h, w.y - e.y * h};
    d = std::min(d, dot(b, b));
    const bool c1 = p.y >= v[i].y, c2 = p.y < v[j].y, c3 = e.x * w.y > e.y * w.x;
    if ((c1 && c2 && c3) || (!c1 && !c2 && !c3)) s = -s;
  }
  return s * std::sqrt(d);
}

float sdArc(Vec2 p, Vec2 c, float radius, float thickness, float a0, float sweep) {
  const Vec2 q = sub(p, c);
  // Angle clockwise from the top, in [0, 2pi).
  float ang = std::atan2(q.x, -q.y);
  if (ang < 0) ang += 2 * kPi;
  float rel = ang - a0;
  while (rel < 0) rel += 2 * kPi;
  while (rel >= 2 * kPi) rel -= 2 * kPi;
  if (sweep >= 2 * kPi - 1e-4f) return std::fabs(len(q) - radius) - thickness / 2;
  if (rel <= sweep) return std::fabs(len(q) - radius) - thickness / 2;
  auto capAt = [&](float a) {
    return Vec2{c.x + radius * std::sin(a), c.y - radius * std::cos(a)};
  };
  const float d0 = len(sub(p, capAt(a0)));
  const float d1 = len(sub(p, capAt(a0 + sweep)));
  return std::min(d0, d1) - thickness / 2;
}

std::vector<Vec2> starPoints(Vec2 c, float outer, float inner, int points) {
  std::vector<Vec2> v;
  for (int i = 0; i < points * 2; ++i) {
    const float a = i * kPi / points;
    const float r = i % 2 ? inner : outer;
    v.push_back({c.x + r * std::sin(a), c.y - r * std::cos(a)});
  }
  return v;
}

std::vector<Vec2> hexagon(float x, float y, float w, float h, float tip) {
  return {{x, y + h / 2}, {x + tip, y}, {x + w - tip, y}, {x + w, y + h / 2}, {x + w - tip, y + h}, {x + tip, y + h}};
}

Color mix(Color a, Color b, float t) {
  return {a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t, a.a + (b.a - a.a) * t};
}

Color shade(Color c, float k) {
  if (k >= 1) return mix(c, Color{1, 1, 1, c.a}, std::min(1.f, k - 1));
  return {c.r * k, c.g * k, c.b * k, c.a};
}

Color withAlpha(Color c, float a) { return {c.r, c.g, c.b, a}; }

Color tinted(Color base, Color tint) {
  return {base.r * tint.r, base.g * tint.g, base.b * tint.b, base.a * tint.a};
}

float smooth(float e0, float e1, float x) {
  const float t = clamp01((x - e0) / (e1 - e0));
  return t * t * (3 - 2 * t);
}

}  // namespace zv::sdl
