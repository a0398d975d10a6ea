/*
 * Turns SVG files into Picture values in two passes: first the files under shared, then the rest,
 * which can use what the shared ones declare. For each file, declare expands templates, registers
 * definitions and keeps the pictures as children of the root; readPictures then reads their
 * settings and composes their markup. A root's attributes serve as defaults for its pictures, so
 * the root has to live while they are being read.
 */
#include "tools/content/art/PictureLibrary.h"

#include <algorithm>
#include <bit>

#include <fmt/format.h>

#include "tools/content/art/Atlas.h"
#include "tools/content/art/Definitions.h"
#include "tools/content/art/SvgExpander.h"
#include "tools/content/source/Digest.h"
#include "tools/content/source/Words.h"

namespace pelor::content {
namespace {

constexpr double kDefaultMargin = 16;

bool isShared(const std::filesystem::path& name) {
  // Looks at the first path component alone: shared/icons.svg counts, ui/shared/icons.svg does
  // not. The name must not be empty.
  return *name.begin() == "shared";
}

Destination parseDestination(const std::string& text, const Location& where) {
  using enum Destination::Kind;
  static const std::map<std::string, Destination::Kind> kKinds = {
      {"", None},         {"image", Image}, {"pack", Pack}, {"texture", Texture},
      {"splash", Splash}, {"atlas", Atlas}, {"font", Font}, {"png", Png}};
  // For example, image:ui/icons gives Image with the path ui/icons, and a kind without a colon
  // gets an empty path.
  const std::vector<std::string> parts = split(text, ':');
  const auto kind = kKinds.find(parts[0]);
  if (kind == kKinds.end()) throw SourceError(where, fmt::format("unknown destination '{}'", text));
  return {kind->second, parts.size() > 1 ? parts[1] : ""};
}

/// Reads a top-level `<svg>` or `<g>`. Our own attributes default to those of the file's root.
class PictureReader {
 public:
  PictureReader(Element element, const Element& root) : element_(std::move(element)), root_(root) {}

  Picture read(const Definitions& definitions) {
    Picture picture{.id = *element_.attribute("id"), .where = element_.where};
    // Must be built before the takes below strip the element, so that the fingerprint also changes
    // with settings that never reach the markup. The root's attributes count too, since they can
    // be the defaults.
    const std::string attributes = Element{"svg", root_.attributes}.toXml() +
                                   Element{element_.name, element_.attributes}.toXml();
    if (element_.name == "svg") picture.canvas = Rect{0, 0, side("width"), side("height")};
    picture.destination = parseDestination(take("to").value_or(""), picture.where);
    picture.margin = number("margin", kDefaultMargin);
    picture.resolution = number("resolution", kTextureScale);
    if (picture.resolution <= 0) fail("the resolution must be above 0");
    picture.dxt = isTrue(take("dxt").value_or(""));
    picture.page = take("page").value_or("");
    picture.pageSide = static_cast<int>(number("page-side", 0));
    if (picture.pageSide != 0 && (!std::has_single_bit(static_cast<unsigned>(picture.pageSide)) ||
                                  picture.pageSide < 256 || picture.pageSide > Atlas::kUsualSide)) {
      fail("the page side must be a power of two from 256 to 2048");
    }
    picture.origin = point("origin", picture).value_or(Point{});
    // Falls back on the origin, which therefore has to be read first.
    picture.pivot = point("pivot", picture).value_or(picture.origin);
    picture.grid = grid(picture);
    // Comes after every take, so that the settings taken above are gone from the element handed
    // on.
    picture.markup = definitions.compose(element_);
    picture.fingerprint = digest(attributes + picture.markup);
    return picture;
  }

 private:
  std::optional<std::string> take(std::string_view key) {
    const auto own = element_.take(key);
    // An attribute that is present but empty still wins, so an empty page on a picture cancels the
    // root's page. The root itself is not changed, as its other pictures need it too.
    return own ? own : root_.attribute(key);
  }

  double number(std::string_view key, double fallback) {
    const auto text = take(key);
    return text ? parseNumber(*text, element_.where) : fallback;
  }

  double side(std::string_view key) const {
    const double length = tryNumber(element_.attribute(key).value_or("")).value_or(0);
    if (length <= 0) fail(fmt::format("an <svg> picture needs a {}", key));
    return length;
  }

  std::optional<Point> point(std::string_view key, const Picture& picture) {
    const auto text = take(key);
    if (!text) return std::nullopt;
    // On a canvas of 40 x 30, center gives (20, 15). A g element has no canvas, so there the word
    // goes to parseNumbers like any other text.
    if (*text == "center" && picture.canvas) {
      return Point{picture.canvas->width / 2, picture.canvas->height / 2};
    }
    const std::vector<double> xy = parseNumbers(*text, 2, element_.where);
    return Point{xy[0], xy[1]};
  }

