#include "tools/content/art/Raster.h"

#include <cmath>

#include <fmt/format.h>
#include <librsvg/rsvg.h>

#include "tools/content/art/PixelWork.h"
#include "tools/content/art/Surface.h"

namespace pelor::content {
namespace {

/// librsvg runs filters over the whole viewport even when it only measures, so it is a small one.
constexpr double kMeasuringViewport = 128;
constexpr double kLongestSide = 16384;

/// A picture's markup as a document that shows one area of the drawing.
class Document {
 public:
  Document(const Picture& picture, const Rect& area) : where_(picture.where) {
    const std::string svg = fmt::format(
        R"(<svg xmlns="http://www.w3.org/2000/svg" xmlns:xlink="http://www.w3.org/1999/xlink" )"
        R"(viewBox="{} {} {} {}" color-interpolation-filters="sRGB">{}</svg>)",
        area.x, area.y, area.width, area.height, picture.markup);
    handle_.reset(rsvg_handle_new_from_data(asBytes(svg).data(), svg.size(), &error_));
    check();
  }

  /// The bounds of all shapes, also of those outside the viewport.
  Rect boundsIn(const RsvgRectangle& viewport) {
    RsvgRectangle ink{};
    RsvgRectangle outlines{};
    rsvg_handle_get_geometry_for_layer(handle_.get(), nullptr, &viewport, &ink, &outlines, &error_);
    check();
    // The ink holds the strokes, but leaves out the images.
    return Rect{ink.x, ink.y, ink.width, ink.height}.united(
        {outlines.x, outlines.y, outlines.width, outlines.height});
  }

  void drawOn(const Surface& surface, const RsvgRectangle& viewport) {
    rsvg_handle_render_document(handle_.get(), surface.context(), &viewport, &error_);
    check();
  }

 private:
  void check() {
    if (!error_) return;
    const std::string message = error_->message;
    g_clear_error(&error_);
    throw SourceError(where_, message);
  }

  const Location& where_;
  GError* error_ = nullptr;
  std::unique_ptr<RsvgHandle, decltype(&g_object_unref)> handle_{nullptr, g_object_unref};
};

/// An area with whole-numbered corners that holds all that the picture paints.
Rect paintedArea(const Picture& picture) {
  const Rect shapes = Document(picture, {0, 0, kMeasuringViewport, kMeasuringViewport})
                          .boundsIn({0, 0, kMeasuringViewport, kMeasuringViewport});
  const double margin = picture.margin + 1;
  return Rect::fromEdges(std::floor(shapes.x - margin), std::floor(shapes.y - margin),
                         std::ceil(shapes.right() + margin), std::ceil(shapes.bottom() + margin));
}

Pixmap draw(const Picture& picture, const Rect& area) {
  const double scale = picture.resolution;
  const double width = std::ceil(area.width * scale);
  const double height = std::ceil(area.height * scale);
  if (std::max(width, height) > kLongestSide) {
    throw SourceError(picture.where, "the picture is too large");
  }
  const Surface surface(static_cast<int>(width), static_cast<int>(height));
  Document(picture, {area.x, area.y, width / scale, height / scale})
      .drawOn(surface, {0, 0, width, height});
  return surface.toPixmap();
}

}  // namespace

Raster rasterise(const Picture& picture) {
  const Rect area = picture.canvas ? *picture.canvas : paintedArea(picture);
  Raster raster{draw(picture, area), {area.x - picture.origin.x, area.y - picture.origin.y}};
  if (!picture.canvas) {
    const Region painted = paintedRegion(raster.pixmap, raster.pixmap.whole());
    if (painted.width == 0) throw SourceError(picture.where, "the picture paints nothing");
    // A transparent rim keeps the edges smooth when the picture is turned.
    const Region kept = grown(painted, 1);
    raster.pixmap = copyOf(raster.pixmap, kept);
    raster.corner.x += kept.x / picture.resolution;
    raster.corner.y += kept.y / picture.resolution;
  }
  bleedColors(raster.pixmap);
  return raster;
}

void requireTextureScale(const Picture& picture) {
  if (picture.resolution == kTextureScale) return;
  throw SourceError(picture.where, "only what clips alone show can have another resolution");
}

}  // namespace pelor::content
