/*
 * Lays out the page of one gamble type from its model: pictures chosen by the type's names, a
 * middle part that depends on the type, and a row of option buttons. Everything except the back
 * button sits in group_, so that it can fade out as one when the page is cleared. A tap travels
 * from ButtonCell through onOption to chosen_. A promotion that has not begun leaves
 * promotionStart_ waiting, and this must be dropped before the page goes.
 */
#include "ui/gamble/DetailsContent.h"

#include <algorithm>

#include "assets/res/Res.h"
#include "assets/res/fle/AnimationPack.h"
#include "engine/display/DelayedCall.h"
#include "engine/display/Image.h"
#include "game/data/Global.h"
#include "game/data/Lang.h"
#include "game/data/common/Colors.h"
#include "game/data/common/Substitute.h"
#include "game/data/sheets/SheetRoleData.h"
#include "game/model/DataManager.h"
#include "game/records/ResourceDB.h"
#include "game/records/Role.h"
#include "ui/gamble/ButtonCell.h"
#include "ui/gamble/GamebleDate.h"
#include "ui/gamble/GamebleInfo.h"
#include "ui/gamble/PageBand.h"
#include "ui/gamble/Promotion.h"
#include "ui/toolkit/buttons/GameImageButton.h"
#include "ui/toolkit/counters/GameTimeCtlSelf.h"
#include "ui/toolkit/icons/RoleIcon.h"
#include "ui/toolkit/icons/TriggeredIcon.h"
#include "ui/toolkit/labels/GameLabel.h"
#include "ui/toolkit/style/AssetsPack.h"
#include "ui/toolkit/tooltips/MonsterTooltip.h"
#include "ui/toolkit/windows/WindowManager.h"

