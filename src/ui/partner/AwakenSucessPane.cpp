/*
 * Lays out the pane shown after an awakening: the hero before and after, a line on the reward, the
 * spell gained and two effect clips. Everything is built in addToStageHandler from the hero given
 * to the constructor, which the caller has already updated. The looping of guang_ is driven by the
 * juggler, so onDispose has to take it out again.
 */
#include "ui/partner/AwakenSucessPane.h"

#include <string>

#include "assets/res/Res.h"
#include "assets/res/fle/MovieClip.h"
#include "engine/display/Image.h"
#include "engine/display/Juggler.h"
#include "engine/display/Scale9Image.h"
#include "game/data/Enums.h"
#include "game/data/Global.h"
#include "game/data/Lang.h"
#include "game/data/WindowIds.h"
#include "game/data/common/Colors.h"
#include "game/data/sheets/SheetDungeonLevelData.h"
#include "game/data/sheets/SheetPartnerInfoData.h"
#include "game/model/heroes/RoleManager.h"
#include "game/model/heroes/SpellData.h"
#include "game/model/items/BagManager.h"
#include "game/model/levels/LevelWindowData.h"
#include "game/model/levels/NormalLevelManager.h"
#include "game/records/ItemDB.h"
#include "game/records/Role.h"
#include "game/rpc/CppServerAPI.h"
#include "ui/toolkit/buttons/GameButton.h"
#include "ui/toolkit/buttons/GameImageButton.h"
#include "ui/toolkit/common/DisplayHelpers.h"
#include "ui/toolkit/common/OneShotClip.h"
#include "ui/toolkit/compose/ComposeDate.h"
#include "ui/toolkit/icons/IconBaseLab.h"
#include "ui/toolkit/icons/RoleIcon.h"
#include "ui/toolkit/icons/RoleSpellIcon.h"
#include "ui/toolkit/labels/GameLabel.h"
#include "ui/toolkit/labels/LaceBg.h"
#include "ui/toolkit/style/AssetsPack.h"
#include "ui/toolkit/windows/WindowManager.h"

namespace pelor::ui::partner {
namespace {

// The colours have other uses here than their names suggest: green is for the reward text, red
// tints the band behind it.
constexpr Rgb met = 0x00FF00;
constexpr Rgb unmet = 0xFF0000;

}  // namespace

AwakenSucessPane::AwakenSucessPane(Ref<Role> role)
    : ScaleDisplayObjectAnimatable(440, 280), role_(std::move(role)) {}

AwakenSucessPane::~AwakenSucessPane() = default;

void AwakenSucessPane::addToStageHandler() {
  addChild({.width = width(), .height = height()},
           Res::getScale9Image("ui/ui", "challenge_level_bg"));
  const auto before = add<RoleIcon>({.x = 110, .y = 30, .scale = 0.8, .touchable = false});
  // Both icons receive the same hero, who is already awakened, as no earlier copy exists. Turning
  // the awakened look off on this one is what makes it the picture from before.
  before->setShowAwaken(false);
  before->setData(role_);
  addChild({.x = 196, .y = 50, .touchable = false}, Common::gameImage("bg/arrows"));
  add<RoleIcon>({.x = 260, .y = 30, .scale = 0.8, .touchable = false})->setData(role_);
  add<GameLabel>({.y = 112, .width = width(), .touchable = false}, Lang::AwakenSucessReward(),
                 LabelStyle{.color = AssetsPack::LABEL_YELLOW,
                            .size = 18,
                            .filter = FilterType::Outline,
                            .align = TextAlign::Center});
  addChild({.y = 140, .width = width(), .height = 115, .alpha = 0.6, .touchable = false},
           Common::gameImage("images/hook_bg"))
      ->setColor(unmet);
  // The text wraps in the band's left part, clear of the spell icon, and sits at the band's
  // middle whether it takes one line or two.
  const auto text = add<GameLabel>(
      {.x = 30, .width = 290, .touchable = false}, Lang::AwakenSucessPorpUp(),
      LabelStyle{.color = met, .size = 16, .filter = FilterType::Outline, .wrap = true});
  // The height depends on how the text wraps, so the layout has to be worked out before it is
  // read. A text 20 high lands at y 187.5, one 40 high at 177.5, both centred on the band that
  // runs from 140 to 255.
  text->validate();
  text->setY(140 + (115 - text->height()) / 2);
  // The spell icon is left out when the hero has no sheet data or no such spell; the rest of the
  // pane still appears.
  if (role_ && role_->Model) {
    if (const auto spell = SpellData::getQualitySpell(role_))
      add<RoleSpellIcon>({.x = 330, .y = 160, .touchable = false})->setSpell(*spell);
  }
  guang_ = Res::getMovieClip("ui/guang2", "guang2");
  guang_->place({.x = width() / 2, .touchable = false});
  addChild(guang_);
  juggler().add(guang_);
  mc_ = playOnce("ui/awaken", "awaken");
  mc_->place({.x = width() / 2});
  addChild(mc_);
  // The base handler runs last, once the children are in place.
  ScaleDisplayObjectAnimatable::addToStageHandler();
}

void AwakenSucessPane::onDispose() {
  // guang_ is null if the pane is disposed without having been built. Otherwise it leaves the
  // juggler before its reference is dropped, so that the juggler does not go on advancing a clip
  // of a closed pane.
  if (guang_) juggler().remove(guang_);
  guang_ = nullptr;
  mc_ = nullptr;
  role_ = nullptr;
  ScaleDisplayObjectAnimatable::onDispose();
}

}  // namespace pelor::ui::partner
