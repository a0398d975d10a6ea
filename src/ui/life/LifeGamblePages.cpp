/*
 * Builds the card page and the gamble page, and carries a gamble from the tap to the unlocking.
 * The gamble method checks the page, the bag and the purse, locks the page and sends the request.
 * A good reply stores the new level and starts the board, and the filled board starts the timer
 * that unlocks. Refusals and lost requests unlock without the board; awaitingReply_ and the draw
 * number keep a late ending from unlocking a newer gamble.
 */
#include "ui/life/LifeGamblePages.h"

#include "assets/res/Res.h"
#include "engine/display/Image.h"
#include "engine/display/Juggler.h"
#include "game/data/Enums.h"
#include "game/data/Global.h"
#include "game/data/Lang.h"
#include "game/data/WindowIds.h"
#include "game/data/common/Colors.h"
#include "game/data/common/Substitute.h"
#include "game/data/sheets/SheetLifeProData.h"
#include "game/model/DataManager.h"
#include "game/model/items/LifeManager.h"
#include "game/records/Player.h"
#include "game/rpc/CppServerAPI.h"
#include "ui/life/LifeGambleData.h"
#include "ui/toolkit/buttons/GameButton.h"
#include "ui/toolkit/buttons/GameImageButton.h"
#include "ui/toolkit/common/GuideTargets.h"
#include "ui/toolkit/labels/DrawThreeLine.h"
#include "ui/toolkit/labels/GameLabel.h"
#include "ui/toolkit/labels/ResIconLabel.h"
#include "ui/toolkit/life/LifeGambleBoard.h"
#include "ui/toolkit/windows/WindowManager.h"

