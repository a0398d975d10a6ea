/*
 * Shows one gem slot of a hero and sends the request that inlays or raises its gem.
 * GemCell::setSlot redraws the icon and labels from the slot's state. An empty open slot is filled
 * through a tap on the icon and the tooltip's button, a filled one is raised through the level
 * button, and both paths end in upgrade(). The reply first updates the hero's data, then redraws
 * through the pane's callback and animates the gain if the cell still shows the same slot.
 */
#include "ui/partner/GemCell.h"

#include "assets/res/Res.h"
#include "assets/res/fle/MovieClip.h"
#include "engine/display/Image.h"
#include "engine/display/Juggler.h"
#include "engine/display/Tween.h"
#include "game/data/Global.h"
#include "game/data/Lang.h"
#include "game/data/common/Colors.h"
#include "game/data/common/Substitute.h"
#include "game/data/sheets/SheetGemData.h"
#include "game/data/sheets/SheetGemLevelInfoData.h"
#include "game/data/sheets/SheetItemData.h"
#include "game/data/sheets/SheetPartnerInfoData.h"
#include "game/model/heroes/GemDB.h"
#include "game/model/heroes/RoleManager.h"
#include "game/records/ItemDB.h"
#include "game/records/Role.h"
#include "game/rpc/CppServerAPI.h"
#include "ui/partner/GemToolPane.h"
#include "ui/toolkit/buttons/GameImageButton.h"
#include "ui/toolkit/common/OneShotClip.h"
#include "ui/toolkit/labels/GameLabel.h"
#include "ui/toolkit/tooltips/PropTool.h"
#include "ui/toolkit/windows/WindowManager.h"

