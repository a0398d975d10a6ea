/*
 * Builds the line's parts once, with ground and colours chosen by `isSelf_`, and afterwards only
 * fills them in. A list reaches `show` through `commitData`, while the player's own line gets its
 * record by a direct call to `show`. All parts sit in one container, so a single visibility switch
 * hides or shows the line.
 */
#include "ui/climb/ClimbRankCell.h"

#include "assets/res/Res.h"
#include "engine/display/Scale9Image.h"
#include "game/data/Lang.h"
#include "ui/toolkit/icons/PlayerIcon.h"
#include "ui/toolkit/labels/GameLabel.h"
#include "ui/toolkit/labels/RankBadge.h"
#include "ui/toolkit/labels/TitleLabel.h"
#include "ui/toolkit/style/AssetsPack.h"

namespace pelor::ui::climb {
namespace {

// The others' lines are light parchment, their words dark; the player's own is a dark ground,
// its words light.
constexpr Rgb inkColor = AssetsPack::PARCHMENT_INK;
constexpr Rgb titleColor = AssetsPack::PARCHMENT_CAPTION;
// Light words for the dark ground of the player's own line.
constexpr Rgb ownInkColor = AssetsPack::LABEL_WHITE;
constexpr Rgb ownTitleColor = AssetsPack::LABEL_YELLOW;

}  // namespace

ClimbRankCell::~ClimbRankCell() = default;

void ClimbRankCell::initialize() {
  CellOf<ClimbLevelRankDB>::initialize();
  content_ = add<Sprite>({.touchable = false});
  content_->addChild({.width = Width, .height = Height},
                     Res::getScale9Image("ui/ui", isSelf_ ? "climbrank_bg" : "day_actity_bg"));
  // Centred by a badge height of 60: (87 - 60) / 2 puts it at 13.5.
  rank_ = content_->add<RankBadge>({.x = 12, .y = (Height - 60) / 2});
  head_ = content_->add<PlayerIcon>({.x = 96, .y = 14}, 0.72);
  name_ =
      content_->add<GameLabel>({.x = 190, .y = 16, .width = 320}, "",
                               LabelStyle{.color = isSelf_ ? ownInkColor : inkColor, .size = 16});
  best_ =
      content_->add<TitleLabel>({.x = 190, .y = 48}, Lang::Climb_Victoires(), "",
                                TitleLabelStyle{.titleColor = isSelf_ ? ownTitleColor : titleColor,
                                                .valueColor = isSelf_ ? ownInkColor : inkColor,
                                                .size = 16});
  // Hidden until the first record, or the caption would stand there without a value.
  content_->setVisible(false);
}

void ClimbRankCell::commitData() {
  show(item());
}

void ClimbRankCell::show(const Ref<ClimbLevelRankDB>& record) {
  // Set before the null test, so a cell that loses its record hides the old texts instead of
  // keeping them on show.
  content_->setVisible(record != nullptr);
  if (!record) return;
  rank_->setRank(record->Rank);
  head_->setPlayerInfo(record->RoleId, record->Level);
  name_->setText(record->playerName());
  best_->setValue(std::to_string(record->SerialId.value()));
}

}  // namespace pelor::ui::climb
