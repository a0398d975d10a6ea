#include "ui/toolkit/boards/GuildBoardCell.h"

#include "assets/res/Res.h"
#include "engine/display/Scale9Image.h"
#include "game/data/CombinedName.h"
#include "game/data/Global.h"
#include "game/data/Lang.h"
#include "game/model/DataManager.h"
#include "game/records/Player.h"
#include "ui/toolkit/labels/FitText.h"
#include "ui/toolkit/labels/GameLabel.h"
#include "ui/toolkit/labels/RankBadge.h"
#include "ui/toolkit/labels/TitleLabel.h"
#include "ui/toolkit/style/AssetsPack.h"

namespace pelor {
namespace {

constexpr int nameSize = 16;
constexpr int smallestNameSize = 12;

}  // namespace

GuildBoardCell::GuildBoardCell(const GuildBoardLayout& layout) : layout_(layout) {}

GuildBoardCell::~GuildBoardCell() = default;

void GuildBoardCell::initialize() {
  setSize(layout_.width, Height);
  addChild({.width = layout_.width, .height = Height, .touchable = false},
           Res::getScale9Image("ui/ui", "fillet_rectangle"));
  badge_ = add<RankBadge>({.x = 8, .y = 20});
  name_ = add<GameLabel>({.x = layout_.nameX, .y = 14}, "", LabelStyle{.size = nameSize});
  score_ = add<TitleLabel>({.x = layout_.nameX, .y = 44}, Lang::SpanRank_Score(), "",
                           TitleLabelStyle{.size = 14});
  rewards_ = add<RankBandRewards>({.x = layout_.rewardsX, .y = 10}, layout_.bands, 1, MostRewards);
}

void GuildBoardCell::commitData() {
  const GuildSpanRankDB& entry = *item();
  badge_->setRank(entry.Rank);
  const EntityId& ownGuild = Global::dataMgr()->player()->GuildId;
  const bool own = !ownGuild.isEmpty() && entry.guildId == ownGuild;
  name_->setText(CombinedName::getPlayerName(entry.guildId, entry.guildName));
  // A long name stays on its one line: a smaller font, then cut short.
  name_->setFontSize(nameSize);
  fitToWidth(*name_, layout_.nameWidth, smallestNameSize);
  name_->setColor(own ? AssetsPack::LABEL_GREEN : AssetsPack::LABEL_WHITE);
  score_->setValue(entry.score.value());
  rewards_->setRank(entry.Rank);
}

}  // namespace pelor