namespace pelor::ui::partner {
namespace {

constexpr double gainRise = 60;
constexpr double gainSeconds = 1;

/// The gem type of the slot, or 0 where the hero's partner row lacks.
int gemTypeOf(const GemDB& slot) {
  const auto info = slot.role() ? slot.role()->partnerInfo() : Row<SheetPartnerInfoData>();
  return info ? info->gemType(slot.index()) : 0;
}

/// Whether the sheets hold what the slot shows: its gem and the row of its level.
bool isReadable(const GemDB& slot) {
  // Callers test this before they read the slot's gem and level rows, which they then use without
  // a null check of their own.
  const int type = gemTypeOf(slot);
  return type > 0 && SheetGemData::findByPK(type) &&
         SheetGemLevelInfoData::findByPK(type, slot.level());
}

int propAdd(int type, int level) {
  const auto row = SheetGemLevelInfoData::findByPK(type, level);
  return row ? row->PropAdd : 0;
}

std::string itemName(int itemId) {
  const auto row = SheetItemData::findByPK(itemId);
  return row ? row->Name : std::string();
}

}  // namespace
GemIcon::GemIcon() : TriggeredIcon(make<IconBase>(IconBase::GEM_BACKGROUND)) {}

void GemIcon::showSlot(const Ref<GemDB>& slot) {
  clearMarks();
  setScaleOff(0.8);
  // Set before the early return below, so a closed slot counts as locked even when its rows are
  // missing and no lock is drawn.
  isLocked_ = slot && !slot->isOpen();
  if (!slot || !isReadable(*slot)) return setData(nullptr);
  if (isLocked_) {
    // The slot is not kept as data here; only the picture is replaced by the lock.
    setData(nullptr);
    itemIcon()->setImageInfo("icon/lock_icon");
    return;
  }
  setData(slot);
  if (slot->equipGemed()) {
    level_ = add<GameLabel>(
        {.x = 6, .y = 50, .touchable = false}, "Lv." + std::to_string(slot->level()),
        LabelStyle{.color = AssetsPack::LABEL_WHITE, .size = 16, .filter = FilterType::Outline});
    return;
  }
  const auto need = slot->needItem();
  // With 3 of 5 needed the slot is short and gets "icon/not_item" alone; with 5 of 5 it gets
  // "icon/can_inlay" and the green plus.
  const bool isShort = need->Num < need->needCount;
  mark_ = addChild({.x = 4, .y = 54, .touchable = false},
                   Res::getImage(isShort ? "icon/not_item" : "icon/can_inlay"));
  if (!isShort) {
    badge_ = addChild({.x = 56, .y = -4, .touchable = false}, Res::getImage("icon/add_green"));
  }
}

void GemIcon::clearMarks() {
  disposeAndReset(mark_);
  disposeAndReset(badge_);
  disposeAndReset(level_);
}

void GemIcon::onDispose() {
  mark_ = nullptr;
  badge_ = nullptr;
  level_ = nullptr;
  TriggeredIcon::onDispose();
}

GemCell::GemCell(int index, Callback<void()> refresh)
    : index_(index), refresh_(std::move(refresh)) {}

GemCell::~GemCell() = default;

void GemCell::onCreate() {
  Sprite::onCreate();
  icon_ = add<GemIcon>({.x = 4, .y = 8});
  icon_->callBackFun = {this, [this](Ref<IiconBaseData>) { onIcon(); }};
  name_ = add<GameLabel>({.x = 84, .y = 10, .touchable = false}, "", LabelStyle{.size = 16});
  prop_ = add<GameLabel>({.x = 84, .y = 36, .touchable = false}, "",
                         LabelStyle{.color = AssetsPack::LABEL_WHITE, .size = 14});
  cost_ = add<GameLabel>({.x = 84, .y = 60, .touchable = false}, "",
                         LabelStyle{.size = 14, .html = true});
  upButton_ = add<GameImageButton>({.x = 172, .y = 20});
  upButton_->setUrl("images/levelup_bt");
  upButton_->on(Event::Triggered, this, &GemCell::upgrade);
  // Sits at the same position as the cost label, so setSlot must show no more than one of the two.
  max_ = add<GameLabel>({.x = 84, .y = 60, .touchable = false}, Lang::Gem2(),
                        LabelStyle{.color = AssetsPack::LABEL_RED, .size = 14});
}

void GemCell::setSlot(Ref<GemDB> slot) {
  slot_ = std::move(slot);
  icon_->showSlot(slot_);
  // Everything optional is cleared first, so each early return below leaves only what its own
  // state has set.
  prop_->setText("");
  cost_->setVisible(false);
  upButton_->setVisible(false);
  max_->setVisible(false);
  if (!slot_ || !isReadable(*slot_)) {
    name_->setText("");
    return;
  }
  if (!slot_->isOpen()) {
    name_->setText(
        Common::Substitute(Lang::Hero_Up_Open(), {std::to_string(GemDB::needRoleLevel)}));
    // Colour and size are set in every state that shows a name, because the label is reused and
    // would otherwise keep the look of the slot shown before.
    name_->setColor(AssetsPack::LABEL_RED);
    name_->setFontSize(16);
    return;
  }
  const auto gem = slot_->mode();
  name_->setText(gem->Name);
  if (!slot_->equipGemed()) {
    name_->setColor(AssetsPack::LABEL_YELLOW);
    name_->setFontSize(16);
    return;
  }
  name_->setColor(0x00FF00);
  name_->setFontSize(18);
  const int type = gemTypeOf(*slot_);
  // The gem type also serves as the property id, here and in showGain.
  prop_->setText(PropTool(type).porpName() + "+" + std::to_string(slot_->gemLevelInfo()->PropAdd));
  // No row for the next level means that the gem is at its highest, so the cost and the button
  // stay hidden.
  if (!SheetGemLevelInfoData::findByPK(type, slot_->level() + 1)) {
    max_->setVisible(true);
    return;
  }
  const auto need = slot_->needItem();
  const Rgb ownedColor =
      need->Num < need->needCount ? AssetsPack::LABEL_RED : AssetsPack::LABEL_WHITE;
  // Only the owned count is coloured, through markup that the label's html style reads: with 3 of
  // 5 the 3 is red, with 5 of 5 it is white.
  cost_->setText(Lang::Upgrade_Cost() +
                 Common::setColorToString(std::to_string(need->Num.value()), ownedColor) + "/" +
                 std::to_string(need->needCount));
  cost_->setVisible(true);
  upButton_->setVisible(true);
}

void GemCell::onIcon() {
  // A filled slot ignores taps on the icon, as its gem is raised by the level button.
  if (!slot_ || !isReadable(*slot_) || slot_->equipGemed()) return;
  if (!slot_->isOpen()) {
    return Global::windowMgr()->showMsg(
        Common::Substitute(Lang::Talent_OpenLevel(), {std::to_string(GemDB::needRoleLevel)}));
  }
  const auto need = slot_->needItem();
  // The shortage is checked before the tooltip is made, so the inlay button is offered only when
  // the material suffices.
  if (need->Num < need->needCount) {
    return Global::windowMgr()->showMsg(itemName(need->Id) + Lang::Not_Enough());
  }
  const auto tooltip = make<GemToolPane>();
  tooltip->show(need, slot_->role(), {this, &GemCell::upgrade});
  Global::windowMgr()->toopTip(tooltip);
}

void GemCell::upgrade() {
  if (!slot_ || !slot_->isOpen() || !isReadable(*slot_)) return;
  // Taken at the send: the pane may show another hero, or none, by the reply.
  const auto slot = slot_;
  // The bonus is read before the request because the reply overwrites the level, and the gain is
  // the difference between the two bonuses.
  const int before = slot->gemLevelInfo()->PropAdd;
  Global::rpc()
      ->UpgradeGem(slot->role()->RoleId, slot->index(), slot->level())
      .callback(this, [this, slot, before](int result, int level) {
        onUpgraded(slot, before, result, level);
      });
}

void GemCell::onUpgraded(const Ref<GemDB>& slot, int before, int result, int level) {
  // A refusal changes neither the hero nor the view.
  if (result != 0) return;
  const auto& hero = slot->role();
  auto& gems = hero->GemList;
  // Slot indices count from 1 while the list counts from 0. Slot 3 with a list of one entry grows
  // the list to three and writes the entry at 2.
  if (std::ssize(gems) < slot->index()) gems.resize(slot->index());
  gems.at(slot->index() - 1) = level;
  // The hero's data is brought up to date ahead of the view check, so a cell that has moved on to
  // another slot still records the new level.
  Global::roleMgr()->updatePropByRole(hero);

  // The view only while the cell is shown, and still shows that slot of that hero.
  if (isDisposed() || !stage() || !slot_ || slot_->role() != hero ||
      slot_->index() != slot->index())
    return;
  // Level 1 means that the gem was just set in, so the clip plays for an inlay and not for a later
  // raise.
  if (level == 1)
    addChild({.x = icon_->x() + 35, .y = icon_->y() + 35}, playOnce("ui/daibaoshi", "daibaoshi"));
  const int type = gemTypeOf(*slot);
  // Without a row for the new level propAdd would return 0 and the gain would come out negative,
  // so no gain is shown then.
  const bool hasRow = SheetGemLevelInfoData::findByPK(type, level) != nullptr;
  refresh_();
  if (hasRow) showGain(type, propAdd(type, level) - before);
}

void GemCell::showGain(int propId, int gain) {
  // The label starts where the bonus text stands. A bonus that goes from 30 to 45 shows "+15".
  const auto label =
      add<GameLabel>({.x = 84, .y = 36, .touchable = false},
                     PropTool(propId).porpName() + "+" + std::to_string(gain),
                     LabelStyle{.color = 0x00FF00, .size = 18, .filter = FilterType::Outline});
  // Moves the label from y 36 to y -24 within one second, after which it disposes itself.
  juggler()
      .tween(label, gainSeconds)
      .yTo(label->y() - gainRise)
      .onComplete({label, [self = label.get()] { self->dispose(); }});
}

void GemCell::onDispose() {
  refresh_ = {};
  slot_ = nullptr;
  icon_ = nullptr;
  name_ = nullptr;
  prop_ = nullptr;
  cost_ = nullptr;
  upButton_ = nullptr;
  max_ = nullptr;
  Sprite::onDispose();
}

}  // namespace pelor::ui::partner
