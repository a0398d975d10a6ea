/*
 * Runs three boards through one list, one score box and one header. Choosing a tab first passes
 * the gate check, then records the tab and sends its request; the reply fills the list with that
 * board's kind of row, or empties it on a refusal. The recorded tab ties these steps together, as
 * each reply is checked against it. The end time is shared too: whichever board sets it, the one
 * countdown runs to it.
 */
#include "ui/ranks/SpanRankLayer.h"

#include "assets/res/Res.h"
#include "engine/controls/layout/Layout.h"
#include "engine/display/Scale9Image.h"
#include "game/data/Enums.h"
#include "game/data/Global.h"
#include "game/data/Lang.h"
#include "game/model/activities/ActivityManager.h"
#include "game/model/common/RecordLists.h"
#include "game/model/heroes/RoleManager.h"
#include "game/records/ActivityRankDB.h"
#include "game/records/GuildSpanRankDB.h"
#include "game/rpc/CppServerAPI.h"
#include "ui/ranks/SpanCombatRankCell.h"
#include "ui/ranks/SpanGuildRankCell.h"
#include "ui/ranks/SpanRankCell.h"
#include "ui/ranks/SpanRankRulePane.h"
#include "ui/toolkit/buttons/GameButton.h"
#include "ui/toolkit/counters/GameTimeCtlSelf.h"
#include "ui/toolkit/labels/GameLabel.h"
#include "ui/toolkit/lists/GameList.h"
#include "ui/toolkit/popups/LoadingServer.h"
#include "ui/toolkit/style/AssetsPack.h"
#include "ui/toolkit/windows/GameTabBar.h"
#include "ui/toolkit/windows/WindowManager.h"

