#pragma once

#include "engine/display/text/TextField.h"

namespace pelor {

/// A number from 0 up, in the digits that fights use for damage, healing or critical hits.
class ImageNumText0 : public TextField {
 public:
  enum TextType { Nmal_Type, Heal_Type, Crit_Type };

  /// The bitmap font that holds all three, which the theme registers.
  static constexpr const char* FontFace = "zhuxi font";
  static constexpr double TextWidth = 240;
  static constexpr double TextHeight = 100;
  /// Each digit's picture leaves room on both sides for its outline: side by side without an
  /// overlap, "10" reads as "1 0".
  static constexpr double digitsGap = -4;

  explicit ImageNumText0(TextType type = Heal_Type);

  int cont() const { return cont_; }
  void setCont(int number);
  TextType textType() const { return textType_; }
  void setTextType(TextType type);

 private:
  TextType textType_;
  int cont_ = 0;
};

}  // namespace pelor
