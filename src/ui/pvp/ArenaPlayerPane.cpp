#include "ui/pvp/ArenaPlayerPane.h"

#include <algorithm>
#include <string>

#include "assets/res/Res.h"
#include "engine/display/Image.h"
#include "engine/display/Juggler.h"
#include "engine/display/RenderTexture.h"
#include "engine/display/Scale9Image.h"
#include "engine/display/Stage.h"
#include "game/data/Lang.h"
#include "game/records/ArenaPlayerDB.h"
#include "ui/pvp/ArenaTriggeredSprite.h"
#include "ui/toolkit/buttons/GameButton.h"
#include "ui/toolkit/icons/PlayerIcon.h"
#include "ui/toolkit/labels/GameLabel.h"
#include "ui/toolkit/labels/TitleLabel.h"

namespace pelor::ui::pvp {
namespace {

constexpr double slideSeconds = 0.25;
constexpr double dropInDelay = 0.08;
constexpr double droppedY = 65;
constexpr double fallFromY = -15;
/// The portrait's frame at its full size.
constexpr double headSize = 80;
/// The card's gilded frame and a margin inside it, on either side of the name.
constexpr double nameMargin = 16;
constexpr double nameWidth = ArenaPlayerPane::Width - 2 * nameMargin;
constexpr int nameSize = 15;
constexpr int minNameSize = 9;

}  // namespace

ArenaPlayerPane::ArenaPlayerPane(Callback<void(int rank)> click) : click_(std::move(click)) {}

ArenaPlayerPane::~ArenaPlayerPane() = default;

void ArenaPlayerPane::onCreate() {
  Sprite::onCreate();
  addChild({.width = Width, .height = Height, .touchable = false},
           Res::getScale9Image("ui/ui", "player_bg"));
  content_ = add<Sprite>();
  head_ = content_->add<ArenaTriggeredSprite>({.x = 40, .y = 10});
  portrait_ = head_->add<PlayerIcon>();
  // The head takes the taps on the portrait and its badge.
  head_->setSize(headSize, headSize);
  content_->addChild({.x = 20, .y = 88, .width = 110, .height = 6, .touchable = false},
                     Res::getScale9Image("ui/ui", "fillet_rectangle"));
  const TitleLabelStyle small{.size = 14};
  // Sized by its text, so that a long name can be fitted and centred.
  name_ = content_->add<GameLabel>({.y = 96}, "", LabelStyle{.color = kWhite, .size = nameSize});
  rank_ = content_->add<TitleLabel>({.x = 14, .y = 118}, Lang::Arena_Rank(), "", small);
  power_ = content_->add<TitleLabel>({.x = 14, .y = 136}, Lang::Arena_Capacity(), "", small);
  challenge_ =
      add<GameButton>({.x = 20, .y = 156, .width = 110, .height = 30}, Lang::Arena_Challenge());
  challenge_->on(Event::Triggered, this, [this] {
    if (record_) click_(record_->Rank);
  });
}

void ArenaPlayerPane::setData(Ref<ArenaPlayerDB> record) {
  const bool first = !record_;
  record_ = std::move(record);
  if (first || !content_->isOnStage()) return update();

  // The face before drops away as a picture, and the new one falls in a moment later.
  const auto still = make<RenderTexture>(Width, Height, Stage::current().pixelScale());
  still->draw(content_);
  if (snapshot_) snapshot_->dispose();
  snapshot_ = make<Image>(still);
  snapshot_->setTouchable(false);
  addChildAt(snapshot_, childIndex(content_));
  content_->setAlpha(0);
  const Ref<Image> dropping = snapshot_;
  juggler()
      .tween(dropping, slideSeconds)
      .yTo(droppedY)
      .fadeTo(0)
      .onComplete({this, [this, dropping] {
                     if (snapshot_ == dropping) snapshot_ = nullptr;
                     dropping->dispose();
                   }});
  juggler().delayCall({this, &ArenaPlayerPane::dropIn}, dropInDelay);
}

void ArenaPlayerPane::dropIn() {
  update();
  content_->setY(fallFromY);
  juggler().tween(content_, slideSeconds).yTo(0).fadeTo(1);
}

void ArenaPlayerPane::update() {
  if (!record_) return;
  portrait_->setPlayerInfo(record_->RoleId, record_->Level);
  head_->setArenaDB(record_);
  // A long name takes a smaller font, and one still too long at the smallest is cut short, so
  // that it keeps within the card.
  std::string name = record_->playerName();
  name_->setText(name);
  name_->setFontSize(nameSize);
  name_->validate();
  if (name_->width() > nameWidth) {
    name_->setFontSize(
        std::max(minNameSize, static_cast<int>(nameSize * nameWidth / name_->width())));
    name_->validate();
  }
  while (name_->width() > nameWidth && !name.empty()) {
    // Drop whole characters: a UTF-8 sequence goes with its lead byte.
    while ((static_cast<unsigned char>(name.back()) & 0xC0) == 0x80 && name.size() > 1) {
      name.pop_back();
    }
    name.pop_back();
    name_->setText(name + "...");
    name_->validate();
  }
  name_->setX((Width - name_->width()) / 2);
  rank_->setValue(record_->Rank);
  power_->setValue(record_->CombatPower);
}

}  // namespace pelor::ui::pvp