  std::optional<Rect> grid(const Picture& picture) {
    const auto text = take("grid");
    if (!text) return std::nullopt;
    if (!picture.canvas) fail("only an <svg> picture can have a grid");
    const Rect& canvas = *picture.canvas;
    Rect grid;
    // A single number is a border on all four sides: 10 on a canvas of 100 x 60 gives {10, 10, 80,
    // 40}, while 30 leaves no height and is refused below.
    if (const auto border = tryNumber(*text)) {
      grid = {*border, *border, canvas.width - 2 * *border, canvas.height - 2 * *border};
    } else {
      const std::vector<double> numbers = parseNumbers(*text, 4, element_.where);
      grid = {numbers[0], numbers[1], numbers[2], numbers[3]};
    }
    if (std::min(grid.x, grid.y) < 0 || std::min(grid.width, grid.height) <= 0 ||
        grid.x + grid.width > canvas.width || grid.y + grid.height > canvas.height) {
      fail("the grid does not lie inside the picture");
    }
    return grid;
  }

  [[noreturn]] void fail(const std::string& problem) const {
    throw SourceError(element_.where, problem);
  }

  Element element_;
  const Element& root_;
};

/// Only a picture says where it goes: one that names a destination inside another is a picture
/// pasted into the wrong place, which would be drawn into that other one.
void refuseNestedPictures(const Element& picture) {
  // Runs on expanded elements, so it also finds a destination that a template brought in.
  for (const Element& child : picture.children) {
    if (child.isText()) continue;
    if (child.attribute("to"))
      throw SourceError(child.where, "a picture inside another: close the one before it first");
    refuseNestedPictures(child);
  }
}

/// Expands a file, and leaves only its pictures as the children of the root.
Element declare(const SourceFile& file, SvgExpander& expander, Scope& scope,
                Definitions& definitions) {
  Element root = Element::parse(file);
  std::vector<Element> pictures;
  for (Element& element : expander.expandChildren(root, scope)) {
    if (element.isText()) throw SourceError(element.where, "text outside a picture");
    if (element.name == "defs") {
      for (const Element& definition : element.children) definitions.add(definition);
      continue;
    }
    // Has to precede the move below, which empties the element. Other elements, such as a loose
    // gradient, are registered but do not become pictures.
    definitions.add(element);
    if (element.name == "svg" || element.name == "g") {
      refuseNestedPictures(element);
      pictures.push_back(std::move(element));
    }
  }
  root.children = std::move(pictures);
  return root;
}

PictureLibrary::Pictures readPictures(const Element& root, const Definitions& definitions) {
  PictureLibrary::Pictures pictures;
  for (const Element& element : root.children) {
    pictures.push_back(PictureReader(element, root).read(definitions));
  }
  return pictures;
}

}  // namespace

PictureLibrary::PictureLibrary(const std::vector<SourceFile>& files) {
  SvgExpander sharedExpander;
  Definitions sharedDefinitions;
  std::map<std::filesystem::path, Element> sharedRoots;
  for (const SourceFile& file : files) {
    if (!isShared(file.name)) continue;
    sharedRoots[file.name] = declare(file, sharedExpander, palette_, sharedDefinitions);
  }
  // Waits until all shared files are declared, so that their pictures can refer to definitions in
  // any of them. Templates and values, by contrast, are resolved in the loop above, so a shared
  // file sees those of the files before it but not of later ones.
  for (const auto& [name, root] : sharedRoots) files_[name] = readPictures(root, sharedDefinitions);

  for (const SourceFile& file : files) {
    if (isShared(file.name)) continue;
    SvgExpander expander(&sharedExpander);
    Scope scope(&palette_);
    Definitions definitions(&sharedDefinitions);
    // The temporary root lives until the end of this statement, as PictureReader's reference to it
    // needs.
    files_[file.name] = readPictures(declare(file, expander, scope, definitions), definitions);
  }
}

const Picture* PictureLibrary::find(const std::filesystem::path& file,
                                    const std::string& id) const {
  const auto pictures = files_.find(file);
  if (pictures == files_.end()) return nullptr;
  const auto found = std::ranges::find(pictures->second, id, &Picture::id);
  return found == pictures->second.end() ? nullptr : &*found;
}

const Picture* PictureLibrary::findShared(const std::string& id) const {
  // Files are tried in the order of their paths, so the first one with the id wins.
  for (const auto& [name, pictures] : files_) {
    if (const Picture* picture = isShared(name) ? find(name, id) : nullptr) return picture;
  }
  return nullptr;
}

}  // namespace pelor::content
