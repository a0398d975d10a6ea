/*
 * Presents a victory as a chain in which each stage starts the next. Rated levels load star images
 * and wait for three star animations, others wait for the title clip; both then reach showSummary,
 * which builds the experience reel, and the reel's Complete event brings the buttons. build fixes
 * the scene kind and the heroes first, and the later stages rely on them. The buttons then leave
 * the scene, start the fight again or send the player for more power.
 */
#include "ui/combatend/CombatSuccess.h"

#include "assets/res/Res.h"
#include "assets/res/fle/MovieClip.h"
#include "engine/display/DelayedCall.h"
#include "engine/display/Image.h"
#include "engine/display/Juggler.h"
#include "engine/display/Tween.h"
#include "game/data/Enums.h"
#include "game/data/Global.h"
#include "game/data/Lang.h"
#include "game/data/WindowIds.h"
#include "game/data/sheets/SheetDungeonLevelData.h"
#include "game/data/sheets/SheetLevelConfigData.h"
#include "game/model/DataManager.h"
#include "game/model/heroes/RoleManager.h"
#include "game/model/levels/NormalLevelManager.h"
#include "game/records/CombatConfigDB.h"
#include "game/records/CombatRoleDB.h"
#include "game/records/Player.h"
#include "game/records/ResourceDB.h"
#include "ui/combatend/CombatStatistics.h"
#include "ui/combatend/ExperienceReel.h"
#include "ui/combatend/FightFacts.h"
#include "ui/scene/combat/CombatPlayerBase.h"
#include "ui/scene/director/SceneManager.h"
#include "ui/toolkit/buttons/GameButton.h"
#include "ui/toolkit/common/GuideTargets.h"
#include "ui/toolkit/common/OneShotClip.h"
#include "ui/toolkit/common/Shortages.h"
#include "ui/toolkit/counters/ResIconRiseLab.h"
#include "ui/toolkit/labels/GameLabel.h"
#include "ui/toolkit/windows/WindowManager.h"

