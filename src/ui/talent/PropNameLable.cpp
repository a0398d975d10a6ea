/*
 * Draws a property's name clip and its signed value side by side on a strip. setPorp replaces the
 * clip, sets the value's text and colour, and then has layOut centre the pair from their measured
 * widths.
 */
#include "ui/talent/PropNameLable.h"

#include "assets/res/fle/AnimationPack.h"
#include "assets/res/fle/MovieClip.h"
#include "engine/display/Scale9Image.h"
#include "game/records/TalentProp.h"
#include "ui/talent/TalentRules.h"
#include "ui/toolkit/labels/GameLabel.h"

namespace pelor::ui::talent {
namespace {

constexpr double gap = 5;

}  // namespace

PropNameLable::PropNameLable(Ref<AnimationPack> amk)
    : SpritePane(Width, Height), amk_(std::move(amk)) {}
PropNameLable::~PropNameLable() = default;

void PropNameLable::onCreate() {
  SpritePane::onCreate();
  if (amk_) {
    if (const auto strip = amk_->tryCreateScale9Image("talent_bg"))
      addChild({.width = Width, .height = Height}, strip);
  }
  nameLable_ = add<GameLabel>({.y = 6, .touchable = false}, "",
                              LabelStyle{.size = 15, .filter = FilterType::Outline});
}

// The label must exist by now, so the pane has to be created before the first call.
void PropNameLable::setPorp(const Ref<TalentProp>& talent) {
  if (!talent) return;
  talent_ = talent;
  // The old clip is disposed before a new one is made, or names would pile up on the strip.
  if (nameImg_) disposeAndReset(nameImg_);
  nameImg_ = amk_ ? amk_->createAnimation(propTextName(talent->PropId)) : nullptr;
  if (nameImg_) {
    nameImg_->setTouchable(false);
    addChild(nameImg_);
  }
  nameLable_->setText("+" + std::to_string(talent->PropVal.value()));
  nameLable_->setColor(stripColor(talent->PropId, talent->PropVal));
  layOut();
}

void PropNameLable::layOut() {
  // The label's new text has to be measured before its width is used.
  nameLable_->validate();
  const double nameWidth = nameImg_ ? nameImg_->width() : 0;
  const double both = nameWidth + (nameImg_ ? gap : 0) + nameLable_->width();
  // A name 40 wide and a value 35 wide take 80 with the gap, so the name starts at 22 and the
  // value at 67. Without a name clip the gap is dropped and the value stands centred alone.
  const double left = (Width - both) / 2;
  if (nameImg_) nameImg_->setPosition(left, (Height - nameImg_->height()) / 2);
  nameLable_->setPosition(left + both - nameLable_->width(), (Height - nameLable_->height()) / 2);
}

void PropNameLable::onDispose() {
  amk_ = nullptr;
  nameLable_ = nullptr;
  talent_ = nullptr;
  nameImg_ = nullptr;
  SpritePane::onDispose();
}

}  // namespace pelor::ui::talent
