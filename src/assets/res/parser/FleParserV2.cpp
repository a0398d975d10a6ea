/*
 * Reads the pack from front to back into contents_ and starts its textures on the way. Two things
 * must come together before the caller is answered: pack_, set when the whole file has been read,
 * and loadingTextures_, which falls to 0 as textures succeed or fail. Either may come last, so
 * both paths end in callbackResult. The steps of parse follow the layout of the file and fill
 * lists that later steps look up by number, so their order is fixed.
 */
#include "assets/res/parser/FleParserV2.h"

#include "assets/res/parser/NestingCheck.h"
#include "assets/storage/provider/SharedBytes.h"
#include "assets/texture/AutoReloadATFTexture.h"
#include "assets/texture/RotateableSubTexture.h"

namespace pelor {
namespace {

// Files below these versions have no bytes for the part in question; reading it anyway would
// swallow the bytes of whatever follows.
constexpr int kFirstVersionWithAnimationMetaData = 3;
constexpr int kFirstVersionWithOpaqueParts = 4;

// The values as they stand in the file. One that has no name here, such as 5, makes parseOperation
// throw: the length of its data is unknown, so the reader could not find the next operation.
enum Opcode {
  OPCODE_AddImage = 1,
  OPCODE_AddMovieClip = 2,
  OPCODE_TransformObject = 3,
  OPCODE_Remove = 4,
  OPCODE_Clear = 6,
};

}  // namespace

void FleParserV2::Parse(const FleSource& source, IResStorageProvider& storage,
                        PackCallback callback) {
  make<FleParserV2>(source, std::move(callback))->parse(storage);
}

// The view in in_ points into source_.bytes, so source_ must stay declared before in_ and keep the
// bytes for as long as the parser lives.
FleParserV2::FleParserV2(FleSource source, PackCallback callback)
    : source_(std::move(source)), callback_(std::move(callback)), in_(source_.bytes->view()) {}

void FleParserV2::parse(IResStorageProvider& storage) {
  if (in_.readText(kMagic.size()) != kMagic) {
    throw FileFormatError("fle文件格式错误,文件名:{}", source_.debugAssetsName);
  }
  fleVersion_ = in_.readU8();
  contents_.metaData = in_.readMetaData();
  parseTextureInfo(storage);
  parseSpriteSheetInfo();
  parseNamedImages();
  parseAnimations();
  if (fleVersion_ >= kFirstVersionWithOpaqueParts) parseOpaqueParts();
  // Needs every animation to be read, and must pass before pack_ is set. As long as pack_ is null,
  // textures that finish after an error bring no answer.
  checkNesting(contents_.animations);
  pack_ = make<AnimationPack>(std::move(contents_));
  callbackResult();
}

void FleParserV2::parseTextureInfo(IResStorageProvider& storage) {
  // The full count is in place before the first texture starts. It also bounds the loop, which
  // therefore relies on the callbacks coming only after it.
  loadingTextures_ = in_.readU8();
  for (int i = 0; i < loadingTextures_; ++i) {
    const AtfSource texture{source_.bytes, in_.skipTexture(), source_.poolUrl,
                            fmt::format("{} [Texture# {}]", source_.debugAssetsName, i)};
    contents_.textureList.push_back(AutoReloadATFTexture::fromAtfData(
        texture, storage, strongly(this, &FleParserV2::textureLoadCompleteCB),
        strongly(this, &FleParserV2::textureFailed)));
  }
}

void FleParserV2::parseSpriteSheetInfo() {
  const auto& textures = contents_.textureList;
  const int count = in_.readU16();
  for (int i = 0; i < count; ++i) {
    // With a single texture the file leaves the number out, and 1 is taken. With none, that same 1
    // makes numbered throw.
    const auto& texture = numbered(textures, textures.size() > 1 ? in_.readU8() : 1, "texture");
    const Rect region = in_.readRegion();
    const bool rotated = in_.readBool();
    sprites_.push_back(make<RotateableSubTexture>(
        texture, region, rotated, fmt::format("{}[Sprite# {}]", source_.debugAssetsName, i)));
  }
}

void FleParserV2::parseNamedImages() {
  while (const auto name = in_.readListedName()) {
    contents_.namedTextures[*name] = {readSprite(), std::nullopt};
  }
  // In this second list a grid in pixels follows the sprite number. A name that the first list
  // also had gets the new entry.
  while (const auto name = in_.readListedName()) {
    const auto& sprite = readSprite();
    contents_.namedTextures[*name] = {sprite, sprite->toUnits(in_.readGrid())};
  }
}

void FleParserV2::parseAnimations() {
  constexpr std::size_t kShortestRecord = 6;
  const std::size_t count = in_.readU16();
  in_.readU32();  // Unused.
  // Checked before anything is allocated for the count. A count of 65535 needs at least 393210
  // more bytes. Of the 6 per record, the end mark of the keyframes and the count of anchor frames
  // take 2 each.
  if (count * kShortestRecord > in_.remaining()) throw FileFormatError("The pack is cut short");

  // All exist before any is read, because one may nest a later one.
  contents_.animations.resize(count);
  for (auto& animation : contents_.animations) animation = std::make_unique<AnimationInfo>();
  for (const auto& animation : contents_.animations) parseAnimation(*animation);
}

// Each sprite's, from its top left corner as it is shown.
void FleParserV2::parseOpaqueParts() {
  for (const auto& sprite : sprites_) {
    // Read for turned sprites too, though they make no use of it, so that the next sprite's region
    // is found in its place.
    const Rect opaque = in_.readRegion();
    if (!sprite->rotated()) sprite->setOpaqueArea(sprite->toUnits(opaque));
  }
}

void FleParserV2::parseAnimation(AnimationInfo& animation) {
  animation.symName = in_.readShortText();
  while (const auto start = in_.readStartFrame()) {
    KeyframeInfo& keyframe = animation.keyFrames.emplace_back();
    keyframe.startFrame = *start;
    keyframe.endFrame = *start + in_.readExtendedByte();
    for (int left = in_.readExtendedByte(); left > 0; --left) {
      keyframe.opList.push_back(parseOperation(animation));
    }
  }
  animation.anchorFrames = in_.readAnchorFrames();
  if (fleVersion_ >= kFirstVersionWithAnimationMetaData) animation.metaData = in_.readMetaData();
}

std::unique_ptr<IFrameOP> FleParserV2::parseOperation(const AnimationInfo& animation) {
  switch (const int opcode = in_.readU8()) {
    case OPCODE_AddImage:
      return parseAddImage();
    case OPCODE_AddMovieClip:
      return parseAddMovieClip();
    case OPCODE_TransformObject:
      return parseTransformObject();
    case OPCODE_Remove:
      return std::make_unique<RemoveObj>(in_.readExtendedByte());
    case OPCODE_Clear:
      return std::make_unique<Clear>();
    default:
      throw FileFormatError("fle文件包含不支持的opcode:{}位于:{}|{}", opcode,
                            source_.debugAssetsName, animation.symName);
  }
}

std::unique_ptr<IFrameOP> FleParserV2::parseAddImage() {
  const std::uint8_t flags = in_.readU8();
  const ElementFields fields = in_.readElementFields(flags);
  std::unique_ptr<AddImage> op;
  if (flags & ElementHasScale9Grid) {
    auto scale9 = std::make_unique<AddScale9Image>();
    // The grid comes before the sprite number, but only the sprite can convert it, so it is kept
    // in pixels until the sprite is known.
    const Rect grid = in_.readGrid();
    scale9->texture = readSprite();
    scale9->scale9Grid = scale9->texture->toUnits(grid);
    op = std::move(scale9);
  } else {
    op = std::make_unique<AddImage>();
    op->texture = readSprite();
  }
  op->fields = fields;
  op->index = in_.readExtendedByte();
  return op;
}

std::unique_ptr<IFrameOP> FleParserV2::parseAddMovieClip() {
  const std::uint8_t flags = in_.readU8();
  if (flags & ElementHasScale9Grid) throw FileFormatError("fle中的movieClip不支持scale9grid");
  auto op = std::make_unique<AddMovieClip>();
  op->fields = in_.readElementFields(flags);
  // This may be the animation being read or one that is still empty; checkNesting turns down
  // cycles later. The plain pointer stays good when contents_ is moved into the pack, since each
  // AnimationInfo has its own allocation.
  op->mcInfo = numbered(contents_.animations, in_.readExtendedByte(), "animation").get();
  op->index = in_.readExtendedByte();
  return op;
}

std::unique_ptr<IFrameOP> FleParserV2::parseTransformObject() {
  const std::uint8_t flags = in_.readU8();
  if (flags & ElementHasScale9Grid) throw FileFormatError("fle中的transformObject不支持scale9grid");
  auto op = std::make_unique<TransformObj>();
  op->fields = in_.readElementFields(flags);
  op->index = in_.readExtendedByte();
  // The second index is in the file only with the depth swap bit. Flags 17 (16 + 1) mean a matrix,
  // then the index, then the new index; with flags 1 the object keeps its index.
  op->newIndex = flags & ElementHasDepthSwap ? in_.readExtendedByte() : op->index;
  return op;
}

const Ref<RotateableSubTexture>& FleParserV2::readSprite() {
  return numbered(sprites_, in_.readExtendedByte(), "sprite");
}

void FleParserV2::textureLoadCompleteCB() {
  --loadingTextures_;
  callbackResult();
}

void FleParserV2::textureFailed() {
  // A failure is counted like a success, so the answer waits for the other textures. If the second
  // of three fails, the count still goes 3, 2, 1, 0, and then null is reported.
  hasBrokenTexture_ = true;
  textureLoadCompleteCB();
}

void FleParserV2::callbackResult() {
  // True just once: either at the end of parse, when no texture is left, or later, when the last
  // one brings the count to 0.
  if (pack_ && loadingTextures_ == 0) callback_(hasBrokenTexture_ ? nullptr : pack_);
}

}  // namespace pelor
