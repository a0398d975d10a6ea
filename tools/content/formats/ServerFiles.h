#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "engine/base/Bytes.h"
#include "tools/content/formats/IndexWriter.h"

namespace pelor::content {

/// What the version file says to one version of the application.
struct VersionSection {
  std::string applicationVersion;
  std::string resourceVersion;
  /// Relative to the area root. The list holds the servers' addresses, so it is no part of the
  /// content: whoever serves the content answers this path as well.
  std::string serverList = "servers.json";
  /// "1" is live, "0" demands an update, "3333333333" is the store review.
  std::string status = "1";
  /// Items such as "de,com.example.de", joined by "|".
  std::string otherEditions = {};
};

std::string writeVersionFile(const std::vector<VersionSection>& sections);

/// A pool file as a server keeps it.
struct PoolFile {
  /// Compresses the data, and names the file after it.
  static PoolFile of(ByteView data, std::vector<Asset> assets);

  uint32_t hash = 0;
  Bytes compressed;
  std::vector<Asset> assets;
};

/// Everything that a content server serves for one resource version.
struct ServerFiles {
  /// Derived from the index, so it changes whenever the content does.
  std::string resourceVersion;
  /// By their paths below the area root.
  std::map<std::string, Bytes> files;
};

/// Lays out pool files, index and version file. `applicationFolder` is the application id, a dot
/// and the platform. Equal pool files are kept once; unequal ones never share a hash.
ServerFiles layOutServer(std::vector<PoolFile> pool, const std::string& applicationFolder,
                         const std::string& applicationVersion);

}  // namespace pelor::content
