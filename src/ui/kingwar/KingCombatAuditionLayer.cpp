/*
 * Shows the players who qualified on each day of the audition, one day per tab, and the player's
 * own standing. `initialize` builds labels and tabs and sends one request; `onAuditions` keeps the
 * answer, and a change of day is then drawn from that list without asking again. `checkIndex`
 * decides whether a day may be opened, `changeIndex` stores it and `refresh` draws it. `refresh`
 * does nothing until the answer is there, so the choice of a day and the answer may come in either
 * order.
 */
#include "ui/kingwar/KingCombatAuditionLayer.h"

#include <algorithm>

#include "assets/res/Res.h"
#include "engine/display/Image.h"
#include "engine/display/Quad.h"
#include "engine/display/Scale9Image.h"
#include "game/data/Global.h"
#include "game/data/Lang.h"
#include "game/data/WindowIds.h"
#include "game/data/common/Colors.h"
#include "game/data/common/NumberText.h"
#include "game/data/common/Substitute.h"
#include "game/model/DataManager.h"
#include "game/model/pvp/KingCombatManager.h"
#include "game/records/Player.h"
#include "game/records/PlayerIdDB.h"
#include "game/rpc/CppServerAPI.h"
#include "ui/toolkit/labels/GameLabel.h"
#include "ui/toolkit/style/AssetsPack.h"
#include "ui/toolkit/windows/GameTabBar.h"
#include "ui/toolkit/windows/WindowManager.h"

namespace pelor::ui::kingwar {
namespace {

constexpr Rgb green = 0x00FF00;
constexpr int highlightSize = 18;
constexpr double listX = 260;
constexpr double listY = 120;
constexpr double panelY = 30;

}  // namespace

KingCombatAuditionLayer::KingCombatAuditionLayer() : GameWindows(Width, Height) {}

KingCombatAuditionLayer::~KingCombatAuditionLayer() = default;

void KingCombatAuditionLayer::initialize() {
  // A panel behind it all, under the title's ribbon, so that nothing of the town shows through.
  addChild({.y = panelY, .width = Width, .height = Height - panelY, .touchable = false},
           Res::getScale9Image("ui/ui", "challenge_level_bg"));
  addChild({.x = 240, .y = 10, .touchable = false}, Res::getImage("kingcombat/audition"));
  add<GameLabel>({.x = 240, .y = 26, .width = 320}, Lang::KingCombatAuditionTitle(),
                 LabelStyle{.color = green, .size = 18, .align = TextAlign::Center});
  add<Quad>({.x = 30, .y = 80, .alpha = 0.4, .touchable = false}, 200.0, 70.0, kBlack);
  status_ = add<GameLabel>(
      {.x = 36, .y = 88, .width = 188}, "",
      LabelStyle{
          .color = green, .size = 14, .align = TextAlign::Center, .html = true, .wrap = true});
  add<Quad>({.x = listX - 10, .y = listY - 40, .alpha = 0.4, .touchable = false}, 520.0, 320.0,
            kBlack);
  dayTitle_ = add<GameLabel>(
      {.x = listX, .y = listY - 32, .width = 500}, "",
      LabelStyle{
          .color = AssetsPack::LABEL_YELLOW, .size = 16, .align = TextAlign::Center, .html = true});
  for (int i = 0; i < PerDay; ++i) {
    names_.push_back(
        add<GameLabel>({.x = listX, .y = listY + 30.0 * i, .width = 500}, "",
                       LabelStyle{.color = green, .size = 16, .align = TextAlign::Center}));
  }

  GameWindows::initialize();
  const auto& tabs = titalTabs();
  tabs->setDirection(TabBar::Direction::Vertical);
  tabs->setGap(10);
  tabs->setPosition(60, 170);
  std::vector<std::string> days;
  for (int day = 1; day <= Days; ++day)
    days.push_back(Common::Substitute(Lang::KingCombatDay(), Common::getChineseNum(day)));
  tabs->setDataProvider(days);
  // Aims at the last decided day: round 3 gives index 1, the second day. Round 1 would give -1 and
  // is raised to 0.
  tabs->setSelectedIndex(std::max(Global::kingcombatMgr()->arg() - 2, 0));

  // Sent last, when the labels that the answer fills exist.
  Global::rpc()->KingWarRequestAuditionInfo().callback(this, &KingCombatAuditionLayer::onAuditions);
}

bool KingCombatAuditionLayer::checkIndex(int oldIndex, int nowIndex) {
  // The first choice, with no old tab, passes unchecked, so that round 1 can open on a day too.
  if (oldIndex < 0 || oldIndex == nowIndex) return true;
  // That day is decided only once the round after it has begun.
  if (nowIndex + 1 >= Global::kingcombatMgr()->arg()) {
    Global::windowMgr()->showMsg(Lang::KingCombatIsBotCombat());
    return false;
  }
  return true;
}

void KingCombatAuditionLayer::changeIndex(int oldIndex, int nowIndex) {
  if (oldIndex == nowIndex) return;
  // Kept within the days, since `refresh` turns it into a place in the list, where a negative one
  // would become huge.
  _nowIndex = std::clamp(nowIndex, 0, Days - 1);
  refresh();
}

void KingCombatAuditionLayer::onAuditions(int result, int isapply,
                                          const RecordList<PlayerIdDB>& list) {
  // A failed answer leaves `answered_` unset, so day title, names and status stay empty.
  if (result != 0 || isDisposed()) return;
  _isapply = isapply;
  _list = list;
  const EntityId self = Global::dataMgr()->player()->entityId;
  // Ids are compared by their text, and null entries are passed over.
  _haveSelf = std::ranges::any_of(_list, [&](const auto& qualifier) {
    return qualifier && qualifier->Id.toString() == self.toString();
  });
  answered_ = true;
  refresh();
}

void KingCombatAuditionLayer::refresh() {
  if (!answered_) return;
  const int day = _nowIndex;
  const std::string eight =
      Common::setColorToString(Lang::KingCombatEight(), kWhite, highlightSize);
  dayTitle_->setText(
      Common::Substitute(Lang::KingCombatAuditionTitle1(), Common::getChineseNum(day + 1), eight));
  for (std::size_t i = 0; i < names_.size(); ++i) {
    // The list is flat, with `PerDay` entries a day: day index 2 and i = 1 give 2 * PerDay + 1. A
    // place past the end or a null entry empties the label, so no name of the day shown before
    // remains.
    const std::size_t at = static_cast<std::size_t>(day * PerDay) + i;
    const auto& qualifier = at < _list.size() ? _list[at] : nullptr;
    names_[i]->setText(qualifier ? qualifier->playerName() : "");
  }
  const int round = Global::kingcombatMgr()->arg();
  // The order matters: a missing application comes first, then a place in the list, and only the
  // rest depends on the round, 4 giving one text and 5 the other. The chosen day plays no part.
  if (_isapply == 0) {
    status_->setText(Lang::KingCombatNotApply());
  } else if (_haveSelf) {
    status_->setText(Common::Substitute(Lang::KingCombatIsIn32(),
                                        Common::setColorToString("32", kWhite, highlightSize)));
  } else if (round < 5) {
    status_->setText(Lang::KingCombatNotIn32());
  } else {
    status_->setText(Lang::KingCombatNotIn32_1());
  }
}

void KingCombatAuditionLayer::close() {
  Global::windowMgr()->open(WindowIds::WINDOW_KINGCOMBATLAYER);
}

void KingCombatAuditionLayer::onDispose() {
  status_ = nullptr;
  dayTitle_ = nullptr;
  names_.clear();
  GameWindows::onDispose();
}

}  // namespace pelor::ui::kingwar
