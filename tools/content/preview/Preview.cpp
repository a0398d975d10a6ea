/*
 * Renders chosen pictures and animation clips onto one contact sheet. `preview` reads the art
 * folder, matches each subject against picture files and packs, and passes the hits to a
 * `Previewer`. A clip is sampled at several frames, and `compose` flattens its nested layers into
 * a `Still`: stamps drawn in order, with coloured marks on top. Rasterised pixels are cached per
 * picture and tint, so a picture that recurs over frames and clips is rasterised once for each
 * tint.
 */
#include "tools/content/preview/Preview.h"

#include <cairo.h>

#include "engine/base/Error.h"
#include "tools/content/animation/AnimationLibrary.h"
#include "tools/content/art/PixelWork.h"
#include "tools/content/art/Raster.h"
#include "tools/content/preview/ContactSheet.h"

namespace pelor::content {
namespace {

constexpr double kMarkSize = 3;
constexpr Color kOriginMark = {1, 1, 1};
constexpr Color kPointMark = {0, 1, 0};
constexpr Color kAnchorMark = {0, 1, 1};

cairo_operator_t operatorFor(fle::Blend blend) {
  switch (blend) {
    case fle::Blend::Add:
      return CAIRO_OPERATOR_ADD;
    case fle::Blend::Screen:
      return CAIRO_OPERATOR_SCREEN;
    case fle::Blend::Multiply:
      return CAIRO_OPERATOR_MULTIPLY;
    case fle::Blend::Normal:
      break;
  }
  return CAIRO_OPERATOR_OVER;
}

/// Pixels, and where they go.
struct Stamp {
  Rect bounds() const { return matrix.apply(size); }

  void draw(cairo_t* cairo) const {
    // A matrix that flattens the pixels to a line or a point covers no area, and handing it to
    // cairo would put the whole context into an error state, so that later stamps would vanish
    // too.
    if (!matrix.isInvertible()) return;
    const cairo_matrix_t placement{matrix.a, matrix.b, matrix.c, matrix.d, matrix.tx, matrix.ty};
    // Saving and restoring keeps this stamp's transform and operator from reaching the next stamp
    // or the marks.
    cairo_save(cairo);
    cairo_transform(cairo, &placement);
    cairo_set_operator(cairo, operatorFor(blend));
    cairo_set_source_surface(cairo, pixels.target(), 0, 0);
    cairo_paint_with_alpha(cairo, alpha);
    cairo_restore(cairo);
  }

  Surface pixels;
  Rect size;
  Matrix matrix;
  double alpha = 1;
  fle::Blend blend = fle::Blend::Normal;
};

/// One frame of a clip.
struct Still {
  void draw(cairo_t* cairo) const {
    for (const Stamp& stamp : stamps) stamp.draw(cairo);
    for (const auto& [point, color] : marks) {
      cairo_set_source_rgb(cairo, color.red, color.green, color.blue);
      cairo_rectangle(cairo, point.x - kMarkSize / 2, point.y - kMarkSize / 2, kMarkSize,
                      kMarkSize);
      cairo_fill(cairo);
    }
  }

  std::vector<Stamp> stamps;
  // Starts with the origin, so a still has that mark before other points are added.
  std::vector<std::pair<Point, Color>> marks = {{{}, kOriginMark}};
};

class Previewer {
 public:
  explicit Previewer(const PreviewOptions& options)
      : options_(options), sheet_(options.zoom, parseColor(options.background, {"--background"})) {}

  const ContactSheet& sheet() const { return sheet_; }

  void addPicture(const std::string& name, const Picture& picture) {
    if (!isWanted(name)) return;
    const Stamp stamp = stampOf(picture, kNoTint);
    const Rect bounds = stamp.bounds();
    sheet_.add(fmt::format("{} {:.0f}x{:.0f}", name, bounds.width, bounds.height), bounds,
               [stamp](cairo_t* cairo) { stamp.draw(cairo); });
  }

  void addPack(const std::string& path, const PackSource& pack) {
    for (const auto& [name, picture] : pack.images) addPicture(name, *picture);
    for (const Clip& clip : pack.clips) {
      if (isWanted(path + " " + clip.name)) addClip(path, pack, clip);
    }
  }

 private:
  bool isWanted(const std::string& name) const {
    // An empty `only` is found at position 0 of any name, so without a filter everything is
    // wanted.
    return name.find(options_.only) != std::string::npos;
  }

