/*
 * Flattens pool files and their assets into a binary index: a total length, a table of files, then
 * one list of assets. The assets of all files share that list, and each repeats the hash of its
 * file to tell where it belongs.
 */
#include "tools/content/formats/IndexWriter.h"

#include "engine/base/ByteWriter.h"
#include "engine/base/Error.h"

namespace pelor::content {
namespace {

void writeAsset(ByteWriter& out, const Asset& asset, uint32_t hash) {
  if (asset.name.size() > UINT8_MAX) throw Error("the asset name '{}' is too long", asset.name);
  out.writeU8(static_cast<uint8_t>(asset.name.size()));
  out.writeText(asset.name);
  out.writeU32(hash);
  out.writeU8(static_cast<uint8_t>(asset.kind));
  const auto writeRegion = [&out](const Region& region) {
    // The size goes before the position here, unlike the order of the struct.
    for (const int value : {region.width, region.height, region.x, region.y}) {
      out.writeU16(static_cast<uint16_t>(value));
    }
  };
  if (asset.kind != AssetKind::Plain && asset.kind != AssetKind::Sound) writeRegion(asset.region);
  if (asset.kind == AssetKind::PaintedAtlasRegion) writeRegion(asset.painted);
}

}  // namespace

Bytes writeIndex(const std::vector<IndexedFile>& files) {
  ByteWriter out;
  out.writeU32(0);  // The total length, filled in below.
  out.writeU32(static_cast<uint32_t>(files.size()));
  size_t assetCount = 0;
  for (const IndexedFile& file : files) {
    out.writeU32(file.hash);
    out.writeU32(file.size);
    // Summed up in the first pass, because the count precedes the asset records.
    assetCount += file.assets.size();
  }
  out.writeU32(static_cast<uint32_t>(assetCount));
  for (const IndexedFile& file : files) {
    for (const Asset& asset : file.assets) writeAsset(out, asset, file.hash);
  }
  // The total includes these four bytes themselves; an index without files is 12 bytes long.
  out.patchU32(0, static_cast<uint32_t>(out.size()));
  return out.take();
}

}  // namespace pelor::content
