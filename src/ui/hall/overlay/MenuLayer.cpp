/*
 * Keeps a list of windows that need a red dot, and slides a set of buttons in and out beside a
 * corner switch. A tap on the switch ends in onSwitch, which builds the buttons when opening and
 * starts one tween for each; once all are done, endAnimation flips open_, tells the listeners and
 * lets the switch take taps again. Model events go through evaluate, which edits flags_ and has
 * the dots redrawn, on the switch or on the buttons depending on open_. During a slide open_ still
 * holds the old state, while the switch already shows the new one.
 */
#include "ui/hall/overlay/MenuLayer.h"

#include <algorithm>
#include <vector>

#include "assets/res/Res.h"
#include "engine/display/Image.h"
#include "engine/display/Juggler.h"
#include "game/data/GameEvent.h"
#include "game/data/Global.h"
#include "game/data/WindowIds.h"
#include "game/model/DataManager.h"
#include "game/model/common/PlayerRules.h"
#include "game/model/heroes/RoleManager.h"
#include "game/model/items/BagManager.h"
#include "game/model/items/LifeManager.h"
#include "game/model/prompts/MenuPrompt.h"
#include "game/records/ItemDB.h"
#include "game/records/Player.h"
#include "ui/hall/overlay/MenuImageButton.h"
#include "ui/hall/overlay/MenuSwitch.h"
#include "ui/scene/director/SceneManager.h"
#include "ui/toolkit/common/DesignArea.h"
#include "ui/toolkit/common/GuideTargets.h"
#include "ui/toolkit/windows/WindowManager.h"

