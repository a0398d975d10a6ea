#pragma once

#include <memory>
#include <string_view>
#include <vector>

#include "assets/res/fle/AnimationPack.h"
#include "assets/res/parser/FleReader.h"

namespace pelor {

/// Reads packs of versions 2 to 4. Its textures keep it alive until the last one is decoded.
class FleParserV2 : public Object {
 public:
  static constexpr std::string_view kMagic = "fle";

  /// As `FleParser::Parse`.
  static void Parse(const FleSource& source, IResStorageProvider& storage, PackCallback callback);

  FleParserV2(FleSource source, PackCallback callback);

 private:
  void parse(IResStorageProvider& storage);
  void parseTextureInfo(IResStorageProvider& storage);
  void parseSpriteSheetInfo();
  void parseNamedImages();
  void parseAnimations();
  void parseOpaqueParts();
  void parseAnimation(AnimationInfo& animation);
  std::unique_ptr<IFrameOP> parseOperation(const AnimationInfo& animation);
  std::unique_ptr<IFrameOP> parseAddImage();
  std::unique_ptr<IFrameOP> parseAddMovieClip();
  std::unique_ptr<IFrameOP> parseTransformObject();
  const Ref<RotateableSubTexture>& readSprite();

  void textureLoadCompleteCB();
  void textureFailed();
  void callbackResult();

  FleSource source_;
  PackCallback callback_;
  FleReader in_;
  int fleVersion_ = 0;
  AnimationPack::Contents contents_;
  std::vector<Ref<RotateableSubTexture>> sprites_;
  int loadingTextures_ = 0;
  bool hasBrokenTexture_ = false;
  /// Set once the whole file has been read.
  Ref<AnimationPack> pack_;
};

}  // namespace pelor