namespace pelor::ui::life {
namespace {

constexpr Rgb bandColor = 0xA90000;
constexpr int moneyCardGuideAction = 153;
constexpr int goldType = 2;

Ref<Image> packImage(const std::string& name, bool touchable = false) {
  const auto image = Res::getPackImage("ui/lifegameble", name);
  image->setTouchable(touchable);
  return image;
}

/// A price centred over `width`.
void centrePrice(ResIconLabel& price, double width) {
  // The width must be settled before it is used: a label 100 wide over a width of 150 then lands
  // at x 25.
  price.validate();
  price.setX((width - price.width()) / 2);
}

void addPurse(Sprite& page, int type, double x) {
  const auto purse = page.add<ResIconLabel>({.x = x, .y = 11}, ResourceAmount{.type = type});
  purse->setGap(5);
  purse->addEventHandler();
}

}  // namespace

LifeGambeleCell::LifeGambeleCell(Callback<void(const Ref<LifeGambleDate>&)> callback)
    : callback_(std::move(callback)) {}

// Must follow construction: until it has run, date() and button() are null.
void LifeGambeleCell::init(int type) {
  date_ = make<LifeGambleDate>(type);
  button_ = add<SpriteButton>({.x = 9, .width = Width - 18, .height = 290});
  button_->addChild({.width = Width - 18, .height = 290}, packImage(date_->bagicon(), true));
  button_->on(Event::Triggered, this, [this] { callback_(date_); });
  add<DrawThreeLine>({.y = 300, .touchable = false}, Width, 36, bandColor);
  const auto title = packImage(date_->typeicon() + "_title");
  title->setScale(0.7);
  // Takes the title as 240 wide: scaled by 0.7 that is 168, so it starts at (351 - 168) / 2 =
  // 91.5.
  title->setPosition((Width - 240 * 0.7) / 2, 302);
  addChild(title);
  const auto price = add<ResIconLabel>(
      {.y = 265, .touchable = false},
      ResourceAmount{.type = date_->first()->eResourceType, .count = date_->first()->price});
  price->setGap(10);
  price->setIconScale(0.8);
  centrePrice(*price, Width);
  if (type == 1) offerToGuide(button_, {moneyCardGuideAction});
}

void LifeGambeleCell::onDispose() {
  // Lets go of the page that the callback points to.
  callback_.reset();
  Sprite::onDispose();
}

void LifeTypeListContent::init() {
  addPurse(*this, Enums::eResourceType_Money, 30);
  addPurse(*this, Enums::eResourceType_Gold, 170);
  // Leaves a margin of 40 on both sides and halves the rest; each card is then centred in its own
  // half.
  const double column = (Width - 2 * 40) / 2;
  for (int type = 1; type <= 2; ++type) {
    const auto card = make<LifeGambeleCell>(
        Callback<void(const Ref<LifeGambleDate>&)>(this, &LifeTypeListContent::onChosen));
    card->setPosition(40 + column * (type - 1) + (column - LifeGambeleCell::Width) / 2, 60);
    addChild(card);
    card->init(type);
    cards_.push_back(card);
  }
}

void LifeTypeListContent::onChosen(const Ref<LifeGambleDate>& date) {
  // Drops a tap while the page slides, and one that comes when no handler is set.
  if (!isRuning() && pageHandler) pageHandler(date);
}

void LifeTypeListContent::onDispose() {
  cards_.clear();
  MoveSprite::onDispose();
}

LifeButtonCell::LifeButtonCell(Ref<LifeGamebleInfo> offer) : offer_(std::move(offer)) {}

void LifeButtonCell::onCreate() {
  Sprite::onCreate();
  const auto price = add<ResIconLabel>(
      {.touchable = false}, ResourceAmount{.type = offer_->eResourceType, .count = offer_->price});
  price->setGap(10);
  price->setIconScale(0.8);
  centrePrice(*price, Width);
  button_ = add<GameButton>({.y = 31}, offer_->buttonLable());
  button_->setWidth(Width);
  button_->on(Event::Triggered, this, [this] { dispatch(Event::Triggered, offer_); });
}

// The button is made in onCreate, so before that this answers false and setEnabled has no effect.
bool LifeButtonCell::isEnabled() const {
  return button_ && button_->isEnabled();
}

void LifeButtonCell::setEnabled(bool enabled) {
  if (button_) button_->setEnabled(enabled);
}

LifeDetailsContent::LifeDetailsContent(Ref<LifeGambleDate> date, Callback<void(bool)> closeFun)
    : date_(std::move(date)), closeFun_(std::move(closeFun)) {}

LifeDetailsContent::~LifeDetailsContent() = default;

void LifeDetailsContent::init() {
  back_ = add<GameImageButton>({.y = 135});
  back_->setUrl("images/gameble_btn2");
  back_->on(Event::Triggered, this, [this] { pageTriggeredhandler(); });
  add<DrawThreeLine>({.y = 10, .touchable = false}, Width, 45, bandColor);
  addChild({.y = -20}, packImage(date_->typeicon() + "_title_1"));
  addPurse(*this, Enums::eResourceType_Money, 330);
  addPurse(*this, Enums::eResourceType_Gold, 470);
  const auto score = add<ResIconLabel>({.x = 610, .y = 11},
                                       ResourceAmount{.type = Enums::eResourceType_Integration});
  score->setGap(5);
  score->upateValue();
  addChild({.x = 270, .y = 140}, packImage(date_->typeicon() + "_text"));
  message_ = add<GameLabel>(
      {.x = 225, .y = 255, .width = 350, .touchable = false}, "",
      LabelStyle{
          .color = 0x00FF00, .size = 18, .align = TextAlign::Center, .html = true, .wrap = true});
  refreshMessage();
  // The buttons, 150 wide, stand at x 225 and 425. Together they centre on 400, as the message
  // above them does.
  for (std::size_t place = 0; place < date_->offers.size(); ++place) {
    const auto cell = add<LifeButtonCell>({.x = 225 + 200.0 * static_cast<double>(place), .y = 375},
                                          date_->offers[place]);
    cell->on(Event::Triggered, this,
             [this](Event& event) { gamble(event.data().valueOr(Ref<LifeGamebleInfo>())); });
    offers_.push_back(cell);
  }
  board_ = add<LifeGambleBoard>({}, date_->decoys(), 160, 70);
  board_->filled = {this, &LifeDetailsContent::onFilled};
  bag_ = add<GameImageButton>({.x = 700, .y = 386});
  bag_->setUrl("life/bagbtn");
  bag_->on(Event::Triggered, this, [] {
    // The last argument names this window as the way back from the pouch.
    Global::windowMgr()->open(WindowIds::WINDOW_LIFEBAG, {}, {{WindowIds::WINDOW_LIFEGAMEBLE}});
  });
}

void LifeDetailsContent::refreshMessage() {
  // The silver board says nothing.
  if (date_->type != goldType) return;
  // A player whose level is still 0 reads the row of level 1. A level without a row leaves the
  // message as it was.
  const int level = std::max(1, Global::dataMgr()->player()->LifeGoldGambleLevel.value());
  const auto row = SheetLifeProData::findByPK(goldType, level);
  if (!row) return;
  message_->setText(Common::Substitute(
      Lang::Life_Msg(), Common::setColorToString(row->Text, Common::ItemColor(level), 18)));
}

void LifeDetailsContent::gamble(const Ref<LifeGamebleInfo>& offer) {
  // A page that slides in or out takes no gamble, as it takes no turn.
  if (!offer || locked_ || gambling_.isBusy() || isRuning()) return;
  // Counts the stones held before the draw: at 240 the player gets a message and nothing is sent.
  if (static_cast<int>(Global::lifeMgr()->lifeList().size()) >= BagRoom)
    return Global::windowMgr()->showMsg(Lang::Life_FullBag_Error());
  if (!offer->enougheResource(true)) return;
  // Locks only after the checks have passed and before the send, so a refused tap never locks the
  // page and a second tap finds it locked.
  setLocked(true);
  awaitingReply_ = true;
  // The number is copied into the ending's callback, while draws_ moves on with the next gamble.
  const int draw = ++draws_;
  gambling_
      .hold(Global::rpc()->GambleLife(offer->arg), {this, [this, draw] { onGambleEnded(draw); }})
      .exception(this,
                 [this] {
                   // Cleared even on a disposed page; the delayed check then finds nothing left to
                   // do.
                   awaitingReply_ = false;
                   if (!isDisposed()) setLocked(false);
                 })
      .callback(this, [this, offer](int result, int level, const RecordList<LifeDB>& won) {
        onReply(offer, result, level, won);
      });
}

void LifeDetailsContent::onGambleEnded(int draw) {
  // The end of a request comes just before its reply: a gamble still unanswered a turn later was
  // lost with the connection, and unlocks the page as a refusal does. By then a refusal may have
  // let the player send the next gamble, which this one leaves alone.
  juggler().delayCall({this,
                       [this, draw] {
                         // If gamble 1 is refused and gamble 2 sent before this runs, draw is 1
                         // and draws_ is 2, so the lock of gamble 2 stays.
                         if (isDisposed() || !awaitingReply_ || draw != draws_) return;
                         awaitingReply_ = false;
                         setLocked(false);
                       }},
                      0);
}

// Any result but 0 is a refusal and changes no level. After a success the toast and the player's
// level are handled first, because they matter even when the page has gone; the board needs the
// page.
void LifeDetailsContent::onReply(const Ref<LifeGamebleInfo>& offer, int result, int level,
                                 const RecordList<LifeDB>& won) {
  awaitingReply_ = false;
  if (result != 0) {
    if (!isDisposed()) setLocked(false);
    return;
  }
  // Only the gold offers, 2 and 3, bring this toast.
  if (offer->arg == 2)
    Global::windowMgr()->showMsg(Common::Substitute(Lang::Gamble_Hint(), 1000, 1));
  if (offer->arg == 3)
    Global::windowMgr()->showMsg(Common::Substitute(Lang::Gamble_Hint(), 10000, 10));
  const auto player = Global::dataMgr()->player();
  if (offer->type == goldType) {
    player->LifeGoldGambleLevel = level;
  } else {
    player->LifeMoneyGambleLevel = level;
  }
  if (isDisposed()) return;
  board_->clear();
  // Runs after the level has been stored, so the gold message shows the row of the new level.
  refreshMessage();
  board_->run(won);
}

void LifeDetailsContent::onFilled() {
  // A timer left from an earlier fill must not unlock before this one's 2 seconds have passed.
  if (unlock_) unlock_->dispose();
  unlock_ = juggler().delayCall({this, [this] { setLocked(false); }}, UnlockSeconds);
}

// Changes the flag, the buttons and the window's close button together, so they never disagree.
// The window gets the opposite value, since it is told whether its button is visible. Replies that
// can come after disposal must check isDisposed first, because onDispose resets closeFun_.
void LifeDetailsContent::setLocked(bool locked) {
  locked_ = locked;
  for (const auto& cell : offers_) cell->setEnabled(!locked);
  if (bag_) bag_->setEnabled(!locked);
  if (back_) back_->setEnabled(!locked);
  closeFun_(!locked);
}

void LifeDetailsContent::onDispose() {
  gambling_.release();
  // The pending timer calls setLocked, which must not run once the page is disposed.
  if (unlock_) unlock_->dispose();
  unlock_ = nullptr;
  // The window's close button must not stay hidden behind a page that has gone.
  if (locked_) closeFun_(true);
  closeFun_.reset();
  MoveSprite::onDispose();
}

}  // namespace pelor::ui::life
