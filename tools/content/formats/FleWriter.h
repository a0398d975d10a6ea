#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "engine/base/Bytes.h"
#include "engine/render/Geometry.h"
#include "tools/content/formats/Pixmap.h"

/// The records of an animation pack. Textures, sprites and animations are numbered from 0 here;
/// the writer adds the 1 of the file format.
namespace pelor::content::fle {

inline constexpr int kFramesPerSecond = 30;
/// The next frame number ends a list of keyframes.
inline constexpr int kMostFrames = 0xFFFE;

enum class Opcode : uint8_t { AddImage = 1, AddClip = 2, Transform = 3, Remove = 4, Clear = 6 };
enum class Blend : uint8_t { Normal = 0, Add = 1, Screen = 2, Multiply = 3 };

struct Metadata {
  std::vector<int> damageFrames;
  std::optional<Point> castPoint;
  std::optional<Point> damagePoint;
  std::optional<Point> chestPoint;
  std::optional<Point> topPoint;
  std::optional<double> scale;
};

struct Operation {
  Opcode code = Opcode::Clear;
  /// The place among the clip's children.
  size_t position = 0;
  /// The sprite of AddImage, or the animation of AddClip.
  size_t source = 0;
  std::optional<Matrix> matrix = {};
  std::optional<uint8_t> alpha = {};
  Blend blend = Blend::Normal;
  /// Makes AddImage add a scale-9 image.
  std::optional<Rect> grid = {};
  /// Makes Transform swap two children.
  std::optional<size_t> newPosition = {};
};

struct Keyframe {
  int start = 0;
  int duration = 1;
  std::vector<Operation> operations = {};
};

struct Anchor {
  std::string name;
  Matrix matrix;
};

struct AnchorFrame {
  int start = 0;
  int duration = 1;
  std::vector<Anchor> anchors = {};
};

struct Animation {
  std::string name;
  std::vector<Keyframe> keyframes = {};
  std::vector<AnchorFrame> anchorFrames = {};
  /// Written from version 3 on.
  Metadata metadata = {};
};

struct Sprite {
  size_t texture = 0;
  Region region;
  bool rotated = false;
  /// A part of the sprite, from its top left corner, that is opaque even where smoothing mixes
  /// each pixel with its neighbours. Written from version 4 on.
  Region opaque = {};
};

struct NamedImage {
  std::string name;
  size_t sprite = 0;
  /// Makes it a scale-9 image; in the sprite's pixels.
  std::optional<Rect> grid = {};
};

struct Pack {
  /// 2 to 4.
  uint8_t version = 4;
  Metadata metadata = {};
  /// ATF files.
  std::vector<Bytes> textures = {};
  std::vector<Sprite> sprites = {};
  std::vector<NamedImage> images = {};
  std::vector<Animation> animations = {};
};

/// Throws `Error` if a number does not fit its field. References are not checked, so that tests
/// can write broken packs.
Bytes write(const Pack& pack);

}  // namespace pelor::content::fle