  void addClip(const std::string& path, const PackSource& pack, const Clip& clip) {
    const int count = std::min(options_.frames, clip.length);
    std::map<int, Still> stills;
    // Starts as a 6 by 6 square around the origin, which leaves room for the origin mark, and
    // grows to hold the stamps of every sampled frame. All stills share the result, which keeps
    // them aligned; hence they are added in a second loop.
    Rect bounds{-kMarkSize, -kMarkSize, 2 * kMarkSize, 2 * kMarkSize};
    for (int i = 0; i < count; ++i) {
      // Spreads the samples evenly: 8 frames of a clip of length 20 are 0, 2, 5, 7, 10, 12, 15 and
      // 17. As `count` is at most the length, no frame comes twice.
      const int frame = i * clip.length / count;
      Still& still = stills[frame];
      compose(pack, clip, frame, {}, fle::Blend::Normal, still);
      markPoints(pack.metadata, still);
      markPoints(clip.metadata, still);
      for (const Stamp& stamp : still.stamps) bounds = bounds.united(stamp.bounds());
    }
    if (count > 1) sheet_.startRow();
    for (const auto& entry : stills) {
      // Frame 0 carries the clip's name, later ones just their number. The still is copied into
      // the callback, which therefore doesn't depend on the local map.
      sheet_.add(entry.first == 0 ? path + " " + clip.name : std::to_string(entry.first), bounds,
                 [still = entry.second](cairo_t* cairo) { still.draw(cairo); });
    }
    if (count > 1) sheet_.startRow();
  }

  // Adds the layers of one frame to `still`, calling itself for a layer that shows another clip.
  // Matrix and alpha accumulate on the way down, while a layer's own blend replaces the outer one
  // unless it is `Normal`.
  void compose(const PackSource& pack, const Clip& clip, int frame, const Pose& outer,
               fle::Blend outerBlend, Still& still) {
    // A nested clip repeats by its own length: at frame 10, one of length 4 shows its frame 2.
    for (Pose pose : clip.posesAt(frame % clip.length)) {
      const Layer& layer = *pose.layer;
      pose.matrix = pose.matrix.then(outer.matrix);
      pose.alpha *= outer.alpha;
      const fle::Blend blend = layer.blend == fle::Blend::Normal ? outerBlend : layer.blend;
      // Comes before the alpha test, so an anchor on an invisible layer is still marked.
      if (layer.isAnchor) still.marks.emplace_back(pose.matrix.apply(Point{}), kAnchorMark);
      if (pose.alpha == 0) continue;
      if (!layer.clip.empty()) {
        compose(pack, *pack.findClip(layer.clip), frame, pose, blend, still);
      } else if (pose.picture) {
        // Works on a copy, so the cached stamp keeps its own placement. Its matrix takes pixels to
        // picture units, and the pose then places those.
        Stamp& stamp = still.stamps.emplace_back(stampOf(*pose.picture, pose.tint));
        stamp.matrix = stamp.matrix.then(pose.matrix);
        stamp.alpha = pose.alpha;
        stamp.blend = blend;
      }
    }
  }

  static void markPoints(const fle::Metadata& metadata, Still& still) {
    for (const auto& point :
         {metadata.castPoint, metadata.damagePoint, metadata.chestPoint, metadata.topPoint}) {
      if (point) still.marks.emplace_back(*point, kPointMark);
    }
  }

  const Stamp& stampOf(const Picture& picture, Pixel tint) {
    // The key holds the picture's address, so the pictures must outlive this cache.
    const std::pair key(&picture, std::bit_cast<uint32_t>(tint));
    if (const auto known = stamps_.find(key); known != stamps_.end()) return known->second;
    auto [pixmap, corner] = rasterise(picture);
    applyTint(pixmap, tint);
    // With a resolution of 2, an image 100 pixels wide covers 50 units.
    const double unit = 1 / picture.resolution;
    const Rect size{0, 0, static_cast<double>(pixmap.width), static_cast<double>(pixmap.height)};
    const Stamp stamp{Surface(pixmap), size, {unit, 0, 0, unit, corner.x, corner.y}};
    return stamps_.emplace(key, stamp).first->second;
  }

  const PreviewOptions& options_;
  ContactSheet sheet_;
  // A map leaves its elements in place when others are inserted, so references returned by
  // `stampOf` stay valid.
  std::map<std::pair<const Picture*, uint32_t>, Stamp> stamps_;
};

}  // namespace

Surface preview(const PreviewOptions& options) {
  const std::filesystem::path art = options.source / "art";
  const PictureLibrary pictures(readSources(art, ".svg"));
  const auto animations = AnimationLibrary::read(readSources(art, ".anim"), pictures);

  Previewer previewer(options);
  for (const std::string& subject : options.subjects) {
    // An existing file is rewritten relative to the art folder, the form used for the lookups
    // below; other text is taken as it stands.
    const std::filesystem::path file = std::filesystem::exists(subject)
                                           ? std::filesystem::relative(subject, art)
                                           : subject.c_str();
    if (const auto found = pictures.files().find(file); found != pictures.files().end()) {
      for (const Picture& picture : found->second) previewer.addPicture(picture.id, picture);
    }
    for (const auto& [path, pack] : animations.packs) {
      if (path == subject || pack.files.contains(file)) previewer.addPack(path, pack);
    }
  }
  if (previewer.sheet().isEmpty()) throw Error("no picture or clip matches");
  return previewer.sheet().render();
}

}  // namespace pelor::content
