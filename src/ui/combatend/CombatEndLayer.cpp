/*
 * Creating the layer settles the end of a fight: it reads the scene kind, lays a backdrop, builds
 * one result screen from the kind and the result code, and waits for that screen's Close to leave
 * the pop-up stack. Choosing the screen has effects of its own: a loss plays its sound and is
 * reported to analytics there, and a climb win can raise the player's stored level. A win is
 * reported from onCreate, once its screen is in place.
 */
#include "ui/combatend/CombatEndLayer.h"

#include "assets/res/Res.h"
#include "engine/display/Quad.h"
#include "game/data/Enums.h"
#include "game/data/Global.h"
#include "game/model/DataManager.h"
#include "game/model/levels/NormalLevelManager.h"
#include "game/records/Player.h"
#include "game/records/ResourceDB.h"
#include "game/services/Analyze.h"
#include "ui/combatend/CanyonCombatFail.h"
#include "ui/combatend/CombatFail.h"
#include "ui/combatend/CombatSuccess.h"
#include "ui/combatend/FightFacts.h"
#include "ui/combatend/PlayerCombatEndPane.h"
#include "ui/scene/director/SceneManager.h"
#include "ui/toolkit/common/DesignArea.h"
#include "ui/toolkit/windows/WayOut.h"
#include "ui/toolkit/windows/WindowManager.h"

namespace pelor::ui::combatend {
namespace {

constexpr double screenAlpha = 0.8;
/// The failure that analytics records for a lost fight: the service's own word, never shown.
constexpr const char* lostCause = "战斗失败";

bool isReplay(int kind) {
  return kind == Enums::SceneType_ArenaVideo || kind == Enums::SceneType_LadderVideo ||
         kind == Enums::SceneType_KingCombatVideo;
}

// Empty when there is no scene manager; both callers take an empty name as nothing to report.
std::string missionName() {
  const auto director = Global::sceneMgr();
  return director ? director->tdName : std::string();
}

}  // namespace

CombatEndLayer::CombatEndLayer(int rs, RecordList<ResourceDB> rewards, int levelId, int iVal1)
    : rs_(rs), rewards_(std::move(rewards)), levelId_(levelId), starCount_(iVal1) {}

CombatEndLayer::~CombatEndLayer() = default;

double CombatEndLayer::width() const {
  return designArea().width;
}
double CombatEndLayer::height() const {
  return designArea().height;
}

void CombatEndLayer::onCreate() {
  Sprite::onCreate();
  // The outcome plays out, and then its screen offers the way on.
  WayOut::keep(*this, KeptBy::Reveal);
  const int kind = currentSceneType();
  backdrop_ = makeBackdrop(isReplay(kind) ? 0 : screenAlpha);
  backdrop_->setHeight(height() + 5);
  addChild(backdrop_);
  screen_ = chooseScreen(kind);
  const Point at = centeredOnScreen(screen_->width(), screen_->height());
  addChild({.x = at.x, .y = at.y}, screen_);
  screen_->on(Event::Close, this, &CombatEndLayer::onScreenClosed);
  // A replay can carry the result 1 too, so the kind is tested again to keep it out of the mission
  // reports.
  if (rs_ == 1 && !isReplay(kind)) {
    if (const auto name = missionName(); !name.empty() && Global::analyze()) {
      Global::analyze()->onMissionCompleted(name);
    }
  }
}

// Call it once for a fight, since it also plays, reports and records. The replay test comes first,
// so a replay gets its pane whatever the result code.
Ref<DisplayObject> CombatEndLayer::chooseScreen(int kind) {
  if (isReplay(kind)) return make<PlayerCombatEndPane>(kind, starCount_);
  if (rs_ == 1) {
    if (kind == Enums::SceneType_Cilmb) {
      const auto player = Global::dataMgr()->player();
      // The stored level is raised and not lowered: with 12 stored, winning level 10 leaves 12,
      // and winning level 13 makes it 13.
      if (player->ClimbLevelTotalSerial < levelId_) player->ClimbLevelTotalSerial = levelId_;
    }
    return make<CombatSuccess>(rewards_, levelId_, starCount_);
  }
  Res::playSound("sound/fail");
  if (const auto name = missionName(); !name.empty() && Global::analyze()) {
    Global::analyze()->onMissionFailed(name, lostCause);
  }
  if (kind == Enums::SceneType_Canyon) return make<CanyonCombatFail>(rewards_);
  if (kind == Enums::SceneType_Cilmb && Global::normalMgr()) {
    Global::normalMgr()->setClimbGlobReward(std::nullopt);
  }
  return make<CombatFail>(rewards_, levelId_);
}

void CombatEndLayer::onScreenClosed() {
  // This reference keeps the layer alive until the handler returns, even if the pop-up stack gives
  // up its own.
  const Ref<CombatEndLayer> self = this;
  Global::windowMgr()->removePopUp(self, true);
}

}  // namespace pelor::ui::combatend
