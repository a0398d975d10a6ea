/*
 * Shows a hero's talents as a list of cells and sends the request that opens the next one. updata
 * pairs the sheet's rows for the hero's type with the talents already opened, by position. A
 * cell's OPEN_TALENT event leads through onOpenTalent to openTalent, whose reply changes the
 * hero's own list and then calls updateFun for a redraw.
 */
#include "ui/talent/PartnerTalentPane.h"

#include "engine/controls/layout/Layout.h"
#include "game/data/Enums.h"
#include "game/data/GameEvent.h"
#include "game/data/Global.h"
#include "game/data/Lang.h"
#include "game/data/sheets/SheetRoleData.h"
#include "game/data/sheets/SheetTalentNamesData.h"
#include "game/model/heroes/RoleManager.h"
#include "game/records/Role.h"
#include "game/records/TalentDB.h"
#include "game/rpc/CppServerAPI.h"
#include "ui/talent/TalentCell.h"
#include "ui/talent/TalentOpenDB.h"
#include "ui/talent/TalentRules.h"
#include "ui/toolkit/buttons/GameButton.h"
#include "ui/toolkit/items/TalentStoneGetPane.h"
#include "ui/toolkit/labels/ResIconLabel.h"
#include "ui/toolkit/lists/GameList.h"
#include "ui/toolkit/windows/WindowManager.h"

namespace pelor::ui::talent {
namespace {

constexpr int leastCells = 3;

}  // namespace

PartnerTalentPane::PartnerTalentPane() = default;
PartnerTalentPane::~PartnerTalentPane() = default;

void PartnerTalentPane::init() {
  stoneBtn_ = add<GameButton>({.x = 6, .y = 8, .width = 150}, Lang::Talent_GetTalentStone(),
                              GameButton::GLODSKIN);
  stoneBtn_->on(Event::Triggered, this,
                [] { Global::windowMgr()->popUp(make<TalentStoneGetPane>()); });
  stoneLab_ =
      add<ResIconLabel>({.x = 166, .y = 12},
                        ResourceAmount{.type = Enums::eResourceType_Item, .itemId = TalentStone});
  stoneLab_->addEventHandler();
  mList_ = add<GameList>({.y = 48, .width = Width, .height = 300});
  mList_->setLayout(VerticalLayout{.gap = 2});
  mList_->setSelectable(false);
  mList_->setItemRendererType<TalentCell>();
  mList_->on(GameEvent::OPEN_TALENT, this, &PartnerTalentPane::onOpenTalent);
}

void PartnerTalentPane::updata() {
  const auto& hero = role();
  mList_->setArg(hero);
  RecordList<TalentOpenDB> cells;
  if (hero && hero->Model) {
    const auto& opened = hero->TalentList;
    // The row's position decides which opened talent it gets, so both lists must keep the same
    // order. The loop ends at the first unopened cell once there are three: with none opened it
    // shows 3 cells, with two opened 3, with five opened 6. It ends sooner if the sheet runs out
    // of rows.
    for (const auto row : SheetTalentNamesData::findByType(hero->Model->PropType)) {
      const int place = static_cast<int>(cells.size());
      const auto talent = place < std::ssize(opened) ? opened[place] : nullptr;
      cells.push_back(make<TalentOpenDB>(row, talent));
      if (!talent && std::ssize(cells) >= leastCells) break;
    }
  }
  mList_->setDataProvider(cells);
}

void PartnerTalentPane::onOpenTalent(Event& event) {
  // An event without an int gives 0, which openTalent refuses.
  openTalent(event.data().tryAs<int>().value_or(0));
}

void PartnerTalentPane::openTalent(int slot) {
  // A second confirmation before the answer would open the slot twice.
  if (opening_.isBusy() || slot < 1) return;
  const auto hero = role();
  if (!hero) return;
  // Slots open in order: slot 3 needs two opened talents, and with fewer the player is only told
  // so.
  if (std::ssize(hero->TalentList) < slot - 1)
    return Global::windowMgr()->showMsg(Lang::PleaseOpenLastTalent());
  // Slots count from 1 here but from 0 in the request. The reply keeps the hero it was sent for,
  // since the pane may show another by then.
  opening_.hold(Global::rpc()->OpenTalent(hero->RoleId, slot - 1))
      .callback(this, [this, hero, slot](int result, const Ref<TalentDB>& talent) {
        if (result != 0 || !talent) return;
        auto& opened = hero->TalentList;
        const auto place = static_cast<std::size_t>(slot - 1);
        // The talent is appended if its place is next, or replaces one already there. A shorter
        // list is left alone, as appending would put the talent in the wrong slot.
        if (opened.size() == place) {
          opened.push_back(talent);
        } else if (opened.size() > place) {
          opened[place] = talent;
        } else {
          return;
        }
        Global::roleMgr()->updatePropByRole(hero);
        if (!isDisposed() && role() == hero && updateFun) updateFun();
      });
}

void PartnerTalentPane::onDispose() {
  opening_.release();
  stoneBtn_ = nullptr;
  stoneLab_ = nullptr;
  mList_ = nullptr;
  PartnerPaneBase::onDispose();
}

}  // namespace pelor::ui::talent