namespace pelor::ui::gamble {
namespace {

// The right half of the page, beside the card, holds the texts and the options.
constexpr double sideX = 330;
constexpr double sideWidth = 440;
constexpr double rowY = 318;
constexpr double iconScale = 0.7;
constexpr int promotionIcons = 3;

}  // namespace

void DetailsContent::init() {
  back_ = add<GameImageButton>({.x = 14, .y = 8});
  back_->setUrl("images/gameble_btn2");
  back_->on(Event::Triggered, this, &DetailsContent::pageTriggeredhandler);

  group_ = add<Sprite>();
  addPageBand(*group_, *amk);
  title_ = group_->addChild({.x = sideX, .y = 66, .touchable = false},
                            amk->createImage(model_->typeicon() + "_title"));
  // The pictures are looked up by name: for type 1 typeicon() is "money", which gives
  // "money_title" and "money_text".
  group_->addChild({.x = 60, .y = 90, .touchable = false}, amk->createImage(model_->bagicon()));
  if (model_->type() == 2 && !model_->isFirst()) {
    group_->addChild({.x = 175, .y = 80, .touchable = false},
                     amk->createImage("first_gold_reward"));
  }
  words_ = group_->addChild({.x = sideX, .y = 114, .touchable = false},
                            amk->createImage(model_->typeicon() + "_text"));
  if (model_->type() == 2) {
    // Type 2 shows either the promotion or a fixed picture in the same area, depending on whether
    // the data holds promotion rewards.
    if (!Global::dataMgr()->gambleProRewards().empty()) {
      showPromotion();
    } else {
      group_->addChild({.x = sideX, .y = 190, .touchable = false}, amk->createImage("item_icon"));
    }
  }
  addOptions();
  if (model_->type() == 3) showFeaturedHeroes();
}

void DetailsContent::addOptions() {
  // Each cell is kept in buttons_ as well as in the group, so that buttonEnable can reach it.
  for (const auto& cell : ButtonCell::addRow(*group_, model_->infoList(), sideX, sideWidth, rowY)) {
    cell->on(Event::Triggered, this, &DetailsContent::onOption);
    buttons_.push_back(cell);
  }
}

void DetailsContent::onOption(Event& event) {
  if (chosen_) chosen_(event.data().as<Ref<GamebleInfo>>());
}

void DetailsContent::showPromotion() {
  const auto data = Global::dataMgr();
  // While the promotion has not begun nothing is drawn. The callback forgets the call that has
  // just fired and enters this method again, which then reads the data afresh.
  if (!promotionBegun(promotionStart_, {this, [this] {
                                          promotionStart_ = nullptr;
                                          showPromotion();
                                        }}))
    return;
  // An end time of 0 means there is nothing to count down to, and group_ is null once the page is
  // disposed.
  if (data->gambleProEndTime() == 0 || !group_) return;
  disposeAndReset(promotionStart_);
  const auto countdown = group_->add<GameTimeCtlSelf>({.x = sideX, .y = 186, .width = sideWidth},
                                                      TimeStyle::Digital, AssetsPack::LABEL_GREEN);
  countdown->setColor(AssetsPack::LABEL_GREEN);
  countdown->setTextModle(Lang::GamblePartnerTime1());
  countdown->endTime(data->gambleProEndTime());
  const auto& rewards = data->gambleProRewards();
  // At most three icons, 62 apart, at x 330, 392 and 454; a shorter reward list gives fewer.
  const int shown = std::min(promotionIcons, static_cast<int>(rewards.size()));
  for (int place = 0; place < shown; ++place)
    addIcon(*group_, sideX + place * 62, 212, rewards[static_cast<std::size_t>(place)]);
  if (const auto grand = data->gamblePropaulReward()) {
    // A hero missing from the sheet leaves an empty name in the sentence. The label reads html
    // because the name carries its own colour.
    const auto hero = SheetRoleData::findByPK(grand->Arg);
    const std::string name =
        Common::setColorToString(hero ? hero->Name : "", AssetsPack::LABEL_GREEN);
    group_->add<GameLabel>(
        {.x = sideX + 190, .y = 214, .width = sideWidth - 190},
        Common::Substitute(Lang::getRewardByMoreTime(), data->gambleProLastTime(), name),
        LabelStyle{.color = AssetsPack::LABEL_LIGHTBROWN, .html = true, .wrap = true});
  }
}

void DetailsContent::showFeaturedHeroes() {
  const auto data = Global::dataMgr();
  const LabelStyle style{.color = AssetsPack::LABEL_YELLOW};
  group_->add<GameLabel>({.x = sideX, .y = 200}, Lang::Weak_Hero(), style);
  // Without a known hero the heading stays and just the icon is left out.
  if (data->weakRoleId() != 0 && SheetRoleData::findByPK(data->weakRoleId()))
    addIcon(*group_, sideX + 150, 188, Role::RoleDB(data->weakRoleId()));
  group_->add<GameLabel>({.x = sideX, .y = 256}, Lang::Today_Hero(), style);
  double x = sideX + 150;
  for (const int heroId : data->gambleRoleIds()) {
    // Skipped before x moves on, so an unknown id leaves no gap: the icons shown stand at x 480,
    // 536 and so on.
    if (!SheetRoleData::findByPK(heroId)) continue;
    addIcon(*group_, x, 244, Role::RoleDB(heroId));
    x += 56;
  }
}

void DetailsContent::addIcon(Sprite& parent, double x, double y, const Ref<IiconBaseData>& data) {
  // The data's own type picks the icon: a Role gets a RoleIcon, other rewards the plain IconBase.
  const bool isHero = refCast<Role>(data) != nullptr;
  const auto icon =
      parent.add<TriggeredIcon>({.x = x, .y = y, .scale = iconScale},
                                isHero ? Ref<IconBase>(make<RoleIcon>()) : make<IconBase>());
  icon->setData(data);
  icon->callBackFun = {this, [](Ref<IiconBaseData> shown) {
                         if (shown) Global::windowMgr()->toopTip(make<MonsterTooltip>(shown));
                       }};
}

void DetailsContent::buttonEnable(bool enabled) {
  for (const auto& cell : buttons_) cell->setIsEnabled(enabled);
  // Null after removeElevent, while the cells may still be fading.
  if (back_) back_->setEnabled(enabled);
}

void DetailsContent::removeElevent() {
  // The cells live in the group, so buttons_ is emptied by the callback and not here.
  if (!removeAllButFading(group_, {this, [this] { buttons_.clear(); }})) return;
  back_ = nullptr;
  // Otherwise a promotion starting now would draw into a group that is on its way out.
  disposeAndReset(promotionStart_);
}

void DetailsContent::onDispose() {
  // Dropped before the members it would use are cleared.
  disposeAndReset(promotionStart_);
  chosen_ = nullptr;
  model_ = nullptr;
  back_ = nullptr;
  group_ = nullptr;
  title_ = nullptr;
  words_ = nullptr;
  buttons_.clear();
  MoveSprite::onDispose();
}

}  // namespace pelor::ui::gamble
