/*
 * Draws a ranking row for a guild and, in a separate sprite, the two texts that explain the
 * ranking. The row builds its labels once and fills them from its item on each commit. The sprite
 * has no data and is finished once created, with its second text placed by the measured height of
 * the first.
 */
#include "ui/guild/zmg/ZMGJoinRankCell.h"

#include "assets/res/Res.h"
#include "engine/display/Scale9Image.h"
#include "game/data/CombinedName.h"
#include "game/data/Lang.h"
#include "ui/toolkit/labels/GameLabel.h"
#include "ui/toolkit/labels/RankBadge.h"

namespace pelor::ui::guild {
namespace {

constexpr Rgb nameColor = 0xFFDE00;
constexpr Rgb firstLineColor = 0x00F6FF;
constexpr Rgb secondLineColor = 0x00FF00;

}  // namespace

ZMGJoinRankCell::~ZMGJoinRankCell() = default;

void ZMGJoinRankCell::initialize() {
  setSize(Width, Height);
  addChild({.width = Width, .height = Height, .touchable = false},
           Res::getScale9Image("ui/ui", "day_actity_bg"));
  badge_ = add<RankBadge>({.x = 8, .y = 2});
  name_ = add<GameLabel>({.x = 96, .y = 22, .width = 200, .touchable = false}, "",
                         LabelStyle{.color = nameColor, .size = 16, .filter = FilterType::Outline});
  level_ = add<GameLabel>({.x = 310, .y = 22, .touchable = false}, "",
                          LabelStyle{.color = kWhite, .size = 16, .filter = FilterType::Outline});
  score_ = add<GameLabel>({.x = 400, .y = 22, .touchable = false}, "",
                          LabelStyle{.color = kWhite, .size = 16, .filter = FilterType::Outline});
}

void ZMGJoinRankCell::commitData() {
  const auto guild = item();
  // A row without a guild returns before anything is read from it, so its labels stay as they are.
  if (!guild) return;
  badge_->setRank(guild->Rank);
  // The name is combined with the guild's Id by the same helper that serves player names.
  name_->setText(CombinedName::getPlayerName(guild->Id, guild->Name));
  // Level and score get fixed prefixes: level 12 reads LV.12, and a score of 340 reads EXP: 340.
  level_->setText("LV." + std::to_string(guild->Level.value()));
  score_->setText("EXP: " + std::to_string(guild->Score.value()));
}

void ZMGJoinRankCell::onDispose() {
  // The references to the children are dropped before the base class disposes the rest.
  badge_ = nullptr;
  name_ = nullptr;
  level_ = nullptr;
  score_ = nullptr;
  DefaultListItemRenderer::onDispose();
}

void ZMGRankInstructions::onCreate() {
  Sprite::onCreate();
  addChild({.width = Width, .height = Height, .touchable = false},
           Res::getScale9Image("ui/ui", "climbrank_bg"));
  const auto first = add<GameLabel>(
      {.x = 14, .y = 10, .width = 500, .touchable = false}, Lang::ZMG_rank_Lab1(),
      LabelStyle{.color = firstLineColor, .size = 14, .filter = FilterType::Outline, .wrap = true});
  // The first text wraps at 500, so its height depends on its length and can only be read after it
  // has been laid out.
  first->validate();
  // The first text starts at 10 and this one at 14 plus its height, which leaves a gap of 4. With
  // a first text 34 high, that one ends at 44 and this one starts at 48.
  add<GameLabel>({.x = 14, .y = 14 + first->height(), .width = 500, .touchable = false},
                 Lang::ZMG_rank_Lab2(),
                 LabelStyle{.color = secondLineColor, .size = 14, .filter = FilterType::Outline});
}

}  // namespace pelor::ui::guild