namespace pelor::ui::hall {
namespace {

using Ids = WindowIds;

struct SlotExtras {
  // Never null: buildButtons reads its first character to tell whether a sound is set.
  const char* sound;  ///< empty for the button's own
  /// A list of its own: one held in a table would outlive the array behind it.
  std::vector<int> guideActions;
};

// Only windows with a sound or guide steps need an entry; buildButtons leaves the others as they
// are.
const std::map<int, SlotExtras>& extrasByWindow() {
  static const std::map<int, SlotExtras> extras{
      {Ids::WINDOW_TASK, {"", {43, 59}}},
      {Ids::WINDOW_MOUNT_LAYER, {"", {85}}},
      {Ids::WINDOW_BAGLAYER, {"bag", {113}}},
      {Ids::WINDOW_LIFE, {"", {150}}},
      {Ids::WINDOW_PARTNERLIST, {"", {25, 62, 68, 124}}},
      {Ids::WINDOW_GUILD_LAYER, {"guild", {96}}},
      {Ids::HALLWINDOW_MAIL_LAYER, {"mails", {}}},
  };
  return extras;
}

/// The windows whose red dots the menu shows, in the order in which they are first evaluated.
constexpr int promptedWindows[] = {Ids::WINDOW_PARTNERLIST,    Ids::WINDOW_TASK,
                                   Ids::HALLWINDOW_MAIL_LAYER, Ids::WINDOW_GUILD_LAYER,
                                   Ids::WINDOW_LIFE,           Ids::WINDOW_ACHIEVEMENT_LAYER};

constexpr double slideSeconds = 0.3;

}  // namespace

// The map iterates by ascending key, and buildButtons counts places in that order. A lower slot
// therefore stands nearer the corner within its own row or column.
const std::map<int, MenuLayer::Slot>& MenuLayer::configuration() {
  static const std::map<int, Slot> slots{
      {0, {Ids::WINDOW_ACHIEVEMENT_LAYER, 31}},
      {1, {Ids::WINDOW_TASK, 7}},
      {2, {Ids::WINDOW_EQUIP, 11}},
      {3, {Ids::WINDOW_MOUNT_LAYER, 3}},
      {4, {Ids::WINDOW_BAGLAYER, 2}},
      {5, {Ids::WINDOW_LIFE, 10}},
      {6, {Ids::WINDOW_PARTNERLIST, 1}},
      {7, {Ids::WINDOW_GUILD_LAYER, 8}},
      {8, {Ids::HALLWINDOW_MAIL_LAYER, 4}},
      {9, {Ids::WINDOW_SPANRANKLAYER, 21}},
      {10, {Ids::WINDOW_DEBUG_LAYER, 9}},
  };
  return slots;
}

const std::vector<int> MenuLayer::RightButtonActionId{
    Ids::WINDOW_GUILD_LAYER, Ids::HALLWINDOW_MAIL_LAYER, Ids::WINDOW_SPANRANKLAYER};
const std::vector<int> MenuLayer::LeftButtonActionId{};

// A window named in neither list goes to the bottom row, so a new slot needs an entry in a list
// only if it belongs to a column.
MenuLayer::Place MenuLayer::placeOf(int windowId) {
  if (std::ranges::count(RightButtonActionId, windowId)) return Place::Right;
  if (std::ranges::count(LeftButtonActionId, windowId)) return Place::Left;
  return Place::Bottom;
}

std::vector<Ref<MenuImageButton>> MenuLayer::buttons() const {
  std::vector<Ref<MenuImageButton>> found;
  if (!container_) return found;
  for (const auto& child : container_->children()) {
    if (auto button = refCast<MenuImageButton>(child)) found.push_back(std::move(button));
  }
  return found;
}

// The extra test applies only while the menu opens: open_ is still false and the switch is locked.
// During closing open_ is still true, so taps are tested as usual.
Ref<DisplayObject> MenuLayer::hitTest(Point local) {
  auto hit = Sprite::hitTest(local);
  if (hit || open_ || !switch_ || !switch_->isOutsideMoving || !visible() || !touchable()) {
    return hit;
  }
  for (const auto& button : buttons()) {
    const Point from = button->position();
    const Point to = openPlace(*button);
    // The bounds are those of the button in mid-slide; shifting them by the way still to go gives
    // the resting place. With the switch at y 545, a bottom button now at 600 rests at 555, so its
    // bounds move up by 45.
    Rect rest = button->bounds();
    rest.x += to.x - from.x;
    rest.y += to.y - from.y;
    if (rest.contains(local)) return this;
  }
  return hit;
}

// Only the axis that slides comes from the switch or the edge; the other is the button's own, set
// by buildButtons and left alone by the tweens.
Point MenuLayer::openPlace(const MenuImageButton& button) const {
  switch (placeOf(button.windId())) {
    case Place::Bottom:
      return {button.x(), switch_->y() + 10};
    case Place::Right:
      return {switch_->x() + 5, button.y()};
    case Place::Left:
      break;
  }
  return {10, button.y()};
}

void MenuLayer::onAddedToStage() {
  Sprite::onAddedToStage();
  // The menu can reach the stage more than once, but must build and subscribe only the first time.
  if (std::exchange(isBuilt_, true)) return;
  build();
}

void MenuLayer::build() {
  const Size view = designArea();
  container_ = add<Sprite>();
  switch_ = add<MenuSwitch>({.x = view.width - 95, .y = view.height - 95});
  switch_->callbackFn = {this, &MenuLayer::onSwitch};
  offerToGuide(switch_, {24, 42, 58, 67, 84, 95, 123, 149});
  listen();
  // Comes after the switch is made, because evaluate ends in refreshTalents, which places the dot
  // by the switch's position.
  for (const int id : promptedWindows) evaluate(id);
}

void MenuLayer::listen() {
  Global::bagMgr()->on(GameEvent::EQUIPUPDATE, this, &MenuLayer::onEquipUpdate);
  const auto heroes = [this] { evaluate(Ids::WINDOW_PARTNERLIST); };
  const auto roles = Global::roleMgr();
  roles->on(GameEvent::DATA_LEVEL, this, heroes);
  roles->on(GameEvent::EQUIP_UPDATE_LIST, this, heroes);
  roles->on(GameEvent::DISMISSALPARTNER_UPDATE, this, heroes);
  const auto data = Global::dataMgr();
  data->on(GameEvent::QUEST_UPDATE, this, [this] { evaluate(Ids::WINDOW_TASK); });
  data->on(GameEvent::UPDATA_EMAIL_DATA, this, [this] { evaluate(Ids::HALLWINDOW_MAIL_LAYER); });
  const auto guild = [this] { evaluate(Ids::WINDOW_GUILD_LAYER); };
  data->on(GameEvent::UPDATA_APPLYINFO_NUMBER, this, guild);
  data->on(GameEvent::CHANGE_GUILD_INFO, this, guild);
  data->on(GameEvent::GUILD_POSITION_CHANGED, this, guild);
  data->on(GameEvent::UPDATA_ACHIEVEMENT_DATA, this,
           [this] { evaluate(Ids::WINDOW_ACHIEVEMENT_LAYER); });
  Global::lifeMgr()->on(GameEvent::UPDATE_LIFE, this, [this] { evaluate(Ids::WINDOW_LIFE); });
  if (const auto scenes = Global::sceneMgr()) {
    scenes->on(GameEvent::SCENE_UNIT_MOVE, this, &MenuLayer::closeOnWalk);
  }
}

// Brings one window's entry in flags_ in line with its prompt. The search before each insertion
// keeps an id from being listed twice, so a single erase is enough to clear it.
void MenuLayer::evaluate(int windowId) {
  const auto flag = std::ranges::find(flags_, windowId);
  if (MenuPrompt::havePromptByWindowId(windowId)) {
    // A feature still locked shows no dot, but keeps one it had.
    if (!Common::IsActionOpen(windowId)) return;
    if (flag == flags_.end()) flags_.push_back(windowId);
  } else if (flag != flags_.end()) {
    flags_.erase(flag);
  }
  refreshTalents();
}

// The event must carry the changed item. A count that falls from 3 to 2 leads to a new evaluation
// only if a prompt is reported, and one that rises from 2 to 3, or stays equal, only if none is.
void MenuLayer::onEquipUpdate(Event& event) {
  const auto item = event.data().as<Ref<ItemDB>>();
  const bool hasPrompt = MenuPrompt::checkPrompByWindowId(Ids::WINDOW_PARTNERLIST);
  // Fewer items can only take a dot away, and more can only bring one.
  if ((item->countNum() < item->lastCount) == hasPrompt) evaluate(Ids::WINDOW_PARTNERLIST);
}

// The closed menu sums up all flags in one dot on the switch; the open one gives each flagged
// button its own. While the menu slides open the switch keeps its dot, as open_ flips only at the
// end.
void MenuLayer::refreshTalents() {
  if (!open_) {
    if (flags_.empty()) return disposeAndReset(switchTalent_);
    if (!switchTalent_) {
      switchTalent_ = addChild({.x = switch_->x() + 20, .y = switch_->y() - 12, .touchable = false},
                               Res::getImage("hall/talent"));
    }
    return;
  }
  disposeAndReset(switchTalent_);
  for (const auto& button : buttons()) {
    if (std::ranges::count(flags_, button->windId())) {
      button->addTalent();
    } else {
      button->removeTalent();
    }
  }
}

void MenuLayer::onSwitch() {
  // Locks the switch for the whole slide, as a second tap would start tweens against the running
  // ones and upset the count in tweensDone_. endAnimation unlocks it.
  switch_->isOutsideMoving = true;
  const bool opening = !open_;
  if (opening) buildButtons();
  tweensDone_ = 0;
  const auto buttons = this->buttons();
  for (const auto& button : buttons) {
    auto& tween = juggler().tween(button, slideSeconds);
    // Closing runs the same axis backwards, to the offsets at which buildButtons first places the
    // buttons: 100 past the switch, or -100 on the left.
    const Point open = openPlace(*button);
    switch (placeOf(button->windId())) {
      case Place::Bottom:
        tween.yTo(opening ? open.y : switch_->y() + 100);
        break;
      case Place::Right:
        tween.xTo(opening ? open.x : switch_->x() + 100);
        break;
      case Place::Left:
        tween.xTo(opening ? open.x : -100);
        break;
    }
    tween.fadeTo(opening ? 1 : 0).onComplete({this, &MenuLayer::onTweenDone});
  }
  // With no feature unlocked there is nothing to slide.
  if (buttons.empty()) endAnimation();
}

// Builds the buttons afresh for each opening, so that features unlocked since the last one appear.
// They start out of place, and onSwitch slides them in.
void MenuLayer::buildButtons() {
  container_->disposeChildren();
  const Size view = designArea();
  int bottom = 0;
  int right = 0;
  int left = 0;
  for (const auto& [slot, config] : configuration()) {
    // Skipped before any counter moves, so a locked feature leaves no gap in its row or column.
    if (!Common::IsActionOpen(config.windowId)) continue;
    const auto button = container_->add<MenuImageButton>(config.windowId);
    button->setUrl("hall/" + std::to_string(config.icon));
    switch (placeOf(config.windowId)) {
      case Place::Bottom:
        // Places run leftwards from the corner in steps of 80: in a view 960 wide the first three
        // stand at x 782, 702 and 622.
        button->setPosition(view.width - 178 - 80 * bottom++, switch_->y() + 100);
        break;
      case Place::Right:
        // The column grows upwards: in a view 640 high the first three stand at y 460, 380 and
        // 300.
        button->setPosition(switch_->x() + 100, view.height - 180 - 80 * right++);
        break;
      case Place::Left:
        button->setPosition(-100, view.height - 135 - 80 * left++);
        break;
    }
    const auto extras = extrasByWindow().find(config.windowId);
    if (extras != extrasByWindow().end()) {
      if (*extras->second.sound) button->setSound(extras->second.sound);
      offerToGuide(button, extras->second.guideActions);
    }
    button->on(Event::Triggered, this, [this, id = config.windowId] { onButton(id); });
  }
}

// Compares with the buttons now in the container, so none may be added or removed during a slide,
// or the end would be missed or come early.
void MenuLayer::onTweenDone() {
  if (++tweensDone_ == static_cast<int>(buttons().size())) endAnimation();
}

// open_ flips first, since the event and the dots depend on it. The switch is unlocked last, so a
// tap that a listener of OPEN or CLOSE sends is still ignored.
void MenuLayer::endAnimation() {
  open_ = !open_;
  if (!open_) container_->disposeChildren();
  dispatch(open_ ? OPEN : CLOSE);
  refreshTalents();
  switch_->isOutsideMoving = false;
}

void MenuLayer::onButton(int id) {
  // A player without a guild gets the list of guilds in place of the guild's own window.
  if (id == Ids::WINDOW_GUILD_LAYER && Global::dataMgr()->player()->GuildId.isEmpty()) {
    id = Ids::WINDOW_GUILDLIST_LAYER;
  }
  Global::windowMgr()->open(id);
}

void MenuLayer::closeOnWalk() {
  // Goes through the switch, so that its picture and state change with the menu. A walk during
  // either slide does nothing: open_ is false in the one, and the switch ignores taps in the
  // other.
  if (open_) switch_->tap();
}

void MenuLayer::onDispose() {
  // The buttons offered for later steps go with the menu.
  if (const auto guide = Global::helpMgr()) guide->clear();
  // With the container gone, buttons() returns an empty list.
  container_ = nullptr;
  switch_ = nullptr;
  switchTalent_ = nullptr;
  Sprite::onDispose();
}

}  // namespace pelor::ui::hall
