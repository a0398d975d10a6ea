/*
 * Turns pool files into the complete set of paths and bytes for a content server. Files are named
 * by a checksum of their unpacked data, and equal ones are merged, with their assets gathered in
 * one index row. The finished index yields the resource version, which in turn names the index
 * file and goes into the version file, so these steps depend on their order.
 */
#include "tools/content/formats/ServerFiles.h"

#include <fmt/format.h>
#include <zlib.h>

#include "tools/content/formats/Compressors.h"

namespace pelor::content {
namespace {

uint32_t checksum(ByteView data) {
  return static_cast<uint32_t>(crc32_z(0, data.data(), data.size()));
}

std::string poolPath(uint32_t hash) {
  // The folder is the top hex digit: 0a1b2c3d lies at zpool/0/0a1b2c3d.lz.
  return fmt::format("zpool/{:x}/{:08x}.lz", hash >> 28, hash);
}

}  // namespace

std::string writeVersionFile(const std::vector<VersionSection>& sections) {
  std::string text;
  for (const VersionSection& section : sections) {
    // A section is always seven lines; empty other editions still leave their blank line.
    text += fmt::format("{}\n{}\n{}\n0\n{}\n{}\n----\n", section.applicationVersion,
                        section.resourceVersion, section.serverList, section.status,
                        section.otherEditions);
  }
  return text;
}

PoolFile PoolFile::of(ByteView data, std::vector<Asset> assets) {
  // The hash covers the data before compression.
  return {checksum(data), compressLzma(data), std::move(assets)};
}

ServerFiles layOutServer(std::vector<PoolFile> pool, const std::string& applicationFolder,
                         const std::string& applicationVersion) {
  ServerFiles server;
  std::vector<IndexedFile> index;
  std::map<uint32_t, size_t> rowByHash;
  for (PoolFile& file : pool) {
    // A pool file is an atlas, a sound or a plain file, never two of them.
    const auto isTaken = [&](uint32_t hash) {
      // A known hash is free to share only if the bytes and the kind of the first asset agree.
      // Otherwise the loop below tries the next number, and both path and index use the changed
      // hash.
      return rowByHash.contains(hash) &&
             (server.files.at(poolPath(hash)) != file.compressed ||
              index[rowByHash.at(hash)].assets.at(0).kind != file.assets.at(0).kind);
    };
    while (isTaken(file.hash)) ++file.hash;
    const auto [row, isNew] = rowByHash.emplace(file.hash, index.size());
    if (isNew) {
      // The compressed size must be read before the bytes are moved away in the next statement.
      index.push_back({file.hash, static_cast<uint32_t>(file.compressed.size()), {}});
      server.files[poolPath(file.hash)] = std::move(file.compressed);
    }
    std::vector<Asset>& assets = index[row->second].assets;
    // Runs for duplicates too, so their assets join the row of the file that was kept.
    assets.insert(assets.end(), file.assets.begin(), file.assets.end());
  }

  const Bytes indexFile = writeIndex(index);
  server.resourceVersion = fmt::format("{:08x}", checksum(indexFile));
  const std::string versions = writeVersionFile({{applicationVersion, server.resourceVersion}});
  server.files[applicationFolder + "/index/" + server.resourceVersion + ".hex"] = indexFile;
  server.files[applicationFolder + "/version.hex"] = {versions.begin(), versions.end()};
  return server;
}

}  // namespace pelor::content
