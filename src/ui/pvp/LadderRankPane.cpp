/*
 * Fills a dialog with a list of `LadderRankCell` rows. `onCreate` builds the list without rows and
 * then sends the request; the callback puts in the real rows when the answer comes.
 */
#include "ui/pvp/LadderRankPane.h"

#include "assets/res/Res.h"
#include "engine/controls/layout/Layout.h"
#include "engine/display/Image.h"
#include "engine/display/Scale9Image.h"
#include "game/data/Global.h"
#include "game/data/Lang.h"
#include "game/data/common/NumberText.h"
#include "game/data/common/Substitute.h"
#include "game/model/common/RecordLists.h"
#include "game/records/ArenaPlayerDB.h"
#include "game/records/LadderTeam.h"
#include "game/records/PlayerIdDB.h"
#include "game/rpc/CppServerAPI.h"
#include "ui/pvp/ArenaTriggeredSprite.h"
#include "ui/pvp/LadderRankCell.h"
#include "ui/pvp/LadderTier.h"
#include "ui/toolkit/icons/PlayerIcon.h"
#include "ui/toolkit/labels/GameLabel.h"
#include "ui/toolkit/labels/TitleLabel.h"
#include "ui/toolkit/lists/GameList.h"
#include "ui/toolkit/style/AssetsPack.h"

namespace pelor::ui::pvp {
namespace {

constexpr double paneWidth = 560;
constexpr double paneHeight = 410;

}  // namespace

LadderRankPane::LadderRankPane() : DialogFrame(paneWidth, paneHeight, Lang::LadderRank()) {}

LadderRankPane::~LadderRankPane() = default;

void LadderRankPane::onCreate() {
  DialogFrame::onCreate();
  // Cells 528 wide at x 16 leave 16 on the right of the 560 wide pane as well.
  list_ =
      add<GameList>({.x = 16, .y = 44, .width = LadderRankCell::Width, .height = paneHeight - 60});
  list_->setLayout(VerticalLayout{.gap = 3});
  list_->setSelectable(false);
  // Set before the request, so the list is simply empty while the answer is on its way.
  list_->setRows<LadderRankCell>(RecordList<LadderPlayerTeam>{});
  Global::rpc()->RequestLadderRanks().callback(
      this, [this](int result, const RecordList<LadderPlayerTeam>& teams) {
        // Any result but 0 keeps the empty rows. The teams pass through `withoutAbsent` because
        // the cell dereferences its item without a check.
        if (result == 0) list_->setRows<LadderRankCell>(withoutAbsent(teams));
      });
}

}  // namespace pelor::ui::pvp
