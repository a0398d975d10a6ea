#include "ui/toolkit/chat/InteractiveTextFieldTextRenderer.h"

#include "engine/display/text/TextField.h"

namespace pelor {
namespace {

/// Wrapping starts a new line before the character that would come this close to the edge.
constexpr double wrapMargin = 5;
/// Two tabs; a tab stop falls at every second em.
constexpr double indentEms = 4;

}  // namespace

void InteractiveTextFieldTextRenderer::onCreate() {
  GameTextFieldTextRenderer::onCreate();
  setHtml(true);
}

void InteractiveTextFieldTextRenderer::draw() {
  GameTextFieldTextRenderer::draw();
  const auto width = explicitWidth();
  if (!isWorp_ || !width) return;
  TextField& text = field();
  text.setWrap(TextWrap::Characters);
  text.setHangingIndent(indentEms * textFormat().size);
  text.setBox(*width - wrapMargin, explicitHeight());
  setMeasuredSize({*width, text.height()});
}

std::string InteractiveTextFieldTextRenderer::isTrouchLink(Point local) {
  TextField& text = textField();
  return text.linkAt(local - Point{text.x(), text.y()});
}

}  // namespace pelor
