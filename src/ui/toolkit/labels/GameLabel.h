#pragma once

#include <string>

#include "ui/toolkit/labels/GameTextFieldTextRenderer.h"
#include "ui/toolkit/style/AssetsPack.h"

namespace pelor {

/// The first settings of a label.
struct LabelStyle {
  Rgb color = AssetsPack::LABEL_LIGHTBROWN;
  int size = AssetsPack::lable_size4;
  FilterType filter = FilterType::None;
  TextAlign align = TextAlign::Left;
  int leading = 0;
  /// Whether the text is markup.
  bool html = false;
  /// Whether lines break at the label's width.
  bool wrap = false;
};

/// The label of all the game's texts. It is always bold.
///
///     add<GameLabel>({.x = 20, .y = 8}, Lang::Bag(), LabelStyle{.size = 18});
///
/// Call `validate` before reading a size that is measured from the text.
class GameLabel : public GameTextFieldTextRenderer {
 public:
  explicit GameLabel(std::string text = "", const LabelStyle& style = {});

  Rgb color() const { return textFormat().color; }
  void setColor(Rgb color) { restyle(&TextFormat::color, color); }
  int fontSize() const { return static_cast<int>(textFormat().size); }
  void setFontSize(int size) { restyle<double>(&TextFormat::size, size); }
  const std::string& font() const { return textFormat().font; }
  void setFont(std::string font) { restyle(&TextFormat::font, std::move(font)); }
  void setLeading(int leading) { restyle<double>(&TextFormat::leading, leading); }
  void setUnderline(bool underline) { restyle(&TextFormat::underline, underline); }

  void setAlign(TextAlign align) { restyle(&TextFormat::align, align); }
  void left() { setAlign(TextAlign::Left); }
  void center() { setAlign(TextAlign::Center); }
  void right() { setAlign(TextAlign::Right); }

  /// Free for the label's owner.
  Value arg;

 protected:
  void onCreate() override;
  void onDispose() override;

 private:
  template <class T>
  void restyle(T TextFormat::* field, T value) {
    TextFormat format = textFormat();
    format.*field = std::move(value);
    setTextFormat(format);
  }

  std::string firstText_;
  LabelStyle firstStyle_;
};

}  // namespace pelor
