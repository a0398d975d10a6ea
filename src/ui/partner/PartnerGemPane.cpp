/*
 * Stacks one cell per gem slot over alternating backgrounds and passes the hero's slot data to the
 * cells. Each cell gets a callback to updata, so a change made in a cell redraws the whole column
 * from GemDB.
 */
#include "ui/partner/PartnerGemPane.h"

#include "assets/res/Res.h"
#include "engine/display/Scale9Image.h"
#include "game/data/Lang.h"
#include "game/model/heroes/GemDB.h"
#include "ui/partner/GemCell.h"
#include "ui/toolkit/labels/GameLabel.h"

namespace pelor::ui::partner {
namespace {

constexpr double paneWidth = 240;
constexpr double cellTop = 36;
constexpr double cellPitch = 95;
constexpr double cellHeight = 90;

}  // namespace

PartnerGemPane::~PartnerGemPane() = default;

void PartnerGemPane::init() {
  add<GameLabel>(
      {.y = 8, .width = paneWidth, .touchable = false}, Lang::Gem1(),
      LabelStyle{.color = AssetsPack::LABEL_YELLOW, .size = 18, .align = TextAlign::Center});
  // Slots count from 1 for the cells but from 0 in the array. Slot 3 stands at y = 36 + 2 * 95 =
  // 226 and is kept at position 2; at() throws if Slots ever exceeds the array.
  for (int index = 1; index <= GemDB::Slots; ++index) {
    const double y = cellTop + (index - 1) * cellPitch;
    addChild({.x = 6, .y = y, .width = paneWidth - 12, .height = cellHeight},
             Res::getScale9Image("ui/ui", index % 2 == 1 ? "spell_bg1" : "spell_bg2"));
    _gemList.at(index - 1) =
        add<GemCell>({.x = 10, .y = y}, index, Callback<void()>(this, [this] { updata(); }));
  }
}

void PartnerGemPane::updata() {
  if (!role()) return;
  const auto slots = GemDB::getGemList(role());
  for (std::size_t i = 0; i < _gemList.size(); ++i) _gemList.at(i)->setSlot(slots.at(i));
}

void PartnerGemPane::onDispose() {
  for (auto& cell : _gemList) cell = nullptr;
  PartnerPaneBase::onDispose();
}

}  // namespace pelor::ui::partner
