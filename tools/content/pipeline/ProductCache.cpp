/*
 * Keeps each product in a file of its own, named by a digest of the job's fingerprint. The file's
 * modification time records its last use: a lookup renews it, and pruning deletes files whose time
 * is too old. A file that can't be decoded counts as a miss, so the caller makes the product again
 * and overwrites it.
 */
#include "tools/content/pipeline/ProductCache.h"

#include <chrono>

#include "engine/base/ByteReader.h"
#include "engine/base/ByteWriter.h"
#include "engine/base/Error.h"
#include "engine/runtime/Files.h"
#include "tools/content/source/Digest.h"
#include "tools/content/source/SourceFolder.h"

namespace pelor::content {
namespace {

namespace fs = std::filesystem;

constexpr std::chrono::days kKeptFor{7};
constexpr std::string_view kExtension = ".product";

void writeBlock(ByteWriter& out, ByteView block) {
  out.writeU32(static_cast<uint32_t>(block.size()));
  out.writeBytes(block);
}

Bytes readBlock(ByteReader& in) {
  const ByteView block = in.readBytes(in.readU32());
  return {block.begin(), block.end()};
}

// The format has no field names or tags, so `deserialise` must read the same fields in the same
// order and widths. Lists and blocks start with their 32-bit length.
Bytes serialise(const Product& product) {
  ByteWriter out;
  out.writeU32(static_cast<uint32_t>(product.pool.size()));
  for (const PoolFile& file : product.pool) {
    out.writeU32(file.hash);
    writeBlock(out, file.compressed);
    out.writeU32(static_cast<uint32_t>(file.assets.size()));
    for (const auto& [name, kind, region, painted] : file.assets) {
      out.writeShortText(name);
      out.writeU8(static_cast<uint8_t>(kind));
      for (const Region& each : {region, painted}) {
        for (const int value : {each.x, each.y, each.width, each.height}) out.writeI32(value);
      }
    }
  }
  out.writeU32(static_cast<uint32_t>(product.applicationFiles.size()));
  for (const auto& [path, bytes] : product.applicationFiles) {
    out.writeShortText(path);
    writeBlock(out, bytes);
  }
  return out.take();
}

Product deserialise(ByteView bytes) {
  ByteReader in(bytes);
  Product product;
  for (uint32_t files = in.readU32(); files > 0; --files) {
    // Braces evaluate from left to right, so the hash is read before the block. Parentheses would
    // not promise that order.
    PoolFile file{in.readU32(), readBlock(in), {}};
    for (uint32_t assets = in.readU32(); assets > 0; --assets) {
      Asset& asset = file.assets.emplace_back();
      asset.name = in.readShortText();
      asset.kind = static_cast<AssetKind>(in.readU8());
      for (Region* each : {&asset.region, &asset.painted}) {
        each->x = in.readI32();
        each->y = in.readI32();
        each->width = in.readI32();
        each->height = in.readI32();
      }
    }
    product.pool.push_back(std::move(file));
  }
  for (uint32_t files = in.readU32(); files > 0; --files) {
    // Needs a statement of its own: in an assignment the right side is evaluated first, which
    // would read the block before the path.
    const std::string path = in.readShortText();
    product.applicationFiles[path] = readBlock(in);
  }
  return product;
}

}  // namespace

std::optional<Product> ProductCache::find(const std::string& fingerprint) const {
  const fs::path file = fileFor(fingerprint);
  std::error_code missing;
  // Renews the time and tests for the file in one step, as it fails if there is none.
  fs::last_write_time(file, fs::file_time_type::clock::now(), missing);
  if (missing) return std::nullopt;
  try {
    return deserialise(readFile(file));
  } catch (const Error&) {
    return std::nullopt;
  }
}

void ProductCache::store(const std::string& fingerprint, const Product& product) const {
  writeFile(fileFor(fingerprint), serialise(product));
}

void ProductCache::prune() const {
  const auto limit = fs::file_time_type::clock::now() - kKeptFor;
  for (const fs::path& file : filesBelow(folder_)) {
    std::error_code alreadyGone;
    // Another build may delete the file meanwhile. The call then returns the earliest possible
    // time instead of throwing, and the removal that follows ignores its error too.
    if (file.extension() == kExtension && fs::last_write_time(file, alreadyGone) < limit) {
      fs::remove(file, alreadyGone);
    }
  }
}

fs::path ProductCache::fileFor(const std::string& fingerprint) const {
  // `concat` appends without a separator, where `/` would make the extension a file in a folder.
  return (folder_ / digest(PELOR_BUILDER_DIGEST + fingerprint)).concat(kExtension);
}

}  // namespace pelor::content
