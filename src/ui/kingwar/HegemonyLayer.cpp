/*
 * Draws the bracket from a fixed set of nodes and names, made once in `initialize` and refilled by
 * `refresh` from the war manager. `setUpArrows` chooses between two pages and one; the manager's
 * update event, a page turn and the end of the countdown lead to `refresh` again. A node works out
 * its stage and offset from its depth and looks up its own pair, while the names are filled from
 * the list of the current stage's pairs.
 */
#include "ui/kingwar/HegemonyLayer.h"

#include "assets/res/Res.h"
#include "engine/display/Image.h"
#include "game/data/Enums.h"
#include "game/data/GameEvent.h"
#include "game/data/Global.h"
#include "game/data/Lang.h"
#include "game/data/WindowIds.h"
#include "game/data/common/Clock.h"
#include "game/data/common/Colors.h"
#include "game/data/common/Substitute.h"
#include "game/model/pvp/KingCombatManager.h"
#include "game/model/pvp/KingCombatPlayerData.h"
#include "game/records/KingsWarCombatPlayerDB.h"
#include "ui/kingwar/KingCombatButton.h"
#include "ui/kingwar/KingCombatPlayerCombatLayer.h"
#include "ui/kingwar/KingCombatRankRewardPane.h"
#include "ui/kingwar/KingCombatSendFlowerPane.h"
#include "ui/kingwar/WarPicture.h"
#include "ui/toolkit/buttons/GameButton.h"
#include "ui/toolkit/counters/GameTimeCtlSelf.h"
#include "ui/toolkit/windows/WindowManager.h"

