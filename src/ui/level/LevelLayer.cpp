/*
 * Stacks two modes of chapter pages in one window, each a container with its own snapping list,
 * and shows one of them at a time. initialize reads the argument that setData stored, builds the
 * list of the starting mode and then adds the arrows and the label; the other list is built at the
 * first switch to it. The current page is not stored but worked out from the scroll position of
 * the list, so refreshPaging has to run after a scroll or a change of mode.
 */
#include "ui/level/LevelLayer.h"

#include <algorithm>
#include <cmath>

#include "assets/res/Res.h"
#include "engine/display/Image.h"
#include "engine/display/Juggler.h"
#include "engine/display/Tween.h"
#include "game/data/Enums.h"
#include "game/data/Global.h"
#include "game/data/Lang.h"
#include "game/data/common/Substitute.h"
#include "game/data/sheets/SheetDungeonData.h"
#include "game/data/sheets/SheetDungeonLevelData.h"
#include "game/model/DataManager.h"
#include "game/model/common/PlayerRules.h"
#include "game/model/levels/LevelWindowData.h"
#include "ui/level/Chapters.h"
#include "ui/level/LevelCell.h"
#include "ui/level/LevelDescPane.h"
#include "ui/level/MapShortcuts.h"
#include "ui/toolkit/buttons/SwichtButton.h"
#include "ui/toolkit/common/DesignArea.h"
#include "ui/toolkit/common/GuideTargets.h"
#include "ui/toolkit/labels/GameLabel.h"
#include "ui/toolkit/lists/GameList.h"
#include "ui/toolkit/windows/WindowManager.h"

