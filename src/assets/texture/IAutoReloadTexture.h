#pragma once

#include <cstddef>
#include <string>

#include "engine/base/Ref.h"

namespace pelor {

class SharedBytes;

/// A texture that can be filled again from its file after the GPU context was lost.
class IAutoReloadTexture {
 public:
  virtual ~IAutoReloadTexture() = default;

  /// The path of the file. Empty when the texture can't be reloaded.
  virtual const std::string& url() const = 0;
  /// Where the texture starts in that file.
  virtual std::size_t byteOffset() const = 0;
  /// False while the pixels are still in memory, or on their way there.
  virtual bool needsReload() const = 0;
  /// Takes the bytes of the whole file.
  virtual void reloadFromData(const Ref<SharedBytes>& file) = 0;
};

}  // namespace pelor
