/*
 * Lists a hero's spells, keeps the count of spell points running and sends level-ups and
 * purchases. `init` builds the widgets and asks the server for the points; a reply goes first into
 * the player's record and then, while the pane can show it, to the counter and the buy button.
 * Between replies the counter's `Complete` event adds points locally. `count_` is the number that
 * taps are judged by, and `isAnswered_` holds them back until it is known. Callbacks of requests
 * can run after disposal, so they write the data first and test the pane before touching a widget.
 */
#include "ui/partner/PartnerSpellPane.h"

#include <cmath>

#include "assets/res/fle/MovieClip.h"
#include "engine/controls/layout/Layout.h"
#include "engine/display/Juggler.h"
#include "engine/display/Tween.h"
#include "game/data/Enums.h"
#include "game/data/Global.h"
#include "game/data/Lang.h"
#include "game/data/common/Clock.h"
#include "game/data/common/Substitute.h"
#include "game/data/common/TimeText.h"
#include "game/data/sheets/SheetSpellData.h"
#include "game/data/sheets/SheetVipLevelData.h"
#include "game/model/DataManager.h"
#include "game/model/common/PlayerRules.h"
#include "game/model/heroes/RoleManager.h"
#include "game/model/heroes/SpellData.h"
#include "game/records/Player.h"
#include "game/rpc/CppServerAPI.h"
#include "ui/partner/FailureText.h"
#include "ui/partner/SpellCell.h"
#include "ui/partner/SpellTexts.h"
#include "ui/toolkit/buttons/GameButton.h"
#include "ui/toolkit/common/OneShotClip.h"
#include "ui/toolkit/common/Shortages.h"
#include "ui/toolkit/labels/GameLabel.h"
#include "ui/toolkit/labels/ResIconLabel.h"
#include "ui/toolkit/lists/GameList.h"
#include "ui/toolkit/windows/WindowManager.h"

