/*
 * Draws one ranked ladder team. `initialize` builds the fixed widgets once with empty values;
 * `commitData` then fills them for the item the cell is given, and only the tier picture is made
 * anew. The player or the team inside the item may be missing, and then defaults are shown.
 */
#include "ui/pvp/LadderRankCell.h"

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
#include "ui/pvp/LadderTier.h"
#include "ui/toolkit/icons/PlayerIcon.h"
#include "ui/toolkit/labels/GameLabel.h"
#include "ui/toolkit/labels/TitleLabel.h"
#include "ui/toolkit/lists/GameList.h"
#include "ui/toolkit/style/AssetsPack.h"

namespace pelor::ui::pvp {
namespace {

constexpr double headSize = 80;

/// The points' title ends in a colon, which an edition's text may already carry.
std::string withColon(std::string title) {
  // Trailing spaces are skipped for the test only; a title that has its colon goes back as it
  // came. "Points: " stays unchanged, "Points" becomes "Points: ".
  std::string_view end = title;
  while (!end.empty() && end.back() == ' ') end.remove_suffix(1);
  if (end.ends_with(":") || end.ends_with("：")) return title;
  return title + ": ";
}

}  // namespace

void LadderRankCell::initialize() {
  setSize(Width, Height);
  addChild({.width = Width, .height = Height, .touchable = false},
           Res::getScale9Image("ui/ui", "fillet_rectangle"));
  head_ = add<ArenaTriggeredSprite>({.x = 78, .y = 6}, ArenaTriggeredSprite::SHOW_LADDERTEAM);
  portrait_ = head_->add<PlayerIcon>(0.8);
  // The head's area shrinks with the portrait's scale of 0.8, to 64 by 64.
  head_->setSize(headSize * 0.8, headSize * 0.8);
  name_ = add<GameLabel>({.x = 160, .y = 8}, "", LabelStyle{.color = kWhite, .size = 16});
  team_ = add<GameLabel>({.x = 160, .y = 32}, "",
                         LabelStyle{.color = AssetsPack::LABEL_GREEN, .size = 14});
  const TitleLabelStyle small{.size = 14};
  power_ = add<TitleLabel>({.x = 160, .y = 56}, Lang::Arena_Capacity(), "", small);
  points_ = add<TitleLabel>({.x = 340, .y = 14}, withColon(Lang::Arena_LadderScore()), "", small);
  streak_ = add<TitleLabel>({.x = 340, .y = 44}, Lang::Recent_Winning(), "", small);
}

void LadderRankCell::commitData() {
  const LadderPlayerTeam& line = *item();
  const auto& team = line.Team;
  const auto& who = line.player;
  // The new score may have no picture at all, so the last item's is taken away first; a reused
  // cell would otherwise keep the wrong tier.
  if (tier_) disposeAndReset(tier_);
  const int score = team ? team->LadderScore.value() : 0;
  if (const auto picture = tierPicture(ladderTierOf(score)); !picture.empty())
    tier_ = addChild({.x = 8, .y = 12, .touchable = false}, Res::getImage(picture));
  // The head takes an arena record, so one is put together here from the player and the line.
  // Without a player, Id, Name, Level and RoleId keep the record's defaults.
  const auto record = make<ArenaPlayerDB>();
  if (who) {
    record->Id = who->Id;
    record->Name = who->Name;
    record->Level = who->Level;
    record->RoleId = who->RoleId;
  }
  // The place comes from the row's position in the list: index 0 is rank 1.
  record->Rank = wrappingAdd(index(), 1);
  record->CombatPower = line.CombatScore;
  portrait_->setPlayerInfo(record->RoleId, record->Level);
  head_->setArenaDB(record);
  // The head gets the team's index counted from 0, while the label below counts from 1: index 2
  // reads as team 3.
  head_->arg = team ? team->TeamIndex.value() : 0;
  name_->setText(record->playerName());
  team_->setText(Common::Substitute(
      Lang::TeamIndex(),
      Common::getChineseNum(wrappingAdd(team ? team->TeamIndex.value() : 0, 1))));
  power_->setValue(line.CombatScore);
  points_->setValue(score);
  streak_->setValue(team ? team->winningStreak.value() : 0);
}

}  // namespace pelor::ui::pvp
