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

constexpr int starsOfGrandFrame = 8;
constexpr double spellSide = 30;
constexpr double spellStep = 38;

}  // namespace

PartnerCard::PartnerCard() = default;

PartnerCard::~PartnerCard() = default;

void PartnerCard::updata() {
  if (!stars_) build();
  showSeniorFrame(role()->star());
  stars_->setStarNum(role()->star());
}

void PartnerCard::build() {
  const SheetRoleData& row = *role()->Model;
  addChild(Res::getImage("player/card/role_" + std::to_string(row.Shape)));
  frameLayer_ = add<Sprite>();
  addChild(Common::gameImage("roleIcon/outputtype/" + std::to_string(row.OutputType), 14, 268));
  addChild(Common::gameImage("roleIcon/faction/" + std::to_string(row.Faction), 186, 14));

  const auto spells = SpellData::getSpellList(role());
  double x = (width() - spellStep * static_cast<double>(spells.size() - 1) - spellSide) / 2;
  for (const SpellData& spell : spells) {
    addChild({x, 304, spellSide, spellSide}, Res::getImage(spell.url()));
    x += spellStep;
  }
  stars_ = add<StarPane>({.y = 268, .width = width()});
}

void PartnerCard::showSeniorFrame(int stars) {
  if (stars <= StarPane::PlainStars) return;
  const std::string name = stars < starsOfGrandFrame ? "senior_card1" : "senior_card";
  if (std::exchange(frameName_, name) == name) return;
  frameLayer_->disposeChildren();
  juggler().add(frameLayer_->addChild({}, Res::getMovieClip("ui/senior_star", name)));
}

}  // namespace pelor