namespace pelor::ui::level {
namespace {

constexpr double pageWidth = LevelCell::PageWidth;
constexpr double fadeSeconds = 1;
constexpr double turnSeconds = 0.5;
constexpr int guideSwitch = 117;

}  // namespace

LevelLayer::LevelLayer() : GameWindows(designArea().width, designArea().height) {}

void LevelLayer::setData(Value data) {
  // An argument of another type leaves this reference empty, so each use tests it first. It is
  // read before the value is moved on to the base class.
  windowData_ = data.valueOr(Ref<LevelWindowData>());
  GameWindows::setData(std::move(data));
}

void LevelLayer::initialize() {
  // The way back rides on the argument, which goes with the player into the fights and back: the
  // map that a fight opens again has no return chain of its own, and would close to the town.
  if (windowData_ && windowData_->lastwindowId == 0 && !lastAction().empty() &&
      lastAction().front().id > 0) {
    // The first link becomes the window to open on closing, and the rest becomes that window's own
    // chain: A, B, C is stored as A with B, C. This is done only while lastwindowId is 0, so a map
    // reopened after a fight keeps the way back written earlier.
    const ReturnChain& chain = lastAction();
    windowData_->lastwindowId = chain.front().id;
    windowData_->arg = chain.front().data;
    windowData_->lastArg = {chain.begin() + 1, chain.end()};
  }
  // The frame's title tabs have no place here.
  maxDungonID_ = Chapters::count();
  // Both modes start invisible and deaf to taps; setMode below brings up one of them.
  elite_.container = add<Sprite>({.alpha = 0, .touchable = false});
  normal_.container = add<Sprite>({.alpha = 0, .touchable = false});
  if (Common::IsActionOpen(WindowIds::WINDOW_ELITEACTION)) {
    switch_ = add<SwichtButton>({.x = width() - 170, .y = height() - 56});
    switch_->setOpenUrl("level/dungeon");
    switch_->setCloseUrl("level/elit");
    offerToGuide(switch_, {guideSwitch});
  }

  // Without an argument, or with a level the table lacks, the map opens on the last page of the
  // normal mode.
  auto level = windowData_ ? SheetDungeonLevelData::findByPK(windowData_->levelId) : nullptr;
  const bool known = level && (level->Type == Enums::DungeonLevelType_Normal ||
                               (level->Type == Enums::DungeonLevelType_Elite && switch_));
  if (known) {
    if (windowData_->openType == LevelWindowData::PLAY_ANIMATION) {
      // Set before the list is built, because the pages look at it.
      playAnimationID = windowData_->levelId;
    }
    // Chapter ids count from 1 and pages from 0, so chapter 3 opens page 2.
    ensureList(level->Type, level->DungeonId - 1);
    setMode(level->Type);
  } else {
    // Also an elite level while the elite mode is locked: there is no way to show it.
    ensureList(NormalMode);
    setMode(NormalMode);
  }
  if (switch_) {
    // Selected stands for the normal mode. The state is set before the listener is attached, so
    // the opening starts no fade.
    switch_->setSelected(mode_ == NormalMode);
    switch_->on(Event::Change, this, &LevelLayer::onSwitch);
  }

  addArrows();
  pageLabel_ =
      add<GameLabel>({.x = width() - 150, .y = 16}, "",
                     LabelStyle{.color = kWhite, .size = 18, .filter = FilterType::Outline});
  refreshPaging();
  addMapShortcut(*this);
  if (known && windowData_->openType == LevelWindowData::OPEN_WINDOW_DESC) {
    LevelDescPane::show(windowData_->levelId, windowData_);
  }
}

Ref<GameList> LevelLayer::listOf(int mode) const {
  return modeData(mode).list;
}

void LevelLayer::ensureList(int mode, int page) {
  Mode& shown = modeData(mode);
  // A list is built once; later calls return here and leave its page as the player left it.
  if (shown.list) return;
  const auto chapters = Chapters::listed(mode);
  const int last = static_cast<int>(chapters.size()) - 1;
  // With 5 chapters, both -1 and 7 lead to page 4, the last.
  if (page < 0 || page > last) page = last;

  shown.list = shown.container->add<GameList>({.x = (width() - pageWidth) / 2,
                                               .y = (height() - LevelCell::PageHeight) / 2,
                                               .width = pageWidth,
                                               .height = LevelCell::PageHeight});
  shown.list->setLayout(HorizontalLayout{});
  shown.list->setSnapToPages(true);
  shown.list->setSelectable(false);
  shown.list->setVerticalScrollPolicy(ScrollPolicy::Off);
  shown.list->setArg(PageArg{.kind = mode, .windowData = windowData_});
  shown.list->setRows<LevelCell>(chapters);
  shown.list->setHorizontalScrollPosition(page * pageWidth);
  shown.list->on(Event::ScrollComplete, this, &LevelLayer::onScrollComplete);

  const bool elite = mode == EliteMode;
  // The frame spans the whole window over the list, so it must let taps through.
  shown.container->addChild({.width = width(), .height = height(), .touchable = false},
                            Res::getPackImage("ui/levelflag", elite ? "elit_frame" : "nor_frame"));
  if (elite) {
    shown.container->addChild({.x = width() / 2 - 90, .y = 4, .touchable = false},
                              Res::getImage("level/title"));
  }
}

// Switches at once, without a fade, for the opening of the window; onSwitch uses fadeTo instead.
void LevelLayer::setMode(int mode) {
  mode_ = mode;
  for (const int each : {NormalMode, EliteMode}) {
    const Mode& data = modeData(each);
    data.container->setAlpha(each == mode ? 1 : 0);
    data.container->setTouchable(each == mode);
  }
}

void LevelLayer::onSwitch() {
  const int next = switch_->isSelected() ? NormalMode : EliteMode;
  if (next == mode_) return;
  ensureList(next);
  // The order matters: refreshPaging reads the list of mode_, so the list must exist and the mode
  // must be changed before it runs.
  mode_ = next;
  refreshPaging();
  fadeTo(next);
}

void LevelLayer::fadeTo(int mode) {
  for (const int each : {NormalMode, EliteMode}) {
    const Ref<Sprite> container = modeData(each).container;
    // Neither mode takes taps during the fade. Removing the old tweens also drops their
    // completion, which after a quick second switch would make the leaving mode touchable again.
    container->setTouchable(false);
    juggler().removeTweens(container);
    auto& fade = juggler().tween(container, fadeSeconds).fadeTo(each == mode ? 1 : 0);
    if (each == mode) {
      fade.onComplete({this, [container] { container->setTouchable(true); }});
    }
  }
}

int LevelLayer::pageCount() const {
  const auto& list = modeData(mode_).list;
  return list ? list->dataProvider().length() : 0;
}

int LevelLayer::pageIndex() const {
  const auto& list = modeData(mode_).list;
  if (!list) return 0;
  // Rounds to the nearest page: a position of 1.4 pages gives 1, and 1.6 gives 2. The inner max
  // keeps the upper bound of the clamp from falling below 0 when the list is empty.
  const int page = static_cast<int>(std::floor(list->horizontalScrollPosition() / pageWidth + 0.5));
  return std::clamp(page, 0, std::max(pageCount() - 1, 0));
}

void LevelLayer::onScrollComplete() {
  for (const int each : {NormalMode, EliteMode}) {
    const auto& list = modeData(each).list;
    if (!list) continue;
    // The start of the last page: with 3 pages, twice the page width. Both lists are checked,
    // since the hidden one may have been left outside its range.
    const double end = std::max(list->dataProvider().length() - 1, 0) * pageWidth;
    const double position = list->horizontalScrollPosition();
    if (position < 0 || position > end) {
      list->setHorizontalScrollPosition(std::clamp(position, 0.0, end));
    }
  }
  refreshPaging();
}

void LevelLayer::refreshPaging() {
  const int pages = pageCount();
  const int page = pageIndex();
  pageLabel_->setText(std::to_string(page + 1) + " / " + std::to_string(pages));
  arrows_.left->setVisible(page > 0);
  if (page + 1 < pages) {
    arrows_.right->setVisible(true);
    return;
  }
  // On the last page the arrow can still show, as a way to the message in turnPage about the level
  // that the next chapter asks for.
  const auto next = Chapters::afterPassed(mode_);
  arrows_.right->setVisible(Chapters::isPassAll(mode_, maxDungonID_) &&
                            (!next || next->RequireLevel > Global::dataMgr()->playerLevel()));
}

void LevelLayer::turnPage(int step) {
  const auto& list = modeData(mode_).list;
  const int page = pageIndex();
  if (step > 0 && page + 1 >= pageCount()) {
    // The player has played all that is open, and the next chapter waits for a higher level.
    if (const auto next = Chapters::afterPassed(mode_)) {
      Global::windowMgr()->showMsg(
          Common::Substitute(Lang::Next_Crop_Open_By_Level(), next->RequireLevel));
    }
    return;
  }
  // A step left from page 0 stays on page 0.
  list->scrollToPageIndex(std::max(page + step, 0), turnSeconds);
}

void LevelLayer::addArrows() {
  arrows_ = addPageArrows(*this, {0, height() / 2}, {width(), height() / 2});
  arrows_.left->on(Event::Triggered, this, [this] { turnPage(-1); });
  arrows_.right->on(Event::Triggered, this, [this] { turnPage(1); });
}

void LevelLayer::close() {
  if (windowData_ && windowData_->lastwindowId > 0) {
    // The stored window is opened with the argument and chain saved in initialize; the base close
    // runs only when no window is named.
    Global::windowMgr()->open(windowData_->lastwindowId, windowData_->arg, windowData_->lastArg);
    return;
  }
  GameWindows::close();
}

void LevelLayer::onDispose() {
  // The value is static and would outlive this window, so the next map would still point at the
  // level.
  playAnimationID = 0;
  for (const auto& container : {normal_.container, elite_.container}) {
    // A running fade must not go on with a container of a disposed window. The containers are null
    // if initialize never ran.
    if (container) juggler().removeTweens(container);
  }
  GameWindows::onDispose();
}

}  // namespace pelor::ui::level
