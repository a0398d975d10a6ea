#include "ui/toolkit/bars/GameProgressBarImg.h"

#include <algorithm>

#include <fmt/core.h>

#include "assets/res/fle/AnimationPack.h"
#include "engine/display/Image.h"
#include "engine/display/Scale9Image.h"
#include "ui/toolkit/bars/CutPicture.h"
#include "ui/toolkit/labels/GameLabel.h"

namespace pelor {
namespace {

constexpr double inset = 4;
constexpr double textRoom = 26;

}  // namespace

GameProgressBarImg::GameProgressBarImg(bool isShowText, double width)
    : isShowText_(isShowText), barWidth_(width) {}

GameProgressBarImg::~GameProgressBarImg() = default;

void GameProgressBarImg::setValue(int current, int max) {
  current = std::max(current, 0);
  max = std::max(max, 1);
  change(fraction_, static_cast<double>(current) / max, Invalid::Data);
  if (isShowText_) setText(fmt::format("{}/{}", current, max));
}

void GameProgressBarImg::setText(std::string text, Rgb color) {
  change(text_, std::move(text), Invalid::Data);
  change(textColor_, color, Invalid::Data);
}

double GameProgressBarImg::fullWidth() const {
  return barWidth_ - 2 * inset;
}

void GameProgressBarImg::initialize() {
  load_.pack("ui/ui", {this, &GameProgressBarImg::build});
}

void GameProgressBarImg::build(const Ref<AnimationPack>& pack) {
  const auto background = addChild({.width = barWidth_}, pack->createScale9Image("progressBar_bg"));
  setSize(barWidth_, background->height());
  expImg_ = addChild({.x = inset, .y = inset}, pack->createImage("progressBar"));
  label_ = add<GameLabel>(
      {.width = fullWidth()}, "",
      LabelStyle{.size = 12, .filter = FilterType::Outline, .align = TextAlign::Center});
  markInvalid(Invalid::Data);
}

void GameProgressBarImg::draw() {
  if (!expImg_) return;
  cutPicture(*expImg_, fullWidth(), fraction_);
  label_->setText(text_);
  label_->setColor(textColor_);
  label_->validate();
  label_->setY((textRoom - label_->height()) / 2);
}

void GameProgressBarImg::onDispose() {
  load_.cancel();
  Control::onDispose();
}

}  // namespace pelor
