#pragma once

#include <optional>
#include <string>

#include "assets/res/fle/AnimationInfo.h"
#include "engine/render/Color.h"
#include "engine/render/Texture.h"

// What keyframes do to the children of a clip. A position is an index among those children; an
// operation whose position lies outside them does nothing.

namespace pelor {

class DisplayObject;

/// The fields of an element that a record may give. What it leaves out stays as it is.
struct ElementFields {
  std::optional<Matrix> transform;
  std::optional<double> alpha;
  std::optional<BlendMode> blendMode;
};

struct ModifyObjBase : IFrameOP {
  int index = 0;
  ElementFields fields;

 protected:
  void doModify(DisplayObject& object) const;
  void modifyLook(DisplayObject& object) const;
};

struct AddImage : ModifyObjBase {
  Ref<Texture> texture;

  void apply(MovieClip& clip) const override;
};

/// The matrix gives it its size and position, but never turns it.
struct AddScale9Image : AddImage {
  Rect scale9Grid;

  void apply(MovieClip& clip) const override;
};

struct AddMovieClip : ModifyObjBase {
  /// Another animation of the same pack.
  const AnimationInfo* mcInfo = nullptr;

  void apply(MovieClip& clip) const override;
};

/// Modifies the child at `index`, then swaps it with the one at `newIndex`.
struct TransformObj : ModifyObjBase {
  int newIndex = 0;

  void apply(MovieClip& clip) const override;
};

struct RemoveObj : IFrameOP {
  explicit RemoveObj(int position) : index(position) {}

  int index;

  void apply(MovieClip& clip) const override;
};

struct Clear : IFrameOP {
  void apply(MovieClip& clip) const override;
};

struct PlaceAnchor : IFrameOP {
  std::string anchorName;
  Matrix transform;

  void apply(MovieClip& clip) const override;
};

/// The only operation of version 1, whose keyframes list all that is shown. It reuses the image at
/// its position, if there is one.
struct AddObj : ModifyObjBase {
  Ref<Texture> texture;
  std::optional<Rect> scale9Grid;

  void apply(MovieClip& clip) const override;

 private:
  Ref<DisplayObject> placeImage(MovieClip& clip) const;
  Ref<DisplayObject> placeScale9Image(MovieClip& clip) const;
  void replaceChild(MovieClip& clip, const Ref<DisplayObject>& object) const;
};

}  // namespace pelor
