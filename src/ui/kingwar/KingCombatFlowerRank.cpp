/*
 * Shows a titled dialog with a scrolling list of champions ordered by flowers. The dialog asks the
 * server while it is being created and stays empty until the answer comes; rank() then puts the
 * records in order and writes each one's place, which the list's cells only display.
 */
#include "ui/kingwar/KingCombatFlowerRank.h"

#include <algorithm>

#include "engine/controls/layout/Layout.h"
#include "engine/display/Quad.h"
#include "game/data/Global.h"
#include "game/data/Lang.h"
#include "game/records/KingsWarFlowerRankDB.h"
#include "game/rpc/CppServerAPI.h"
#include "ui/kingwar/KingCombatFlowerRankCell.h"
#include "ui/toolkit/icons/PlayerIcon.h"
#include "ui/toolkit/labels/GameLabel.h"
#include "ui/toolkit/labels/RankBadge.h"
#include "ui/toolkit/labels/TitleLabel.h"
#include "ui/toolkit/lists/GameList.h"
#include "ui/toolkit/style/AssetsPack.h"

namespace pelor::ui::kingwar {

KingCombatFlowerRank::KingCombatFlowerRank()
    : DialogFrame(Width, Height, Lang::KingCombatFlowerRankTitle()) {}

KingCombatFlowerRank::~KingCombatFlowerRank() = default;

// Changes the list and its records in place. Counts of 5, 9 and 5 become 9, 5, 5 with places 1, 2,
// 3, the two fives keeping the order in which they came. An empty list stays empty.
void KingCombatFlowerRank::rank(RecordList<KingsWarFlowerRankDB>& lines) {
  // Nulls go first, since the comparison and the numbering below both dereference every entry.
  std::erase(lines, nullptr);
  std::ranges::stable_sort(lines, [](const auto& a, const auto& b) {
    return a->flowerNum.value() > b->flowerNum.value();
  });
  for (std::size_t place = 0; place < lines.size(); ++place)
    lines[place]->rank = static_cast<int>(place) + 1;
}

void KingCombatFlowerRank::onCreate() {
  DialogFrame::onCreate();
  add<GameLabel>(
      {.x = 0, .y = 46, .width = Width}, Lang::KingCombatPlayerGetFlowerRank(),
      LabelStyle{.color = AssetsPack::LABEL_YELLOW, .size = 16, .align = TextAlign::Center});
  list_ = add<GameList>(
      {.x = 21, .y = 76, .width = KingCombatFlowerRankCell::Width, .height = Height - 92});
  list_->setLayout(VerticalLayout{.gap = 10});
  list_->setSelectable(false);
  list_->setItemRendererType<KingCombatFlowerRankCell>();
  // The lines are taken by value because rank() reorders them.
  Global::rpc()->KingWarRequestFlowerRanks().callback(
      this, [this](int result, RecordList<KingsWarFlowerRankDB> lines) {
        // The answer may arrive after the dialog is closed, when onDispose() has already cleared
        // list_. A failed request leaves the list empty without a message.
        if (result != 0 || isDisposed()) return;
        rank(lines);
        list_->setDataProvider(lines);
      });
}

void KingCombatFlowerRank::onDispose() {
  list_ = nullptr;
  DialogFrame::onDispose();
}

}  // namespace pelor::ui::kingwar