namespace pelor::ui::partner {
namespace {

constexpr int spellGate = 18;
constexpr int topVipLevel = 15;
constexpr Rgb titleColor = 0xFFDE00;
constexpr Rgb promptColor = 0x00FF00;
constexpr double listY = 34;
constexpr double listHeight = 272;
constexpr double promptRise = 60;
constexpr int promptSize = 14;

Ref<Player> player() {
  return Global::dataMgr()->player();
}

// Recovery times are kept as whole seconds, so the current time is cut down to match.
int nowWholeSeconds() {
  return static_cast<int>(std::floor(Common::nowSeconds()));
}

Row<SheetVipLevelData> vipRow(int level) {
  return SheetVipLevelData::findByPK(level);
}

}  // namespace

SkillTime::SkillTime()
    : GameTimeCtl("", TimeStyle::Digital,
                  TitleLabelStyle{.titleColor = titleColor, .valueColor = kWhite, .size = 13}) {}

// An end time of 0, which `showPoints` sets at a full count, also counts as run out here.
// Otherwise the text depends on the count: with points in hand it shows the count and the time,
// with none the time and a tip.
void SkillTime::DelayedCallHander() {
  const double left = endTime() - Common::nowSeconds();
  if (left <= 0) {
    stop();
    timeLab()->setTitle(Lang::Skill_Have_Count());
    // The count stands apart from its note, as English writes them: "2 (00:12)".
    timeLab()->setValue(std::to_string(count_) + " (" + Lang::Point_Full() + ")");
    // Dispatched last, because the listener may set a new end time from inside this call. Stopping
    // the counter or writing the "full" text afterwards would undo that new countdown.
    dispatch(Event::Complete);
    return;
  }
  // The cast drops the fraction: 12.7 seconds left are shown as 12.
  const std::string remaining = Common::formatTime(static_cast<int>(left));
  if (count_ > 0) {
    timeLab()->setTitle(Lang::Skill_Have_Count());
    timeLab()->setValue(std::to_string(count_) + " (" + remaining + ")");
  } else {
    timeLab()->setTitle("");
    timeLab()->setValue(remaining + Lang::Skill_Tip());
  }
}

PartnerSpellPane::PartnerSpellPane() = default;
PartnerSpellPane::~PartnerSpellPane() = default;

int PartnerSpellPane::pointPrice(int bought) {
  // The first five purchases of a day cost 20 each, the sixth to the tenth 50, and later ones 100.
  // With `bought` at 5, the sixth is being priced, so the answer is 50.
  return bought < 5 ? 20 : bought < 10 ? 50 : 100;
}

void PartnerSpellPane::init() {
  counter_ = add<SkillTime>({.x = 80, .y = 10, .touchable = false});
  counter_->setVisible(Common::IsActionOpen(spellGate));
  // Connected before `query`, since showing a next point that is already due fires this event at
  // once.
  counter_->on(Event::Complete, this, &PartnerSpellPane::onCounterComplete);
  list_ = add<GameList>({.x = 8, .y = listY, .width = SpellCell::Width, .height = listHeight});
  list_->setLayout(VerticalLayout{.gap = 1});
  list_->setSelectable(false);
  list_->setItemRendererType<SpellCell>();
  list_->setArg(SpellLevelUp{this, &PartnerSpellPane::levelUp});
  silver_ = add<ResIconLabel>({.x = 20, .y = 318, .touchable = false},
                              ResourceAmount{.type = Enums::eResourceType_Money});
  silver_->addEventHandler();
  // Comes last: with a maximum of 0 it calls `showPoints` straight away, which needs the counter.
  query();
}

void PartnerSpellPane::query() {
  // Nothing can be held, so nothing is asked.
  if (SpellData::maxCount() == 0) {
    // Marks the count as known although no reply will come, so that taps are not held back for
    // good.
    isAnswered_ = true;
    return showPoints(0, 0);
  }
  // The end of the request comes just before its reply: what is left unanswered a turn later was
  // lost with the connection.
  querying_
      .hold(Global::rpc()->QuerySpellPointInfo(),
            {this, [this] { juggler().delayCall({this, &PartnerSpellPane::onQueryLost}, 0); }})
      .callback(this, [this](int count, int time) {
        // Stands before the disposal test, so the record gets the server's figures even if the
        // pane has closed.
        writePoints(count, time);
        if (isDisposed()) return;
        isAnswered_ = true;
        showPoints(count, time);
      });
}

void PartnerSpellPane::onQueryLost() {
  // The exchange tests and sets in one step. If the reply came first, nothing happens; if not, the
  // pane counts as answered and taps work again.
  if (std::exchange(isAnswered_, true)) return;
  // Without the server's answer, the player's record holds the last points known.
  const auto record = player();
  showPoints(record->SpellPoint, record->SpellPointRecoveryTime);
}

void PartnerSpellPane::updata() {
  // Returning before `isFilled_` is set lets a later call, once the hero has a model, still fill
  // the list.
  if (!role() || !role()->Model) return;
  if (!std::exchange(isFilled_, true)) {
    std::vector<Value> slots;
    for (const auto& slot : SpellData::getSpellList(role())) slots.emplace_back(slot);
    list_->setDataProvider(std::move(slots));
    return;
  }
  // Later calls keep the slot objects of the first fill and only have each row redrawn.
  auto& items = list_->dataProvider();
  for (int index = 0; index < items.length(); ++index) items.updateItemAt(index);
}

// Touches the player's record and no widget, so replies may call it after the pane has gone.
void PartnerSpellPane::writePoints(int count, int nextTime) {
  const auto record = player();
  record->SpellPoint = count;
  record->SpellPointRecoveryTime = nextTime;
}

void PartnerSpellPane::pointsChanged(int count, int nextTime) {
  writePoints(count, nextTime);
  showPoints(count, nextTime);
}

void PartnerSpellPane::showPoints(int count, int nextTime) {
  // Set before `endTime`, which can re-enter this method. With a count of 0 and a next point
  // already due, the inner call raises `count_` to 1; the outer call then goes on with `count`
  // still 0, and testing that would bring up the buy button beside a point in hand.
  count_ = count;
  counter_->setCount(count);
  counter_->endTime(count < SpellData::maxCount() ? nextTime : 0);
  // A next point already due comes at once, from inside `endTime`: the count is then the pane's.
  if (count_ > 0) return disposeAndReset(buyButton_);
  // The button stays while the count is 0, and repeated calls do not add a second one.
  if (buyButton_) return;
  buyButton_ = add<GameButton>({.x = 4, .y = 2}, Lang::Buy(), GameButton::GLODSKIN);
  buyButton_->setWidth(62);
  buyButton_->on(Event::Triggered, this, &PartnerSpellPane::buy);
}

void PartnerSpellPane::onCounterComplete() {
  // The counter also completes when the points are full, hence the test. Otherwise one point is
  // added and the next is due 300 seconds from now.
  if (count_ < SpellData::maxCount()) pointsChanged(count_ + 1, nowWholeSeconds() + secondsAPoint);
}

// With no point left, a tap on a spell leads to the purchase instead. The slot is looked up by its
// index, not by its place in the list, and silver is checked before anything is sent.
void PartnerSpellPane::levelUp(int slot, int /*row*/) {
  if (!isAnswered_) return;
  if (count_ == 0) return buy();
  const auto hero = role();
  const auto slots = SpellData::getSpellList(hero);
  const auto found = std::ranges::find(slots, slot, &SpellData::index);
  if (found == slots.end()) return;
  if (player()->Money < found->needMoney())
    return Global::windowMgr()->showMsg(Lang::MoneyNotEnough());
  // The hero is captured with the request, because the pane may show another one by the time the
  // reply comes.
  Global::rpc()
      ->PartnerUpgradeSpell(hero->RoleId, slot, found->level())
      .callback(this, [this, hero, slot, refresh = updateFun](int result, int level, int count,
                                                              int time) {
        onLevelUp(hero, refresh, slot, result, level, count, time);
      });
}

void PartnerSpellPane::onLevelUp(const Ref<Role>& hero, const Callback<void()>& refresh, int slot,
                                 int result, int level, int count, int time) {
  if (result != 0) {
    if (isShown()) showFailure("PartnerUpgradeSpell", result);
    return;
  }
  // What the server has done stands, whether or not the pane is still there.
  writePoints(count, time);
  auto& levels = hero->SpellLevels;
  if (slot >= 1 && slot <= SpellData::AwakeningSlot) {
    // Slots count from 1, so slot 4 is stored at index 3. A list of two levels first grows to
    // four, with default values in the gap.
    if (std::ssize(levels) < slot) levels.resize(slot);
    levels[slot - 1] = level;
  }
  // Has to follow the new level, which it works from, and come before `refresh`, which shows the
  // score.
  Global::roleMgr()->updatePropByRole(hero);
  // The window, while it lives, shows the new score; the rows only while they show the hero.
  if (!isShown() || role() != hero) return refresh();
  const auto row = SheetSpellData::findByPK(hero->Model->spell(slot));
  playAtSlot(slot, row ? levelPromptText(*row) : "");
  showPoints(count, time);
  updata();
  refresh();
}

void PartnerSpellPane::playAtSlot(int slot, const std::string& prompt) {
  // Rows are reused: the effects go to the row that shows the slot now, if one does.
  const auto& items = list_->dataProvider();
  Ref<ListRow> row;
  for (int index = 0; index < items.length() && !row; ++index) {
    const auto shown = items.itemAt(index).tryAs<SpellData>();
    if (shown && shown->index() == slot) row = list_->rowAt(index);
  }
  if (!row) return;
  // The row's corner is taken through global coordinates into the pane's own, because the effects
  // are children of the pane and not of the row, which may be reused while they play.
  const Point top = globalToLocal(row->localToGlobal({0, 0}));
  const auto clip = playOnce("ui/jnsj", "jnsj");
  addChild({.x = top.x + SpellCell::EffectPoint.x, .y = top.y + SpellCell::EffectPoint.y}, clip);
  if (prompt.empty()) return;
  const auto label = add<GameLabel>({.touchable = false}, prompt,
                                    LabelStyle{.color = promptColor,
                                               .size = promptSize,
                                               .filter = FilterType::Outline,
                                               .align = TextAlign::Center});
  // The width is needed for centring and is settled only by this call. A label 40 wide then starts
  // 20 to the right of the row's corner, and one 80 wide starts right at it.
  label->validate();
  label->setPosition(top.x + 10 + (60 - label->width()) / 2, top.y);
  juggler()
      .tween(label, 1.0)
      .moveTo(label->x(), label->y() - promptRise)
      .onComplete({label, [label = label.get()] { label->dispose(); }});
}

// Refusals come in order: count not known, daily limit reached, too little gold. Only then is the
// player asked to confirm.
void PartnerSpellPane::buy() {
  if (!isAnswered_) return;
  const auto record = player();
  const WireInt vip = Global::dataMgr()->playerVipLevel();
  const auto row = vipRow(vip);
  const int limit = row ? row->SpellBuyTimes : 0;
  const int bought = record->SpellPointBuyNum;
  if (bought >= limit) {
    // The sheet's levels begin at 0: from any level that the server names, the walk is the
    // sheet's at most.
    for (int level = static_cast<int>(vip.count(topVipLevel + 1)); level <= topVipLevel; ++level) {
      const auto offer = vipRow(level);
      // Finds the lowest level that allows more purchases than now. With a limit of 5, a level
      // offering 5 is passed over and the next one offering 10 is named; if no level offers more,
      // the plain message follows.
      if (!offer || offer->SpellBuyTimes <= limit) continue;
      Common::isEnoughVip(level,
                          Common::Substitute(Lang::Charge_Tip1(), level, offer->SpellBuyTimes));
      return;
    }
    return Global::windowMgr()->showMsg(Lang::Today_Buy_Count_Zreo());
  }
  const int price = pointPrice(bought);
  if (record->Gold < price) return Global::windowMgr()->showMsg(Lang::GoldNotEnough());
  Global::windowMgr()->confirmMsg(
      Common::Substitute(Lang::BuySpellPoint_Confirm(), price),
      StrongCallback<void(bool)>(this, [this](bool confirmed) {
        // Points that came meanwhile would be overwritten.
        if (!confirmed || isDisposed() || buying_.isBusy() || count_ != 0) return;
        // The reply's points replace the count instead of adding to it, which is right only
        // because the count was 0 at the send.
        buying_.hold(Global::rpc()->BuySpellPoint(1))
            .callback(this, [this](int result, int purchases, int time) {
              if (result != 0) {
                if (isShown()) showFailure("BuySpellPoint", result);
                return;
              }
              // The server's number of purchases sets the price and the limit test of the next
              // one.
              player()->SpellPointBuyNum = purchases;
              writePoints(pointsBought, time);
              if (isShown()) showPoints(pointsBought, time);
            });
      }));
}

bool PartnerSpellPane::isShown() const {
  // A pane taken off the stage without being disposed of counts as not shown too.
  return !isDisposed() && stage() != nullptr;
}

void PartnerSpellPane::onDispose() {
  querying_.release();
  buying_.release();
  // From here on the widget pointers are null, which is why callbacks test the pane before they
  // draw.
  counter_ = nullptr;
  list_ = nullptr;
  silver_ = nullptr;
  buyButton_ = nullptr;
  PartnerPaneBase::onDispose();
}

}  // namespace pelor::ui::partner
