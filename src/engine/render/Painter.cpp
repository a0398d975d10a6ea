/*
 * Turns textured and plain quads, given in the drawer's coordinates, into vertices on the target
 * and adds them to the draw list. `drawTexture` and `fillRect` make one quad each and pass it to
 * `drawQuads`, which may narrow it to what its texture paints before `drawQuad` places, colours
 * and adds it. With each quad goes the part of it that surely hides what lies below. Matrix, clip,
 * alpha, brightness and blend mode are read from `state_` when a quad is drawn, so they have to be
 * set beforehand.
 */
#include "engine/render/Painter.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <utility>

#include "engine/render/DrawList.h"
#include "engine/render/RootTexture.h"

namespace pelor {
namespace {

// Corners come in the order top left, top right, bottom left, bottom right, before any matrix.
// Corners 0 and 3 are therefore opposite, and the code below reads a rectangle's extent from those
// two.
constexpr std::size_t kCorners = 4;
/// A quad is narrowed to where its picture paints only where that spares this many pixels: a
/// narrower clip takes a call of its own, and narrower corners may be rounded otherwise by a level.
constexpr std::int64_t kNarrowingSaving = 64 * 64;

std::array<MeshVertex, kCorners> cornersOf(const Rect& area, const Rect& uv, Rgb color) {
  const auto corner = [color](double x, double y, double u, double v) {
    return MeshVertex{static_cast<float>(x), static_cast<float>(y), static_cast<float>(u),
                      static_cast<float>(v), color};
  };
  return {corner(area.x, area.y, uv.x, uv.y), corner(area.right(), area.y, uv.right(), uv.y),
          corner(area.x, area.bottom(), uv.x, uv.bottom()),
          corner(area.right(), area.bottom(), uv.right(), uv.bottom())};
}

/// Where `inner`, a part of `from`, comes to lie when `from` is stretched over `to`.
Rect mapRect(const Rect& inner, const Rect& from, const Rect& to) {
  // Divides by the size of `from`, which must not be zero either way.
  const double scaleX = to.width / from.width;
  const double scaleY = to.height / from.height;
  return {to.x + (inner.x - from.x) * scaleX, to.y + (inner.y - from.y) * scaleY,
          inner.width * scaleX, inner.height * scaleY};
}

/// How far the four values reach within a range of pixels; zero or less when they miss it.
float extentWithin(const std::array<float, kCorners>& values, int start, int length) {
  const float low = std::min(std::min(values[0], values[1]), std::min(values[2], values[3]));
  const float high = std::max(std::max(values[0], values[1]), std::max(values[2], values[3]));
  return std::min(high, static_cast<float>(start + length)) -
         std::max(low, static_cast<float>(start));
}

// Halves go up, for negative positions too: 2.5 gives 3 and -0.5 gives 0. Two areas that share an
// edge thus round it to the same pixel.
int nearestPixel(double position) {
  return static_cast<int>(std::floor(position + 0.5));
}

/// Whether the corners are those of an upright rectangle of the drawer's coordinates, across
/// which the texture runs upright too, in one colour.
bool isPlainRectangle(const MeshVertex* corners) {
  const MeshVertex& first = corners[0];
  const MeshVertex& last = corners[3];
  const bool upright = corners[2].x == first.x && corners[1].x == last.x &&
                       corners[1].y == first.y && corners[2].y == last.y;
  const bool straight = corners[2].u == first.u && corners[1].u == last.u &&
                        corners[1].v == first.v && corners[2].v == last.v;
  // A quad without extent on the target or in the texture is turned down, because `narrowTo`
  // divides by these differences.
  if (!upright || !straight || first.x == last.x || first.y == last.y) return false;
  if (first.u == last.u || first.v == last.v) return false;
  for (std::size_t i = 1; i < kCorners; ++i) {
    if (corners[i].color != first.color || corners[i].alpha != first.alpha) return false;
  }
  return true;
}

/// Narrows a plain rectangle to where its texture coordinates meet `uv`. False when they miss it.
bool narrowTo(const Rect& uv, std::array<MeshVertex, kCorners>& corners) {
  const MeshVertex first = corners[0];
  const MeshVertex last = corners[3];
  // For a mirrored quad with u from 1 to 0 and a painted range of 0.25 to 0.75, this gives 0.75
  // and 0.25, still in the quad's own direction.
  const auto cut = [](double low, double high, double from, double to) {
    // The part of [from, to], which may run backwards, that lies within [low, high].
    const double start = from < to ? std::max(from, low) : std::min(from, high);
    const double end = from < to ? std::min(to, high) : std::max(to, low);
    return std::pair{start, end};
  };
  const auto [u0, u1] = cut(uv.x, uv.right(), first.u, last.u);
  const auto [v0, v1] = cut(uv.y, uv.bottom(), first.v, last.v);
  // The remaining range must run the same way as the quad's own. With u from 0 to 0.2 and a
  // painted range from 0.25, the cut is 0.25 to 0.2, which runs the other way, so the quad misses
  // it. The corners are then left as they were.
  if ((u1 - u0) * (last.u - first.u) <= 0 || (v1 - v0) * (last.v - first.v) <= 0) return false;
  // Carries a texture coordinate back to a position along the quad's side. For u from 1 to 0 over
  // x from 0 to 100, the values 0.75 and 0.25 give 25 and 75.
  const auto at = [](double value, double from, double to, double start, double end) {
    return static_cast<float>(start + (end - start) * (value - from) / (to - from));
  };
  const float x0 = at(u0, first.u, last.u, first.x, last.x);
  const float x1 = at(u1, first.u, last.u, first.x, last.x);
  const float y0 = at(v0, first.v, last.v, first.y, last.y);
  const float y1 = at(v1, first.v, last.v, first.y, last.y);
  const auto corner = [&first](float x, float y, double u, double v) {
    return MeshVertex{x, y, static_cast<float>(u), static_cast<float>(v), first.color, first.alpha};
  };
  corners = {corner(x0, y0, u0, v0), corner(x1, y0, u1, v0), corner(x0, y1, u0, v1),
             corner(x1, y1, u1, v1)};
  return true;
}

}  // namespace

// The clip starts as the whole target, and `clipTo` can only shrink it. The area is multiplied as
// floats, so a large target cannot overflow an int.
Painter::Painter(DrawList& list, int targetWidth, int targetHeight)
    : list_(list), targetArea_(static_cast<float>(targetWidth) * static_cast<float>(targetHeight)) {
  state_.clip = {0, 0, targetWidth, targetHeight};
}

// The larger of the two axis scales: a matrix that scales by 2 across and 3 down gives 3.
double Painter::pixelScale() const {
  const Matrix& m = state_.matrix;
  return std::max(Point{m.a, m.b}.length(), Point{m.c, m.d}.length());
}

void Painter::clipTo(const Rect& area) {
  PixelRect& clip = state_.clip;
  const Rect before{static_cast<double>(clip.x), static_cast<double>(clip.y),
                    static_cast<double>(clip.width), static_cast<double>(clip.height)};
  const Rect after = area.isEmpty() ? Rect{} : state_.matrix.apply(area).intersection(before);
  // The edges are rounded, not the size: 10.4 to 20.6 becomes 10 to 21, a width of 11. As the old
  // clip has whole edges, rounding cannot carry the new one beyond it.
  clip.x = nearestPixel(after.x);
  clip.y = nearestPixel(after.y);
  clip.width = nearestPixel(after.right()) - clip.x;
  clip.height = nearestPixel(after.bottom()) - clip.y;
  // A clip without rows is given no columns either.
  if (clip.height == 0) clip.width = 0;
}

void Painter::drawQuads(std::span<const MeshVertex> vertices, Texture* texture) {
  if (texture && !texture->root().hasContent()) return;
  Rect opaqueUv;
  // Both are in the texture's own coordinates, where its content spans 0 to 1. Left empty,
  // `opaqueUv` says that no part is known to hide what is below, and `paintedUv` that there is
  // nothing to narrow to.
  Rect paintedUv;
  if (texture && !texture->opaqueArea().isEmpty()) {
    opaqueUv = mapRect(texture->opaqueArea(), texture->content(), {0, 0, 1, 1});
  }
  // Blended, what lies outside the painted part adds nothing; unblended, it replaces.
  if (texture && !texture->paintedArea().isEmpty() &&
      texture->paintedArea() != texture->content() && state_.blendMode != BlendMode::None) {
    paintedUv = mapRect(texture->paintedArea(), texture->content(), {0, 0, 1, 1});
  }
  // Each four vertices are a quad of their own; fewer than four left over at the end are not
  // drawn.
  for (std::size_t first = 0; first + kCorners <= vertices.size(); first += kCorners) {
    const MeshVertex* corners = &vertices[first];
    if (paintedUv.isEmpty() || !isPlainRectangle(corners)) {
      drawQuad(corners, texture, opaqueUv);
      continue;
    }
    std::array<MeshVertex, kCorners> painted{corners[0], corners[1], corners[2], corners[3]};
    // The quad shows only unpainted parts of the texture, which add nothing when blended.
    if (!narrowTo(paintedUv, painted)) continue;
    const Matrix& m = state_.matrix;
    // Such a matrix only scales, mirrors and moves, so the narrowed quad is still upright on the
    // target and its corners can be moved instead of the clip.
    if (m.b == 0 && m.c == 0) {
      drawNarrowed(corners, painted, texture, opaqueUv);
      continue;
    }
    // Turned, the quad keeps its corners, and its clip narrows to the upright bounds of what it
    // paints, where that spares enough to pay for a call of its own.
    const auto pixelsOf = [this](const MeshVertex& from, const MeshVertex& to) {
      const Rect area =
          state_.matrix.apply(Rect::fromEdges(std::min(from.x, to.x), std::min(from.y, to.y),
                                              std::max(from.x, to.x), std::max(from.y, to.y)));
      // Converting a double beyond the range of int is undefined, so edges are held within 1e8,
      // which also keeps their differences within an int.
      const int left = static_cast<int>(std::clamp(std::floor(area.x), -1e8, 1e8));
      const int top = static_cast<int>(std::clamp(std::floor(area.y), -1e8, 1e8));
      const int right = static_cast<int>(std::clamp(std::ceil(area.right()), -1e8, 1e8));
      const int bottom = static_cast<int>(std::clamp(std::ceil(area.bottom()), -1e8, 1e8));
      return PixelRect{left, top, right - left, bottom - top}.intersection(state_.clip);
    };
    const PixelRect shown = pixelsOf(painted[0], painted[3]);
    if (pixelsOf(corners[0], corners[3]).area() - shown.area() < kNarrowingSaving) {
      drawQuad(corners, texture, opaqueUv);
      continue;
    }
    const PixelRect clip = state_.clip;
    // `drawQuad` takes its clip from `state_`, so the narrower one is set for this quad alone and
    // then put back for the next.
    state_.clip = shown;
    drawQuad(corners, texture, opaqueUv);
    state_.clip = clip;
  }
}

// Expects a quad that passed `isPlainRectangle` and a matrix without turning or slanting, as
// `drawQuads` has checked. Only then do corners 0 and 3 describe the whole quad, and one colour
// serve for all four.
void Painter::drawNarrowed(const MeshVertex* corners, const std::array<MeshVertex, 4>& painted,
                           Texture* texture, const Rect& opaqueUv) {
  // On the target, each edge of the painted part moves outwards to the next whole pixel, but not
  // beyond the quad's own edge, so that the same pixels are covered as by a clip to that part.
  // The texture coordinates of each new edge are those that the whole quad has there, so every
  // pixel samples where it did.
  const Matrix& m = state_.matrix;
  const Point from = m.apply(Point{corners[0].x, corners[0].y});
  const Point to = m.apply(Point{corners[3].x, corners[3].y});
  const Point paintedFrom = m.apply(Point{painted[0].x, painted[0].y});
  const Point paintedTo = m.apply(Point{painted[3].x, painted[3].y});
  // For a quad from 0 to 100 painted from 20.3 to 60.7, this gives 20 and 61. The quad's edges
  // pass through float because `drawQuad` places corners in float, so a limit taken from them
  // falls exactly where the whole quad would end.
  const auto edges = [](double quadFrom, double quadTo, double partFrom, double partTo) {
    const double low = std::min(static_cast<double>(static_cast<float>(quadFrom)),
                                static_cast<double>(static_cast<float>(quadTo)));
    const double high = std::max(static_cast<double>(static_cast<float>(quadFrom)),
                                 static_cast<double>(static_cast<float>(quadTo)));
    const double start = std::max(low, std::floor(std::min(partFrom, partTo)));
    const double end = std::min(high, std::ceil(std::max(partFrom, partTo)));
    return std::pair{start, end};
  };
  const auto [left, right] = edges(from.x, to.x, paintedFrom.x, paintedTo.x);
  const auto [top, bottom] = edges(from.y, to.y, paintedFrom.y, paintedTo.y);
  if (!(left < right && top < bottom)) return;
  // Counts the pixels within the clip that a rectangle touches, so that parts already clipped away
  // do not count as spared. A 50 by 50 quad, for instance, can never spare 4096 pixels and is
  // drawn whole.
  const auto pixels = [this](double x0, double y0, double x1, double y1) {
    const auto whole = [](double edge) { return static_cast<int>(std::clamp(edge, -1e8, 1e8)); };
    const int x = whole(std::floor(std::min(x0, x1)));
    const int y = whole(std::floor(std::min(y0, y1)));
    return PixelRect{x, y, whole(std::ceil(std::max(x0, x1))) - x,
                     whole(std::ceil(std::max(y0, y1))) - y}
        .intersection(state_.clip)
        .area();
  };
  if (pixels(from.x, from.y, to.x, to.y) - pixels(left, top, right, bottom) < kNarrowingSaving) {
    drawQuad(corners, texture, opaqueUv);
    return;
  }
  // Works for mirrored quads as well: with x from 100 to 0 and u from 0 to 1, the left edge at 20
  // gets u = 0.8. The divisor is not zero, since `left < right` within the quad's edges means that
  // those differ.
  const auto along = [](double at, double start, double end, float first, float last) {
    return static_cast<float>(first +
                              (static_cast<double>(last) - first) * (at - start) / (end - start));
  };
  const double x0 = static_cast<float>(from.x);
  const double x1 = static_cast<float>(to.x);
  const double y0 = static_cast<float>(from.y);
  const double y1 = static_cast<float>(to.y);
  const float uLeft = along(left, x0, x1, corners[0].u, corners[3].u);
  const float uRight = along(right, x0, x1, corners[0].u, corners[3].u);
  const float vTop = along(top, y0, y1, corners[0].v, corners[3].v);
  const float vBottom = along(bottom, y0, y1, corners[0].v, corners[3].v);
  const auto corner = [&corners](double x, double y, float u, float v) {
    return MeshVertex{static_cast<float>(x), static_cast<float>(y), u, v,
                      corners[0].color,      corners[0].alpha};
  };
  const std::array<MeshVertex, kCorners> placed{
      corner(left, top, uLeft, vTop), corner(right, top, uRight, vTop),
      corner(left, bottom, uLeft, vBottom), corner(right, bottom, uRight, vBottom)};
  // The corners are given on the target already.
  const Matrix matrix = state_.matrix;
  // `drawQuad` applies the matrix in `state_`, which would otherwise move these corners a second
  // time.
  state_.matrix = Matrix{};
  drawQuad(placed.data(), texture, opaqueUv);
  state_.matrix = matrix;
}

// `part` may reach beyond the texture's content, and `area` then shrinks in proportion. With a
// part of 100 by 100 at (0, 0), content of 50 by 50 at (10, 10) and an area of 200 by 200 at (0,
// 0), the quad is 100 by 100 at (20, 20) and shows the whole content.
void Painter::drawTexture(Texture& texture, const Rect& part, const Rect& area, Rgb color) {
  const Rect stored = part.intersection(texture.content());
  if (stored.isEmpty()) return;
  const Rect uv = mapRect(stored, texture.content(), {0, 0, 1, 1});
  drawQuads(cornersOf(mapRect(stored, part, area), uv, color), &texture);
}

void Painter::fillRect(const Rect& area, Rgb color) {
  drawQuads(cornersOf(area, {}, color), nullptr);
}

void Painter::drawQuad(const MeshVertex* corners, Texture* texture, const Rect& opaqueUv) {
  std::array<float, kCorners> xs;
  std::array<float, kCorners> ys;
  for (std::size_t i = 0; i < kCorners; ++i) {
    const Point position = state_.matrix.apply(Point{corners[i].x, corners[i].y});
    xs[i] = static_cast<float>(position.x);
    ys[i] = static_cast<float>(position.y);
  }
  // Measured on the upright bounds of the four corners, so a turned quad may pass although only
  // its bounds meet the clip, and its share of the target comes out too large rather than too
  // small.
  const float visibleWidth = extentWithin(xs, state_.clip.x, state_.clip.width);
  const float visibleHeight = extentWithin(ys, state_.clip.y, state_.clip.height);
  if (!(visibleWidth > 0 && visibleHeight > 0)) return;

  // Mostly the four corners have one colour, which is worked out once.
  std::array<Rgba, kCorners> colors;
  colors[0] = vertexColor(corners[0]);
  for (std::size_t i = 1; i < kCorners; ++i) {
    const bool sameColor =
        corners[i].color == corners[0].color && corners[i].alpha == corners[0].alpha;
    colors[i] = sameColor ? colors[0] : vertexColor(corners[i]);
  }

  // Adding is normal blending of a premultiplied colour without alpha, so the two share a batch.
  const BlendMode mode = state_.blendMode == BlendMode::Add ? BlendMode::Normal : state_.blendMode;
  // The list gets the root texture, so quads of textures with the same root name the same one.
  // `opaquePart` looks at `state_.blendMode` and not at `mode`, because an additive quad must not
  // count as hiding anything. A visible 200 by 100 on a target of 800 by 600 is passed as about
  // 0.042.
  Vertex* vertices =
      list_.addQuad(texture ? &texture->root() : nullptr, {mode, state_.brightness, state_.clip},
                    visibleWidth * visibleHeight / targetArea_,
                    opaquePart(corners, xs, ys, colors, texture, opaqueUv));

  // The corners' coordinates are relative to the texture's own content, while the vertices need
  // those of the root.
  const Matrix toRoot = texture ? texture->toRoot() : Matrix{};
  for (std::size_t i = 0; i < kCorners; ++i) {
    const Point uv = toRoot.apply(Point{corners[i].u, corners[i].v});
    vertices[i].x = xs[i];
    vertices[i].y = ys[i];
    vertices[i].u = static_cast<float>(uv.x);
    vertices[i].v = static_cast<float>(uv.y);
    vertices[i].color = colors[i];
  }
}

// The answer must never be too large: a pixel wrongly counted as hidden would lose the picture
// below it, while one left out only costs some drawing. Hence every doubtful case returns an empty
// rectangle.
PixelRect Painter::opaquePart(const MeshVertex* corners, const std::array<float, kCorners>& xs,
                              const std::array<float, kCorners>& ys,
                              const std::array<Rgba, kCorners>& colors, Texture* texture,
                              const Rect& opaqueUv) const {
  const bool upright = xs[0] == xs[2] && xs[1] == xs[3] && ys[0] == ys[1] && ys[2] == ys[3];
  if (!upright) return {};
  // The part of the quad that hides, in fractions of its sides.
  Rect part{0, 0, 1, 1};
  // Without blending the quad replaces all that it covers, whatever its alpha, so the whole of it
  // hides.
  if (state_.blendMode != BlendMode::None) {
    if (state_.blendMode != BlendMode::Normal) return {};
    for (const Rgba& color : colors) {
      if (color.alpha != 255) return {};
    }
    if (texture) {
      const MeshVertex& first = corners[0];
      const MeshVertex& last = corners[3];
      const bool straight = corners[2].u == first.u && corners[1].u == last.u &&
                            corners[1].v == first.v && corners[2].v == last.v;
      if (opaqueUv.isEmpty() || !straight || first.u == last.u || first.v == last.v) return {};
      // With u from 0.5 to 1 and an opaque range of 0.25 to 0.75, the fractions are 0 and 0.5, the
      // left half. An opaque range outside the quad clamps to the same end twice and leaves
      // nothing.
      const auto fraction = [](double value, float from, float to) {
        return std::clamp((value - from) / (to - from), 0.0, 1.0);
      };
      const double left = fraction(opaqueUv.x, first.u, last.u);
      const double right = fraction(opaqueUv.right(), first.u, last.u);
      const double top = fraction(opaqueUv.y, first.v, last.v);
      const double bottom = fraction(opaqueUv.bottom(), first.v, last.v);
      // For a mirrored quad the fractions come out in reverse order, so they are sorted first.
      part = Rect::fromEdges(std::min(left, right), std::min(top, bottom), std::max(left, right),
                             std::max(top, bottom));
      if (part.isEmpty()) return {};
    }
  }
  // The pixels whose centres lie within, by a hair, so that rounding cannot take one outside.
  const auto along = [](float from, float to, double fraction) {
    return static_cast<double>(from) + (static_cast<double>(to) - from) * fraction;
  };
  const double x0 = along(xs[0], xs[1], part.x);
  const double x1 = along(xs[0], xs[1], part.right());
  const double y0 = along(ys[0], ys[2], part.y);
  const double y1 = along(ys[0], ys[2], part.bottom());
  const double limit = 1e8;
  const double hair = 1e-3;
  // The centre of pixel 10 is at 10.5. An edge at 10.3 makes 10 the first pixel, but one at
  // exactly 10.5 gives 11, since the centre must lie inside by more than the hair.
  const auto first = [&](double edge) {
    return static_cast<int>(std::clamp(std::ceil(edge - 0.5 + hair), -limit, limit));
  };
  // One past the last pixel: an edge at 20.6 gives 21, so pixel 20 counts, while one at 20.5 gives
  // 20 and leaves it out.
  const auto end = [&](double edge) {
    return static_cast<int>(std::clamp(std::floor(edge - 0.5 - hair) + 1, -limit, limit));
  };
  const int left = first(std::min(x0, x1));
  const int top = first(std::min(y0, y1));
  const int right = end(std::max(x0, x1));
  const int bottom = end(std::max(y0, y1));
  // Pixels outside the clip are not drawn by this quad, so it cannot hide anything there.
  return PixelRect{left, top, right - left, bottom - top}.intersection(state_.clip);
}

Rgba Painter::vertexColor(const MeshVertex& corner) const {
  const float product = corner.alpha * state_.alpha;
  // Written so that a product that is not a number also becomes 0. The limit of 1 keeps the faded
  // channels within a byte.
  const float alpha = product > 0 ? std::min(product, 1.0F) : 0.0F;
  const auto faded = [alpha](std::uint8_t channel) {
    return static_cast<std::uint8_t>(static_cast<float>(channel) * alpha + 0.5F);
  };
  // Alpha fades the colour channels too, which makes the result premultiplied: at 0.5 a red of 200
  // becomes 100 and an alpha of 255 becomes 128. With `Add` the alpha stays 0 and only the light
  // fades.
  const Rgba color = Rgba::from(corner.color, state_.blendMode == BlendMode::Add ? 0 : 255);
  return {faded(color.red), faded(color.green), faded(color.blue), faded(color.alpha)};
}

}  // namespace pelor
