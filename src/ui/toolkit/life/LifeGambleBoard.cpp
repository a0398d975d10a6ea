/*
 * Plays one spin of the gamble board, from drawing the target boxes to the closing clips. `run`
 * gives each stone's runner a box of its own and puts the board on the juggler, whose ticks in
 * `advanceTime` then move the runners and step the board's state. The board goes on only when all
 * runners have reached the same stage, so a runner that is early waits with its old clip. `free_`
 * is shared by the steps: `run` takes the won boxes out of it and `fill` hands decoys what is
 * left.
 */
#include "ui/toolkit/life/LifeGambleBoard.h"

#include <algorithm>

#include "assets/res/fle/MovieClip.h"
#include "engine/display/Juggler.h"
#include "game/data/common/Random.h"
#include "game/data/sheets/SheetLifeData.h"
#include "ui/toolkit/life/LifeEffectInfo.h"
#include "ui/toolkit/life/LifeGamebleBox.h"

namespace pelor {
namespace {

constexpr int boxCount = LifeGamebleBox::Count;
/// Three full laps before the target.
constexpr int laps = 3 * boxCount;

// Removes the element at `index` and keeps the order of the rest. The index must be valid, so the
// list may not be empty.
template <class T>
T takeAt(std::vector<T>& from, int index) {
  T taken = from[static_cast<std::size_t>(index)];
  from.erase(from.begin() + index);
  return taken;
}

}  // namespace

LifeGambleBoard::LifeGambleBoard(Decoys decoys, double offx, double offy)
    : decoys_(decoys), offx_(offx), offy_(offy) {}

LifeGambleBoard::~LifeGambleBoard() = default;

void LifeGambleBoard::onCreate() {
  Sprite::onCreate();
  for (int i = 0; i < boxCount; ++i) boxes_[i] = add<LifeGamebleBox>({}, i, offx_, offy_);
}

int LifeGambleBoard::drawFree() {
  return takeAt(free_, Common::rand_int(static_cast<int>(free_.size())));
}

void LifeGambleBoard::run(const RecordList<LifeDB>& won) {
  dropClips();
  runners_.clear();
  unplaced_.clear();
  free_.clear();
  for (int i = 0; i < boxCount; ++i) free_.push_back(i);
  for (const auto& stone : won) {
    // A stone that no row names has no picture and no quality; more than the boxes cannot land.
    if (!stone || !stone->Model || static_cast<int>(unplaced_.size()) == boxCount) continue;
    unplaced_.push_back(stone);
    const auto runner = make<LifeEffectInfo>();
    runner->index = drawFree();
    const auto k = static_cast<double>(runners_.size());
    // Runners start one box apart. The third one, with target box 5, goes from 2 to 48 + 5 = 53,
    // and 53 modulo 16 is box 5 again.
    runner->updateIndex(k, laps + runner->index);
    runners_.push_back(runner);
  }
  state_ = Running;
  // Puts the running clips in place before the first tick. Without runners the test for all being
  // there holds at once, so this call already fills the boxes and runs `filled`, which may dispose
  // the board.
  advanceTime(0);
  if (!isOnJuggler() && !isDisposed()) juggler().add(Ref<Animatable>(this));
}

void LifeGambleBoard::advanceTime(double seconds) {
  if (state_ == Idle || isDisposed()) return;
  // The stones have landed: only the end clips on the won boxes go on playing.
  if (state_ == Finished) {
    for (const auto& runner : runners_) {
      if (runner->targetMc) runner->targetMc->advanceTime(seconds);
    }
    return;
  }
  // The two enums are one apart: board `Running` (1) waits for runners in `Arrived` (1), and
  // `Rewarding` (2) waits for `Over` (2).
  const bool allThere = std::ranges::all_of(
      runners_, [this](const auto& runner) { return runner->moveState == state_; });
  if (allThere) {
    // With the clips gone, the loop below makes new ones for the state the runners are now in.
    dropClips();
    if (state_ == Running) fill();
    ++state_;
  }
  for (const auto& runner : runners_) {
    runner->advance(seconds);
    if (!runner->targetMc) addChild(runner->createMc());
    const auto& clip = runner->targetMc;
    clip->advanceTime(seconds);
    const auto& box = boxes_[static_cast<std::size_t>(runner->currentdIndex())];
    clip->setPosition(box->x() + box->width() / 2, box->y() + box->height() / 2);
  }
}

void LifeGambleBoard::fill() {
  // A copy, so that the next run starts from the full table. Two won stones of quality 2 lower a
  // count of 5 to 3 decoys.
  Decoys counts = decoys_;
  for (const auto& runner : runners_) {
    if (unplaced_.empty()) break;
    const auto stone = takeAt(unplaced_, Common::rand_int(static_cast<int>(unplaced_.size())));
    boxes_[static_cast<std::size_t>(runner->index)]->show(stone, true);
    const int quality = stone->qualityLevel();
    if (quality >= 0 && quality < static_cast<int>(counts.size())) --counts[quality];
  }
  // Goes from the best quality down, so that the lowest loses out when boxes run short:
  // `MoneyDecoys` adds up to 17 for 16 boxes.
  for (int quality = 5; quality >= 1; --quality) {
    const auto rows = SheetLifeData::findByQuality(quality);
    if (rows.empty()) continue;
    for (int n = 0; n < counts[quality] && !free_.empty(); ++n) {
      const auto row =
          rows[static_cast<std::size_t>(Common::rand_int(static_cast<int>(rows.size())))];
      boxes_[static_cast<std::size_t>(drawFree())]->show(LifeDB::create(row->ID), false);
    }
  }
  filled();
}

void LifeGambleBoard::dropClips() {
  for (const auto& runner : runners_) {
    if (runner->targetMc) disposeAndReset(runner->targetMc);
  }
}

void LifeGambleBoard::clear() {
  dropClips();
  if (state_ == Finished) {
    for (const auto& box : boxes_) box->show(nullptr, false);
  }
}

void LifeGambleBoard::onDispose() {
  leaveJugglers();
  dropClips();
  runners_.clear();
  filled.reset();
  Sprite::onDispose();
}

}  // namespace pelor
