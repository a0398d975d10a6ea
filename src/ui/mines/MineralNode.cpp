/*
 * Shows one mine as a picture with a title band, and a thief button on top where the player steals
 * from the mine or has it robbed. update takes the mine and rebuilds what depends on it; a null or
 * unknown mine hides the node and stops its touches. Taps use the mine_ kept by the last update:
 * the mine itself opens its details, while the thief button opens the steal pane or the own mine's
 * pane.
 */
#include "ui/mines/MineralNode.h"

#include <algorithm>

#include "assets/res/Res.h"
#include "assets/res/fle/MovieClip.h"
#include "engine/display/Image.h"
#include "engine/display/Juggler.h"
#include "game/data/Global.h"
#include "game/data/Lang.h"
#include "game/data/common/Colors.h"
#include "game/model/pvp/MineralManager.h"
#include "game/records/MineralResDB.h"
#include "game/records/PlayerIdDB.h"
#include "game/records/PlayerMineralInfoDB.h"
#include "ui/mines/MineFacts.h"
#include "ui/mines/MineralStealPane.h"
#include "ui/mines/MineralToop.h"
#include "ui/mines/MyMineralPane.h"
#include "ui/toolkit/buttons/SpriteButton.h"
#include "ui/toolkit/labels/GameLabel.h"
#include "ui/toolkit/windows/WindowManager.h"

namespace pelor::ui::mines {
namespace {

constexpr int titleSize = 18;
constexpr Rgb nameColor = 0x00F6FF;
constexpr Rgb freeColor = 0x00FF00;
constexpr double bandHeight = 30;

}  // namespace

MineralNode::MineralNode() = default;

MineralNode::~MineralNode() = default;

// A mine counts as free if its state is 0 or if the occupation or the occupier's record is
// missing, so the lines below can dereference both. The level keeps the label's white; only the
// name gets a colour of its own.
std::string MineralNode::titleOf(const MineralResDB& mine) {
  const auto& occupation = mine.OccupationPlayer;
  if (mine.State == 0 || !occupation || !occupation->PlayerInfo) {
    return Common::setColorToString(Lang::Mineral_NoPersion(), freeColor, titleSize);
  }
  const auto& occupier = *occupation->PlayerInfo;
  return "LV." + std::to_string(occupier.Level.value()) + " " +
         Common::setColorToString(shownName(occupier.Id, occupier.Name), nameColor, titleSize);
}

void MineralNode::onCreate() {
  Control::onCreate();
  setSize(Width, Height);
  area_ = add<SpriteButton>({.width = Width, .height = Height});
  area_->on(Event::Triggered, this, &MineralNode::onMine);
  const auto band =
      area_->addChild({.y = Height - bandHeight, .width = Width, .height = bandHeight},
                      Res::getImage("images/hook_bg"));
  // Tints the band's picture black.
  band->setColor(0x000000);
  // Sized by its text, so that a long name can be fitted into the band and centred.
  title_ = area_->add<GameLabel>({.y = Height - bandHeight + 4}, "",
                                 LabelStyle{.color = kWhite, .size = titleSize, .html = true});
  title_->setTouchable(false);
  // Stays hidden and untouchable until update brings a mine.
  setVisible(false);
  setTouchable(false);
}

void MineralNode::update(const Ref<MineralResDB>& mine) {
  mine_ = isKnown(mine) ? mine : nullptr;
  setVisible(static_cast<bool>(mine_));
  setTouchable(static_cast<bool>(mine_));
  // The old thief button goes before the test for a mine, so that a node reused for another mine,
  // or for none, never keeps it.
  if (thief_) thief_->dispose();
  thief_ = nullptr;
  clip_ = nullptr;
  if (!mine_) return;

  if (picture_) picture_->dispose();
  // The picture takes the height above the band only, and the former one is disposed first so that
  // pictures don't pile up with each update.
  picture_ = area_->addChild({.width = Width, .height = Height - bandHeight, .touchable = true},
                             Res::getImage(pictureOf(*mine_)));
  // addChild has put the new picture on top; index 0 moves it behind the band and the title.
  area_->addChildAt(picture_, 0);
  title_->setText(titleOf(*mine_));
  // The scale left by the former title is reset, and validate lays out the new text at once, so
  // that the width read next belongs to this title.
  title_->setScale(1);
  title_->validate();
  // A title twice as wide as the room is drawn at 0.5, while a short one stays at 1 and isn't
  // enlarged. The inner max keeps an empty title from dividing by zero.
  const double scale = std::min(1.0, (Width - 8) / std::max(title_->width(), 1.0));
  title_->setScale(scale);
  // width() is multiplied by the scale here, so the drawn width is what gets centred.
  title_->setX((Width - title_->width() * scale) / 2);

  // Only the thief and the robbed owner get the button; for everyone else the node is finished
  // here.
  const int identity = Global::mineralMgr()->getIdentityByMindralInfo(mine_);
  if (identity != MineralManager::MineralIdentityThief &&
      identity != MineralManager::MineralIdentityHaveThief) {
    return;
  }
  thief_ = add<SpriteButton>({.x = Width / 2 - 30, .y = -10, .width = 60, .height = 60});
  thief_->on(Event::Triggered, this, &MineralNode::onThief);
  clip_ = Res::getMovieClip("ui/theif", "theif");
  if (clip_) {
    thief_->addChild({.x = 30, .y = 30, .touchable = true}, clip_);
    // The clip moves only while a juggler advances it. Without a clip, the button is still there
    // to tap.
    juggler().add(clip_);
  }
}

void MineralNode::onMine() {
  if (!mine_) return;
  Global::windowMgr()->popUp(make<MineralToop>(mine_));
}

// The identity is asked for again at the tap, because the steal may have ended since the last
// update; with neither role left, nothing opens.
void MineralNode::onThief() {
  if (!mine_) return;
  const int identity = Global::mineralMgr()->getIdentityByMindralInfo(mine_);
  if (identity == MineralManager::MineralIdentityThief) {
    Global::windowMgr()->popUp(make<MineralStealPane>(mine_));
  } else if (identity == MineralManager::MineralIdentityHaveThief) {
    Global::windowMgr()->popUp(make<MyMineralPane>(mine_));
  }
}

}  // namespace pelor::ui::mines
