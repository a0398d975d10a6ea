/*
 * Makes a picture self-contained: copies of its elements are rewritten to plain SVG, and each
 * definition they refer to is pulled in, along with whatever that refers to in turn. Definitions
 * are stored untouched as they are added; the rewriting happens on copies during compose(). A
 * Composer lives for one such call and remembers which ids the output already has, so that each
 * definition appears once.
 */
#include "tools/content/art/Definitions.h"

#include <set>

#include <fmt/format.h>

#include "tools/content/art/Emoji.h"
#include "tools/content/source/Digest.h"
#include "tools/content/source/Words.h"

namespace pelor::content {
namespace {

Element imageOfEmoji(Element emoji) {
  const std::string text(emoji.children.empty() ? "" : trimmed(emoji.children.front().text));
  const Bytes png = emojiPng(text);
  if (png.empty()) throw SourceError(emoji.where, fmt::format("'{}' is not one emoji", text));
  // Takes the attributes away as it reads them, or the new x and y would stand beside the old
  // ones.
  const auto number = [&](const char* key, const char* fallback) {
    return parseNumber(emoji.take(key).value_or(fallback), emoji.where);
  };
  const double size = number("size", "32");
  // The emoji's x and y name its centre: x=100 with size=40 puts the left edge at 80.
  const double left = number("x", "0") - size / 2;
  const double top = number("y", "0") - size / 2;
  emoji.name = "image";
  emoji.children.clear();
  emoji.attributes.insert(emoji.attributes.end(),
                          {{"x", formatNumber(left)},
                           {"y", formatNumber(top)},
                           {"width", formatNumber(size)},
                           {"height", formatNumber(size)},
                           {"href", "data:image/png;base64," + toBase64(png)}});
  return emoji;
}

/// The gradient meant by a paint such as "down(#fff, #ccc 0.2, #000)"; none for any other paint.
std::optional<Element> gradientOf(const std::string& paint) {
  static const std::map<std::string, Element> kShapes = {
      {"down", {"linearGradient", {{"x2", "0"}, {"y2", "1"}}}},
      {"across", {"linearGradient"}},
      {"diagonal", {"linearGradient", {{"x2", "1"}, {"y2", "1"}}}},
      {"radial", {"radialGradient"}},
      {"ball", {"radialGradient", {{"cx", "0.38"}, {"cy", "0.3"}, {"r", "0.75"}}}}};
  const size_t open = paint.find('(');
  const auto shape = kShapes.find(paint.substr(0, open));
  // A shape's name followed by a closing bracket can only match if there was an opening one, so
  // `open` is valid below. Paints such as `url(#a)` or a plain colour leave here.
  if (shape == kShapes.end() || !paint.ends_with(')')) return std::nullopt;

  Element gradient = shape->second;
  const auto stops = split(paint.substr(open + 1, paint.size() - open - 2), ',');
  for (size_t i = 0; i < stops.size(); ++i) {
    std::vector<std::string> words = splitWords(stops[i]);
    // The evenly spaced offset goes last, so that one given in the paint comes before it and is
    // used instead. In "down(#fff, #ccc 0.2, #000)" the stops get 0, 0.2 and 1. The divisor is at
    // least 1 for the sake of a single stop.
    words.push_back(formatNumber(static_cast<double>(i) / std::max<size_t>(stops.size() - 1, 1)));
    gradient.children.push_back(
        {"stop", {{"stop-color", words[0]}, {"offset", words[words.size() > 1 ? 1 : 0]}}});
  }
  return gradient;
}

}  // namespace

class Definitions::Composer {
 public:
  explicit Composer(const Definitions& definitions) : definitions_(definitions) {}

  /// The element in plain SVG; what it refers to is added to the needed definitions.
  Element adopt(Element element) {
    // All ids of the element must be known before its references are resolved, as it may refer to
    // a part of itself that comes later. This also ends cycles: when two definitions refer to each
    // other, the second finds the first already present.
    collectIds(element);
    resolve(element);
    return element;
  }

  const Element& needed() const { return needed_; }

 private:
  void collectIds(const Element& element) {
    if (const auto id = element.attribute("id")) present_.insert(*id);
    for (const Element& child : element.children) collectIds(child);
  }

  void resolve(Element& element) {
    // Comes first, so that the loop below sees the attributes of the finished image. Its href is a
    // data URL without a leading '#', so it is not taken for a reference.
    if (element.name == "emoji") element = imageOfEmoji(std::move(element));
    for (auto& [key, value] : element.attributes) {
      // Has to precede requireUrls(), which then meets the new `url(#paint-...)` and finds its id
      // present; no stored definition has it.
      if (key == "fill" || key == "stroke") replaceShorthand(value);
      if (key.ends_with("href") && value.starts_with('#')) require(value.substr(1), element.where);
      requireUrls(value, element.where);
    }
    requireUrls(element.text, element.where);
    for (Element& child : element.children) resolve(child);
  }

  void replaceShorthand(std::string& paint) {
    std::optional<Element> gradient = gradientOf(paint);
    if (!gradient) return;
    // The id follows from the paint's text alone, so equal shorthands share one gradient and the
    // output does not depend on the order in which they are met.
    const std::string id = "paint-" + digest(paint);
    gradient->attributes.emplace_back("id", id);
    if (present_.insert(id).second) needed_.children.push_back(std::move(*gradient));
    paint = "url(#" + id + ")";
  }

  void requireUrls(std::string_view text, const Location& where) {
    constexpr std::string_view kOpening = "url(#";
    for (size_t at; (at = text.find(kOpening)) != std::string_view::npos;) {
      text.remove_prefix(at + kOpening.size());
      require(std::string(text.substr(0, text.find(')'))), where);
    }
  }

  void require(const std::string& id, const Location& where) {
    if (present_.contains(id)) return;
    const Element* definition = definitions_.find(id);
    if (!definition) throw SourceError(where, fmt::format("nothing has the id '{}'", id));
    // Adopting adds whatever the definition needs first, so dependencies stand before the elements
    // that use them.
    Element adopted = adopt(*definition);
    needed_.children.push_back(std::move(adopted));
  }

  const Definitions& definitions_;
  std::set<std::string> present_;
  Element needed_{"defs"};
};

// Only the element's own id can be looked up, not those of its children. An id that the shared
// definitions also have is no clash; the one here hides theirs.
void Definitions::add(const Element& element) {
  if (element.name == "style") return styles_.push_back(element);
  const auto id = element.attribute("id");
  if (!id) throw SourceError(element.where, fmt::format("this <{}> needs an id", element.name));
  const auto [first, isNew] = byId_.emplace(*id, element);
  // emplace() leaves an existing entry alone, so `first` still holds the earlier element, and the
  // error can name both places.
  if (!isNew) throw alreadyDefined(*id, element.where, first->second.where);
}

std::string Definitions::compose(const Element& picture) const {
  Composer composer(*this);
  std::string xml;
  // Shared style sheets come first, so that at equal specificity the file's own rules win.
  for (const Definitions* level : {shared_, this}) {
    if (!level) continue;
    for (const Element& style : level->styles_) xml += composer.adopt(style).toXml();
  }
  xml += composer.adopt(picture).toXml();
  // The needed definitions are complete only once the styles and the picture have been adopted,
  // though they lead the text.
  return composer.needed().toXml() + xml;
}

const Element* Definitions::find(const std::string& id) const {
  if (const auto found = byId_.find(id); found != byId_.end()) return &found->second;
  return shared_ ? shared_->find(id) : nullptr;
}

}  // namespace pelor::content
