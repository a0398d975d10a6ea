/*
 * Shows the challenges of one combat type as a horizontal row of cards. setData keeps the type,
 * and initialize takes from it the rows, the indent and the gap.
 */
#include "ui/challenge/ChallengeLayer.h"

#include "engine/controls/layout/Layout.h"
#include "ui/challenge/ChallengeCell.h"
#include "ui/challenge/Challenges.h"
#include "ui/toolkit/lists/GameList.h"

namespace pelor::ui::challenge {
namespace {

constexpr int bossCombatType = 2;

}  // namespace

ChallengeLayer::ChallengeLayer() = default;

ChallengeLayer::~ChallengeLayer() = default;

void ChallengeLayer::setData(Value data) {
  // Read before the move below gives data away; an argument that is missing or not an int means
  // type 1.
  combatType_ = data.tryAs<int>().value_or(1);
  GameWindows::setData(std::move(data));
}

void ChallengeLayer::initialize() {
  const bool bosses = combatType_ == bossCombatType;
  // The trials' cards stand inside the frame's panel, whose edge the list would otherwise cross.
  const double indent = bosses ? 35 : 10;
  // The cards are centred in the window's height, and the indent is taken off both sides.
  list_ = add<GameList>({.x = indent,
                         .y = (height() - ChallengeCell::Height) / 2,
                         .width = width() - 2 * indent,
                         .height = ChallengeCell::Height});
  list_->setLayout(HorizontalLayout{.gap = bosses ? 24.0 : 0.0});
  list_->setSelectable(false);
  list_->setRows<ChallengeCell>(listedChallenges(combatType_));
}

}  // namespace pelor::ui::challenge
