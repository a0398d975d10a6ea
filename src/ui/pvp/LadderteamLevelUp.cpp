/*
 * Shows the climb of a tier as a pop-up that removes itself. Creation lays the dark layer, starts
 * the sound and the clip, and sets two ways out: the clip's end or a time limit. Both end in the
 * same removal.
 */
#include "ui/pvp/LadderteamLevelUp.h"

#include "assets/res/Res.h"
#include "assets/res/fle/MovieClip.h"
#include "engine/display/Juggler.h"
#include "engine/display/Quad.h"
#include "ui/toolkit/common/DesignArea.h"
#include "ui/toolkit/popups/PopUpManager.h"

namespace pelor::ui::pvp {
namespace {

// The fade runs from 4 s to 4.5 s and touches only the layer, so a longer clip plays on without
// it.
constexpr double fadeAfter = 4;
constexpr double fadeSeconds = 0.5;
constexpr double layerAlpha = 0.8;
constexpr double designWidth = 800;
/// Past its end the climb leaves the screen free anyway, should its clip never end.
constexpr double longestSeconds = 10;

}  // namespace

LadderteamLevelUp::~LadderteamLevelUp() = default;

void LadderteamLevelUp::show(int index) {
  PopUpManager::addPopUp(make<LadderteamLevelUp>(index), {.isModal = false, .isCentered = true});
}

void LadderteamLevelUp::onCreate() {
  Sprite::onCreate();
  setTouchable(false);
  const Size area = designArea();
  const double height = area.height;
  const auto layer = addChild({}, makeBackdrop(layerAlpha));
  Res::playSound("sound/ui/uplevelladderteam");
  // The clip is named by both tiers: index 3 plays `ladder_3_4`.
  const auto clip =
      addChild({.x = designWidth / 2, .y = height / 2},
               Res::getMovieClip("ui/ladderteam_up", "ladder_" + std::to_string(index_) + "_" +
                                                         std::to_string(index_ + 1)));
  // The clip leaves the juggler before it is disposed, so that the juggler doesn't go on driving a
  // disposed clip.
  clip->setCompleteCB({this, [this, clip] {
                         juggler().remove(clip);
                         clip->dispose();
                         PopUpManager::removePopUp(Ref<LadderteamLevelUp>(this));
                       }});
  juggler().add(clip);
  juggler().tween(layer, fadeSeconds).delay(fadeAfter).fadeTo(0);
  juggler().delayCall({this, [this] { PopUpManager::removePopUp(Ref<LadderteamLevelUp>(this)); }},
                      longestSeconds);
}

}  // namespace pelor::ui::pvp
