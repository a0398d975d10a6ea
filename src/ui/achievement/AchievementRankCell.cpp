/*
 * Draws one line of the achievement ranking: place, portrait, name and points. The badge and the
 * two labels are made once and only change their content, while the portrait is built anew each
 * time the row is given an entry.
 */
#include "ui/achievement/AchievementRankCell.h"

#include <string>

#include "assets/res/Res.h"
#include "engine/display/Scale9Image.h"
#include "game/data/Lang.h"
#include "ui/toolkit/icons/PlayerIcon.h"
#include "ui/toolkit/labels/GameLabel.h"
#include "ui/toolkit/labels/RankBadge.h"
#include "ui/toolkit/labels/TitleLabel.h"
#include "ui/toolkit/style/AssetsPack.h"

namespace pelor::ui::achievement {

void AchievementRankCell::initialize() {
  setSize(Width, Height);
  addChild({.width = Width, .height = Height, .touchable = false},
           Res::getScale9Image("ui/ui", "day_actity_bg"));
  rank_ = add<RankBadge>({.x = 10, .y = (Height - 60) / 2});
  name_ = add<GameLabel>({.x = 180, .y = 18, .width = 330, .touchable = false}, "",
                         LabelStyle{.color = kWhite, .size = 18, .filter = FilterType::Outline});
  // Dark on the row's parchment, as the other parchment rows write a caption and its value.
  score_ =
      add<TitleLabel>({.x = 180, .y = 50, .touchable = false}, Lang::AchievementPointTitle(), "",
                      TitleLabelStyle{.titleColor = AssetsPack::PARCHMENT_CAPTION,
                                      .valueColor = AssetsPack::PARCHMENT_INK});
}

// Needs an item, which is dereferenced unchecked.
void AchievementRankCell::commitData() {
  const ActivityRankDB& entry = *item();
  rank_->setRank(entry.Rank);
  // The former portrait is removed first; otherwise a reused row would gather one for each entry
  // it has shown.
  if (head_) head_->dispose();
  head_ = add<PlayerIcon>({.x = 90, .y = 8}, 0.7);
  head_->setPlayerInfo(entry.RoleId, entry.Level);
  // Set on each new portrait, since the setting went with the old one.
  head_->setTouchable(false);
  // A plain label: a name is never read as markup.
  name_->setText(entry.playerName());
  score_->setValue(std::to_string(entry.score.value()));
}

}  // namespace pelor::ui::achievement
