/*
 * Renders one row of the spell list from the SpellData that the list hands over. initialize builds
 * the lasting parts once, and commitData then fills and shows or hides them for each item. A
 * locked slot shows its reason in place of the button and price, while an unlocked one shows both
 * if the spell gate is open. Taps on the button go through onUp to the SpellLevelUp callback
 * carried in the list's arg.
 */
#include "ui/partner/SpellCell.h"

#include "assets/res/Res.h"
#include "engine/controls/list/List.h"
#include "engine/display/Scale9Image.h"
#include "game/data/Enums.h"
#include "game/data/Global.h"
#include "game/data/Lang.h"
#include "game/data/common/Substitute.h"
#include "game/data/sheets/SheetSpellData.h"
#include "game/model/common/PlayerRules.h"
#include "ui/partner/SpellCellUpButton.h"
#include "ui/partner/SpellTooltip.h"
#include "ui/toolkit/common/GuideTargets.h"
#include "ui/toolkit/icons/RoleSpellIcon.h"
#include "ui/toolkit/labels/FitText.h"
#include "ui/toolkit/labels/GameLabel.h"
#include "ui/toolkit/labels/ResIconLabel.h"
#include "ui/toolkit/style/AssetsPack.h"
#include "ui/toolkit/windows/WindowManager.h"

namespace pelor::ui::partner {
namespace {

constexpr int spellGate = 18;
constexpr Rgb openName = 0x00F6FF;
constexpr Rgb lockedName = 0xFF0000;
constexpr double textX = 78;
constexpr double buttonX = 172;
constexpr int nameSize = 16;
/// A long name takes a smaller font, down to this, short of the level-up button.
constexpr int smallestNameSize = 11;
constexpr double nameGap = 2;

}  // namespace

SpellCell::SpellCell() = default;
SpellCell::~SpellCell() = default;

void SpellCell::initialize() {
  DefaultListItemRenderer::initialize();
  setSize(Width, Height);
  icon_ = add<RoleSpellIcon>({.x = 10, .y = 4});
  icon_->callBackFun = {this, &SpellCell::showTooltip};
  name_ = add<GameLabel>({.x = textX, .y = 8, .touchable = false}, "",
                         LabelStyle{.size = nameSize, .filter = FilterType::Outline});
  button_ = add<SpellCellUpButton>({.x = buttonX, .y = 12});
  button_->setUrl("images/levelup_bt");
  button_->on(Event::Triggered, this, &SpellCell::onUp);
  price_ = add<ResIconLabel>({.x = textX, .y = 36, .touchable = false},
                             ResourceAmount{.type = Enums::eResourceType_Money});
  price_->setGap(5);
  price_->setCompareWithTotal(true);
  lock_ = add<GameLabel>({.x = textX, .y = 38, .width = Width - textX, .touchable = false}, "",
                         LabelStyle{.color = lockedName, .filter = FilterType::Outline});
}

void SpellCell::commitData() {
  const auto shown = item();
  // Rows are reused: every part is set from the slot shown now.
  if (background_) background_->removeFromParent();
  // The picture alternates with the row's index, so it is made anew on each commit: row 0 takes
  // spell_bg1, row 1 spell_bg2.
  background_ = Res::getScale9Image("ui/ui", index() % 2 == 1 ? "spell_bg2" : "spell_bg1");
  background_->place({.y = 2, .width = Width, .height = Height - 2, .touchable = false});
  // Depth 0 keeps the new background under the icon and texts, which initialize has already added.
  addChildAt(background_, 0);
  if (!shown) return;
  const SpellData& slot = *shown;
  const auto row = slot.mode();
  name_->setText(row ? row->Name : "");
  // Back to full size before fitting, since the slot shown earlier may have shrunk the font. The
  // name may take 172 - 2 - 78 = 92 units of width.
  name_->setFontSize(nameSize);
  fitToWidth(*name_, buttonX - nameGap - textX, smallestNameSize);
  icon_->setSpell(slot);
  if (slot.isLock()) {
    button_->setVisible(false);
    price_->setVisible(false);
    lock_->setVisible(true);
    lock_->setText(slot.index() == SpellData::AwakeningSlot
                       ? Lang::AwakenSpellError()
                       : Common::Substitute(Lang::Ascending_Order1(), slot.needQualityName()));
    name_->setColor(lockedName);
    return;
  }
  // A closed gate only hides the button and the price; the slot still shows as unlocked, with the
  // open name colour.
  const bool open = Common::IsActionOpen(spellGate);
  lock_->setVisible(false);
  button_->setVisible(open);
  price_->setVisible(open);
  // Only the look changes. The button still reports taps at the highest level, and onUp answers
  // them with a message.
  button_->setLooksEnabled(slot.canUpLevel());
  price_->setCount(slot.needMoney());
  name_->setColor(openName);
  // Only the first row offers guide targets, and only when unlocked, as a locked slot has returned
  // above.
  if (index() == 0) {
    offerToGuide(icon_, {72});
    offerToGuide(button_, {71});
  }
}

void SpellCell::onUp() {
  const auto slot = item();
  if (!slot) return;
  if (!slot->canUpLevel()) return Global::windowMgr()->showMsg(Lang::RoleMaxSpell());
  // Without an owner, or with an arg of another type, the tap has no effect. The callback gets two
  // numbers that need not agree: the slot's own index, then the row where it is shown.
  const auto list = owner();
  if (list && list->arg().is<SpellLevelUp>())
    list->arg().as<SpellLevelUp>()(slot->index(), index());
}

void SpellCell::showTooltip() {
  if (const auto slot = item()) Global::windowMgr()->toopTip(make<SpellTooltip>(*slot));
}

void SpellCell::onDispose() {
  background_ = nullptr;
  icon_ = nullptr;
  name_ = nullptr;
  button_ = nullptr;
  price_ = nullptr;
  lock_ = nullptr;
  DefaultListItemRenderer::onDispose();
}

}  // namespace pelor::ui::partner
