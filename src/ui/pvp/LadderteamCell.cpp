/*
 * Shows one ladder team of the player or, where the team has no heroes, the offer to make one.
 * `commitData` throws away the old face and builds a new one through `showEmpty` or `showTeam`;
 * the background from `initialize` stays. While a team rests, a timer runs `onTick` until it may
 * be matched again. A team just created starts hidden, and the list's scroll handler starts the
 * `LadderTeamEffect` that brings its face back.
 */
#include "ui/pvp/LadderteamCell.h"

#include <algorithm>

#include "assets/res/Res.h"
#include "engine/display/DelayedCall.h"
#include "engine/display/Image.h"
#include "engine/display/Juggler.h"
#include "engine/display/Scale9Image.h"
#include "game/data/Enums.h"
#include "game/data/Global.h"
#include "game/data/Lang.h"
#include "game/data/common/Clock.h"
#include "game/data/common/Substitute.h"
#include "game/data/common/TimeText.h"
#include "game/data/sheets/SheetRoleData.h"
#include "game/model/DataManager.h"
#include "game/model/heroes/RoleManager.h"
#include "game/records/Player.h"
#include "game/records/Role.h"
#include "ui/pvp/LadderTeamEffect.h"
#include "ui/pvp/LadderTier.h"
#include "ui/pvp/LadderteamLayer.h"
#include "ui/scene/combat/EnterCombatBase.h"
#include "ui/scene/director/SceneManager.h"
#include "ui/toolkit/buttons/GameButton.h"
#include "ui/toolkit/icons/RoleIcon.h"
#include "ui/toolkit/labels/GameLabel.h"
#include "ui/toolkit/labels/ImageNumbers.h"
#include "ui/toolkit/labels/TitleLabel.h"
#include "ui/toolkit/lists/GameList.h"
#include "ui/toolkit/style/AssetsPack.h"
#include "ui/toolkit/windows/WindowManager.h"

