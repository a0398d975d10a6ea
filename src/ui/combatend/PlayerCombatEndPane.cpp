/*
 * Builds the result of a replayed fight from one `CombatPlayerBase` and turns its buttons into
 * requests to the scene manager. Both side panes take their mark from the attacker's result. Watch
 * again sends an enter request and waits for its answer before closing, while Leave asks for the
 * scene to be left and closes at once.
 */
#include "ui/combatend/PlayerCombatEndPane.h"

#include <utility>

#include "assets/res/Res.h"
#include "engine/display/Image.h"
#include "engine/display/Scale9Image.h"
#include "game/data/Enums.h"
#include "game/data/Global.h"
#include "game/data/Lang.h"
#include "game/records/ArenaPlayerDB.h"
#include "game/records/CombatRoleDB.h"
#include "ui/combatend/CombatStatistics.h"
#include "ui/combatend/FightFacts.h"
#include "ui/combatend/PlayerDetailPane.h"
#include "ui/scene/combat/CombatPlayerBase.h"
#include "ui/scene/combat/EnterCombatBase.h"
#include "ui/scene/director/SceneManager.h"
#include "ui/toolkit/buttons/GameButton.h"
#include "ui/toolkit/windows/WayOut.h"
#include "ui/toolkit/windows/WindowManager.h"

namespace pelor::ui::combatend {
namespace {

// The sides stand this far in, leaving the versus picture 58 between them.
constexpr double sideInset = 16;
constexpr double panelsY = 30;
constexpr double buttonsY = 200;
constexpr double buttonWidth = 170;

}  // namespace

PlayerCombatEndPane::~PlayerCombatEndPane() = default;

void PlayerCombatEndPane::onCreate() {
  Sprite::onCreate();
  const auto director = Global::sceneMgr();
  // Players given to the constructor win over the director's. Both may be absent, which is why
  // each use below checks.
  if (!players_ && director) players_ = director->combatPlayerBase();
  const auto back = Res::getScale9Image("ui/ui", "challenge_level_bg");
  back->place({.width = Width, .height = Height});
  addChild(back);

  const int attackerResult = players_ ? players_->matkCombatRes : 0;
  attacker_ =
      addChild({.x = sideInset, .y = panelsY},
               make<PlayerDetailPane>(players_ ? players_->mAtkDB : nullptr,
                                      players_ ? players_->mAtkRoles : RecordList<CombatRoleDB>{}));
  attacker_->setCombatResult(attackerResult);
  defender_ =
      addChild({.x = Width - sideInset - PlayerDetailPane::Width, .y = panelsY},
               make<PlayerDetailPane>(players_ ? players_->mDefDB : nullptr,
                                      players_ ? players_->mDefRoles : RecordList<CombatRoleDB>{}));
  // The result is the attacker's, so the defender gets the reverse: 1 becomes 2, a defeat mark,
  // and any other value becomes 1.
  defender_->setCombatResult(attackerResult == 1 ? 2 : 1);

  load_.image("images/vs",
              {this, [this](const Ref<Texture>& texture) {
                 // The picture is centred by its own size, so it can be placed only once it has
                 // loaded.
                 const auto versus = add<Image>(texture);
                 versus->setX((Width - versus->width()) / 2);
                 versus->setY(panelsY + (PlayerDetailPane::Height - versus->height()) / 2);
               }});

  const auto button = [this](const std::string& label, double centre) {
    return add<GameButton>({.x = centre - buttonWidth / 2, .y = buttonsY, .width = buttonWidth},
                           label);
  };
  // Centres 180 apart leave 10 between buttons 170 wide: they stand at 195, 375 and 555.
  button(Lang::Arena_PlayAgain(), Width / 2 - 180)
      ->on(Event::Triggered, this, &PlayerCombatEndPane::onPlayAgain);
  button(Lang::Arena_FightStatistics(), Width / 2)->on(Event::Triggered, this, [] {
    Global::windowMgr()->popUp(make<CombatStatistics>());
  });
  const auto leave = button(Lang::Arena_ExitPlay(), Width / 2 + 180);
  leave->on(Event::Triggered, this, &PlayerCombatEndPane::onExit);
  WayOut::mark(*leave);
}

void PlayerCombatEndPane::onPlayAgain() {
  // A second tap while a request is out does nothing; `onReplayStart` clears the flag.
  if (std::exchange(isAskingAgain_, true)) return;
  const int kind = currentSceneType();
  Value arg;
  // This kind of replay is asked for by its date, the others by their video id.
  if (kind == Enums::SceneType_KingCombatVideo) {
    arg = players_ ? players_->date : Value();
  } else {
    arg = players_ ? players_->mVideoId() : 0;
  }
  const auto request = make<EnterCombatBase>(kind, 0, std::move(arg));
  request->setStartCombatCallback({this, &PlayerCombatEndPane::onReplayStart});
  Global::sceneMgr()->get_combat(request);
}

void PlayerCombatEndPane::onReplayStart(int result) {
  isAskingAgain_ = false;
  // Only 0 closes the pane. After any other result it stays, and the cleared flag lets the player
  // ask again.
  if (result == 0) dispatch(Event::Close);
}

void PlayerCombatEndPane::onExit() {
  Global::sceneMgr()->RequestLeaveScene();
  dispatch(Event::Close);
}

}  // namespace pelor::ui::combatend
