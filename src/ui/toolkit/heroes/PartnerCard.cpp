/*
 * Paints a hero's card in two stages: the star row on creation, the rest at the first update, when
 * the hero is known.
 */
#include "ui/toolkit/heroes/PartnerCard.h"

#include "assets/res/Res.h"
#include "assets/res/fle/MovieClip.h"
#include "engine/display/Image.h"
#include "engine/display/Juggler.h"
#include "game/data/sheets/SheetRoleData.h"
#include "game/model/heroes/SpellData.h"
#include "ui/toolkit/common/DisplayHelpers.h"
#include "ui/toolkit/heroes/StarPane.h"

namespace pelor {
namespace {

constexpr double spellSide = 30;
constexpr double spellStep = 38;
constexpr int firstGrandStar = 8;

}  // namespace

PartnerCard::PartnerCard() = default;

PartnerCard::~PartnerCard() = default;

void PartnerCard::init() {
  starSp_ = add<StarPane>({.y = 268});
  starSp_->setWidth(width());
}

void PartnerCard::updata() {
  // The star row made in init is the single child until the card is built, so a count of one marks
  // the first update. Another child added in init would keep build from running.
  if (numChildren() == 1) build();
  const int star = role()->star();
  showSeniorFrame(star);
  starSp_->setStarNum(star);
}

void PartnerCard::build() {
  const SheetRoleData& row = *role()->Model;
  // Index 0 lays the painting beneath the star row, which was added before it.
  addChildAt(Res::getImage("player/card/role_" + std::to_string(row.Shape)), 0);
  cardSp_ = add<Sprite>();
  addChild(Common::gameImage("roleIcon/outputtype/" + std::to_string(row.OutputType), 14, 268));
  addChild(Common::gameImage("roleIcon/faction/" + std::to_string(row.Faction), 186, 14));

  const auto spells = SpellData::getSpellList(role());
  // Centres the row: in a width of 240, three spells take 2 * 38 + 30 = 106 and start at 67.
  double x = (width() - spellStep * static_cast<double>(std::ssize(spells) - 1) - spellSide) / 2;
  for (const SpellData& spell : spells) {
    addChild({x, 304, spellSide, spellSide}, Res::getImage(spell.url()));
    x += spellStep;
  }
}

void PartnerCard::showSeniorFrame(int star) {
  const int last = std::exchange(laststar_, star);
  if (star <= StarPane::PlainStars) return;
  // A frame already there is renewed on a change to 6 or 8 stars: from 6 to 7 it stays, from 7 to
  // 8 it becomes senior_card.
  if (mc_ && !((star == StarPane::PlainStars + 1 || star == firstGrandStar) && star != last))
    return;
  if (mc_) mc_->dispose();
  mc_ = cardSp_->addChild(
      {},
      Res::getMovieClip("ui/senior_star", star < firstGrandStar ? "senior_card1" : "senior_card"));
  juggler().add(mc_);
}

}  // namespace pelor
