/*
 * Shows its text at creation and adds the plate and the icon together once their pictures have
 * loaded.
 */
#include "ui/toolkit/labels/TextBgPane.h"

#include "engine/display/Image.h"
#include "engine/display/Scale9Image.h"
#include "ui/toolkit/labels/GameLabel.h"

namespace pelor {

TextBgPane::TextBgPane(std::string text, Size size, std::string iconPath)
    : lab_(make<GameLabel>(
          std::move(text),
          LabelStyle{.color = AssetsPack::LABEL_WHITE, .size = 20, .filter = FilterType::Outline})),
      size_(size),
      iconPath_(std::move(iconPath)) {}

void TextBgPane::onCreate() {
  Sprite::onCreate();
  // Centres a box 24 high: a pane of height 40 gives y 8.
  addChild({.x = 15, .y = (size_.height - 24) / 2}, lab_);
  load_.images({"combat/lab_bg", iconPath_}, {this, &TextBgPane::showPictures});
}

void TextBgPane::showPictures(const LatestLoad::Textures& plateAndIcon) {
  // The textures come in the order requested, plate first. The text is already a child, so the
  // plate goes in at index 0 to lie behind it.
  addChildAt(AssetsPack::getTextureScale9(plateAndIcon[0], size_.width, size_.height), 0);
  const auto icon = add<Image>(plateAndIcon[1]);
  icon->setPosition(size_.width - icon->width(), (size_.height - icon->height()) / 2);
}

void TextBgPane::onDispose() {
  Arg = {};
  Sprite::onDispose();
}

}  // namespace pelor
