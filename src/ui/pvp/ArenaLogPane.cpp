/*
 * Lists the fights of one log in a popup, or says that there are none. `onCreate` reads the model
 * once through `entriesOf` and builds either the list or the text. The cells send their event to
 * the list, so the pane listens there to close itself.
 */
#include "ui/pvp/ArenaLogPane.h"

#include <algorithm>

#include "engine/controls/layout/Layout.h"
#include "game/data/Global.h"
#include "game/data/Lang.h"
#include "game/model/DataManager.h"
#include "game/records/LadderMessageDB.h"
#include "ui/pvp/ArenaLogCell.h"
#include "ui/toolkit/labels/GameLabel.h"
#include "ui/toolkit/lists/GameList.h"
#include "ui/toolkit/style/AssetsPack.h"
#include "ui/toolkit/windows/WindowManager.h"

namespace pelor::ui::pvp {
namespace {

// Gathers the entries in a list of its own, so that the sort leaves the model's order alone. A
// type that is neither log gives an empty list.
RecordList<ArenaMessageDB> entriesOf(int type) {
  RecordList<ArenaMessageDB> entries;
  const auto data = Global::dataMgr();
  if (type == ArenaLogPane::ArenaLog) {
    for (const auto& entry : data->ArenaMsgs()) entries.push_back(entry);
  } else if (type == ArenaLogPane::LadderLog) {
    for (const auto& entry : data->ladderCombatLogs()) entries.push_back(entry);
  }
  // Nulls must go before the sort, which reads `Time` through each entry.
  std::erase(entries, nullptr);
  // Times 30, 50, 50 become 50, 50, 30, and the two equal ones keep the model's order.
  std::ranges::stable_sort(entries, std::greater{},
                           [](const Ref<ArenaMessageDB>& entry) { return entry->Time.value(); });
  return entries;
}

}  // namespace

ArenaLogPane::ArenaLogPane(int type)
    : DialogFrame(Width, Height, Lang::Arena_FightLog()), type_(type) {}

ArenaLogPane::~ArenaLogPane() = default;

void ArenaLogPane::onCreate() {
  DialogFrame::onCreate();
  const auto entries = entriesOf(type_);
  if (entries.empty()) {
    empty_ = add<GameLabel>(
        {.x = 0, .y = Height / 2 - 12, .width = Width}, Lang::Arena_HaveNoFightLog(),
        LabelStyle{.color = AssetsPack::LABEL_RED, .size = 18, .align = TextAlign::Center});
    return;
  }
  list_ = add<GameList>({.x = 16, .y = 44, .width = ArenaLogCell::Width, .height = Height - 60});
  list_->setLayout(VerticalLayout{.gap = 5});
  list_->setSelectable(false);
  list_->setRows<ArenaLogCell>(entries);
  list_->on(ArenaLogCell::ReplayStarted, this, &ArenaLogPane::closeForReplay);
}

void ArenaLogPane::closeForReplay() {
  // Removing the popup may drop the last other reference, so this one keeps the pane alive until
  // the call returns.
  const Ref<ArenaLogPane> self = this;
  Global::windowMgr()->removePopUp(self, true);
}

}  // namespace pelor::ui::pvp
