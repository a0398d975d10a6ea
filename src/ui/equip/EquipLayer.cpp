/*
 * Shows the player's card on the left and a grid of equipment slots on the right. The icons are
 * made once, and refresh() then fills them and the power label from the player's current records.
 * A tap looks the slot's piece up again and opens its tempering panel, which gets refresh() as its
 * callback and so brings the changes back here. The avatar is loaded apart from this and joins the
 * card when its pack arrives.
 */
#include "ui/equip/EquipLayer.h"

#include "assets/res/Res.h"
#include "assets/res/ResLoadingGroup.h"
#include "assets/res/fle/AnimationPack.h"
#include "assets/res/fle/MovieClip.h"
#include "engine/display/Juggler.h"
#include "engine/display/Scale9Image.h"
#include "game/data/Global.h"
#include "game/data/Lang.h"
#include "game/data/sheets/SheetItemData.h"
#include "game/model/DataManager.h"
#include "game/model/heroes/RoleManager.h"
#include "game/records/Player.h"
#include "game/records/PlayerEquipmentDB.h"
#include "ui/equip/PlayerEquipItemPanel.h"
#include "ui/toolkit/icons/IconBase.h"
#include "ui/toolkit/icons/TriggeredIcon.h"
#include "ui/toolkit/labels/GameLabel.h"
#include "ui/toolkit/windows/WindowManager.h"

namespace pelor::ui::equip {
namespace {

constexpr int pieceType = 7;
constexpr int perRow = 5;
constexpr double slotsX = 300;
constexpr double slotsY = 92;
constexpr double slotStep = 96;
constexpr double rowStep = 120;

}  // namespace

EquipLayer::EquipLayer() : GameWindows(790, 367) {}

EquipLayer::~EquipLayer() = default;

// Searches the player's list afresh on each call, so the answer follows the current records. The
// slot number, from 0, is matched with the model's `UseArg1`; null entries and pieces without a
// model are passed over. Where two pieces claim one slot, the earlier in the list wins.
Ref<PlayerEquipmentDB> EquipLayer::pieceFor(int slot) {
  for (const auto& piece : Global::dataMgr()->player()->PlayerEquipment) {
    if (piece && piece->Model && piece->Model->Type == pieceType && piece->Model->UseArg1 == slot)
      return piece;
  }
  return nullptr;
}

void EquipLayer::initialize() {
  const auto player = Global::dataMgr()->player();
  addChild({.x = 20, .y = 10, .width = 250, .height = 340},
           Res::getScale9Image("ui/ui", "arena_rank_bg"));
  // On the card's dark head, from 11 to 35, above its gold rule.
  add<GameLabel>({.x = 20, .y = 12, .width = 250}, player->playerName(),
                 LabelStyle{.color = AssetsPack::LABEL_YELLOW,
                            .size = 20,
                            .filter = FilterType::Outline,
                            .align = TextAlign::Center});
  // Within the card's rims, as far in from its left as the figure ends short of its right.
  add<GameLabel>({.x = 40, .y = 310, .width = 210}, Lang::Max_Power(),
                 LabelStyle{.size = 18, .filter = FilterType::Outline});
  // Shares its row with the caption above. Both boxes end at x 250, the caption reading from the
  // left and the number aligned to the right.
  power_ = add<GameLabel>({.x = 20, .y = 310, .width = 230}, "",
                          LabelStyle{.color = AssetsPack::LABEL_GREEN,
                                     .size = 18,
                                     .filter = FilterType::Outline,
                                     .align = TextAlign::Right});
  add<GameLabel>({.x = slotsX - 10, .y = 24, .width = 480}, Lang::Equip_Msg(),
                 LabelStyle{.size = 16, .align = TextAlign::Center, .wrap = true});

  for (int slot = 0; slot < Slots; ++slot) {
    // Slot 7 falls in column 2 of row 1, at x 492 and y 212.
    const auto icon = add<TriggeredIcon>(
        {.x = slotsX + slotStep * (slot % perRow), .y = slotsY + rowStep * (slot / perRow)});
    icon->itemIcon()->hideCount();
    // The callback keeps the slot, not the piece, so a tap finds whatever the slot holds at that
    // moment and refresh() need not bind it again.
    icon->callBackFun = {this, [this, slot](const Ref<IiconBaseData>&) { openPiece(slot); }};
    slots_.push_back(icon);
  }
  // Has to follow the loop and the making of `power_`: refresh() writes to the label and indexes
  // `slots_` for every slot.
  refresh();

  // The avatar follows when its pack is there; the window does not wait for it.
  loading_ = Res::createGroup();
  loading_->loadAnimPack("role/combat/" + std::to_string(player->shape()), "avatar");
  loading_->start({this, &EquipLayer::showAvatar});
}

// Without the pack or its "Stand" clip the card simply stays without a figure.
void EquipLayer::showAvatar(const Ref<ResLoadingGroup>& group) {
  loading_ = nullptr;
  const auto pack = group->getAnimationPack("avatar");
  const auto clip = pack ? pack->createAnimation("Stand") : nullptr;
  if (!clip) return;
  addChild({.x = 145, .y = 270}, clip);
  // The juggler is what advances the clip's frames; a clip that is merely added to the display
  // would stand still.
  juggler().add(clip);
}

// A slot without a piece is given null, so an icon does not keep a piece that is no longer there.
void EquipLayer::refresh() {
  power_->setText(std::to_string(Global::roleMgr()->getMaxCombatScore()));
  for (int slot = 0; slot < Slots; ++slot) slots_[slot]->setData(pieceFor(slot));
}

// An empty slot opens nothing, so the panel is given a real piece from here.
void EquipLayer::openPiece(int slot) {
  const auto piece = pieceFor(slot);
  if (!piece) return;
  Global::windowMgr()->toopTip(
      make<PlayerEquipItemPanel>(piece, Callback<void()>{this, &EquipLayer::refresh}));
}

void EquipLayer::onDispose() {
  loading_ = nullptr;
  slots_.clear();
  GameWindows::onDispose();
}

}  // namespace pelor::ui::equip
