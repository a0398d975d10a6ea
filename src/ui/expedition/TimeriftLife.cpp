/*
 * Loads the gamble board's art when the pane first reaches the stage, then runs the board with the
 * life stones found among the rewards. Closing is governed by one flag, which stays false through
 * loading and play and turns true after the board reports itself filled and the delay has passed,
 * or at once when the art is missing.
 */
#include "ui/expedition/TimeriftLife.h"

#include "assets/res/Res.h"
#include "assets/res/ResLoadingGroup.h"
#include "engine/display/Image.h"
#include "engine/display/Juggler.h"
#include "game/data/Enums.h"
#include "game/records/LifeDB.h"
#include "game/records/ResourceDB.h"
#include "ui/toolkit/life/LifeGambleBoard.h"

namespace pelor::ui::expedition {
namespace {

constexpr const char* boardPack = "ui/lifegameble";
constexpr LifeGambleBoard::Decoys decoys{0, 3, 5, 5, 2, 1};

}  // namespace

TimeriftLife::TimeriftLife(RecordList<ResourceDB> resList)
    : SpritePane(Width, Height), rewards_(std::move(resList)) {}

TimeriftLife::~TimeriftLife() = default;

void TimeriftLife::onAddedToStage() {
  SpritePane::onAddedToStage();
  // Being added to the stage again must not load the art or build a second board.
  if (isStarted_) return;
  isStarted_ = true;
  const auto group = Res::createGroup();
  group->loadAnimPack(boardPack, boardPack);
  group->start({this, &TimeriftLife::build});
}

void TimeriftLife::build(const Ref<ResLoadingGroup>& loaded) {
  if (!loaded->getAnimationPack(boardPack)) {
    // Without its art the board would never run: the reveal may go at once.
    canRemove_ = true;
    return;
  }
  addChild({.x = 90, .y = 70, .touchable = false}, Res::getImage("timerift/timeriftlifebg"));
  board_ = add<LifeGambleBoard>({}, decoys, 0, 0);
  // Set before `run`, so the board has its listener from the start.
  board_->filled = {this, &TimeriftLife::onFilled};
  RecordList<LifeDB> won;
  for (const auto& reward : rewards_) {
    // Empty entries and rewards of other types are passed over; the board gets life stones only.
    if (reward && reward->Type == Enums::eResourceType_Life)
      won.push_back(LifeDB::create(reward->Arg));
  }
  board_->run(won);
}

void TimeriftLife::onFilled() {
  juggler().delayCall({this,
                       [this] {
                         canRemove_ = true;
                         // The stones stay in their boxes, and the runners where they stopped.
                         if (board_) board_->leaveJugglers();
                       }},
                      CloseDelay);
}

void TimeriftLife::onDispose() {
  board_ = nullptr;
  rewards_.clear();
  SpritePane::onDispose();
}

}  // namespace pelor::ui::expedition
