/*
 * Turns the lines below a `clip` or `extend` statement into layers, tracks and metadata of a Clip.
 * A line declares a layer, sets metadata, or names a layer declared earlier to give it more
 * tracks. Parents are checked after the last line, so a child may stand before its parent. The
 * metadata reader also serves the bodies of packs.
 */
#include "tools/content/animation/ClipReader.h"

#include <algorithm>
#include <cmath>

#include <fmt/format.h>

#include "tools/content/source/Words.h"

namespace pelor::content {
namespace {

// The same words name the options for a layer's rest values and the tracks that animate them.
const std::map<std::string, Property> kProperties = {
    {"x", Property::X},       {"y", Property::Y},         {"rot", Property::Rotation},
    {"skew", Property::Skew}, {"scale", Property::Scale}, {"sx", Property::ScaleX},
    {"sy", Property::ScaleY}, {"alpha", Property::Alpha}};

fle::Blend readBlend(Arguments& arguments) {
  static const std::map<std::string, fle::Blend> kBlends = {{"normal", fle::Blend::Normal},
                                                            {"add", fle::Blend::Add},
                                                            {"screen", fle::Blend::Screen},
                                                            {"multiply", fle::Blend::Multiply}};
  const std::string name = arguments.option("blend").value_or("normal");
  if (!kBlends.contains(name)) arguments.fail(fmt::format("unknown blend mode '{}'", name));
  return kBlends.at(name);
}

Pixel parseTint(const std::string& text, const Location& where) {
  const Color color = parseColor(text, where);
  const auto byte = [](double channel) { return static_cast<uint8_t>(std::lround(channel * 255)); };
  // A tint is always opaque; a layer fades through its `alpha` property instead.
  return {byte(color.red), byte(color.green), byte(color.blue), 255};
}

class ClipReader {
 public:
  ClipReader(const PictureFinder& pictures, Clip& clip) : pictures_(pictures), clip_(clip) {}

  void read(const Statement& statement) {
    Arguments arguments(statement);
    const std::string& keyword = arguments.keyword();
    if (keyword == "layer" || keyword == "bone" || keyword == "anchor") {
      readTracks(statement, addLayer(arguments));
    } else if (!readMetadata(arguments, clip_.metadata)) {
      const auto layer = std::ranges::find(clip_.layers, keyword, &Layer::name);
      if (layer == clip_.layers.end()) arguments.fail(fmt::format("no layer '{}'", keyword));
      // The line itself may hold one track, and its children further ones.
      if (const auto property = arguments.optionalWord()) readTrack(*property, arguments, *layer);
      readTracks(statement, *layer);
    }
    arguments.finish();
  }

  void checkParents() const {
    for (const Layer& layer : clip_.layers) {
      size_t generations = 0;
      for (const Layer* step = &layer; !step->parent.empty();) {
        const Layer* parent = clip_.findLayer(step->parent);
        if (!parent) throw SourceError(step->where, fmt::format("no layer '{}'", step->parent));
        // A chain without a cycle has fewer steps than there are layers. With two layers that are
        // each other's parent, the third step exceeds 2 and throws. Clip::posesAt() relies on
        // this, as it follows parents by recursion with no check of its own.
        if (++generations > clip_.layers.size()) {
          throw SourceError(layer.where, "the layer is its own ancestor");
        }
        step = parent;
      }
    }
  }

 private:
  Layer& addLayer(Arguments& arguments) {
    Layer layer{.name = arguments.word("a name"), .where = arguments.where()};
    if (const Layer* first = clip_.findLayer(layer.name)) {
      throw alreadyDefined(layer.name, layer.where, first->where);
    }
    layer.isAnchor = arguments.keyword() == "anchor";
    // Bones and anchors skip this and start with a null picture.
    if (arguments.keyword() == "layer") readContent(arguments, layer);
    layer.parent = arguments.option("parent").value_or("");
    layer.shift = arguments.numberOption("shift", 0);
    // Comes after readContent() so that an explicit pivot overrides the picture's.
    if (const auto pivot = arguments.option("pivot")) {
      const std::vector<double> xy = parseNumbers(*pivot, 2, layer.where);
      layer.pivot = {xy[0], xy[1]};
    }
    for (const auto& [name, property] : kProperties) {
      layer.restValues[property] = arguments.numberOption(name, neutralValue(property));
    }
    // The reference holds until the next layer is added.
    return clip_.layers.emplace_back(std::move(layer));
  }

