/*
 * Places an icon beside a title and a detail line, and on each `show` moves the title so that its
 * bottom meets the fixed top of the detail.
 */
#include "ui/toolkit/panels/TitleBlock.h"

#include "ui/toolkit/icons/IconBase.h"

namespace pelor {
namespace {

constexpr double textX = 95;
/// Where the name ends and the line below it begins.
constexpr double seamY = 65;

}  // namespace

TitleBlock::TitleBlock(const LabelStyle& detailStyle, Ref<IconBase> icon)
    : icon_(std::move(icon)), detail_(make<GameLabel>("", detailStyle)) {}

TitleBlock::~TitleBlock() = default;

void TitleBlock::onCreate() {
  Sprite::onCreate();
  if (!icon_) {
    icon_ = IconBase::of(nullptr, 0.8);
    icon_->hideCount();
  }
  addChild({.x = 30, .y = 25}, icon_);
  title_ = add<GameLabel>(
      {.x = textX, .width = 130}, "",
      LabelStyle{.color = kWhite, .size = 16, .filter = FilterType::Outline, .wrap = true});
  addChild({.x = textX, .y = seamY}, detail_);
}

void TitleBlock::show(const Ref<IiconBaseData>& record, std::string title, std::string detail) {
  icon_->setData(record);
  title_->setText(std::move(title));
  // The height must be that of the new title before it is placed: one 40 high starts at 65 - 40 =
  // 25.
  title_->validate();
  title_->setY(seamY - title_->height());
  detail_->setText(std::move(detail));
}

}  // namespace pelor
