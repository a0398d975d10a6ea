/*
 * Turns the bytes of an animation pack into an AnimationPack and hands it to a callback. The first
 * bytes choose the reader: data that starts with the magic number goes to FleParserV2, and the
 * rest is read here in a single pass. That pass keeps to the order of the file, because later
 * parts refer by number to sprites that were read earlier.
 */
#include "assets/res/parser/FleParser.h"

#include "assets/res/fle/AnimationPack.h"
#include "assets/res/parser/FleParserV2.h"
#include "assets/res/parser/FleReader.h"
#include "assets/storage/provider/SharedBytes.h"
#include "assets/texture/AutoReloadATFTexture.h"
#include "assets/texture/RotateableSubTexture.h"

namespace pelor {
namespace {

/// Version 1 has no magic number, one texture, and keyframes that list all that is shown.
class FleParserV1 {
 public:
  // Holds a reference to the source and a view of its bytes, so the parser may not outlive either.
  explicit FleParserV1(const FleSource& source) : source_(source), in_(source.bytes->view()) {}

  Ref<AnimationPack> parse(IResStorageProvider& storage) {
    // The names stand together at the front. How many there are fixes how many symbols are read
    // further down, in the same order.
    while (auto name = in_.readListedName()) {
      contents_.animations.push_back(std::make_unique<AnimationInfo>());
      contents_.animations.back()->symName = *std::move(name);
    }
    parseSprites(AutoReloadATFTexture::fromAtfData(
        {source_.bytes, in_.skipTexture(), source_.poolUrl, source_.debugAssetsName}, storage));
    for (const auto& animation : contents_.animations) parseSymbol(*animation);
    // A pack may end right after its animations. Asking for a name would then read past the data,
    // so both lists of named images are passed over.
    if (!in_.atEnd()) {
      while (const auto name = in_.readListedName()) parseNamedImage(*name);
      while (const auto name = in_.readListedName()) {
        NamedTextureInfo& image = parseNamedImage(*name);
        image.scale9Grid = image.texture->toUnits(in_.readGrid());
      }
    }
    contents_.metaData = in_.readTrailingMetaData();
    return make<AnimationPack>(std::move(contents_));
  }

 private:
  void parseSprites(const Ref<Texture>& texture) {
    contents_.textureList = {texture};
    const int count = in_.readU16();
    for (int number = 1; number <= count; ++number) {
      sprites_.push_back(
          make<RotateableSubTexture>(texture, in_.readRegion(), false,
                                     fmt::format("{}[{}]", source_.debugAssetsName, number)));
    }
  }

  void parseSymbol(AnimationInfo& animation) {
    while (const auto start = in_.readStartFrame()) {
      KeyframeInfo& keyframe = animation.keyFrames.emplace_back();
      keyframe.startFrame = *start;
      // The file gives a length, not an end: start 10 and length 4 make endFrame 14.
      keyframe.endFrame = *start + in_.readU16();
      const int count = in_.readU16();
      for (int index = 0; index < count; ++index) keyframe.opList.push_back(parseObject(index));
    }
    animation.anchorFrames = in_.readAnchorFrames();
  }

  std::unique_ptr<AddObj> parseObject(int index) {
    auto op = std::make_unique<AddObj>();
    // Not in the file: it is the object's place in the keyframe's list, from 0.
    op->index = index;
    op->texture = numbered(sprites_, in_.readExtendedByte(), "sprite");
    const std::uint8_t flags = in_.readU8();
    op->fields = in_.readElementFields(flags);
    if (flags & ElementHasScale9Grid) op->scale9Grid = op->texture->toUnits(in_.readGrid());
    return op;
  }

  /// Only here does a sprite learn that it is stored turned, also for the animations that show it.
  NamedTextureInfo& parseNamedImage(const std::string& name) {
    const auto& sprite = numbered(sprites_, in_.readU8(), "sprite");
    sprite->setRotated(in_.readBool());
    // A name that comes again replaces the earlier entry, its grid included.
    return contents_.namedTextures[name] = {sprite, std::nullopt};
  }

  const FleSource& source_;
  FleReader in_;
  AnimationPack::Contents contents_;
  std::vector<Ref<RotateableSubTexture>> sprites_;
};

}  // namespace

void FleParser::Parse(const FleSource& source, IResStorageProvider& storage,
                      const PackCallback& callback) {
  if (asText(source.bytes->view()).starts_with(FleParserV2::kMagic)) {
    FleParserV2::Parse(source, storage, callback);
  } else {
    // No callback waits for the texture, so the pack is reported before Parse returns.
    callback(FleParserV1(source).parse(storage));
  }
}

}  // namespace pelor
