#include "ui/toolkit/messages/TextPopupPane.h"

#include <algorithm>

#include "assets/res/Res.h"
#include "engine/base/Numbers.h"
#include "engine/display/Juggler.h"
#include "engine/display/Scale9Image.h"
#include "engine/display/text/MarkupParser.h"
#include "game/model/host/Notices.h"
#include "ui/toolkit/common/DesignArea.h"
#include "ui/toolkit/labels/GameLabel.h"

namespace pelor {
namespace {

constexpr double rise = 10;
constexpr double fadeInSeconds = 0.2;
/// The least time that a toast stands whole, enough for a word or two.
constexpr double shortestHold = 1;
/// How fast a player reads: a sentence of some fifteen words, 75 characters, stands 3 s.
constexpr double charactersPerSecond = 25;
constexpr double fadeOutSeconds = 0.5;

/// A list of lines, each ending in a break, ends with an empty line that the box would make room
/// for under the words: the toast ends at its last line.
std::string withoutTrailingBreaks(std::string text) {
  while (true) {
    if (text.ends_with("<br>")) {
      text.resize(text.size() - 4);
    } else if (text.ends_with('\n')) {
      text.pop_back();
    } else {
      return text;
    }
  }
}

}  // namespace

TextPopupPane::TextPopupPane(std::string text, Rgb color)
    : text_(make<GameLabel>(withoutTrailingBreaks(std::move(text)),
                            LabelStyle{.color = color,
                                       .size = Notices::textSize,
                                       .filter = FilterType::Outline,
                                       .html = true})) {}

void TextPopupPane::setColor(Rgb color) {
  text_->setColor(color);
}

Rgb TextPopupPane::color() const {
  return text_->color();
}

void TextPopupPane::centreAt(double x) {
  const double screen = designArea().width;
  const double half = (text_->width() + 40) / 2;
  const double middle = half * 2 >= screen ? screen / 2 : std::clamp(x, half, screen - half);
  setX(roundHalfUp(middle - screen / 2));
}

void TextPopupPane::onCreate() {
  Sprite::onCreate();
  text_->validate();
  const double left = (designArea().width - text_->width()) / 2;
  addChild({.x = left - 20, .y = -2},
           AssetsPack::getScale9("black_bg", text_->width() + 40, text_->height() + 10));
  addChild({.x = left, .y = 3}, text_);
  place({.y = roundHalfUp(designArea().height / 2), .alpha = 0, .touchable = false});
  // What a player reads, not the markup around it.
  const auto read = static_cast<double>(parseMarkup(text_->text(), {}).size());
  hold_ = std::max(shortestHold, read / charactersPerSecond);
}

void TextPopupPane::onAddedToStage() {
  Sprite::onAddedToStage();
  if (text_->color() == AssetsPack::LABEL_RED) Res::playSound("sound/error");
  if (takesOver_) {
    setY(y() - rise);
    setAlpha(1);
    return fadeOut(fadeInSeconds);
  }
  juggler().tween(this, fadeInSeconds).yTo(y() - rise).fadeTo(1).onComplete({this, [this] {
                                                                               fadeOut(0);
                                                                             }});
}

void TextPopupPane::fadeOut(double longer) {
  juggler()
      .tween(this, fadeOutSeconds)
      .delay(hold_ + longer)
      .fadeTo(0)
      .onComplete({this, &TextPopupPane::dispose});
}

}  // namespace pelor
