/*
 * Draws one day of the sign-in grid and decides whether a tap claims it or shows its reward. The
 * player's `SignInTimes`, compared with the cell's index, settles which days are claimed and which
 * can be claimed now. `commitData` works out the reward and stacks plate, icon, veil and badge
 * from back to front; `TriggeredHander` uses that reward for the tooltip. A claim itself is left
 * to whoever listens to the list.
 */
#include "ui/signin/LoginRewardCell.h"

#include <string>

#include "assets/res/Res.h"
#include "assets/storage/provider/Settings.h"
#include "engine/display/Image.h"
#include "engine/display/Sprite.h"
#include "game/data/Enums.h"
#include "game/data/Global.h"
#include "game/data/sheets/SheetItemData.h"
#include "game/model/DataManager.h"
#include "game/records/Player.h"
#include "game/records/ResourceDB.h"
#include "ui/signin/LoginRewardTip.h"
#include "ui/signin/SignInDays.h"
#include "ui/toolkit/icons/IconBase.h"
#include "ui/toolkit/lists/GameList.h"
#include "ui/toolkit/windows/WindowManager.h"

namespace pelor::ui::signin {
namespace {

constexpr double badgeX = 70;
constexpr double vipMarkDrop = 21;

/// The badge of a day doubled for players from a VIP level; it only marks the day.
class VipPane : public Sprite {
 public:
  // The tint is applied to both images, so the level mark darkens together with the badge.
  VipPane(int vipLevel, Rgb tint) : vipLevel_(vipLevel), tint_(tint) {}

 protected:
  void onCreate() override {
    Sprite::onCreate();
    setTouchable(false);
    if (const auto badge = Res::getImage("login_reward/double")) addChild({}, tinted(badge));
    if (const auto level = Res::getImage("login_reward/v" + std::to_string(vipLevel_))) {
      addChild({.x = 5, .y = vipMarkDrop}, tinted(level));
    }
  }

 private:
  Ref<Image> tinted(Ref<Image> image) const {
    image->setColor(tint_);
    return image;
  }

  int vipLevel_;
  Rgb tint_;
};

// Gives 0, meaning no featured hero, when there is no list or its argument is not an int.
int featuredSoulStoneOf(const Ref<List>& list) {
  if (!list) return 0;
  const Value& argument = list->arg();
  return argument.is<int>() ? argument.as<int>() : 0;
}

}  // namespace

Ref<ResourceDB> LoginRewardCell::rewardOf(const SheetSignInData& day, int featuredSoulStone) {
  // Only the id is replaced, never the type or number. With a featured stone of 7, a soul stone
  // day gives `ResNum` of item 7, while a hero day gives `signInRoleId`, not 7. Other days, and
  // items that the sheets lack, keep the sheet's id.
  if (featuredSoulStone != 0) {
    if (day.ResType == Enums::eResourceType_PARTNER) {
      return knownReward(day.ResType, day.ResNum, Global::dataMgr()->signInRoleId);
    }
    if (day.ResType == Enums::eResourceType_Item) {
      const auto item = SheetItemData::findByPK(day.ResId);
      if (item && item->Type == Enums::SheetItemType_SoulStone) {
        return knownReward(day.ResType, day.ResNum, featuredSoulStone);
      }
    }
  }
  return knownReward(day.ResType, day.ResNum, day.ResId);
}

bool LoginRewardCell::isClaimable(int index) {
  const auto& player = *Global::dataMgr()->player();
  // Indexes start at 0 and the count is of days already claimed: after 3 sign-ins, days 0 to 2 are
  // claimed and day 3 is next, unless today's sign-in is done.
  return !player.isSignIn && player.SignInTimes == index;
}

bool LoginRewardCell::isVeiled() const {
  return veil_ && veil_->visible();
}

Rect LoginRewardCell::veilBounds() const {
  return veil_ ? veil_->bounds() : Rect{};
}

Rect LoginRewardCell::plateBounds() const {
  return background_ ? background_->bounds() : Rect{};
}

Rect LoginRewardCell::markBounds() const {
  return badge_ ? badge_->bounds() : Rect{};
}

void LoginRewardCell::initialize() {
  setSize(Width, Height);
  icon_ = add<IconBase>({.touchable = false});
  icon_->setScaleOff(IconBase::DefaultScale);
  veil_ = dayVeil();
}

void LoginRewardCell::commitData() {
  const int day = index();
  const int signIns = Global::dataMgr()->player()->SignInTimes;
  reward_ = rewardOf(*item(), featuredSoulStoneOf(owner()));
  // Undoes the lock that `TriggeredHander` leaves on the cell after asking for a claim.
  setTouchable(true);

  isBright_ = isClaimable(day);
  if (background_) background_->dispose();
  background_ = dayPlate(isBright_);
  // The plate is made anew at each commit, so it has to go in at index 0 to lie behind the icon.
  if (background_) addChildAt(background_, 0);

  icon_->setData(reward_);
  icon_->setEnabledImage(signIns > day);
  // The icon is validated first because its size, needed for centring it, depends on the reward
  // just set.
  icon_->validate();
  icon_->setPosition((Width - icon_->width()) / 2, (Height - icon_->height()) / 2);

  const bool claimed = signIns > day;
  if (veil_) {
    veil_->setVisible(claimed);
    addChild(veil_);
  }
  // Removed before the test, so that a cell now showing a day without a VIP level does not keep
  // the badge of an earlier one.
  disposeAndReset(badge_);
  if (item()->VipLevel > 0 && !Settings::inReview()) {
    // The badge is added after the veil and lies over it, so on a claimed day it is tinted to look
    // veiled too.
    badge_ = add<VipPane>({.x = badgeX}, item()->VipLevel, claimed ? veiledTint : kWhite);
  }
}

void LoginRewardCell::TriggeredHander() {
  // After a claim the cell stays untouchable until its next commit, so a second tap cannot ask
  // again; after a tooltip it is released at once.
  setTouchable(false);
  const auto list = owner();
  if (isClaimable(index()) && list) return list->dispatch(ClaimDay, index());
  Global::windowMgr()->toopTip(make<LoginRewardTip>(reward_, index() + 1));
  setTouchable(true);
}

}  // namespace pelor::ui::signin
