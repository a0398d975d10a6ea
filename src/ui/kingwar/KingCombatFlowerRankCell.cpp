/*
 * Draws one row of the flower ranking. The row's widgets are built once and empty, and
 * commitData() fills them from whichever record the list assigns.
 */
#include "ui/kingwar/KingCombatFlowerRankCell.h"

#include <algorithm>

#include "engine/controls/layout/Layout.h"
#include "engine/display/Quad.h"
#include "game/data/Global.h"
#include "game/data/Lang.h"
#include "game/records/KingsWarFlowerRankDB.h"
#include "game/rpc/CppServerAPI.h"
#include "ui/toolkit/icons/PlayerIcon.h"
#include "ui/toolkit/labels/GameLabel.h"
#include "ui/toolkit/labels/RankBadge.h"
#include "ui/toolkit/labels/TitleLabel.h"
#include "ui/toolkit/lists/GameList.h"
#include "ui/toolkit/style/AssetsPack.h"

namespace pelor::ui::kingwar {

// Creates the widgets that commitData() writes to without checking them, so a widget added there
// has to be created here too.
void KingCombatFlowerRankCell::initialize() {
  setSize(Width, Height);
  add<Quad>({.alpha = 0.35, .touchable = false}, Width, Height, kBlack);
  badge_ = add<RankBadge>({.x = 10, .y = 20});
  head_ = add<PlayerIcon>({.x = 90, .y = 12});
  name_ = add<GameLabel>({.x = 190, .y = 24}, "",
                         LabelStyle{.color = AssetsPack::LABEL_YELLOW, .size = 16});
  // The title is fixed here and the value is left out until a record supplies the count.
  flowers_ = add<TitleLabel>({.x = 190, .y = 56}, Lang::KingCombatGetFlower(), std::nullopt);
}

void KingCombatFlowerRankCell::commitData() {
  const auto line = item();
  // Without a record the row keeps what it showed before.
  if (!line) return;
  // The place is not reckoned here: KingCombatFlowerRank::rank() must have written it to the
  // record before the list gets its data.
  badge_->setRank(line->rank);
  head_->setPlayerInfo(line->RoleId, line->Level);
  name_->setText(line->playerName());
  flowers_->setValue(std::to_string(line->flowerNum.value()));
}

void KingCombatFlowerRankCell::onDispose() {
  badge_ = nullptr;
  head_ = nullptr;
  name_ = nullptr;
  flowers_ = nullptr;
  DefaultListItemRenderer::onDispose();
}

}  // namespace pelor::ui::kingwar
