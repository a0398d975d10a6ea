#pragma once

#include <functional>
#include <map>
#include <string>
#include <vector>

#include "tools/content/formats/ServerFiles.h"
#include "tools/content/source/SourceError.h"

namespace pelor::content {

/// What a job makes.
struct Product {
  /// One pool file with one asset.
  static Product ofAsset(const std::string& name, ByteView data,
                         AssetKind kind = AssetKind::Plain) {
    return {{PoolFile::of(data, {{name, kind}})}};
  }

  std::vector<PoolFile> pool;
  /// Files that ship with the application, by their paths.
  std::map<std::string, Bytes> applicationFiles = {};
};

/// A piece of work that depends on no other, and may run on any thread.
struct Job {
  /// The source to blame for a failure or a clash of names.
  Location where;
  /// Names the kind of job and all that goes into it: equal fingerprints mean equal products.
  std::string fingerprint;
  std::function<Product()> make;
};

}  // namespace pelor::content