namespace pelor::ui::combatend {
namespace {

constexpr double centreX = ResultScreen::Width / 2;
constexpr double titleY = 95;
constexpr double starStep = 120;
constexpr double summaryY = 165;
/// The player's level and what the fight brought begin left of the heroes' panes, five of which
/// begin at 151: over the first pane the player's level read as that hero's.
constexpr double summaryX = 60;
constexpr double countsX = 150;
constexpr double reelY = 200;
constexpr double buttonsY = 392;
constexpr double countStep = 80;
constexpr int returnGuideAction = 22;
constexpr Rgb yellow = 0xFFDE00;

/// The amount of the first reward of a type, 0 without one.
int amountOf(const RecordList<ResourceDB>& rewards, int type) {
  // Null records are skipped, and the first match wins: a second record of the same type is not
  // added to it.
  for (const auto& reward : rewards) {
    if (reward && reward->Type == type) return reward->Num;
  }
  return 0;
}

}  // namespace

CombatSuccess::CombatSuccess(RecordList<ResourceDB> rewards, int levelId, int starCount)
    : rewards_(std::move(rewards)), levelId_(levelId), starCount_(starCount) {}

CombatSuccess::~CombatSuccess() = default;

// Reads sceneType_, so the answer holds only after build has set it. A level counts as rated if
// its row has an elite level or the fight is an elite one, but a climb shows the title even when
// its row has an elite level.
bool CombatSuccess::hasStars() const {
  const auto row = SheetLevelConfigData::findByPK(levelId_);
  const bool rated = (row && row->EliteLevelId > 0) || sceneType_ == Enums::SceneType_Elite;
  return rated && sceneType_ != Enums::SceneType_Cilmb;
}

void CombatSuccess::build() {
  sceneType_ = currentSceneType();
  // The heroes are collected before either presentation starts, since showSummary hands them to
  // the reel.
  chooseRoles();
  if (sceneType_ == Enums::SceneType_Arena) Global::dataMgr()->checkArenaRank();
  if (hasStars()) return showStars();
  Res::playSound("sound/ui/win");
  loop("ui/slguang", "slguang", centreX, titleY);
  addChild({.x = centreX, .y = titleY}, playOnce("ui/chibang", "chibang"));
  playOnceAndStay("ui/zdshengli", "zdshengli", centreX, titleY,
                  {this, &CombatSuccess::showSummary});
}

// Where the heroes are found depends on the kind: the fight's own players for the team ladder, the
// scene manager's list for mines and similar fights, and the saved team for the rest. With no
// players or no team the list stays empty.
void CombatSuccess::chooseRoles() {
  roles_.clear();
  switch (sceneType_) {
    case Enums::SceneType_Ladderteam:
    case Enums::SceneType_LadderVideo: {
      const auto players = Global::sceneMgr()->combatPlayerBase();
      if (!players) return;
      // Attackers are taken from last to first, and empty slots are left out: 5, 0, 8 becomes 8,
      // 5. The saved team below is copied as it stands, zeros included.
      for (auto it = players->mAtkRoles.rbegin(); it != players->mAtkRoles.rend(); ++it) {
        if (*it && (*it)->roleId != 0) roles_.push_back((*it)->roleId);
      }
      return;
    }
    case Enums::SceneType_Mineral:
    case Enums::SceneType_BlockMineral:
    case Enums::SceneType_RevoltMineral:
    case Enums::SceneType_TimeLife:
      roles_ = Global::sceneMgr()->combatRoleList();
      return;
    default: {
      const int type = NormalLevelManager::getCombatConfigType(sceneType_);
      if (const auto team = Global::roleMgr()->getRoleCombatConfigDB(type)) {
        roles_.assign(team->EnabledRoles.begin(), team->EnabledRoles.end());
      }
    }
  }
}

void CombatSuccess::showStars() {
  std::vector<std::string> paths = {"combatui/star_light"};
  // The grey star is loaded only when a star will stay unlit. With three stars the list has one
  // image, so front and back are the same texture and just the lit one is used.
  if (starCount_ < 3) paths.emplace_back("combatui/star_gray");
  load_.images(paths, {this, &CombatSuccess::onStarsLoaded});
}

void CombatSuccess::onStarsLoaded(const LatestLoad::Textures& textures) {
  loop("ui/slguang", "slguang", centreX, titleY);
  Res::playSound("sound/ui/win");
  addChild({.x = centreX, .y = titleY}, playOnce("ui/chibang", "chibang"));
  for (int i = 1; i <= 3; ++i) {
    // The stars stand at 120 left of the centre, on it and 120 right of it. With two stars won,
    // the first two are lit and the third is grey.
    const double x = centreX + (i - 2) * starStep;
    const bool lit = starCount_ >= i;
    const auto star = make<Image>(lit ? textures.front() : textures.back());
    star->centerPivot();
    addChild({.x = x, .y = titleY, .scale = 1.5}, star);
    if (lit) loop("ui/xingxing", "xingxing", x, titleY);
    juggler().tween(star, 0.3).scaleTo(1).onComplete({this, &CombatSuccess::onStarIn});
  }
}

void CombatSuccess::onStarIn() {
  // Grey stars are tweened too, so the count reaches 3 whatever the rating, and the summary
  // appears once, after the last star.
  if (++starCompleteNum_ == 3) showSummary();
}

void CombatSuccess::showSummary() {
  const auto stats = add<GameButton>({.x = 620, .y = summaryY - 8}, Lang::Arena_FightStatistics());
  stats->on(Event::Triggered, this, [] { Global::windowMgr()->popUp(make<CombatStatistics>()); });
  add<GameLabel>({.x = summaryX, .y = summaryY},
                 "Lv." + std::to_string(Global::dataMgr()->playerLevel().value()),
                 LabelStyle{.color = yellow, .size = 18});
  if (sceneType_ == Enums::SceneType_Ladderteam) {
    // In the team ladder starCount_ is a score change. A negative number brings its own minus, so
    // 12 reads +12, 0 reads +0 and -5 reads -5.
    const std::string sign = starCount_ >= 0 ? "+" : "";
    add<GameLabel>({.x = countsX, .y = summaryY},
                   Lang::Arena_LadderScore() + sign + std::to_string(starCount_),
                   LabelStyle{.color = kWhite, .size = 18});
  } else {
    double x = countsX;
    for (const int type : typeList) {
      const int amount = amountOf(rewards_, type);
      // A missing currency leaves no gap: without silver, experience stands at 150 and gold moves
      // up to 230.
      if (amount == 0) continue;
      const auto label =
          add<ResIconRiseLab>({.x = x, .y = summaryY - 4}, ResourceAmount{.type = type});
      label->start(amount, 0.3);
      x += countStep;
    }
  }
  // The callback looks up reel_ when it runs, 0.2 seconds on, by which time the lines below have
  // created it.
  juggler().delayCall({this, [this] { reel_->start(); }}, 0.2);
  RecordList<ResourceDB> drops;
  for (const auto& reward : rewards_) {
    if (reward &&
        (reward->Type == Enums::eResourceType_Item || reward->Type == Enums::eResourceType_Life)) {
      drops.push_back(reward);
    }
  }
  reel_ = addChild({.y = reelY}, make<ExperienceReel>(roles_, std::move(drops), Width));
  reel_->on(Event::Complete, this, &CombatSuccess::showButtons);
}

void CombatSuccess::showButtons() {
  const bool level = isCampaignLevel(sceneType_);
  const auto levels = Global::normalMgr();
  // Fight again needs a campaign level, a level manager and an unchanged highest level. After a
  // win that moved the highest level on, Return stands alone in the centre.
  const bool again = level && levels && !levels->MaxLevelIdChanged;
  return_ = addButton(Lang::Return(), again ? centreX + 90 : centreX, buttonsY);
  return_->on(Event::Triggered, this, &CombatSuccess::onReturn);
  offerToGuide(return_, {returnGuideAction});
  if (!again) return;
  again_ = addButton(Lang::CombatAgain(), centreX - 90, buttonsY);
  again_->on(Event::Triggered, this, &CombatSuccess::onFightAgain);
}

void CombatSuccess::onReturn() {
  const bool level = isCampaignLevel(sceneType_);
  // A campaign level leads back to the level window; 0 asks for no window.
  Global::sceneMgr()->RequestLeaveScene(level ? WindowIds::WINDOW_LEVELLAYER : 0);
  showPendingNotices();
  close();
}

void CombatSuccess::onFightAgain() {
  const auto row = SheetDungeonLevelData::findByPK(levelId_);
  // Power is checked before the elite attempts, and a level without a row skips the power check. A
  // cost of 6 passes with exactly 6 power left.
  if (row && row->CostPower > Global::dataMgr()->player()->Power) {
    // The screen stays open here; it closes from afterDailyPower, if that is called.
    return Common::getMorePower({this, &CombatSuccess::afterDailyPower});
  }
  if (sceneType_ == Enums::SceneType_Elite) {
    const auto elite = Global::normalMgr()->getEliteLevelsById(levelId_);
    // With no attempts left the player gets a message and the screen stays, so Return can still be
    // used.
    if (NormalLevelManager::getEliteLevelCombatRemainTimes(elite) <= 0) {
      return Global::windowMgr()->showMsg(Lang::Changlle_Count_Not_Enough());
    }
  }
  showPendingNotices();
  close();
  // The new fight starts last, after the notices are shown and this screen has closed.
  Global::sceneMgr()->fightAgain();
}

void CombatSuccess::afterDailyPower() {
  // The power window opens next, over the fight, or else the hall: the fight must not run on
  // beneath either.
  Global::sceneMgr()->cleanupLocalCombat();
  showPendingNotices();
  close();
}

}  // namespace pelor::ui::combatend
