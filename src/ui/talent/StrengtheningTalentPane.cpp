/*
 * Lets the player pay for one roll or ten on a talent's property, shows the result on the ring,
 * and asks whether to keep a roll that the server holds back. A tap in a StrengtheningCell reaches
 * onStrengthen, which checks and sends; onStrengthened then shows the value or stores the roll in
 * the player record and asks. decide sends the answer and clears that record. Requests and the
 * pane shown now are shared through talentRequests, so a reply can reach a pane opened after the
 * one that sent it.
 */
#include "ui/talent/StrengtheningTalentPane.h"

#include "assets/res/Res.h"
#include "assets/res/fle/AnimationPack.h"
#include "engine/display/Image.h"
#include "engine/display/Juggler.h"
#include "engine/display/Scale9Image.h"
#include "engine/display/Tween.h"
#include "game/data/Enums.h"
#include "game/data/GameEvent.h"
#include "game/data/Global.h"
#include "game/data/Lang.h"
#include "game/data/common/Substitute.h"
#include "game/data/sheets/SheetTalentOpenData.h"
#include "game/model/DataManager.h"
#include "game/model/heroes/RoleManager.h"
#include "game/records/Player.h"
#include "game/records/Role.h"
#include "game/records/TalentProp.h"
#include "game/rpc/CppServerAPI.h"
#include "ui/talent/PropNameLable.h"
#include "ui/talent/StrengTalentPracticeProgress.h"
#include "ui/talent/TalentPracticePane.h"
#include "ui/talent/TalentRequests.h"
#include "ui/talent/TalentRules.h"
#include "ui/toolkit/buttons/GameButton.h"
#include "ui/toolkit/buttons/GameImageButton.h"
#include "ui/toolkit/common/Shortages.h"
#include "ui/toolkit/labels/GameLabel.h"
#include "ui/toolkit/labels/ResIconLabel.h"
#include "ui/toolkit/windows/WindowManager.h"

