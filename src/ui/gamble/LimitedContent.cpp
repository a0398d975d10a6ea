/*
 * Builds the limited gamble's page in two parts: a header that stands on the page itself, and a
 * body in group_ that can fade out apart from it. The end time, prizes, rank and score come from
 * the data manager, and init() reads them while it builds. A tap on a draw option goes through
 * onOption(), which looks at the clock again before it hands the option to the owner's callback.
 * The image pack amk must be set before init() runs, because the header, the band and the body's
 * pictures are all made from it.
 */
#include "ui/gamble/LimitedContent.h"

#include <algorithm>

#include "assets/res/fle/AnimationPack.h"
#include "engine/display/Image.h"
#include "game/data/Enums.h"
#include "game/data/Global.h"
#include "game/data/Lang.h"
#include "game/data/common/Clock.h"
#include "game/model/DataManager.h"
#include "game/records/ResourceDB.h"
#include "ui/gamble/ButtonCell.h"
#include "ui/gamble/LimitRankLayer.h"
#include "ui/gamble/LimitedDate.h"
#include "ui/gamble/PageBand.h"
#include "ui/toolkit/buttons/GameButton.h"
#include "ui/toolkit/counters/GameTimeCtlSelf.h"
#include "ui/toolkit/icons/TriggeredIcon.h"
#include "ui/toolkit/labels/ResIconLabel.h"
#include "ui/toolkit/labels/TitleLabel.h"
#include "ui/toolkit/popups/RulePane.h"
#include "ui/toolkit/style/AssetsPack.h"
#include "ui/toolkit/tooltips/MonsterTooltip.h"
#include "ui/toolkit/windows/WindowManager.h"

