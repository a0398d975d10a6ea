#pragma once

#include <cstddef>

#include "assets/storage/provider/SharedBytes.h"
#include "engine/render/TextureData.h"
#include "engine/runtime/Background.h"
#include "engine/runtime/Current.h"

namespace pelor {

/// Decodes ATF textures off the frame. A subclass stands in for as long as it lives, as the one
/// does that keeps pixels from test to test.
class TextureDecoder : public Current<TextureDecoder> {
 public:
  /// The stand-in, if there is one.
  static TextureDecoder& get();

  virtual ~TextureDecoder() = default;

  /// One of the two is called, on a later turn of the loop.
  virtual void decode(const Ref<SharedBytes>& file, std::size_t offset,
                      Callback<void(TextureData)> done, FailureCallback failed);

 protected:
  TextureDecoder() = default;
};

}  // namespace pelor
