#pragma once

namespace pelor {

/// What a request makes of an asset.
enum ResType {
  RES_IMAGE = 1,        ///< A new `Image`.
  RES_ATF_TEXTURE = 2,  ///< A new `Image` of a whole ATF file.
  RES_ANIM_PACK = 3,    ///< The shared `AnimationPack`.
  RES_PARTICLE = 4,     ///< The shared `ParticleDefinition`.
  RES_DATA_INPUT = 5,   ///< The `SharedBytes`.
  RES_SOUND = 6,        ///< The shared `SoundData`.
};

}  // namespace pelor