  void readContent(Arguments& arguments, Layer& layer) const {
    layer.depth = arguments.numberOption("z", 0);
    layer.blend = readBlend(arguments);
    layer.clip = arguments.option("clip").value_or("");
    // A nested clip takes its depth and blend mode from here, but neither picture nor tint.
    if (!layer.clip.empty()) return;

    const std::string id = arguments.option("picture").value_or(layer.name);
    const Picture* picture =
        arguments.flag("optional") ? pictures_.find(id) : pictureOrNone(id, layer.where);
    layer.pictures[0] = picture;
    if (picture) {
      // Makes the pivot relative to the picture's origin: a pivot of (12, 20) with an origin of
      // (10, 10) gives (2, 10). Pictures that `show` keys bring in later do not move it.
      layer.pivot = {picture->pivot.x - picture->origin.x, picture->pivot.y - picture->origin.y};
    }
    if (const auto tint = arguments.option("tint")) layer.tints[0] = parseTint(*tint, layer.where);
  }

  void readTracks(const Statement& statement, Layer& layer) const {
    for (const Statement& line : statement.children) {
      Arguments arguments(line);
      readTrack(arguments.keyword(), arguments, layer);
      arguments.finish();
    }
  }

  void readTrack(const std::string& name, Arguments& arguments, Layer& layer) const {
    if (const auto found = kProperties.find(name); found != kProperties.end()) {
      const Property property = found->second;
      // Tracks of one property pile up in the multimap, and Layer::valueAt() combines them, so a
      // repeated line adds to the earlier one instead of replacing it.
      layer.tracks.emplace(property, Track::read(arguments, clip_.length, neutralValue(property)));
      return;
    }
    if (name != "show" && name != "tint") arguments.fail(fmt::format("no property '{}'", name));
    if (!layer.clip.empty()) arguments.fail(fmt::format("a nested clip has no '{}'", name));
    while (const auto word = arguments.optionalWord()) {
      const KeyWord key = KeyWord::parse(*word, clip_.length, arguments.where());
      if (name == "show") {
        // A later key at the same frame replaces the earlier one, and a key at frame 0 replaces
        // the picture given with the layer. The map sorts the keys, so they may come in any order.
        layer.pictures[key.frame] = pictureOrNone(key.value, arguments.where());
      } else {
        layer.tints[key.frame] = parseTint(key.value, arguments.where());
      }
    }
  }

  const Picture* pictureOrNone(const std::string& id, const Location& where) const {
    return id == "-" ? nullptr : &pictures_.get(id, where);
  }

  const PictureFinder& pictures_;
  Clip& clip_;
};

}  // namespace

void readClipBody(const Statement& statement, const PictureFinder& pictures, Clip& clip) {
  ClipReader reader(pictures, clip);
  for (const Statement& line : statement.children) reader.read(line);
  // Covers the whole clip, so after an `extend` the older layers are checked again too.
  reader.checkParents();
}

// Returns false, with no argument taken, if the keyword is not metadata, so that the caller can
// try other meanings. A repeated point overwrites the earlier one, while damage frames accumulate.
bool readMetadata(Arguments& arguments, fle::Metadata& metadata) {
  static const std::map<std::string, std::optional<Point> fle::Metadata::*> kPoints = {
      {"cast-point", &fle::Metadata::castPoint},
      {"damage-point", &fle::Metadata::damagePoint},
      {"chest-point", &fle::Metadata::chestPoint},
      {"top-point", &fle::Metadata::topPoint}};
  if (const auto point = kPoints.find(arguments.keyword()); point != kPoints.end()) {
    // The braces guarantee that x is read before y; function arguments in parentheses would have
    // no fixed order.
    metadata.*point->second = Point{arguments.number("an x"), arguments.number("a y")};
  } else if (arguments.keyword() == "damage-frame") {
    metadata.damageFrames.push_back(arguments.integer("a frame"));
  } else {
    return false;
  }
  return true;
}

}  // namespace pelor::content
