/*
 * Shows one ranking at a time, with the player's own place and score beside it. A tab change
 * passes checkIndex, then changeIndex, then ask, which sends the request for that board; the reply
 * lands in onPlayers or onGuilds, which fill the side panel and the list. The shared state is
 * selected_, the board last asked for, by which a handler knows whether its reply is still wanted.
 * The widgets must exist before the tabs get their data, because that step already starts the
 * first request.
 */
#include "ui/tradinggacha/TradingGachaRankLayer.h"

#include "assets/res/Res.h"
#include "engine/controls/layout/Layout.h"
#include "engine/display/Image.h"
#include "engine/display/Scale9Image.h"
#include "game/data/Global.h"
#include "game/data/Lang.h"
#include "game/model/DataManager.h"
#include "game/model/common/RecordLists.h"
#include "game/records/ActivityRankDB.h"
#include "game/records/GuildSpanRankDB.h"
#include "game/records/Player.h"
#include "game/records/TradingGachaDB.h"
#include "game/rpc/CppServerAPI.h"
#include "ui/toolkit/labels/GameLabel.h"
#include "ui/toolkit/labels/RankBadge.h"
#include "ui/toolkit/lists/GameList.h"
#include "ui/toolkit/popups/LoadingServer.h"
#include "ui/toolkit/style/AssetsPack.h"
#include "ui/toolkit/windows/GameTabBar.h"
#include "ui/toolkit/windows/WindowManager.h"
#include "ui/tradinggacha/TandingGachaRankCell.h"
#include "ui/tradinggacha/TradingGachaGuildRankCell.h"

