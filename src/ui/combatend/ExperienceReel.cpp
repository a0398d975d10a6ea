/*
 * Plays two rows in sequence on the juggler. A repeating call adds the panes of the owned heroes,
 * and its one extra run starts their animations together and hands over to the drops. The end of
 * each drop's tween then brings in the next one, until the list runs out and `Complete` goes out.
 */
#include "ui/combatend/ExperienceReel.h"

#include <algorithm>

#include "engine/display/DelayedCall.h"
#include "engine/display/Juggler.h"
#include "engine/display/Tween.h"
#include "game/data/Global.h"
#include "game/model/heroes/RoleManager.h"
#include "game/records/ResourceDB.h"
#include "ui/combatend/FightFacts.h"
#include "ui/toolkit/bars/AddExpRole.h"
#include "ui/toolkit/icons/DropIcon.h"
#include "ui/toolkit/tooltips/MonsterTooltip.h"
#include "ui/toolkit/windows/WindowManager.h"

namespace pelor::ui::combatend {
namespace {

constexpr double paneSeconds = 0.1;
constexpr double dropSeconds = 0.1;
constexpr double dropScale = 0.8;
constexpr double dropShift = 10;
/// The width of a pane's own picture, to centre the row by.
constexpr double paneWidth = 90;
constexpr double dropWidth = 90 * dropScale;

// False also for an empty slot and while there is no role manager. `start` and `nextPane` both ask
// here, so they agree on which ids get a pane.
bool isOwned(int roleId) {
  return roleId != 0 && Global::roleMgr() && Global::roleMgr()->getRoleById(roleId);
}

}  // namespace

ExperienceReel::ExperienceReel(std::vector<int> roles, RecordList<ResourceDB> drops, double width)
    : roles_(std::move(roles)), drops_(std::move(drops)), width_(width) {}

ExperienceReel::~ExperienceReel() = default;

void ExperienceReel::start() {
  const auto shown = std::count_if(roles_.begin(), roles_.end(), isOwned);
  // Only owned heroes count, so the row is centred without gaps: three on a width of 800 start at
  // (800 - 2 * 102 - 90) / 2 = 253.
  paneX_ = (width_ - (static_cast<double>(shown) - 1) * PaneStep - paneWidth) / 2;
  // One run for each slot, and one more that finds no slot left and begins the drops.
  paneCall_ = juggler().repeatCall({this, &ExperienceReel::nextPane}, paneSeconds,
                                   static_cast<int>(roles_.size()) + 1);
}

void ExperienceReel::nextPane() {
  if (roleIndex_ < roles_.size()) {
    const int roleId = roles_[roleIndex_++];
    if (!isOwned(roleId)) return;
    const PreFightHero before = heroBeforeFight(roleId);
    panes_.push_back(addChild({.x = paneX_}, make<AddExpRole>(roleId, before.level, before.exp)));
    paneX_ += PaneStep;
    return;
  }
  // This was the last run, so `onDispose` has no call left to remove.
  paneCall_.reset();
  for (const auto& pane : panes_) pane->startAnimation();
  nextDrop();
}

void ExperienceReel::nextDrop() {
  if (itemIndex_ >= drops_.size()) return dispatch(Event::Complete);
  const std::size_t index = itemIndex_++;
  const auto reward = drops_[index];
  const double rowX =
      (width_ - (static_cast<double>(drops_.size()) - 1) * DropStep - dropWidth) / 2;
  const double x = rowX + static_cast<double>(index) * DropStep;
  // Starts unscaled, 10 left of and above its place, so that it seems to shrink about its middle.
  const auto icon = add<DropIcon>({.x = x - dropShift, .y = DropsY - dropShift});
  icon->setData(reward);
  icon->callBackFun = {this, [this, reward](const Ref<IiconBaseData>&) { showTooltip(reward); }};
  dropIcons_.push_back(icon);
  juggler()
      .tween(icon, dropSeconds)
      .scaleTo(dropScale)
      .moveTo(x, DropsY)
      .onComplete({this, &ExperienceReel::nextDrop});
}

void ExperienceReel::showTooltip(const Ref<ResourceDB>& reward) {
  Global::windowMgr()->toopTip(make<MonsterTooltip>(reward));
}

void ExperienceReel::onDispose() {
  if (paneCall_) juggler().remove(paneCall_);
  paneCall_.reset();
  panes_.clear();
  dropIcons_.clear();
  Sprite::onDispose();
}

}  // namespace pelor::ui::combatend
