#include <cstdlib>

#include "assets/storage/index/AssetsIndex.h"
#include "engine/base/Error.h"

namespace pelor {
namespace {

/// What the storage relies on in any index that was accepted.
void checkLinks(AssetsIndex& index) {
  for (const auto& [hash, pool] : index.poolItems()) {
    if (pool.hash != hash || (pool.isMp3 && pool.isTextureAtlas)) std::abort();
    for (const AssetsItemInfo* item : pool.items) {
      if (item->poolItem != &pool || index.find(item->name)->name != item->name) std::abort();
    }
  }
}

}  // namespace
}  // namespace pelor

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using namespace pelor;
  try {
    checkLinks(*make<AssetsIndex>(ByteView(data, size)));
  } catch (const Error&) {
    // Refusing a damaged file is the right answer.
  }
  return 0;
}
