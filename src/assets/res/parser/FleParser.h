#pragma once

#include <string>

#include "engine/base/Callback.h"
#include "engine/base/Error.h"

namespace pelor {

class AnimationPack;
class IResStorageProvider;
class SharedBytes;

/// A malformed animation pack.
class FileFormatError : public Error {
 public:
  using Error::Error;
};

struct FleSource {
  Ref<SharedBytes> bytes;
  /// The file from which the textures are reloaded.
  std::string poolUrl;
  std::string debugAssetsName;
};

using PackCallback = Callback<void(const Ref<AnimationPack>&)>;

namespace FleParser {

/// Reads a pack of any version, as docs/content-formats.md describes them. Throws an `Error` for a
/// malformed one, which is then never reported. A pack of version 1, or without textures, is
/// reported at once; any other when its textures have been decoded, and as nothing if one of them
/// can't be.
void Parse(const FleSource& source, IResStorageProvider& storage, const PackCallback& callback);

}  // namespace FleParser

}  // namespace pelor
