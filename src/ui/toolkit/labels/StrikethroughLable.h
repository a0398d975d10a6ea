#pragma once

#include <string>

#include "engine/controls/Control.h"

namespace pelor {

class GameLabel;
class Image;

/// A price that no longer holds: white text struck through by a line. The text ends at the
/// control's x and reaches to its left, so that it can stand just before the price that holds now.
class StrikethroughLable : public Control {
 public:
  StrikethroughLable();
  ~StrikethroughLable() override;

  const std::string& text() const { return text_; }
  /// Laid out again at the next validation.
  void setText(std::string text);

  const Ref<GameLabel>& label() const { return label_; }
  const Ref<Image>& line() const { return line_; }

 protected:
  void initialize() override;
  void draw() override;
  void onDispose() override;

 private:
  std::string text_;
  Ref<GameLabel> label_;
  Ref<Image> line_;
};

}  // namespace pelor