namespace pelor::ui::kingwar {
namespace {

constexpr Rgb green = 0x00FF00;
constexpr Rgb gold = 0xFFDE00;
constexpr Rgb knockedOut = 0x999999;
constexpr Rgb standing = 0xE5BD7C;
constexpr int namesCount = 16;
constexpr double nameWidth = 130;
/// The depths of each half of the tree: 8 outer, 4 middle and 2 inner pairs.
constexpr int depthSizes[] = {8, 4, 2};

KingCombatManager& war() {
  return *Global::kingcombatMgr();
}

}  // namespace

// A count of 5 gives the stages 32, 16 and 8 for fields 0 to 2, a count of 4 gives 16, 8 and 4.
// Page 1 skips the pairs that page 0 shows, a quarter of the stage's number: at 32 that is 1 << (5
// - 0 - 2) = 8. The old pair must be dropped first, or `redraw` would show it again.
void KingComabtNode::updateInfo(int page, int depthCount) {
  _offindex = 1 << (depthCount - _field);
  _page = page == 0 ? 0 : 1 << (depthCount - _field - 2);
  pair_ = nullptr;
  redraw();
}

Ref<KingCombatPlayerData> KingComabtNode::kingcombatinfo() {
  // Only a pair that was found is kept; a miss is looked up again at the next call.
  if (!pair_) pair_ = war().getCombatPlayer(_offindex, _index + _page);
  return pair_;
}

void KingComabtNode::redraw() {
  const auto pair = kingcombatinfo();
  setVisible(pair != nullptr);
  setEnabled(pair != nullptr);
  if (pair) setUrl(pair->iscombated() ? "kingcombat/battlelog" : "kingcombat/floor");
}

KingCombatPlayerName::KingCombatPlayerName() : GameLabel("", LabelStyle{.color = standing}) {}

// Null empties the label. The colour is set with each player, so a label reused for one still
// standing loses its grey.
void KingCombatPlayerName::setPlayer(Ref<KingsWarCombatPlayerDB> player) {
  player_ = std::move(player);
  if (!player_) return setText("");
  setText(player_->playerName());
  setColor(player_->isDead ? knockedOut : standing);
}

HegemonyLayer::HegemonyLayer() : GameWindows(800, 450) {}

HegemonyLayer::~HegemonyLayer() = default;

void HegemonyLayer::initialize() {
  addWarPicture(*this, "kingcombat/hegemony_bg");
  addChild({.x = 240, .y = 6, .touchable = false}, Res::getImage("kingcombat/hegemony"));
  countdown_ = add<GameTimeCtlSelf>({.x = 240, .y = 64, .width = 320}, TimeStyle::Digital, kWhite);
  countdown_->setFontSize(15);
  countdown_->setAlign(TextAlign::Center);
  countdown_->setTextModle(Common::setColorToString(Lang::KingCombatNextWarTime(), green, 15));
  countdown_->on(Event::Complete, this, &HegemonyLayer::onCountdownEnd);
  title_ = add<GameLabel>({.x = 240, .y = 22, .width = 320}, "",
                          LabelStyle{.color = gold, .size = 18, .align = TextAlign::Center});
  const auto rewards = add<GameButton>({.x = 20, .y = 20, .width = 130}, Lang::Bonus_Desc());
  rewards->on(Event::Triggered, this,
              [] { Global::windowMgr()->popUp(make<KingCombatRankRewardPane>()); });

  for (int field = 0; field < 3; ++field) {
    for (int index = 0; index < depthSizes[field]; ++index) {
      const auto node = add<KingComabtNode>(field, index);
      // Whole-number division picks the side and the remainder the row: outer index 5 gives x =
      // 197 + 374 = 571 and y = 99 + 93 = 192.
      const double x = field == 0   ? 197 + 374.0 * (index / 4)
                       : field == 1 ? 254 + 256.0 * (index / 2)
                                    : 304 + 158.0 * index;
      const double y = field == 0   ? 99 + 93.0 * (index % 4)
                       : field == 1 ? 147 + 185.0 * (index % 2)
                                    : 240;
      node->setPosition(x, y);
      node->setVisible(false);
      node->on(Event::Triggered, this, [this, node] { onNode(node); });
      nodes_.push_back(node);
    }
  }
  for (int j = 0; j < namesCount; ++j) {
    // Two names per pair and eight per column: j = 11 is r = 3 of the right column, at x = 637 and
    // y = 131 + 91 = 222.
    const int r = j % 8;
    const double y = (r % 2 == 0 ? 91 : 131) + 91.0 * (r / 2);
    // The right column stands clear of its nodes.
    const auto name = add<KingCombatPlayerName>({.x = 52 + 585.0 * (j / 8), .y = y});
    if (j < 8) {
      name->setWidth(nameWidth);
      name->setAlign(TextAlign::Right);
    }
    names_.push_back(name);
  }
  bar_ = add<KingCombatButton>();

  // The widgets must exist by now, for at the first stage `setUpArrows` refreshes at once. At
  // later stages the first drawing waits for the manager's event.
  setUpArrows();
  war().on(GameEvent::UPDATE_KINGSWARINFO, this, &HegemonyLayer::refresh);
  war().requestChampionCombatInfo();
}

void HegemonyLayer::setUpArrows() {
  if (war().arg() != KingCombatManager::FirstStage) {
    if (arrows_) {
      arrows_.left->dispose();
      arrows_.right->dispose();
      arrows_ = {};
    }
    // Later stages have one page; a page left at 1 would shift each node by its page offset.
    _cerrentPage = 0;
    return;
  }
  if (!arrows_) {
    const double middle = (Enums::fullHeight > 0 ? Enums::fullHeight : 450) / 2.0;
    arrows_ = addPageArrows(*this, {0, middle}, {800, middle});
    arrows_.left->on(Event::Triggered, this, [this] { turnTo(0); });
    arrows_.right->on(Event::Triggered, this, [this] { turnTo(1); });
  }
  arrows_.show(_cerrentPage == 1, _cerrentPage == 0);
  refresh();
}

void HegemonyLayer::turnTo(int page) {
  _cerrentPage = page;
  arrows_.show(_cerrentPage == 1, _cerrentPage == 0);
  refresh();
}

void HegemonyLayer::refresh() {
  const int stage = war().arg();
  switch (stage) {
    case 32:
      title_->setText(_cerrentPage == 0 ? Lang::KingCombatStatTitle1()
                                        : Lang::KingCombatStatTitle2());
      break;
    case 16:
      title_->setText(Lang::KingCombatStatTitle3());
      break;
    case 8:
      title_->setText(Lang::KingCombatStatTitle4());
      break;
    case 4:
      title_->setText(Lang::KingCombatStatTitle5());
      break;
    case 2:
      title_->setText(Lang::KingCombatStatTitle6());
      break;
    default:
      break;
  }
  const int depths = stage == KingCombatManager::FirstStage ? 5 : 4;
  for (const auto& node : nodes_) node->updateInfo(_cerrentPage, depths);
  // An end that is now or past stops the countdown and writes zeros into the same line.
  if (war().combatStateEnd() > Common::nowSeconds()) {
    countdown_->endTime(war().combatStateEnd());
  } else {
    countdown_->stop();
    countdown_->setText(Common::Substitute(
        Common::setColorToString(Lang::KingCombatNextWarTime(), green, 15), "00:00:00"));
  }
  const auto pairs = war().getCombatPlayerDataByType(stage, _cerrentPage);
  // With no pairs, or at a null one, the names keep what they showed; the nodes are updated
  // already.
  if (pairs.empty()) return;
  // Pair k fills names 2k and 2k + 1, so pair 5 fills 10 and 11, beside outer node 5.
  for (std::size_t k = 0; k < pairs.size() && 2 * k + 1 < names_.size(); ++k) {
    if (!pairs[k]) continue;
    names_[2 * k]->setPlayer(pairs[k]->player1());
    names_[2 * k + 1]->setPlayer(pairs[k]->player2());
  }
}

// `setUpArrows` refreshes by itself only at the first stage, so the other stages need the call
// here.
void HegemonyLayer::onCountdownEnd() {
  setUpArrows();
  if (war().arg() != KingCombatManager::FirstStage) refresh();
}

void HegemonyLayer::onNode(const Ref<KingComabtNode>& node) {
  const auto pair = node->kingcombatinfo();
  if (!pair) return;
  // A fought pair leads to its records, but only while the manager's `iscombate` is set; an
  // unfought one leads to the flowers.
  if (pair->iscombated()) {
    if (!war().iscombate) return Global::windowMgr()->showMsg(Lang::KingCombatIsCombating());
    return Global::windowMgr()->toopTip(make<KingCombatPlayerCombatLayer>(pair));
  }
  Global::windowMgr()->toopTip(make<KingCombatSendFlowerPane>(pair));
}

void HegemonyLayer::close() {
  Global::windowMgr()->open(WindowIds::WINDOW_KINGCOMBATLAYER);
}

void HegemonyLayer::onDispose() {
  countdown_ = nullptr;
  title_ = nullptr;
  nodes_.clear();
  names_.clear();
  arrows_ = {};
  bar_ = nullptr;
  GameWindows::onDispose();
}

}  // namespace pelor::ui::kingwar
