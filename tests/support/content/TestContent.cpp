/*
 * Sets up the sample world for a test: a runtime and a silent mixer where there are none, then the
 * sheets, then `Res` over a `SampleStorage`. The destructor takes this down while the decoder and
 * any runtime of its own still exist, since members go only after its body. Textures are decoded
 * through a cache that outlasts the test.
 */
#include "tests/support/content/TestContent.h"

#include <map>

#include "assets/res/Res.h"
#include "assets/texture/AtfReader.h"
#include "assets/texture/TextureDecoder.h"
#include "engine/runtime/audio/SoundMixer.h"
#include "game/data/TableConfig.h"
#include "tests/support/content/SampleStorage.h"
#include "tests/support/runtime/TestRuntime.h"

namespace pelor::test {
namespace {

/// Decodes each texture once in a process.
class RememberingDecoder : public TextureDecoder {
 public:
  void decode(const Ref<SharedBytes>& file, std::size_t offset, Callback<void(TextureData)> done,
              FailureCallback failed) override {
    EventLoop::current().post(strongly(file.get(), [bytes = file->shared(), offset, done, failed] {
      TextureData pixels;
      try {
        pixels = pixelsOf(bytes, offset);
      } catch (const Error& error) {
        return failed(error.what());
      }
      // Outside the `try`, so an error thrown by the receiver is not reported as a failed
      // decoding. It gets a copy of the pixels, and the cache keeps its own.
      done(std::move(pixels));
    }));
  }

 private:
  using File = std::shared_ptr<const Bytes>;

  static const TextureData& pixelsOf(const File& file, std::size_t offset) {
    // Files are compared by pointer, not by content. The key owns its file, so the address cannot
    // be reused for another. A decoding that throws leaves no entry.
    static std::map<std::pair<File, std::size_t>, TextureData> decoded;
    const auto known = decoded.find({file, offset});
    if (known != decoded.end()) return known->second;
    return decoded.emplace(std::pair(file, offset), decodeAtf(*file, offset)).first->second;
  }
};

}  // namespace

TestContent::TestContent() : decoder_(std::make_unique<RememberingDecoder>()) {
  if (!TestRuntime::hasCurrent()) ownRuntime_ = std::make_unique<TestRuntime>();
  if (!SoundMixer::hasCurrent()) ownMixer_ = make<SoundMixer>(SoundMixer::Output::Silent);

  const auto storage = make<SampleStorage>();
  // Read directly from the storage, so the sheets are filled without a turn of the loop.
  const auto gameData = storage->readAsset("data/data");
  ByteReader reader = gameData->reader();
  TableConfig::initialize(reader);
  Res::init(storage);
}

TestContent::~TestContent() {
  Res::shutDown();
  disposeAndReset(ownMixer_);
  TableConfig::unload();
}

void TestContent::settle() {
  TestRuntime::current().settle();
}

}  // namespace pelor::test
