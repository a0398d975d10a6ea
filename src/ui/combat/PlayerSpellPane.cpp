/*
 * Fills the bar from the director's events and keeps it laid out. Entering and revived units reach
 * one handler, which filters them by side and spell; then either the unit's existing button is
 * bound again or a new one goes in by priority. Each new button recentres the row and resizes the
 * background, whose picture loads separately and may arrive before or after the first button.
 */
#include "ui/combat/PlayerSpellPane.h"

#include <algorithm>

#include "assets/res/Res.h"
#include "assets/res/ResLoadingGroup.h"
#include "engine/display/Image.h"
#include "engine/display/Scale9Image.h"
#include "game/data/Enums.h"
#include "game/data/GameEvent.h"
#include "game/data/Global.h"
#include "game/data/sheets/SheetRoleData.h"
#include "game/model/DataManager.h"
#include "game/records/ArenaPlayerDB.h"
#include "game/records/Player.h"
#include "ui/combat/PlayerSpellIcon.h"
#include "ui/scene/base/CommonScene.h"
#include "ui/scene/combat/CombatPlayerBase.h"
#include "ui/scene/director/SceneManager.h"
#include "ui/scene/unit/UnitData.h"
#include "ui/toolkit/common/DesignArea.h"
#include "ui/toolkit/style/AssetsPack.h"

namespace pelor::ui::combat {
namespace {

// A missing unit or missing sheet data counts as 0, so it sorts behind every positive priority.
int priorityOf(const Ref<UnitData>& ud) {
  return ud && ud->sheetData ? ud->sheetData->StancePriority : 0;
}

}  // namespace

PlayerSpellPane::PlayerSpellPane(const Ref<Juggler>& juggler, const Ref<CommonScene>& scene)
    : juggler_(juggler), scene_(scene) {}

void PlayerSpellPane::onCreate() {
  Sprite::onCreate();
  row_ = add<Sprite>({.y = kRowY});
  bgGroup_ = Res::createGroup();
  bgGroup_->loadImage("combat/spell_bg", "bg");
  bgGroup_->start({this, &PlayerSpellPane::showBackground});
  if (const auto scenes = Global::sceneMgr()) {
    scenes->on(GameEvent::ENTER_SCENE, this, &PlayerSpellPane::onUnit);
    scenes->on(GameEvent::UNIT_REBORTH, this, &PlayerSpellPane::onUnit);
  }
}

void PlayerSpellPane::onUnit(Event& event) {
  const auto ud = event.data().tryAs<Ref<UnitData>>().value_or(nullptr);
  if (!ud || ud->combatCamp != shownCamp()) return;
  if (!ud->sheetData || !ud->UseSpell()) return;
  addPlayers(ud);
}

int PlayerSpellPane::shownCamp() const {
  const auto scenes = Global::sceneMgr();
  if (!scenes || scenes->sceneType() != Enums::SceneType_ArenaVideo) return 1;
  // An arena replay shows the watcher's own side, when the watcher fought in it.
  const auto& players = scenes->combatPlayerBase();
  const auto data = Global::dataMgr();
  if (!players || !data || !data->player()) return 1;
  const EntityId self = data->player()->entityId;
  // The attacker is checked first, and a watcher who is on neither side falls through to camp 1 as
  // well.
  if (players->mAtkDB && players->mAtkDB->Id == self) return 1;
  if (players->mDefDB && players->mDefDB->Id == self) return 2;
  return 1;
}

void PlayerSpellPane::addPlayers(const Ref<UnitData>& ud) {
  if (!ud) return;
  // Matching by entity id rather than by object lets a revived unit take back its own button. The
  // button keeps its place, since nothing is sorted or laid out again here.
  for (const auto& button : buttons_) {
    if (button->ud() && button->ud()->entityId == ud->entityId) {
      button->init(ud);
      return;
    }
  }
  const auto button = row_->add<PlayerSpellIcon>(scene_.lock());
  button->init(ud);
  // After every button of the same or a higher priority: equals keep the order of entering.
  const int priority = priorityOf(ud);
  // With priorities 30, 20, 20 in the bar, a new 25 lands before the first 20, while a new 20
  // finds nothing lower and goes to the end.
  const auto at = std::find_if(buttons_.begin(), buttons_.end(), [priority](const auto& other) {
    return priorityOf(other->ud()) < priority;
  });
  // Only this list holds the left-to-right order. The row's children stay in the order they were
  // added, so positions must be worked out from the list.
  buttons_.insert(at, button);
  placeButtons();
  sizeBackground();
}

double PlayerSpellPane::screenWidth() const {
  if (const auto scene = scene_.lock()) return scene->viewWidth();
  return designArea().width;
}

void PlayerSpellPane::placeButtons() {
  const double n = double(buttons_.size());
  // Three buttons take 288, so on a view 960 wide they start at 336, 432 and 528.
  const double left = (screenWidth() - PlayerSpellIcon::kWidth * n) / 2;
  for (std::size_t i = 0; i < buttons_.size(); ++i) {
    buttons_[i]->setX(left + PlayerSpellIcon::kWidth * double(i));
  }
}

void PlayerSpellPane::showBackground(const Ref<ResLoadingGroup>& group) {
  const auto image = group->getImage("bg");
  if (!image || !image->texture()) return;
  bgHeight_ = image->height();
  // This width lasts only while the bar is empty, when it comes to 152; with buttons present, the
  // sizing at the end replaces it.
  const double width = 152 + 90 * double(buttons_.size());
  bg_ = AssetsPack::getTextureScale9(image->texture(), width, bgHeight_);
  // Index 0 puts the picture beneath the row, which was added at creation.
  addChildAt(bg_, 0);
  bg_->setTouchable(false);
  bg_->setX((screenWidth() - width) / 2);
  sizeBackground();
}

void PlayerSpellPane::sizeBackground() {
  // Picture and buttons can come in either order. Whichever comes first returns here, and the
  // later one does the sizing.
  if (!bg_ || buttons_.empty()) return;
  const double width = 132 + PlayerSpellIcon::kWidth * double(buttons_.size());
  bg_->setWidth(width);
  bg_->setX((screenWidth() - width) / 2);
}

void PlayerSpellPane::onDispose() {
  if (bgGroup_) bgGroup_->cancel();
  for (const auto& button : buttons_) button->dispose();
  buttons_.clear();
  Sprite::onDispose();
}

}  // namespace pelor::ui::combat
