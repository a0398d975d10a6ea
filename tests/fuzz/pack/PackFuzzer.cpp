/*
 * Parses the input as an animation pack and, if the parser hands one over, builds its pictures and
 * plays its animations. The storage finds nothing, and decoding is replaced by blank pictures that
 * are held back until the parse has returned. Errors of the parse are caught as refusals; playing
 * happens outside the try block, so an error there ends the run.
 */
#include "assets/res/fle/AnimationInfo.h"
#include "assets/res/fle/AnimationPack.h"
#include "assets/res/fle/MovieClip.h"
#include "assets/res/parser/FleParser.h"
#include "assets/storage/provider/IResStorageProvider.h"
#include "assets/texture/AtfReader.h"
#include "assets/texture/TextureDecoder.h"
#include "engine/display/Image.h"
#include "engine/display/Scale9Image.h"

namespace pelor {
namespace {

class NoStorage : public IResStorageProvider {
 public:
  std::optional<std::string> convertPath(const std::string&, RawResType) override { return {}; }
  void asyncGetResData(const std::string&, DataCallback, RawResType) override {}
  void registerAutoReloadTexture(const Ref<IAutoReloadTexture>&) override {}
  bool supportsIndex() const override { return false; }
  bool resExists(const std::string&) const override { return false; }
};

/// Gives every small texture blank pixels. The real ones have a fuzzer of their own.
class BlankDecoder : public TextureDecoder {
 public:
  void decode(const Ref<SharedBytes>& file, std::size_t offset, Callback<void(TextureData)> done,
              FailureCallback) override {
    const ATFFormatInfo format = detectATFFormat(file->view(), offset);
    // A picture of 64 by 64 still gets its pixels. One of 128 by 64 gets neither callback, so its
    // pack may never arrive, which parseAndPlay allows for by testing the pointer.
    if (format.width * format.height > 64 * 64) return;
    jobs_.emplace_back(std::move(done), TextureData::from(Bitmap(format.width, format.height)));
  }

  void finish() {
    for (auto& [done, pixels] : jobs_) done(std::move(pixels));
  }

 private:
  std::vector<std::pair<Callback<void(TextureData)>, TextureData>> jobs_;
};

/// A pack that was accepted must play without an error.
void play(AnimationPack& pack) {
  for (const auto& [name, picture] : pack.namedTextures()) {
    pack.createImage(name);
    pack.tryCreateScale9Image(name);
  }
  for (const auto& [name, animation] : pack.animations()) {
    const auto clip = pack.createAnimation(name);
    const auto rider = make<Sprite>();
    for (const auto& anchor : animation->getAnchorList()) clip->bindToAnchor(anchor, rider);
    // Shares of the clip's own length, so long and short clips are treated alike; together they
    // make 1.41 lengths.
    for (const double share : {0.01, 0.3, 0.6, 0.5}) {
      clip->advanceTime(share * animation->totalDuration());
    }
    clip->setColor(kBlack);
    clip->bounds();
  }
}

void parseAndPlay(ByteView file) {
  BlankDecoder decoder;
  const auto storage = make<NoStorage>();
  Ref<AnimationPack> pack;
  try {
    FleParser::Parse({make<SharedBytes>(Bytes(file.begin(), file.end())), "pool", "pack"}, *storage,
                     {storage, [&](const Ref<AnimationPack>& parsed) { pack = parsed; }});
  } catch (const Error&) {
    // A refusal is the right answer to most inputs.
  }
  // Has to come before pack is tested, as a texture callback may be what completes it. The lambda
  // above writes to pack by reference, so pack must still exist here.
  decoder.finish();
  if (pack) play(*pack);
}

}  // namespace
}  // namespace pelor

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  pelor::parseAndPlay({data, size});
  return 0;
}