namespace pelor::ui::ranks {
namespace {

constexpr double listX = 200;
constexpr double listY = 64;
constexpr double listGap = 14;
constexpr double tabsX = 30;
constexpr double tabsY = 70;
// The box spans 16 to 184, which leaves 16 before the list at 200.
constexpr double boxX = 16;
constexpr double boxY = 250;
constexpr double boxWidth = 168;
constexpr double boxHeight = 96;
/// The gate of a ranking that is not open.
constexpr int closedGate = -1;
// Gate values are not tab numbers: gate 1 admits the guild board, whose tab is 2.
constexpr int playerBoardOnly = 0;
constexpr int guildBoardOnly = 1;
constexpr int bothBoards = 2;

}  // namespace

SpanRankLayer::SpanRankLayer() : GameWindows(Enums::fullWidth, Enums::fullHeight) {}

SpanRankLayer::~SpanRankLayer() = default;

void SpanRankLayer::initialize() {
  const double height = Enums::fullHeight;
  addChild({.width = Enums::fullWidth, .height = height, .touchable = false},
           Res::getScale9Image("ui/ui", "challenge_level_bg"));

  countdown_ =
      add<GameTimeCtlSelf>({.x = listX, .y = 26}, TimeStyle::Digital, AssetsPack::LABEL_WHITE);
  countdown_->setTextModle(Lang::MarketGoodsTime());
  countdown_->on(Event::Complete, this, [this] { countdown_->setText(Lang::Halloween_npc_2()); });
  rulesButton_ = add<GameButton>({.x = 560, .y = 16}, Lang::SpankRankRuleBtn());
  rulesButton_->on(Event::Triggered, this,
                   [] { Global::windowMgr()->toopTip(make<SpanRankRulePane>()); });
  // The header stays hidden until a reply or a refusal decides on it.
  showHeader(false);

  addChild({.x = boxX, .y = boxY, .width = boxWidth, .height = boxHeight, .touchable = false},
           Res::getScale9Image("ui/ui", "fillet_rectangle"));
  const LabelStyle boxStyle{
      .color = AssetsPack::LABEL_GREEN, .size = 16, .align = TextAlign::Center};
  myScoreTitle_ = add<GameLabel>({.x = boxX, .y = boxY + 20, .width = boxWidth}, "", boxStyle);
  myScore_ = add<GameLabel>({.x = boxX, .y = boxY + 52, .width = boxWidth}, "", boxStyle);

  list_ = add<GameList>(
      {.x = listX, .y = listY, .width = SpanRankCell::Width, .height = height - listY - 20});
  list_->setLayout(VerticalLayout{.gap = listGap});
  list_->setSelectable(false);

  // The tabs are filled last, because that selects a board, and its reply writes to the labels and
  // the list made above.
  GameWindows::initialize();
  titalTabs()->setPosition(tabsX, tabsY);
  titalTabs()->setDirection(TabBar::Direction::Vertical);
  titalTabs()->setGap(8);
  // Selects the combat board, which asks for itself.
  titalTabs()->setDataProvider(
      std::vector<Value>{Lang::SpanRank_Combat(), Lang::SpanRank_Player(), Lang::SpanRank_Guild()});
}

// Returning false turns the change down. Choosing the current tab again is turned down without a
// message, and the combat tab passes without a look at the gate. With gate 0 the player tab
// passes, while the guild tab gets the message.
bool SpanRankLayer::checkIndex(int oldIndex, int nowIndex) {
  if (oldIndex == nowIndex) return false;
  if (nowIndex == Combat) return true;
  const int gate = Global::activityMgr()->isOpenSpanRank();
  if (gate == bothBoards) return true;
  if (gate == closedGate || (gate == playerBoardOnly && nowIndex == Guild) ||
      (gate == guildBoardOnly && nowIndex == Player)) {
    Global::windowMgr()->showMsg(Lang::SpanRank_NotBeen());
    return false;
  }
  return true;
}

void SpanRankLayer::changeIndex(int /*oldIndex*/, int nowIndex) {
  // Needed because the `default` branch below would take an index out of range for the guild
  // board.
  if (nowIndex < Combat || nowIndex > Guild) return;
  // Set before the request goes out, since the reply handlers compare against it.
  selected_ = nowIndex;
  const auto rpc = Global::rpc();
  switch (nowIndex) {
    case Combat:
      LoadingServer::cover(rpc->RequestCombatScoreRankInfo())
          .callback(this, &SpanRankLayer::onCombatBoard);
      break;
    case Player:
      LoadingServer::cover(rpc->RequestPlayerSpanRankInfo())
          .callback(this, &SpanRankLayer::onPlayerBoard);
      break;
    default:
      LoadingServer::cover(rpc->RequestGuildSpanRankInfo())
          .callback(this, &SpanRankLayer::onGuildBoard);
      break;
  }
}

void SpanRankLayer::onCombatBoard(int result, RecordList<ActivityRankDB> rows) {
  // A reply can come after the window is gone, so this test stands before any use of its controls.
  if (isDisposed() || selected_ != Combat) return;
  if (result != 0) return showNothing();
  list_->setRows<SpanCombatRankCell>(rankedByPlace(std::move(rows)));
  // This reply carries no score of the player's own, unlike the other two, so it comes from the
  // client's heroes.
  showMyScore(Lang::SpanRank_MyCombatScore(), Global::roleMgr()->getMaxCombatScore());
  showHeader(false);
  // The countdown is set although the header is hidden here: this is the end that the guild board
  // keeps if it is opened next.
  countTo(Global::activityMgr()->spanRankEndTime());
}

void SpanRankLayer::onPlayerBoard(int result, RecordList<ActivityRankDB> rows, int score) {
  if (isDisposed() || selected_ != Player) return;
  if (result != 0) return showNothing();
  list_->setRows<SpanRankCell>(rankedByPlace(std::move(rows)));
  showMyScore(Lang::SpanRank_MyScore(), score);
  showHeader(true);
  countTo(Global::activityMgr()->spanRankEndTime());
}

void SpanRankLayer::onGuildBoard(int result, RecordList<GuildSpanRankDB> rows, int score) {
  if (isDisposed() || selected_ != Guild) return;
  if (result != 0) return showNothing();
  list_->setRows<SpanGuildRankCell>(rankedByPlace(std::move(rows)));
  showMyScore(Lang::SpanRank_MyScore(), score);
  showHeader(true);
  // The guild board keeps the end that an earlier board set, and sets it only without one.
  if (!countdownEnd_) countTo(Global::activityMgr()->spanRankEndTime());
}

// The row type doesn't matter for an empty list. The countdown and its stored end stay as they
// were, so a refusal doesn't lose an end already known.
void SpanRankLayer::showNothing() {
  list_->setRows<SpanCombatRankCell>(RecordList<ActivityRankDB>{});
  myScoreTitle_->setText("");
  myScore_->setText("");
  // The header follows the tab, not the board that was shown before it.
  showHeader(selected_ != Combat);
}

void SpanRankLayer::showMyScore(const std::string& title, int score) {
  myScoreTitle_->setText(title);
  myScore_->setText(std::to_string(score));
}

void SpanRankLayer::showHeader(bool shown) {
  countdown_->setVisible(shown);
  rulesButton_->setVisible(shown);
}

// Stores the end as well as starting the countdown; a direct call to the control would leave
// `onGuildBoard` believing that no end is set.
void SpanRankLayer::countTo(double end) {
  countdownEnd_ = end;
  countdown_->endTime(end);
}

}  // namespace pelor::ui::ranks
