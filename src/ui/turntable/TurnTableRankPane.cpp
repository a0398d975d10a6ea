/*
 * Asks the server for the player's own figures and for the ranking as soon as it is created, then
 * fills the header from one reply and the list from the other. The replies don't depend on each
 * other, so either may come first. Each may also come after the pane is gone, so both handlers
 * test `isDisposed` before they touch a label or the list.
 */
#include "ui/turntable/TurnTableRankPane.h"

#include <cstdint>

#include "assets/res/Res.h"
#include "engine/controls/layout/Layout.h"
#include "engine/display/Scale9Image.h"
#include "game/data/Global.h"
#include "game/data/Lang.h"
#include "game/data/common/Colors.h"
#include "game/model/DataManager.h"
#include "game/records/Player.h"
#include "game/records/TurntablePlayerRankDB.h"
#include "game/rpc/CppServerAPI.h"
#include "ui/toolkit/labels/GameLabel.h"
#include "ui/toolkit/lists/GameList.h"
#include "ui/turntable/TurnTableRankCell.h"

namespace pelor::ui::turntable {
namespace {

constexpr double bandHeight = 30;
constexpr double listY = 36;

// Wraps a figure in white markup to set it off from the yellow captions; the header must be an
// html label to read it.
std::string shown(const std::string& value) {
  return Common::setColorToString(value, kWhite, 14);
}

}  // namespace

TurnTableRankPane::~TurnTableRankPane() = default;

void TurnTableRankPane::onCreate() {
  Sprite::onCreate();
  addChild({.width = Width, .height = bandHeight, .touchable = false},
           Res::getScale9Image("ui/ui", "fillet_rectangle"));
  header_ = add<GameLabel>({.x = 12, .y = 6, .width = Width - 24}, "",
                           LabelStyle{.color = AssetsPack::LABEL_YELLOW, .size = 14, .html = true});
  list_ = add<GameList>({.y = listY, .width = Width, .height = Height - listY});
  list_->setLayout(VerticalLayout{.gap = 3});
  list_->setSelectable(false);

  const auto rpc = Global::rpc();
  rpc->RequestTurntableInfo().callback(
      this, [this](int result, int rank, int score, int, int) { onInfo(result, rank, score); });
  rpc->RequestTurntableRanks().callback(this, &TurnTableRankPane::onRanks);
}

// Gives one row for each place from 1 to `Places`, whatever the order of the entries. Ranks 3 and
// 1 alone give a record, the number 2, a record, and then bare numbers. If two entries claim a
// place, the first wins; null entries and ranks outside the range are ignored.
std::vector<Value> TurnTableRankPane::places(const RecordList<TurntablePlayerRankDB>& entries) {
  std::vector<Value> rows;
  for (int place = 1; place <= Places; ++place) {
    Ref<TurntablePlayerRankDB> holder;
    for (const auto& entry : entries) {
      if (entry && entry->Rank == place) {
        holder = entry;
        break;
      }
    }
    rows.push_back(holder ? Value(holder) : Value(place));
  }
  return rows;
}

// A failed reply leaves the header blank. The gold spent is reckoned here as the price of a spin
// times the score, and rank 0 means unranked.
void TurnTableRankPane::onInfo(int result, int rank, int score) {
  if (isDisposed() || result != 0) return;
  const auto& data = *Global::dataMgr();
  // A spending the size of a whole season of spins must not wrap.
  const std::int64_t spent = std::int64_t{data.turntableCost_Gold} * score;
  const std::string gap = "  ";
  header_->setText(Lang::CostGold() + shown(std::to_string(spent)) + gap + Lang::MyGlod() +
                   shown(std::to_string(data.player()->Gold.value())) + gap +
                   Lang::LimitedCurrentRank() +
                   shown(rank == 0 ? Lang::NotonRank() : std::to_string(rank)) + gap +
                   Lang::LimitedCurrentScore() + shown(std::to_string(score)));
}

// The result is not read: a reply without entries still fills the list, with each place vacant.
void TurnTableRankPane::onRanks(int /*result*/, RecordList<TurntablePlayerRankDB> entries) {
  if (isDisposed()) return;
  list_->setRows<TurnTableRankCell>(places(entries));
}

}  // namespace pelor::ui::turntable
