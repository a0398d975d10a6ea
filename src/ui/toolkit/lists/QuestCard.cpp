/*
 * Builds the fixed parts of the card once, in `initialize`, and leaves the texts, picture, icons
 * and button to be filled in for whichever quest the card shows. Texts are set on labels that
 * stay, while the picture is made anew on each call. Icons and button are reused where they still
 * fit.
 */
#include "ui/toolkit/lists/QuestCard.h"

#include "assets/res/Res.h"
#include "engine/display/Image.h"
#include "engine/display/Scale9Image.h"
#include "game/records/ResourceDB.h"
#include "ui/toolkit/buttons/GameButton.h"
#include "ui/toolkit/buttons/GameImageButton.h"
#include "ui/toolkit/common/ResizePool.h"
#include "ui/toolkit/icons/IconBaseLab.h"
#include "ui/toolkit/labels/GameLabel.h"

namespace pelor {
namespace {

constexpr double rewardScale = 0.35;
constexpr double rewardStep = 120;

}  // namespace

void QuestCard::initialize() {
  setSize(Width, Height);
  addChild({.width = Width, .height = Height}, Res::getScale9Image("ui/ui", "day_actity_bg"));
  addChild({.x = 117, .y = 12}, Res::getImage("images/day_name_bg"));
  name_ =
      add<GameLabel>({.x = 124, .y = 15, .height = 36}, "",
                     LabelStyle{.color = kWhite, .size = 18, .filter = FilterType::ThickOutline});
  description_ = add<GameLabel>({.x = 124, .y = 45}, "", LabelStyle{.color = 0x503C29, .size = 14});
  count_ = add<GameLabel>(
      {.x = 597, .y = 15, .width = 70}, "",
      LabelStyle{.color = kWhite, .filter = FilterType::ThickOutline, .align = TextAlign::Center});
}

void QuestCard::showPicture(const std::string& path) {
  if (picture_) picture_->dispose();
  picture_ = addChild({.x = 25, .y = 12}, Res::getImage(path));
}

void QuestCard::showTexts(const std::string& name, const std::string& description) {
  name_->setText(name);
  description_->setText(description);
}

void QuestCard::showRewardIcons(const RecordList<ResourceDB>& rewards) {
  // A new icon takes its place from the number already in the pool: with two there, it stands at
  // 130 + 120 * 2 = 370.
  resizePool(rewardIcons_, rewards.size(), [this] {
    const double x = 130 + rewardStep * static_cast<double>(rewardIcons_.size());
    const auto icon = add<IconBaseLab>({.x = x, .y = 72});
    icon->setScaleOff(rewardScale);
    icon->setColor(kWhite);
    return icon;
  });
  for (std::size_t i = 0; i < rewards.size(); ++i) rewardIcons_[i]->setData(rewards[i]);
}

void QuestCard::makeButton(bool claimable) {
  // The test for no button is needed besides the kind, since `isClaimButton_` starts false and a
  // first button with words would otherwise never be made.
  if (!button_ || isClaimButton_ != claimable) {
    if (button_) button_->dispose();
    if (claimable) {
      const auto claim = add<GameImageButton>({.x = 572, .y = 27});
      claim->setUrl("quest/getreward");
      button_ = claim;
    } else {
      button_ = add<GameButton>({.x = 562, .y = 40, .width = 150});
    }
    isClaimButton_ = claimable;
    // The listener goes with the old button, so each new one needs its own.
    button_->on(Event::Triggered, this, &QuestCard::onButton);
  }
  // A kept button is enabled again too, so a subclass that wants it off must disable it after this
  // call.
  button_->setEnabled(true);
}

void QuestCard::onDispose() {
  picture_ = nullptr;
  name_ = nullptr;
  description_ = nullptr;
  count_ = nullptr;
  rewardIcons_.clear();
  button_ = nullptr;
  DefaultListItemRenderer::onDispose();
}

}  // namespace pelor
