#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "ui/toolkit/labels/GameTextFieldTextRenderer.h"
#include "ui/toolkit/style/AssetsPack.h"

namespace pelor {

class GameLabel;

struct TitleLabelStyle {
  Rgb titleColor = AssetsPack::LABEL_YELLOW;
  Rgb valueColor = AssetsPack::LABEL_WHITE;
  int size = AssetsPack::lable_size3;
  /// Of the value; 0 means `size`.
  int valuesize = 0;
  FilterType filterType = FilterType::None;
  /// Whether the value is markup.
  bool isHtml = false;
  /// Centres the value within `valueWidth`.
  bool isCenter = false;
  /// The plate behind both texts; there is none while its width is 0.
  int bgWidth = 0;
  int bgHeight = 0;
  int paddingLeft = 0;
  /// Above 0, the width at which the value wraps.
  int valueWidth = 0;
  /// Unless 0, the width of the whole, at which the value ends.
  int tatilWidth = 0;
  int gap = 0;
};

/// A caption followed by its value, each in a colour and size of its own.
class TitleLabel : public Control {
 public:
  explicit TitleLabel(std::string title = "", std::optional<std::string> value = {},
                      const TitleLabelStyle& style = {});
  ~TitleLabel() override;

  /// A caption as the heading of a row of figures names them, in a table whose rows have no
  /// colons: without the colon and blanks that lead to a value beside it ("Score: " is "Score").
  static std::string asHeading(std::string_view caption);

  const std::string& title() const { return title_; }
  void setTitle(std::string title) { change(title_, std::move(title), Invalid::Data); }
  std::string value() const { return value_.value_or(""); }
  void setValue(std::string value) { change(value_, std::move(value), Invalid::Data); }
  void setValue(double number);

  const TitleLabelStyle& style() const { return style_; }
  /// For changes, which show at the next `draw`: `label->restyle().valueColor = red;`
  TitleLabelStyle& restyle();
  /// Of both texts.
  void setColor(Rgb color);

 protected:
  void initialize() override;
  void draw() override;

 private:
  void commitTexts();
  void commitPlate();
  void layOut();

  std::string title_;
  std::optional<std::string> value_;
  TitleLabelStyle style_;
  Ref<DisplayObject> plate_;
  Ref<GameLabel> titleLabel_;
  Ref<GameLabel> valueLabel_;
};

}  // namespace pelor
