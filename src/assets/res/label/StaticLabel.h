#pragma once

#include <vector>

#include "engine/display/Image.h"
#include "engine/display/text/TextFilter.h"
#include "engine/display/text/layout/TextLayout.h"

namespace pelor {

class Bitmap;

/// A text that never changes, shown from a `TextAtlas`. It is invisible until the atlas has drawn
/// it, but knows its size from the start.
class StaticLabel : public Image {
 public:
  /// Use `TextAtlas::createLabel`.
  StaticLabel(TextLayout layout, std::vector<TextFilter> filters);

  /// Of the text with its gutter, whatever the scale.
  double width() const override;
  double height() const override;

  /// Keeps the label invisible when it is drawn.
  bool Ishidden() const { return isHidden_; }
  void setIshidden(bool hidden) { isHidden_ = hidden; }

 private:
  friend class TextAtlas;

  Bitmap draw() const;
  void setContent(Ref<Texture> region);

  TextLayout layout_;
  std::vector<TextFilter> filters_;
  bool isHidden_ = false;
  bool wasDrawn_ = false;
};

}  // namespace pelor
