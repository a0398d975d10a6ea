/*
 * Builds a title, a number in pictures and an optional note, left to right, once at creation.
 */
#include "ui/toolkit/labels/TitleImage.h"

#include "ui/toolkit/labels/GameLabel.h"
#include "ui/toolkit/labels/ImageNumbers.h"

namespace pelor {
namespace {

constexpr int glyphType = 2;
constexpr int overlap = 6;

}  // namespace

void TitleImage::onCreate() {
  Sprite::onCreate();
  const auto title =
      add<GameLabel>({.y = 10}, title_,
                     LabelStyle{.color = AssetsPack::LABEL_YELLOW, .filter = FilterType::Outline});
  title->validate();
  const auto number = add<ImageNumbers>({.x = title->width() - overlap}, glyphType, -overlap);
  number->setNum(value_);
  if (note_.empty()) return;

  const auto note = add<GameLabel>(
      {.x = number->x(), .y = 10}, note_,
      LabelStyle{.color = AssetsPack::LABEL_GREEN, .filter = FilterType::Outline, .html = true});
  // The number gets its width only when its pictures have loaded, so the note moves to its right
  // edge then. Plain pointers are captured because a counted reference to `number` in its own
  // listener would keep it alive.
  number->on(Event::Resize, note, [note = note.get(), number = number.get()] {
    note->setX(number->x() + number->width());
  });
}

}  // namespace pelor
