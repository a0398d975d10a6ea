#include "assets/texture/TextureDecoder.h"

#include "assets/texture/AtfReader.h"

namespace pelor {

TextureDecoder& TextureDecoder::get() {
  if (!hasCurrent()) {
    static TextureDecoder standard;
  }
  return current();
}

void TextureDecoder::decode(const Ref<SharedBytes>& file, std::size_t offset,
                            Callback<void(TextureData)> done, FailureCallback failed) {
  runInBackground<TextureData>(
      [bytes = file->shared(), offset] { return decodeAtf(*bytes, offset); }, std::move(done),
      std::move(failed));
}

}  // namespace pelor
