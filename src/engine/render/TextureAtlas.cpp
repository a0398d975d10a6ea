/*
 * Builds a table of named `SubTexture`s over one shared texture, either from the `SubTexture`
 * elements directly under an XML root or one by one through `addRegion`. Disposing the atlas
 * empties the table and disposes the shared texture.
 */
#include "engine/render/TextureAtlas.h"

#include <utility>

#include <pugixml.hpp>

#include "engine/base/Error.h"

namespace pelor {
namespace {

TextureRegion readRegion(const pugi::xml_node& node, double scale) {
  // The file counts pixels, regions use display units: 64 at scale 2 becomes 32. A missing
  // attribute reads as 0.
  const auto units = [&](const char* name) { return node.attribute(name).as_double() / scale; };
  TextureRegion region{.area = {units("x"), units("y"), units("width"), units("height")},
                       .rotated = node.attribute("rotated").as_bool()};
  const Rect frame{units("frameX"), units("frameY"), units("frameWidth"), units("frameHeight")};
  // Without frame attributes the rectangle is empty, and the picture counts as untrimmed.
  if (!frame.isEmpty()) region.frame = frame;
  return region;
}

}  // namespace

TextureAtlas::TextureAtlas(Ref<Texture> texture) : texture_(std::move(texture)) {}

Ref<TextureAtlas> TextureAtlas::fromXml(Ref<Texture> texture, std::string_view xml) {
  pugi::xml_document document;
  if (const auto result = document.load_buffer(xml.data(), xml.size()); !result) {
    throw Error("Malformed texture atlas: {}", result.description());
  }
  // `texture` is copied here, not moved, as the loop still needs its scale.
  auto atlas = make<TextureAtlas>(texture);
  for (const auto& node : document.document_element().children("SubTexture")) {
    atlas->addRegion(node.attribute("name").as_string(), readRegion(node, texture->scale()));
  }
  return atlas;
}

void TextureAtlas::addRegion(std::string name, const TextureRegion& region) {
  // A repeated name replaces the earlier picture in the table; whoever holds a `Ref` to that one
  // keeps it.
  pictures_[std::move(name)] = make<SubTexture>(texture_, region);
}

Ref<Texture> TextureAtlas::getTexture(std::string_view name) const {
  const auto found = pictures_.find(name);
  // An unknown name gives an empty `Ref`, which callers must check for.
  return found == pictures_.end() ? Ref<Texture>() : found->second;
}

std::vector<std::string> TextureAtlas::names(std::string_view prefix) const {
  std::vector<std::string> names;
  for (const auto& [name, picture] : pictures_) {
    // An empty prefix matches every name.
    if (name.starts_with(prefix)) names.push_back(name);
  }
  return names;
}

void TextureAtlas::onDispose() {
  pictures_.clear();
  if (texture_) texture_->dispose();
  Object::onDispose();
}

}  // namespace pelor