namespace pelor::ui::tradinggacha {
namespace {

constexpr double listX = 220;
constexpr double listY = 64;
constexpr double boxX = 20;
constexpr double boxY = 64;
constexpr double boxWidth = 180;
constexpr double boxHeight = 170;
constexpr double tabsY = 250;

/// The place of the first row that `isOwn` picks; 0 when none does.
template <class Row, class Test>
int ownPlace(const RecordList<Row>& rows, Test isOwn) {
  for (const auto& row : rows) {
    if (isOwn(*row)) return row->Rank;
  }
  return 0;
}

// False for both boards while no event is held. Any tab but Players reads the guild rewards, so
// callers pass one of the two.
bool rewards(int tab) {
  const auto& gacha = Global::dataMgr()->tradingGachaInfo;
  if (!gacha) return false;
  return !(tab == TradingGachaRankLayer::Players ? gacha->PlayerReward : gacha->GuildReward)
              .empty();
}

}  // namespace

TradingGachaRankLayer::TradingGachaRankLayer() : GameWindows(Width, Height) {}

TradingGachaRankLayer::~TradingGachaRankLayer() = default;

void TradingGachaRankLayer::initialize() {
  addChild({.width = Width, .height = Height, .touchable = false},
           Res::getScale9Image("ui/ui", "challenge_level_bg"));
  addChild({.x = Width / 2 - 90, .y = 6, .touchable = false}, Res::getImage("images/rank"));

  addChild({.x = boxX, .y = boxY, .width = boxWidth, .height = boxHeight, .touchable = false},
           Res::getScale9Image("ui/ui", "fillet_rectangle"));
  const LabelStyle boxStyle{
      .color = AssetsPack::LABEL_GREEN, .size = 16, .align = TextAlign::Center};
  // The own place is captioned as the points are: its digits alone read as any number.
  add<GameLabel>({.x = boxX, .y = boxY + 6, .width = boxWidth}, Lang::SpanRank_MyRank(), boxStyle);
  ownBadge_ = add<RankBadge>({.x = boxX + (boxWidth - RankBadge::Width) / 2, .y = boxY + 36},
                             RankBadgeStyle{.offList = true});
  myScoreTitle_ = add<GameLabel>({.x = boxX, .y = boxY + 104, .width = boxWidth},
                                 Lang::SpanRank_MyScore(), boxStyle);
  myScore_ = add<GameLabel>({.x = boxX, .y = boxY + 132, .width = boxWidth}, "", boxStyle);

  list_ = add<GameList>({.x = listX,
                         .y = listY,
                         .width = TandingGachaRankCell::Width,
                         .height = Height - listY - 16});
  list_->setLayout(VerticalLayout{.gap = 10});
  list_->setSelectable(false);

  // The tabs are configured after the base class has initialized, and their data comes last, once
  // the list, the badge and the score labels are in place.
  GameWindows::initialize();
  titalTabs()->setPosition(boxX + 20, tabsY);
  titalTabs()->setDirection(TabBar::Direction::Vertical);
  titalTabs()->setGap(8);
  // Calls changeIndex(-1, 0), where the opening board is chosen.
  titalTabs()->setDataProvider(std::vector<Value>{Lang::SpanRank_Player(), Lang::SpanRank_Guild()});
}

// Decides whether the selection may move. Choosing the current tab again is refused silently, a
// board without rewards with a message of its own. Other indexes pass here, and ask ignores them.
bool TradingGachaRankLayer::checkIndex(int oldIndex, int nowIndex) {
  if (nowIndex == oldIndex) return false;
  if (nowIndex == Players && !rewards(Players)) {
    Global::windowMgr()->showMsg(Lang::TradingGahca_Msg());
    return false;
  }
  if (nowIndex == Guilds && !rewards(Guilds)) {
    Global::windowMgr()->showMsg(Lang::TradingGahca_Msg1());
    return false;
  }
  return true;
}

void TradingGachaRankLayer::changeIndex(int oldIndex, int nowIndex) {
  // An ordinary change carries an old index of 0 or more. The first call carries -1, and its
  // nowIndex is not used, since the rewards decide the board.
  if (oldIndex >= 0) return ask(nowIndex);
  // The opening: the players' board if it has rewards, else the guilds'.
  if (rewards(Players)) return ask(Players);
  // Selects the tab instead of calling ask directly, so that the highlighted tab and the board
  // agree; the request is left to the change that this brings.
  if (rewards(Guilds)) titalTabs()->setSelectedIndex(Guilds);
}

void TradingGachaRankLayer::ask(int tab) {
  if (tab != Players && tab != Guilds) return;
  // Set before the request goes out, as the reply handlers compare it with their own board and
  // drop a reply that arrives after a switch.
  selected_ = tab;
  const auto rpc = Global::rpc();
  if (tab == Players) {
    LoadingServer::cover(rpc->RequestTradingGachaPlayerRankInfo())
        .callback(this, &TradingGachaRankLayer::onPlayers);
  } else {
    LoadingServer::cover(rpc->RequestTradingGachaGuildRankInfo())
        .callback(this, &TradingGachaRankLayer::onGuilds);
  }
}

void TradingGachaRankLayer::onPlayers(int result, RecordList<ActivityRankDB> rows, int score) {
  if (isDisposed() || selected_ != Players || result != 0) return;
  rows = rankedByPlace(std::move(rows));
  const EntityId& own = Global::dataMgr()->player()->entityId;
  // The place is the Rank of the row that carries the player's id, not its position in the list: a
  // matching row with Rank 37 gives 37, and no match gives 0.
  showOwn(ownPlace(rows, [&own](const ActivityRankDB& row) { return row.Id == own; }), score);
  // The rows are moved away here, so the own place has to be looked up before this call.
  list_->setRows<TandingGachaRankCell>(std::move(rows));
}

void TradingGachaRankLayer::onGuilds(int result, RecordList<GuildSpanRankDB> rows, int score) {
  if (isDisposed() || selected_ != Guilds || result != 0) return;
  rows = rankedByPlace(std::move(rows));
  // A player without a guild has no place on this board.
  const EntityId& own = Global::dataMgr()->player()->GuildId;
  // Without the check for an empty id, a row whose guildId is empty as well would count as the
  // player's own.
  showOwn(own.isEmpty()
              ? 0
              : ownPlace(rows, [&own](const GuildSpanRankDB& row) { return row.guildId == own; }),
          score);
  list_->setRows<TradingGachaGuildRankCell>(std::move(rows));
}

void TradingGachaRankLayer::showOwn(int rank, int score) {
  ownBadge_->setRank(rank);
  myScoreTitle_->setText(Lang::SpanRank_MyScore());
  myScore_->setText(std::to_string(score));
}

}  // namespace pelor::ui::tradinggacha
