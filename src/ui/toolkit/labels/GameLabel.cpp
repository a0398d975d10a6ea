/*
 * Keeps the constructor's text and style until creation, then applies format, filter, markup mode
 * and wrapping before the text.
 */
#include "ui/toolkit/labels/GameLabel.h"

#include "ui/toolkit/style/Cartoon.h"

namespace pelor {

GameLabel::GameLabel(std::string text, const LabelStyle& style)
    : firstText_(std::move(text)), firstStyle_(style) {}

void GameLabel::onCreate() {
  GameTextFieldTextRenderer::onCreate();
  setTextFormat({.font = GameFontName,
                 .size = static_cast<double>(firstStyle_.size),
                 .color = firstStyle_.color,
                 .bold = true,
                 .align = firstStyle_.align,
                 .leading = static_cast<double>(firstStyle_.leading)});
  setFilterType(firstStyle_.filter);
  setHtml(firstStyle_.html);
  setWordWrap(firstStyle_.wrap);
  // `setText` is virtual: in a `NameLable` its override runs here and replaces the font size set
  // above. The text is moved out, so `firstText_` serves one creation.
  setText(std::move(firstText_));
}

void GameLabel::onDispose() {
  arg = {};
  GameTextFieldTextRenderer::onDispose();
}

}  // namespace pelor
