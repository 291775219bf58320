#pragma once
#include <cstdint>
#include <functional>
#include <vector>

#include "platform/Types.h"

namespace zv::sdl {

struct Vec2 {
  float x = 0, y = 0;
};

// A small software painter of anti-aliased shapes given by signed distances (negative inside),
// in logical units of the picture's box; the pixel grid may be finer (high-DPI, big windows).
class Raster {
 public:
  // `w` x `h` logical units on `pw` x `ph` pixels, with `margin` logical units of room around
  // the box for shadows and glows.
  Raster(float w, float h, int pw, int ph, float margin);

  using Sdf = std::function<float(Vec2)>;
  using Paint = std::function<Color(Vec2)>;

  // Paints the inside of the shape; `feather` widens the edge into a soft falloff.
  void fill(const Sdf& sdf, const Paint& paint, float feather = 0);
  void fill(const Sdf& sdf, Color c, float feather = 0);
  // Paints a band of `width` centred on the shape's edge.
  void stroke(const Sdf& sdf, float width, const Paint& paint);
  void stroke(const Sdf& sdf, float width, Color c);
  // Keeps only what lies inside the shape (a cut-out mask).
  void clip(const Sdf& sdf);

  float width() const { return w_; }
  float height() const { return h_; }
  float margin() const { return m_; }
  int pixelWidth() const { return pw_; }
  int pixelHeight() const { return ph_; }
  float pixelSize() const { return aa_; }  // one pixel in logical units
  // Straight-alpha RGBA bytes, rows from the top.
  std::vector<std::uint8_t> rgba() const;

 private:
  template <class F>
  void each(F&& f);
  float w_, h_, m_;
  int pw_, ph_;
  float aa_;
  std::vector<float> px_;  // premultiplied RGBA
};

// Signed distances
float sdCircle(Vec2 p, Vec2 c, float r);
float sdRoundBox(Vec2 p, Vec2 c, Vec2 half, float r);
float sdSegment(Vec2 p, Vec2 a, Vec2 b, float r);
float sdPolygon(Vec2 p, const std::vector<Vec2>& v);
// A ring arc from angle a0 sweeping `sweep` radians clockwise from the top, with round caps.
float sdArc(Vec2 p, Vec2 c, float radius, float thickness, float a0, float sweep);
std::vector<Vec2> starPoints(Vec2 c, float outer, float inner, int points);
// A hexagon stretched along x: pointed ends `tip` wide.
std::vector<Vec2> hexagon(float x, float y, float w, float h, float tip);

// Colour helpers
Color mix(Color a, Color b, float t);
Color shade(Color c, float k);  // k > 1 lighter, < 1 darker
Color withAlpha(Color c, float a);
Color tinted(Color base, Color tint);
float smooth(float e0, float e1, float x);

}  // namespace zv::sdl
