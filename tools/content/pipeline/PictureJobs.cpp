#include "tools/content/pipeline/PictureJobs.h"

#include <algorithm>
#include <cstdint>
#include <iterator>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "tools/content/art/Atlas.h"
#include "tools/content/art/Element.h"
#include "tools/content/art/PixelWork.h"
#include "tools/content/art/Raster.h"
#include "tools/content/art/Surface.h"
#include "tools/content/formats/AtfWriter.h"
#include "tools/content/formats/Compressors.h"

namespace pelor::content {
namespace {

using Kind = Destination::Kind;
/// Pictures that end up in the same file or files.
using Group = std::vector<const Picture*>;

std::string nameOf(const Picture& picture) {
  return picture.destination.path + picture.id;
}

Pixmap pixelsOf(const Picture& picture) {
  requireTextureScale(picture);
  return rasterise(picture).pixmap;
}

Bytes textureOf(const Pixmap& page, const Group& group, std::span<const Region> shown = {}) {
  return writeAtf(page, {formatFor(page, std::ranges::any_of(group, &Picture::dxt), shown)});
}

Bytes xmlOf(const Element& root) {
  const std::string xml = root.toXml();
  return {xml.begin(), xml.end()};
}

Atlas atlasOf(const Group& group, int pageSide) {
  std::vector<Pixmap> images;
  for (const Picture* picture : group) images.push_back(pixelsOf(*picture));
  std::vector<Cutout> cutouts;
  for (const Pixmap& image : images) cutouts.push_back({&image, image.whole()});
  return Atlas::pack(cutouts, pageSide);
}

Atlas singlePageOf(const Group& group) {
  std::map<std::string, Location> names;
  for (const Picture* picture : group) {
    const auto [first, isNew] = names.emplace(picture->id, picture->where);
    if (!isNew) throw alreadyDefined(picture->id, picture->where, first->second);
  }
  Atlas atlas = atlasOf(group, Atlas::kLargestSide);
  if (atlas.pages.size() > 1) throw SourceError(group.back()->where, "the atlas is full");
  return atlas;
}

Element regionElement(const std::string& name, const Region& region) {
  return {name,
          {{"x", std::to_string(region.x)},
           {"y", std::to_string(region.y)},
           {"width", std::to_string(region.width)},
           {"height", std::to_string(region.height)}}};
}

/// A screen loads the whole page of each image that it shows, so the images of a file are cut into
/// pages of this side. A family of pictures, such as "icon/" or "icon/disabled/", that fills an
/// eighth of a page has pages of its own, as a screen shows many of one family and none of the
/// next; the smaller families share theirs, one after another. The pictures of a family that name
/// one `page` have pages of their own whatever their size, for a screen that shows a few of a large
/// family, such as one hero's spells. A picture too large for such a page gets one of its own.
constexpr int kImagePageSide = 1024;
constexpr int64_t kFamilyWithOwnPages = int64_t{kImagePageSide} * kImagePageSide / 8;

std::string familyOf(const Picture& picture) {
  const std::string name = nameOf(picture);
  std::string family = name.substr(0, name.rfind('/') + 1);
  // Not a character of a path.
  if (!picture.page.empty()) family += "\n" + picture.page;
  return family;
}

Atlas imagePagesOf(const Group& group) {
  std::vector<Pixmap> images;
  for (const Picture* picture : group) images.push_back(pixelsOf(*picture));

  // Sets of pictures that share pages, by the numbers of the pictures.
  std::vector<std::vector<size_t>> sets;
  std::map<std::string, std::vector<size_t>> families;
  std::vector<std::string> familyOrder;
  std::map<std::string, int64_t> familyArea;
  for (size_t i = 0; i < group.size(); ++i) {
    const Pixmap& image = images[i];
    if (std::max(image.width, image.height) > kImagePageSide - 2 * Atlas::kGutter) {
      sets.push_back({i});
      continue;
    }
    const std::string family = familyOf(*group[i]);
    if (!families.contains(family)) familyOrder.push_back(family);
    families[family].push_back(i);
    familyArea[family] += int64_t{image.width} * image.height;
  }
  std::vector<size_t> shared;
  for (const std::string& family : familyOrder) {
    std::vector<size_t>& members = families[family];
    if (familyArea[family] >= kFamilyWithOwnPages || !group[members.front()]->page.empty()) {
      sets.push_back(std::move(members));
    } else {
      shared.insert(shared.end(), members.begin(), members.end());
    }
  }
  if (!shared.empty()) sets.push_back(std::move(shared));

  Atlas atlas;
  atlas.placements.resize(group.size());
  for (const std::vector<size_t>& set : sets) {
    std::vector<Cutout> cutouts;
    for (const size_t i : set) {
      const auto family = std::ranges::find(familyOrder, familyOf(*group[i]));
      cutouts.push_back({&images[i], images[i].whole(),
                         static_cast<int>(std::distance(familyOrder.begin(), family))});
    }
    Atlas pages = Atlas::pack(cutouts, kImagePageSide);
    for (size_t k = 0; k < set.size(); ++k) {
      atlas.placements[set[k]] = {atlas.pages.size() + pages.placements[k].page,
                                  pages.placements[k].region};
    }
    std::ranges::move(pages.pages, std::back_inserter(atlas.pages));
  }
  return atlas;
}

/// An image of `page` at `region` as an index lists it: with the part in which it paints, where
/// it is transparent around that. A transparent rim is kept, into which smoothing reaches; and
/// compression may leave some alpha where there was none, so a compressed one is listed whole.
Asset imageAsset(const std::string& name, const Pixmap& page, const Region& region, bool dxt) {
  const Region painted = paintedRegion(page, region);
  if (dxt || painted.width == 0) return {name, AssetKind::AtlasRegion, region};
  const Region rim = grown(painted, 1);
  const int left = std::max(rim.x, region.x);
  const int top = std::max(rim.y, region.y);
  const int right = std::min(rim.x + rim.width, region.x + region.width);
  const int bottom = std::min(rim.y + rim.height, region.y + region.height);
  const Region part{left - region.x, top - region.y, right - left, bottom - top};
  if (part == Region{0, 0, region.width, region.height}) {
    return {name, AssetKind::AtlasRegion, region};
  }
  return {name, AssetKind::PaintedAtlasRegion, region, part};
}

Product makeImages(const Group& group) {
  const Atlas atlas = imagePagesOf(group);
  Product product;
  for (size_t index = 0; index < atlas.pages.size(); ++index) {
    std::vector<Region> shown;
    for (const auto& [page, region] : atlas.placements) {
      if (page == index) shown.push_back(region);
    }
    product.pool.push_back(PoolFile::of(textureOf(atlas.pages[index], group, shown), {}));
  }
  for (size_t i = 0; i < group.size(); ++i) {
    const auto& [page, region] = atlas.placements[i];
    product.pool[page].assets.push_back(imageAsset(nameOf(*group[i]), atlas.pages[page], region,
                                                   std::ranges::any_of(group, &Picture::dxt)));
  }
  return product;
}

Product makeAtlas(const Group& group) {
  const Atlas atlas = singlePageOf(group);
  Element description{"TextureAtlas"};
  for (size_t i = 0; i < group.size(); ++i) {
    description.children.push_back(regionElement("SubTexture", atlas.placements[i].region));
    description.children.back().attributes.emplace_back("name", group[i]->id);
  }
  const std::string& path = group.front()->destination.path;
  return {
      {},
      {{path + ".png", Surface(atlas.pages.front()).toPng()}, {path + ".xml", xmlOf(description)}}};
}

Product makeFont(const Group& group) {
  const Atlas atlas = singlePageOf(group);
  Element glyphs{"chars"};
  int height = 0;
  for (size_t i = 0; i < group.size(); ++i) {
    const std::string& id = group[i]->id;
    if (id.size() != 1) throw SourceError(group[i]->where, "a glyph's id is one ASCII character");
    const Region& region = atlas.placements[i].region;
    height = std::max(height, region.height);
    Element& glyph = glyphs.children.emplace_back(regionElement("char", region));
    glyph.attributes.insert(glyph.attributes.end(), {{"id", std::to_string(id.front())},
                                                     {"xoffset", "0"},
                                                     {"yoffset", "0"},
                                                     {"xadvance", std::to_string(region.width)}});
  }
  const std::string& path = group.front()->destination.path;
  const std::string face = std::filesystem::path(path).filename().string();
  const std::string size = std::to_string(height);
  const Element description{"font",
                            {},
                            {{"info", {{"face", face}, {"size", size}}},
                             {"common", {{"lineHeight", size}, {"base", size}}},
                             glyphs}};
  return {
      {},
      {{path + ".png", Surface(atlas.pages.front()).toPng()}, {path + ".fnt", xmlOf(description)}}};
}

Product make(const Group& group) {
  const Picture& first = *group.front();
  switch (first.destination.kind) {
    case Kind::Image:
      return makeImages(group);
    case Kind::Atlas:
      return makeAtlas(group);
    case Kind::Font:
      return makeFont(group);
    case Kind::Texture:
      return Product::ofAsset(nameOf(first), textureOf(pixelsOf(first), group));
    case Kind::Splash:
      return Product::ofAsset("SplashImage",
                              compressDeflate(Surface(rasterise(first).pixmap).toPng()));
    case Kind::Png:
      return {{}, {{nameOf(first) + ".png", Surface(rasterise(first).pixmap).toPng()}}};
    case Kind::None:
    case Kind::Pack:
      break;
  }
  return {};
}

/// Pictures of one kind with the same key form a group.
std::string groupKey(const Picture& picture, const std::filesystem::path& file) {
  const auto& [kind, path] = picture.destination;
  if (kind == Kind::Image) return file.string();
  if (kind == Kind::Atlas || kind == Kind::Font) return path;
  return file.string() + "#" + picture.id;
}

}  // namespace

Product makeLoneImage(const Picture& picture, const std::string& name) {
  Product product = makeImages({&picture});
  product.pool.front().assets.front().name = name;
  return product;
}

std::vector<Job> pictureJobs(const PictureLibrary& library) {
  std::map<std::pair<Kind, std::string>, Group> groups;
  for (const auto& [file, pictures] : library.files()) {
    for (const Picture& picture : pictures) {
      const Kind kind = picture.destination.kind;
      if (kind == Kind::None || kind == Kind::Pack) continue;
      groups[{kind, groupKey(picture, file)}].push_back(&picture);
    }
  }
  std::vector<Job> jobs;
  for (const auto& entry : groups) {
    const Group& group = entry.second;
    std::string fingerprint = "pictures";
    for (const Picture* picture : group) fingerprint += picture->fingerprint;
    jobs.push_back({group.front()->where, fingerprint, [group] { return make(group); }});
  }
  return jobs;
}

}  // namespace pelor::content