namespace pelor::ui::talent {
namespace {

constexpr Rgb orange = 0xFF3C00;
constexpr Rgb floatColor = 0x00FF00;
constexpr double floatRise = 60;
// The result code for a roll that takes effect only if the player saves it.
constexpr int held = -1;
constexpr double ringX = 392;
constexpr double ringY = 112;

Ref<Player> player() {
  return Global::dataMgr()->player();
}

/// A change as the questions show it: "+5", "+0" or "-5".
std::string signedChange(int change) {
  return (change >= 0 ? "+" : "") + std::to_string(change);
}

// A role id of 0 is what marks the record as empty for askPending; the other fields are reset
// along with it.
void clearPending() {
  const auto record = player();
  record->IntensifyTalentRoleId = 0;
  record->IntensifyTalentId = 0;
  record->IntensifyPropIndex = 0;
  record->IntensifyPropValue = 0;
  record->IntensifyTimes = 0;
}

}  // namespace

// Prices are those of one roll times the count: 200 silver a roll makes 2000 for ten. A slot
// without prices costs 0 of both, and both entries are still listed.
StrengthenData::StrengthenData(int count, int talentIndex)
    : count_(count), talentIndex_(talentIndex) {
  const auto prices = slotPrices(talentIndex);
  const int silver = prices ? prices->intensifyMoney : 0;
  const int stones = prices ? prices->IntensifyTalentStone : 0;
  coustList_.push_back(ResourceDB::create(Enums::eResourceType_Money, silver * count, 0));
  coustList_.push_back(ResourceDB::create(Enums::eResourceType_Item, stones * count, TalentStone));
}

std::string StrengthenData::buttonName() const {
  // Only counts of 1 and 10 have a caption; any other leaves the button blank.
  if (count_ == 1) return Lang::PublicTalentStrengthening();
  if (count_ == 10) return Lang::SuperTalentStrengthening();
  return {};
}

StrengtheningCell::StrengtheningCell(StrengthenData date, Ref<AnimationPack> amk)
    : SpritePane(Width, Height), date_(std::move(date)), amk_(std::move(amk)) {}

void StrengtheningCell::onCreate() {
  SpritePane::onCreate();
  if (amk_) {
    if (const auto strip = amk_->tryCreateScale9Image("talent_bg"))
      addChild({.width = Width, .height = Height}, strip);
  }
  add<GameLabel>({.x = 14, .y = 12}, Lang::StrengthenTanlentCoust(),
                 LabelStyle{.color = orange, .size = 16});
  // The prices stand side by side, 90 apart: silver at x 14 and stones at 104.
  double x = 14;
  for (const auto& price : date_.coustList()) {
    const auto label = add<ResIconLabel>(
        {.x = x, .y = 44},
        ResourceAmount{.type = price->Type, .itemId = price->Arg, .count = price->Num.value()});
    label->setCompareWithTotal(true);
    x += 90;
  }
  updataBtn_ = add<GameButton>({.x = 172, .y = 34, .width = 128}, date_.buttonName());
  updataBtn_->on(Event::Triggered, this, [this] {
    if (strengthening) strengthening(date_);
  });
}

void StrengtheningCell::updateBtnIsEnabled(bool value) {
  // There is no button before onCreate or after onDispose, and a call then does nothing.
  if (updataBtn_) updataBtn_->setEnabled(value);
}

void StrengtheningCell::onDispose() {
  // The callback is dropped first, so the cell no longer refers to the pane that set it.
  strengthening = {};
  amk_ = nullptr;
  updataBtn_ = nullptr;
  SpritePane::onDispose();
}

StrengtheningTalentPane::StrengtheningTalentPane(Ref<Role> role, int talentIndex, int proIndex,
                                                 Ref<AnimationPack> amk)
    : SpritePane(Width, Height),
      amk_(std::move(amk)),
      role_(std::move(role)),
      talentIndex_(talentIndex),
      proIndex_(proIndex) {}

StrengtheningTalentPane::~StrengtheningTalentPane() = default;

void StrengtheningTalentPane::onCreate() {
  SpritePane::onCreate();
  addChild({.width = Width, .height = Height}, Res::getScale9Image("ui/ui", "talent_bg"));
  add<GameLabel>(
      {.y = 16, .width = Width, .touchable = false}, Lang::TalentStrengthening(),
      LabelStyle{.color = AssetsPack::LABEL_RED, .size = 20, .align = TextAlign::Center});
  add<GameLabel>({.x = 40, .y = 56}, Lang::Talent_CurrentHave(), LabelStyle{.size = 16});
  add<ResIconLabel>({.x = 130, .y = 52},
                    ResourceAmount{.type = Enums::eResourceType_Item, .itemId = TalentStone})
      ->addEventHandler();
  add<ResIconLabel>({.x = 230, .y = 52}, ResourceAmount{.type = Enums::eResourceType_Money})
      ->addEventHandler();
  if (amk_) {
    if (const auto back = amk_->tryCreateImage("bg"))
      addChild({.x = 30, .y = 86, .width = Width - 60, .height = Height - 110, .touchable = false},
               back);
  }
  for (int place = 0; place < 2; ++place) {
    // The upper cell, at y 112, buys one roll; the lower, at y 230, buys ten.
    const auto cell =
        add<StrengtheningCell>({.x = 44, .y = 112 + place * 118.0},
                               StrengthenData(place == 0 ? 1 : 10, talentIndex_), amk_);
    cell->strengthening = {this, &StrengtheningTalentPane::onStrengthen};
    buttonList_[place] = cell;
  }
  proProgress_ = add<StrengTalentPracticeProgress>({.x = ringX, .y = ringY}, role_, talentIndex_,
                                                   proIndex_, amk_);
  proProgress_->update();
  // A full property's loop has joined the clock already: its buttons start live all the same.
  proProgress_->on(GameEvent::Updata_TanlentState, this, &StrengtheningTalentPane::updateButtons);
  const auto close = add<GameImageButton>({.x = Width - 50, .y = 6});
  close->packImage("ui/ui", "close");
  close->on(Event::Triggered, this, &StrengtheningTalentPane::close);
}

void StrengtheningTalentPane::onAddedToStage() {
  SpritePane::onAddedToStage();
  // From here on, replies find this pane through shownPane, also those to requests that an earlier
  // pane sent.
  talentRequests().shown = Ref(this);
  // The question is put once in a pane's life, even if the pane is taken off the stage and added
  // again.
  if (!std::exchange(hasAsked_, true)) askPending();
}

void StrengtheningTalentPane::askPending() {
  const auto record = player();
  if (record->IntensifyTalentRoleId <= 0) return;
  // The roll may name a hero or a property that this client does not hold: the player is asked
  // all the same, so that it can be settled.
  const auto hero = Global::roleMgr()->getRoleById(record->IntensifyTalentRoleId);
  const auto prop = talentProp(hero, record->IntensifyTalentId, record->IntensifyPropIndex);
  const std::string change =
      (prop ? propName(prop->PropId) : std::string()) + signedChange(record->IntensifyPropValue);
  // Set before updateButtons, which reads it through isSend and so turns both buttons off while
  // the question stands.
  asking_ = true;
  updateButtons();
  Global::windowMgr()->confirmMsg(
      Common::Substitute(Lang::SaveTalentProWarnning(),
                         hero && hero->Model ? hero->name() : std::string(), change),
      StrongCallback<void(bool)>(this, &StrengtheningTalentPane::decide),
      ConfirmOptions{.confirmLabel = Lang::Save(), .cancelLabel = Lang::GiveUp()});
}

// The two requests are shared by all strengthening panes, while asking_ belongs to this one. A
// newly opened pane therefore stays locked while a request of the previous pane is still under
// way.
bool StrengtheningTalentPane::isSend() const {
  const TalentRequests& requests = talentRequests();
  return requests.strengthening.isBusy() || requests.deciding.isBusy() || asking_;
}

// Starts the same course as a tap on a cell, with the prices worked out anew for this count.
void StrengtheningTalentPane::strengthen(int count) {
  onStrengthen(StrengthenData(count, talentIndex_));
}

void StrengtheningTalentPane::onStrengthen(const StrengthenData& data) {
  // A second tap before the answer would pay again.
  if (isSend()) return;
  // A missing or full property ends here, before any price is checked or anything is sent.
  const auto prop = talentProp(role_, talentIndex_, proIndex_);
  if (!prop) return;
  if (prop->isFull()) return Global::windowMgr()->showMsg(Lang::TalentStrengtheningMsg());
  for (const auto& price : data.coustList()) {
    // Every price must be covered: enough silver but too few stones sends nothing.
    if (!Common::checkResource(price->Type, price->Num, price->Arg)) return;
  }
  // The reply works on these copies, because onDispose clears role_ and the pane may be closed
  // before the answer comes.
  const auto hero = role_;
  const int talentIndex = talentIndex_;
  const int proIndex = proIndex_;
  const int count = data.count();
  talentRequests()
      .strengthening
      .hold(Global::rpc()->IntensifyTalentProp(hero->RoleId, talentIndex, proIndex, count))
      .callback(this, [this, hero, talentIndex, proIndex, count](int result, int value) {
        onStrengthened(hero, talentIndex, proIndex, count, result, value);
      });
}

// Settles one reply in three ways. Result 0 applies the new value, the held code stores the roll
// and asks about it, and any other result leaves the property as it was and only refreshes the
// buttons.
void StrengtheningTalentPane::onStrengthened(const Ref<Role>& hero, int talentIndex, int proIndex,
                                             int count, int result, int value) {
  const auto prop = talentProp(hero, talentIndex, proIndex);
  // The pane that sent may have closed, and another been opened meanwhile.
  const auto pane = shownPane();
  // A pane that shows another hero, talent or property must not play this outcome.
  const bool shows = pane && pane->showsProperty(hero, talentIndex, proIndex);
  if (result == 0) {
    // showOutcome writes the value itself, after it has worked out the change from the old one.
    // Writing it here first would make that change 0.
    if (shows) return pane->showOutcome(value, count);
    if (prop) prop->PropVal = value;
    // With no pane to play the outcome, the hero's properties are still brought up to date.
    Global::roleMgr()->updatePropByRole(hero);
    return;
  }
  if (result == held) {
    // A property that cannot be found counts as 0, so the change then equals the full value.
    const int current = prop ? prop->PropVal.value() : 0;
    const auto record = player();
    record->IntensifyTalentRoleId = hero->RoleId;
    record->IntensifyTalentId = talentIndex;
    record->IntensifyPropIndex = proIndex;
    // The record holds the difference and not the value: a roll of 47 on a current 50 is stored as
    // -3 and asked about as "-3".
    record->IntensifyPropValue = value - current;
    record->IntensifyTimes = count;
    // Closed meanwhile, the roll waits for the next strengthening pane to ask.
    if (!shows) return;
    // The flag is set on the pane that asks, which need not be the one that sent the request.
    pane->asking_ = true;
    Global::windowMgr()->confirmMsg(
        Common::Substitute(Lang::SaveTalentPro(), (prop ? propName(prop->PropId) : std::string()) +
                                                      signedChange(value - current)),
        StrongCallback<void(bool)>(pane, &StrengtheningTalentPane::decide),
        ConfirmOptions{.confirmLabel = Lang::Save(), .cancelLabel = Lang::GiveUp()});
    return;
  }
  if (pane) pane->updateButtons();
}

// Sends the player's answer about the held roll: 1 keeps it, 0 gives it up. An answer given while
// an earlier one is still on its way is dropped.
void StrengtheningTalentPane::decide(bool keep) {
  InFlight& deciding = talentRequests().deciding;
  if (deciding.isBusy()) return;
  const auto record = player();
  // The roll as it stood at the send; the reply settles that one.
  const int roleId = record->IntensifyTalentRoleId;
  const int talentIndex = record->IntensifyTalentId;
  const int proIndex = record->IntensifyPropIndex;
  const int times = record->IntensifyTimes;
  deciding
      .hold(Global::rpc()->IsChangeTalentProp(keep ? 1 : 0), {this,
                                                              [this] {
                                                                asking_ = false;
                                                                if (isShown()) updateButtons();
                                                              }})
      .callback(this, [this, keep, roleId, talentIndex, proIndex, times](int result, int value) {
        // Cleared before updateButtons runs below, since a standing question would keep the
        // buttons off.
        asking_ = false;
        const auto pane = shownPane();
        if (result == 0) {
          // A roll given up changes no property; only the stored record is cleared.
          if (keep) {
            const auto hero = Global::roleMgr()->getRoleById(roleId);
            // The hero is looked up again by id, because the roll may come from an earlier pane or
            // concern a hero this client does not hold. If the pane shows that property the
            // outcome is played; otherwise the value is written directly, where the property
            // exists.
            if (hero && pane && pane->showsProperty(hero, talentIndex, proIndex)) {
              pane->showOutcome(value, times);
            } else {
              if (const auto prop = talentProp(hero, talentIndex, proIndex)) {
                prop->PropVal = value;
                Global::roleMgr()->updatePropByRole(hero);
              }
            }
          }
          // Only a result of 0 empties the record. After any other result the roll stays stored,
          // and the next strengthening pane asks about it again.
          clearPending();
        }
        if (pane) pane->updateButtons();
      });
}

// Plays a new value on this pane: a sound, a floating text with the change, and the ring's
// animation. The order matters, as the change needs the old value and the ring needs the new one.
void StrengtheningTalentPane::showOutcome(int value, int count) {
  const auto prop = talentProp(role_, talentIndex_, proIndex_);
  if (!prop) return;
  // The state picks the ring's clip: 2 plays "streng" for a single roll, 3 plays "strengbest" for
  // any other count.
  prop->state = count == 1 ? 2 : 3;
  Res::playSound("sound/ui/talent");
  // Taken before PropVal is overwritten below. From 40 to 45 the label reads "+5"; no sign is
  // added for 0, and a loss brings its own minus.
  const int change = value - prop->PropVal.value();
  const auto label = add<GameLabel>(
      {.touchable = false},
      propName(prop->PropId) + "  " + (change > 0 ? "+" : "") + std::to_string(change),
      LabelStyle{.color = floatColor, .size = 18, .filter = FilterType::Outline});
  // The width must be known before the label can be centred over the ring.
  label->validate();
  const auto& strip = proProgress_->propName();
  label->setPosition(proProgress_->x() + (TalentPracticeProgress::Width - label->width()) / 2,
                     proProgress_->y() + strip->y());
  // The label rises by 60 in one second and then disposes itself, so repeated outcomes leave no
  // labels behind.
  juggler()
      .tween(label, 1.0)
      .moveTo(label->x(), label->y() - floatRise)
      .onComplete({label, [label = label.get()] { label->dispose(); }});
  // The value is stored before playAm, which reads the sweep's target from the property.
  prop->PropVal = value;
  Global::roleMgr()->updatePropByRole(role_);
  proProgress_->playAm();
}

void StrengtheningTalentPane::updateButtons() {
  // The buttons are live only when the ring is at rest, no request is under way and no question
  // stands. This runs whenever one of those changes, among them the ring's own state event.
  const bool enabled = proProgress_ && !proProgress_->isRunIng() && !isSend();
  for (const auto& cell : buttonList_) {
    if (cell) cell->updateBtnIsEnabled(enabled);
  }
}

// Returns to the practice pane of the same talent. That pane is made before this one is removed,
// because onDispose clears role_.
void StrengtheningTalentPane::close() {
  Global::windowMgr()->popUp(make<TalentPracticePane>(role_, talentIndex_),
                             ModalOptions{.isModal = true, .isForbidden = false, .isTweer = false});
  Global::windowMgr()->removePopUp(Ref<DisplayObject>(this), true);
}

bool StrengtheningTalentPane::isShown() const {
  return !isDisposed() && stage() != nullptr;
}

// Gives the pane that was last put on the stage, or null if it has been destroyed, disposed or
// taken off. Callers must check for null.
Ref<StrengtheningTalentPane> StrengtheningTalentPane::shownPane() {
  const auto pane = talentRequests().shown.lock();
  return pane && pane->isShown() ? pane : nullptr;
}

// Heroes are compared by RoleId and not by object, so another record of the same hero still
// matches. A null hero, or a pane already disposed, matches nothing.
bool StrengtheningTalentPane::showsProperty(const Ref<Role>& hero, int talentIndex,
                                            int proIndex) const {
  return hero && role_ && hero->RoleId == role_->RoleId && talentIndex == talentIndex_ &&
         proIndex == proIndex_;
}

void StrengtheningTalentPane::onDispose() {
  // The references are dropped before the base class disposes; updateButtons checks both the ring
  // and the cells for null, so a late call does nothing.
  for (auto& cell : buttonList_) cell = nullptr;
  proProgress_ = nullptr;
  amk_ = nullptr;
  role_ = nullptr;
  SpritePane::onDispose();
}

}  // namespace pelor::ui::talent