namespace pelor::ui::gamble {
namespace {

// The card and the player's standing on the left, the texts, prizes and options on the right.
constexpr double sideX = 330;
constexpr double sideWidth = 440;
constexpr double optionsY = 318;
constexpr double prizeScale = 0.85;
constexpr double prizeStep = 72;
constexpr double titleBandY = 6;
/// What the title leaves of its band on either side, together.
constexpr double titleMargin = 16;

}  // namespace

bool LimitedContent::isRunning() {
  // The clock is divided by 1000 to compare it with an end time in seconds. The comparison is
  // strict: for an end time of 100, a clock of 99,000 still runs and one of 100,000 is over.
  return Global::dataMgr()->limitGambelEndTime() > Common::now() / 1000;
}

void LimitedContent::init() {
  // Comes first because the body reads the bag icon from it and addOptions() takes its two options
  // from it.
  date_ = make<LimitedDate>();
  addHeader();
  group_ = add<Sprite>();
  addPageBand(*group_, *amk);
  group_->addChild({.x = sideX, .y = 60, .touchable = false}, amk->createImage("limit_text"));
  group_->addChild({.x = 60, .y = 70, .touchable = false}, amk->createImage(date_->bagicon()));
  group_->addChild({.x = 150, .y = 62, .touchable = false}, amk->createImage("superHero"));
  group_->addChild({.x = sideX, .y = 162, .touchable = false}, amk->createImage("someRewardTitle"));
  addCountdown();
  addFeatured();
  // Decided once, at the build. A page built while the event runs keeps its options on screen
  // after the end, and onOption() then turns their taps away.
  if (isRunning()) addOptions();
  const auto data = Global::dataMgr();
  const TitleLabelStyle style{.size = 15};
  // A player without a place, 0 until it has summoned, is "Not ranked", as the prize wheel says.
  const int rank = data->limitRank();
  rank_ = group_->add<TitleLabel>({.x = 50, .y = 322}, Lang::LimitedCurrentRank(),
                                  rank > 0 ? std::to_string(rank) : Lang::NotonRank(), style);
  score_ = group_->add<TitleLabel>({.x = 50, .y = 348}, Lang::LimitedCurrentScore(),
                                   std::to_string(data->limitScore()), style);
  rankButton_ = group_->add<GameButton>({.x = 60, .y = 382, .width = 180, .height = 44},
                                        Lang::ExamineLimitedRank());
  // Unlike the draw options, the ranking does not depend on isRunning(), so it can still be opened
  // after the end.
  rankButton_->on(Event::Triggered, this,
                  [] { Global::windowMgr()->popUp(make<LimitRankLayer>()); });
}

void LimitedContent::addHeader() {
  // The title in the middle of its band, which stands clear above the page's border.
  const auto band = addChild({.y = titleBandY, .touchable = false}, amk->createImage("title_band"));
  band->setX((width() - band->width()) / 2);
  const auto title = addChild({.touchable = false}, amk->createImage("limit_title"));
  // A title without a width would make the division below divide by zero.
  if (title->width() > 0) {
    // Shrinks a title that is too wide and leaves a smaller one at its own size. In a band 400
    // wide 384 are left, so a title of 480 gets the scale 0.8 and one of 300 keeps 1.
    title->setScale(std::min(1.0, (band->width() - titleMargin) / title->width()));
  }
  title->setPosition((width() - title->width()) / 2,
                     titleBandY + (band->height() - title->height()) / 2);
  const auto purse = [this](int type, double x) {
    add<ResIconLabel>({.x = x, .y = 12},
                      ResourceAmount{.type = type, .color = AssetsPack::LABEL_YELLOW})
        ->addEventHandler();
  };
  purse(Enums::eResourceType_Money, 20);
  purse(Enums::eResourceType_Gold, 150);
  rules_ = add<GameButton>({.x = 560, .y = 6, .width = 100, .height = 38}, Lang::Arena_Rules());
  rules_->on(Event::Triggered, this, [] {
    Global::windowMgr()->popUp(make<RulePane>(
        RuleTexts{Lang::Arena_Rules(), Lang::LimitedRuleTitle(), Lang::LimitedRuleContent()}));
  });
}

void LimitedContent::addCountdown() {
  countdown_ = group_->add<GameTimeCtlSelf>({.x = sideX, .y = 132, .width = sideWidth},
                                            TimeStyle::Digital, AssetsPack::LABEL_GREEN);
  countdown_->setColor(AssetsPack::LABEL_GREEN);
  // After the end the countdown gets its closing text at once, with no end time and no listener.
  if (!isRunning()) return showEnded();
  countdown_->setTextModle(Lang::LimitedEndMsg());
  // The listener is in place before endTime() starts the countdown towards its end.
  countdown_->on(Event::Complete, this, &LimitedContent::showEnded);
  countdown_->endTime(Global::dataMgr()->limitGambelEndTime());
}

// Reached from the build of a page after the end, and from the countdown's own Complete event on
// an open page. It changes the countdown alone and leaves the options as they are.
void LimitedContent::showEnded() {
  countdown_->stop();
  countdown_->setText(Lang::ActivityComplete());
}

void LimitedContent::addFeatured() {
  const auto& prizes = Global::dataMgr()->limitGambleDisplayList;
  // A list of nine prizes gives six icons, a list of four gives four and an empty list none.
  featured_ = std::min(featuredShown, static_cast<int>(prizes.size()));
  for (int place = 0; place < featured_; ++place) {
    // The icons stand 72 apart from sideX on: the first at x = 330, the sixth at 330 + 5 * 72 =
    // 690.
    const auto icon = group_->add<TriggeredIcon>(
        {.x = sideX + place * prizeStep, .y = 196, .scale = prizeScale}, make<IconBase>());
    icon->setData(prizes[static_cast<std::size_t>(place)]);
    icon->callBackFun = {this, [](Ref<IiconBaseData> shown) {
                           if (shown) Global::windowMgr()->toopTip(make<MonsterTooltip>(shown));
                         }};
  }
}

void LimitedContent::addOptions() {
  for (const auto& cell :
       ButtonCell::addRow(*group_, date_->infoList(), sideX, sideWidth, optionsY)) {
    cell->on(Event::Triggered, this, &LimitedContent::onOption);
    // Kept so that buttonEnable() can switch the whole row. On a page built after the end the list
    // stays empty and that call does nothing.
    buttons_.push_back(cell);
  }
}

void LimitedContent::onOption(Event& event) {
  // Asked at the tap, since the event may have ended while the page was open.
  if (!isRunning()) {
    Global::windowMgr()->showMsg(Lang::ActivityComplete());
    return;
  }
  if (call_) call_(event.data().as<Ref<GamebleInfo>>());
}

void LimitedContent::buttonEnable(bool enabled) {
  for (const auto& cell : buttons_) cell->setIsEnabled(enabled);
}

void LimitedContent::removeElevent() {
  // The references are dropped in step with the parts they point to. Those into the body are
  // cleared in the callback, when the fade is over; rules_ belongs to the header, which goes at
  // once, so it is cleared right after the call.
  if (!removeAllButFading(group_, {this, [this] {
                                     buttons_.clear();
                                     countdown_ = nullptr;
                                     rank_ = nullptr;
                                     score_ = nullptr;
                                     rankButton_ = nullptr;
                                   }}))
    return;
  rules_ = nullptr;
}

void LimitedContent::onDispose() {
  // Once the callback is dropped, the test in onOption() keeps a late tap from reaching the owner.
  call_ = nullptr;
  date_ = nullptr;
  group_ = nullptr;
  buttons_.clear();
  countdown_ = nullptr;
  rank_ = nullptr;
  score_ = nullptr;
  rankButton_ = nullptr;
  rules_ = nullptr;
  MoveSprite::onDispose();
}

}  // namespace pelor::ui::gamble
