#include "ui/toolkit/labels/FitText.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "ui/toolkit/labels/GameLabel.h"

namespace pelor {

double fitToWidth(GameLabel& label, double width, int smallest) {
  label.validate();
  if (label.width() <= width) return label.width();
  // A first guess by proportion, then a step at a time, as glyphs do not scale evenly.
  int size =
      std::max(smallest, static_cast<int>(std::floor(label.fontSize() * width / label.width())));
  size = std::min(size, label.fontSize());
  label.setFontSize(size);
  label.validate();
  while (label.width() > width && size > smallest) {
    label.setFontSize(--size);
    label.validate();
  }
  std::string text = label.text();
  while (label.width() > width && !text.empty()) {
    // Drop whole characters: a UTF-8 sequence goes with its lead byte.
    while (text.size() > 1 && (static_cast<unsigned char>(text.back()) & 0xC0) == 0x80) {
      text.pop_back();
    }
    text.pop_back();
    label.setText(text + "...");
    label.validate();
  }
  return label.width();
}

}  // namespace pelor
