/*
 * Spells a number in a bitmap font that holds three sets of digits under different characters. A
 * change of type therefore spells the stored number again and keeps the font.
 */
#include "ui/toolkit/labels/ImageNumText0.h"

#include <array>
#include <string_view>

namespace pelor {
namespace {

/// For each text type, the characters under which the font draws 0 to 9.
constexpr std::array<std::string_view, 3> alphabets{"0123456789", "tklmnopqrs", "jabcdefghi"};

}  // namespace

ImageNumText0::ImageNumText0(TextType type)
    : TextField("", {.font = FontFace,
                     .size = TextFormat::nativeSize,
                     .color = kWhite,
                     .align = TextAlign::Center,
                     .letterSpacing = digitsGap}),
      textType_(type) {
  setBox(TextWidth, TextHeight);
}

void ImageNumText0::setCont(int number) {
  cont_ = number;
  std::string text;
  // The type is the index into `alphabets`, so both must keep the same order. With `Heal_Type` 105
  // becomes "kto", with `Crit_Type` "aje". A minus sign is dropped, since it has no place in the
  // alphabets.
  for (const char digit : std::to_string(number)) {
    if (digit != '-') text += alphabets[textType_][digit - '0'];
  }
  setText(std::move(text));
}

void ImageNumText0::setTextType(TextType type) {
  textType_ = type;
  setCont(cont_);
}

}  // namespace pelor
