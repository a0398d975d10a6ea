/*
 * Turns an index file into linked records in one pass: the table of pool files first, then the
 * assets, each tied to its pool file and entered under its name. That order matters, because an
 * asset names its pool file by hash, which must already be listed. The records point at one
 * another, so they live in containers that leave their elements in place as they grow. Two free
 * functions turn a hash into a path.
 */
#include "assets/storage/index/AssetsIndex.h"

#include "engine/base/ByteReader.h"
#include "engine/base/Error.h"

namespace pelor {
namespace {

/// An upright region with its painted part came after the first four kinds; indexes without it
/// read as before.
enum class AssetKind : std::uint8_t {
  Plain = 1,
  Region = 2,
  RotatedRegion = 3,
  Sound = 4,
  PaintedRegion = 5,
};

// The size comes before the position in the file. Each read moves the input on, so these lines
// must keep their order.
ImageAssetsItemInfo::PixelRect readRect(ByteReader& input) {
  ImageAssetsItemInfo::PixelRect rect;
  rect.width = input.readU16();
  rect.height = input.readU16();
  rect.x = input.readU16();
  rect.y = input.readU16();
  return rect;
}

}  // namespace

AssetsIndex::AssetsIndex(ByteView file) {
  try {
    ByteReader input(file);
    // Steps over the length word, which hasDeclaredLength compares with the size of the whole
    // file, the word itself included.
    input.skip(sizeof(std::uint32_t));
    parsePoolIndex(input);
    parseAssetsIndex(input);
  } catch (const Error& error) {
    throw Error("damaged assets index: {}", error.what());
  }
}

bool AssetsIndex::hasDeclaredLength(ByteView file) {
  return file.size() >= sizeof(std::uint32_t) && ByteReader(file).readU32() == file.size();
}

AssetsItemInfo* AssetsIndex::find(std::string_view name) const {
  const auto found = itemsByName_.find(name);
  return found == itemsByName_.end() ? nullptr : found->second;
}

void AssetsIndex::parsePoolIndex(ByteReader& input) {
  for (std::uint32_t left = input.readU32(); left > 0; --left) {
    const std::uint32_t hash = input.readU32();
    poolItems_[hash] = {.hash = hash, .size = input.readU32()};
  }
}

void AssetsIndex::parseAssetsIndex(ByteReader& input) {
  for (std::uint32_t left = input.readU32(); left > 0; --left) {
    // Pointers and name views are taken only now, from the record in the deque, since the one that
    // readAsset returns is a temporary.
    AssetsItemInfo& item = items_.emplace_back(readAsset(input));
    item.poolItem->items.push_back(&item);
    // For a repeated name only the pointer changes. The key still views the earlier record's name,
    // which stays alive in items_.
    itemsByName_[item.name] = &item;
  }
}

AssetsItemInfo AssetsIndex::readAsset(ByteReader& input) {
  AssetsItemInfo item{.name = input.readText(input.readU8())};
  const std::uint32_t hash = input.readU32();
  const auto pool = poolItems_.find(hash);
  if (pool == poolItems_.end()) {
    throw Error("\"{}\" lies in the unlisted pool file {:08x}", item.name, hash);
  }
  item.poolItem = &pool->second;

  const auto kind = static_cast<AssetKind>(input.readU8());
  if (kind == AssetKind::Region || kind == AssetKind::RotatedRegion ||
      kind == AssetKind::PaintedRegion) {
    item.image =
        ImageAssetsItemInfo{.rect = readRect(input), .rotated = kind == AssetKind::RotatedRegion};
    if (kind == AssetKind::PaintedRegion) item.image->painted = readRect(input);
  } else if (kind != AssetKind::Plain && kind != AssetKind::Sound) {
    throw Error("\"{}\" is of the unknown kind {}", item.name, static_cast<int>(kind));
  }
  item.poolItem->isTextureAtlas = item.image.has_value();
  item.poolItem->isMp3 = kind == AssetKind::Sound;
  return item;
}

std::string getPoolPath(std::uint32_t hash) {
  // Padding to eight digits keeps the leading zeros, so the first digit picks one of sixteen
  // folders: 0xc000001a gives "pool/c/c000001a".
  const std::string digits = fmt::format("{:08x}", hash);
  return fmt::format("pool/{}/{}", digits.front(), digits);
}

std::string getServerPoolPath(std::uint32_t hash) {
  return "z" + getPoolPath(hash) + ".lz";
}

}  // namespace pelor