namespace pelor::ui::pvp {
namespace {

constexpr double tickSeconds = 0.5;
/// "00:00" shows this long after the rest has ended.
constexpr double lateSeconds = 2;
constexpr int ladderHeroLevel = 50;
constexpr std::size_t mostHeroes = 5;
constexpr double heroX = 262;
constexpr double heroStep = 64;
constexpr double heroScale = 0.72;
constexpr double columnX = 590;
// Shared by the icons in `showTeam` and by `heroLine`, so that the effect's heroes land at the
// height of the row's own icons.
constexpr double heroLineOffset = 25;

/// Rows in the list sort by this: a hero without a row sorts with the empty slots.
int priorityOf(int roleId) {
  // An id of 0 or below is an empty slot; the lowest int puts it last in the descending sort.
  if (roleId <= 0) return std::numeric_limits<int>::min();
  const auto row = SheetRoleData::findByPK(roleId);
  return row ? row->StancePriority : std::numeric_limits<int>::min();
}

}  // namespace

// Sorts the record itself, highest priority first, so the effect, which is given the same record,
// flies its heroes in the row's order. Equal priorities keep their order. Slots with priorities
// 10, empty, 30 become 30, 10, empty.
void LadderteamCell::sortRoles(LadderTeam& team) {
  std::ranges::stable_sort(team.Roles, std::greater{},
                           [](const WireInt& id) { return priorityOf(id.value()); });
}

void LadderteamCell::initialize() {
  setSize(Width, Height);
  addChild({.width = Width, .height = Height, .touchable = false},
           Res::getScale9Image("ui/ui", "fillet_rectangle"));
}

void LadderteamCell::commitData() {
  // A row used again for another team drops the last one's countdown.
  disposeAndReset(tick_);
  // The widgets cleared below are children of the face and go with it, so their references must
  // not outlast it.
  if (face_) disposeAndReset(face_);
  match_ = nullptr;
  newTeam_ = nullptr;
  remaining_ = nullptr;
  heroes_.clear();
  face_ = add<Sprite>();
  if (item()->Roles.empty()) return showEmpty();
  showTeam();
}

void LadderteamCell::showEmpty() {
  face_->add<GameLabel>({.x = 24, .y = 24, .width = 520}, Lang::Ladder_Team_Desc(),
                        LabelStyle{.size = 16, .wrap = true});
  newTeam_ = face_->add<GameButton>({.x = columnX - 20, .y = 34, .width = 130}, Lang::New_Team());
  newTeam_->on(Event::Triggered, this, &LadderteamCell::newTeam);
}

void LadderteamCell::showTeam() {
  LadderTeam& team = *item();
  sortRoles(team);
  face_->addChild({.x = 12, .y = 30, .touchable = false}, Res::getImage("images/level_bg"));
  const auto number = face_->add<ImageNumbers>({.x = 16, .y = 34, .touchable = false}, 2);
  // TeamIndex counts from 0, the number shown from 1.
  number->setNum(wrappingAdd(team.TeamIndex, 1));
  if (const auto picture = tierPicture(ladderTierOf(team.LadderScore)); !picture.empty())
    face_->addChild({.x = 52, .y = 20, .touchable = false}, Res::getImage(picture));
  const TitleLabelStyle small{.size = 13};
  face_->add<TitleLabel>({.x = 122, .y = 20}, Lang::Arena_LadderScore(),
                         std::to_string(team.LadderScore.value()), small);
  face_->add<TitleLabel>({.x = 122, .y = 50}, Lang::Curr_Row(),
                         std::to_string(team.winningStreak.value()), small);
  // At most five icons, at x 262, 326 and on to 518. An id without a hero still gets its icon,
  // left without data.
  std::size_t shown = 0;
  for (const auto& id : team.Roles) {
    if (shown == mostHeroes) break;
    const auto icon = face_->add<RoleIcon>(
        {.x = heroX + heroStep * static_cast<double>(shown), .y = heroLineOffset});
    icon->setScaleOff(heroScale);
    if (const auto hero = Global::roleMgr()->getRoleById(id)) icon->setData(hero);
    heroes_.push_back(icon);
    ++shown;
  }
  remaining_ = face_->add<TitleLabel>({.x = columnX, .y = 14}, Lang::RemainTimes(),
                                      std::to_string(team.Times.value()), small);
  match_ = face_->add<GameButton>({.x = columnX, .y = 50, .width = 110}, Lang::Matching());
  match_->on(Event::Triggered, this, &LadderteamCell::matchTeam);
  const double now = Common::nowSeconds();
  // With no matches left the button is off and no countdown runs, even if the team is also
  // resting. Only a resting team with matches left starts the timer.
  if (team.Times <= 0) {
    match_->setEnabled(false);
  } else if (team.NetxCombatTime > now) {
    match_->setEnabled(false);
    remaining_->setTitle(Lang::RemainTime());
    remaining_->setValue(Common::formatTime(static_cast<int>(team.NetxCombatTime - now)));
    tick_ = juggler().repeatCall({this, &LadderteamCell::onTick}, tickSeconds);
  }
  // A new team's face waits for its effect to show it. Once this cell has an effect the scroll
  // handler starts no other, so nothing would show the face later and it must be visible at once.
  face_->setVisible(!team.isCreated || effect_);
}

// Counts down twice a second. With a rest ending at 1000, the label reads zero from just after 999
// on; at 1002 the test is still false, and the first tick after that brings back the matches left,
// enables the button and stops the timer.
void LadderteamCell::onTick() {
  if (!item() || !remaining_) return disposeAndReset(tick_);
  const LadderTeam& team = *item();
  const double now = Common::nowSeconds();
  if (team.NetxCombatTime < now - lateSeconds) {
    remaining_->setTitle(Lang::RemainTimes());
    remaining_->setValue(std::to_string(team.Times.value()));
    match_->setEnabled(true);
    disposeAndReset(tick_);
    return;
  }
  // The difference is negative during the two late seconds, such as -1.5 at 1001.5, so it is held
  // at 0.
  remaining_->setValue(
      Common::formatTime(std::max(0, static_cast<int>(team.NetxCombatTime - now))));
}

// The new team's place comes from the length of the list, not from `index()`, which relies on the
// empty row being the last. With three rows, `row` is 2: the level needed is the third in
// OPENLEVEL, and the message speaks of team 3. A place outside OPENLEVEL does nothing.
void LadderteamCell::newTeam() {
  const auto list = owner();
  if (!list) return;
  const int row = list->dataProvider().length() - 1;
  const auto& opens = LadderteamLayer::OPENLEVEL;
  if (row < 0 || row >= static_cast<int>(opens.size())) return;
  const int level = opens[static_cast<std::size_t>(row)];
  if (level > Global::dataMgr()->player()->Level) {
    Global::windowMgr()->showMsg(Common::Substitute(Lang::LadderOpenTeamLevel(), level, row + 1));
    return;
  }
  const auto request = make<EnterCombatBase>(Enums::SceneType_Ladderteam, 0);
  // Starts from the heroes already in ladder teams. The list goes into the request only after
  // `setLimitRole` has had it, so that any change made there reaches the formation window.
  std::vector<int> excluded = Global::dataMgr()->player()->ladderTeamIdList();
  Global::roleMgr()->setLimitRole(excluded, ladderHeroLevel);
  request->removeList = excluded;
  Global::windowMgr()->popUpFormation(request);
}

void LadderteamCell::matchTeam() {
  if (!item()) return;
  // This is the row's position in the list, while the combat request carries the team's own
  // TeamIndex; the two need not be equal.
  Global::windowMgr()->currentActionArg = index();
  Global::sceneMgr()->get_combat(
      make<EnterCombatBase>(Enums::SceneType_Ladderteam, 0, Value(item()->TeamIndex.value())));
}

// For a cell whose top is at 120 on the screen this gives 145.
double LadderteamCell::heroLine() const {
  return globalBounds().y + heroLineOffset;
}

// Also the place where a new team's effect begins, since the flight needs the row's position on
// the screen. While `effect_` is set, scrolling only moves its target, so the heroes still to fly
// follow the row.
void LadderteamCell::owner_scrollHandler() {
  if (effect_) {
    effect_->setTargetY(heroLine());
    return;
  }
  if (item() && item()->isCreated) startEffect();
}

void LadderteamCell::startEffect() {
  const Ref<LadderTeam> team = item();
  // Cleared first, so that neither a further scroll nor a rebuilt face takes the team for new
  // again.
  team->isCreated = false;
  if (face_) face_->setVisible(false);
  // The callback looks up `face_` when it runs, so it shows the current face even if `commitData`
  // has replaced the one hidden above.
  effect_ = make<LadderTeamEffect>(team, Callback<void()>{this, [this] {
                                                            if (face_) face_->setVisible(true);
                                                          }});
  // Set before the pop-up opens, so the line is known before any hero can fly.
  effect_->setTargetY(heroLine());
  Global::windowMgr()->popUp(effect_, {.isModal = true});
}

// Stops the countdown so that it does not outlive the cell. Of the effect only the reference is
// dropped; it is not closed here.
void LadderteamCell::onDispose() {
  disposeAndReset(tick_);
  effect_ = nullptr;
  DefaultListItemRenderer::onDispose();
}

}  // namespace pelor::ui::pvp
