/*
 * Shows one picture button per open PvP mode in a window just wide enough for them. The public
 * constructor asks once which modes are open and hands the answers to the private one, which sizes
 * the window and keeps them as flags. `initialize` reads only those flags, so the width and the
 * buttons agree even if a mode opens in between.
 */
#include "ui/pvp/EnterLayer.h"

#include "assets/res/Res.h"
#include "engine/display/Scale9Image.h"
#include "game/data/Global.h"
#include "game/data/Lang.h"
#include "game/data/WindowIds.h"
#include "game/model/common/PlayerRules.h"
#include "ui/toolkit/buttons/GameImageButton.h"
#include "ui/toolkit/common/GuideTargets.h"
#include "ui/toolkit/labels/GameLabel.h"
#include "ui/toolkit/style/AssetsPack.h"
#include "ui/toolkit/windows/WindowManager.h"

namespace pelor::ui::pvp {
namespace {

using Ids = WindowIds;

constexpr double baseWidth = 200;
constexpr double windowHeight = 250;
constexpr double entryY = 42;
/// The guide points at the ladder's entry.
constexpr int ladderGuideAction = 133;

// 200 wide with the arena alone, 410 with one more mode, 620 with both.
double widthFor(bool kingWar, bool ladder) {
  return baseWidth + EnterLayer::EntryWidth * ((kingWar ? 1 : 0) + (ladder ? 1 : 0));
}

}  // namespace

// Delegates because the base class needs the width before any member is set.
EnterLayer::EnterLayer()
    : EnterLayer(Common::IsActionOpen(Ids::WINDOW_KINGCOMBATLAYER),
                 Common::IsActionOpen(Ids::WINDOW_LADDERTEAMLAYER)) {}

EnterLayer::EnterLayer(bool kingWar, bool ladder)
    : GameWindows(widthFor(kingWar, ladder), windowHeight),
      hasKingWar_(kingWar),
      hasLadder_(ladder) {}

EnterLayer::~EnterLayer() = default;

void EnterLayer::initialize() {
  const double width = widthFor(hasKingWar_, hasLadder_);
  addChild({.width = width, .height = windowHeight, .touchable = false},
           Res::getScale9Image("ui/ui", "challenge_level_bg"));
  addChild({.x = width / 2 - 131, .y = 2, .width = 262, .height = 33, .touchable = false},
           Res::getScale9Image("ui/ui", "title_bg"));
  add<GameLabel>(
      {.x = 0, .y = 8, .width = width}, Lang::Arena(),
      LabelStyle{.color = AssetsPack::LABEL_RED, .size = 18, .align = TextAlign::Center});

  // An entry takes the next place, counted from those already made, so a closed mode leaves no
  // gap: without the king's war the ladder stands at x 215, with it at 425.
  const auto entry = [this](const char* picture, auto onTap) {
    const double x = 5 + EntryWidth * static_cast<double>(entries_.size());
    const auto button = add<GameImageButton>({.x = x, .y = entryY});
    button->setUrl(picture);
    button->on(Event::Triggered, this, onTap);
    entries_.push_back(button);
    return button;
  };
  entry("images/arena",
        [] { Global::windowMgr()->open(Ids::WINDOW_ARENALAYER, {}, {{Ids::WINDOW_ENTERLAYER}}); });
  if (hasKingWar_) {
    entry("images/kingcombat", [] {
      Global::windowMgr()->openOrSayClosed(Ids::WINDOW_KINGCOMBATLAYER, {},
                                           {{Ids::WINDOW_ENTERLAYER}});
    });
  }
  // The ladder's window is opened without this hall's id, which the other two pass.
  if (hasLadder_) {
    offerToGuide(
        entry("images/ladderteam", [] { Global::windowMgr()->open(Ids::WINDOW_LADDERTEAMLAYER); }),
        {ladderGuideAction});
  }
}

}  // namespace pelor::ui::pvp
