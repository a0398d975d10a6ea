/*
 * Shows which phase the king war is in and sends the player on to whatever that phase offers. The
 * shared manager holds the phase, the stage and the teams, while the window itself keeps only the
 * two values of the last teams reply that decide what the player may do. Opening draws the window
 * at once from what the manager knows, then asks for the teams and draws it again when they
 * arrive. refresh() sets the texts for the phase, and the action and formation buttons look at the
 * same phase when tapped to choose a window, a pane or a message.
 */
#include "ui/kingwar/KingCombatLayer.h"

#include "assets/res/Res.h"
#include "engine/display/Image.h"
#include "engine/display/Scale9Image.h"
#include "game/data/Enums.h"
#include "game/data/Global.h"
#include "game/data/Lang.h"
#include "game/data/WindowIds.h"
#include "game/data/common/Substitute.h"
#include "game/model/pvp/KingCombatManager.h"
#include "game/records/CombatConfigDB.h"
#include "game/records/Role.h"
#include "game/rpc/CppServerAPI.h"
#include "ui/kingwar/KingChampionPane.h"
#include "ui/kingwar/KingCombatRulePane.h"
#include "ui/scene/combat/EnterCombatBase.h"
#include "ui/toolkit/buttons/GameButton.h"
#include "ui/toolkit/counters/GameTimeCtlSelf.h"
#include "ui/toolkit/labels/GameLabel.h"
#include "ui/toolkit/style/AssetsPack.h"
#include "ui/toolkit/windows/WindowManager.h"

namespace pelor::ui::kingwar {
namespace {

using Ids = WindowIds;

// Compared with what the manager's combatState() returns, so the numbers must stay in step with
// it. None has no case of its own and falls to the default branches.
enum Phase { None = 0, Registration = 1, Auditions = 2, Knockout = 3 };

// Compared with the result of the teams reply, which is kept in _combatInfostate.
constexpr int closedToPlayer = 2;
// During the auditions arg() is compared with this: in the first round there is nothing to open
// yet and the player is told to wait.
constexpr int firstAuditionRound = 1;
constexpr double buttonWidth = 130;
constexpr double buttonY = 376;

KingCombatManager& war() {
  return *Global::kingcombatMgr();
}

// Team 0 is the one that registration fills, as apply() stores its line-up there. A missing team
// or one with fewer than TeamSize roles counts as not registered.
bool hasRegistered() {
  const auto team = war().getTeamByIndex(0);
  return team && std::ssize(team->EnabledRoles) >= KingCombatManager::TeamSize;
}

/// The kind-28 request that hands the chosen line-up to `hook` instead of fighting.
Ref<EnterCombatBase> teamRequest(int index, EnterCombatBase::RequestHook hook) {
  const auto request = make<EnterCombatBase>(Enums::SceneType_KingCombat, 0, Value{}, true);
  // The line-up chosen earlier for this team is copied into the request, so that the formation
  // screen can start from it.
  const RecordList<Role> heroes = war().getSelectRoleByIndex(index);
  request->selectRole = std::vector<Ref<Role>>(heroes.begin(), heroes.end());
  request->requestCombat = std::move(hook);
  return request;
}

}  // namespace

KingCombatLayer::KingCombatLayer() : GameWindows(Width, Height) {}

KingCombatLayer::~KingCombatLayer() = default;

void KingCombatLayer::initialize() {
  // A panel behind it all, so that nothing of the town shows through its texts and buttons.
  addChild({.width = Width, .height = Height, .touchable = false},
           Res::getScale9Image("ui/ui", "challenge_level_bg"));
  addChild({.x = 23, .y = 60, .width = 700, .height = 190, .touchable = false},
           Res::getImage("kingcombat/gacha_bg"));
  add<GameLabel>(
      {.x = 0, .y = 14, .width = Width}, Lang::KingCombatTitle(),
      LabelStyle{.color = AssetsPack::LABEL_YELLOW, .size = 22, .align = TextAlign::Center});
  phase_ = add<GameLabel>(
      {.x = 23, .y = 225, .width = 700}, "",
      LabelStyle{.color = AssetsPack::LABEL_YELLOW, .size = 18, .align = TextAlign::Center});
  time_ = add<GameTimeCtlSelf>({.x = 43, .y = 262, .width = 660});
  time_->setFontSize(16);
  // When the countdown runs out the window redraws itself, and so moves on to the next phase
  // without being reopened.
  time_->on(Event::Complete, this, &KingCombatLayer::refresh);
  message_ = add<GameLabel>({.x = 43, .y = 292, .width = 660}, "",
                            LabelStyle{.color = kWhite, .size = 15, .wrap = true});

  // Lays the four buttons out in a row, 160 apart: slot 0 starts at 58 and slot 3 at 58 + 3 * 160
  // = 538.
  const auto button = [this](int slot, const std::string& label) {
    return add<GameButton>({.x = 58 + slot * 160.0, .y = buttonY, .width = buttonWidth}, label);
  };
  shop_ = button(0, Lang::KingCombatShopButton());
  shop_->on(Event::Triggered, this, [] {
    if (!war().kingShopIsOpen()) return Global::windowMgr()->showMsg(Lang::KingCombatShopNotOpen());
    Global::windowMgr()->open(Ids::WINDOW_KINGCOMBATSHOPLAYER);
  });
  const auto rules = button(1, Lang::Arena_Rules());
  rules->on(Event::Triggered, this, [] { Global::windowMgr()->popUp(make<KingCombatRulePane>()); });
  // The label is left empty because refresh() sets it for each phase.
  action_ = button(2, "");
  action_->on(Event::Triggered, this, &KingCombatLayer::onAction);
  formation_ = button(3, Lang::Formation());
  formation_->on(Event::Triggered, this, &KingCombatLayer::onFormation);

  // Draws the window before the teams are asked for. Until the reply comes _canformation is 0, so
  // the formation button is disabled.
  refresh();
  Global::rpc()->KingWarRequestTeams().callback(this, &KingCombatLayer::onTeams);
}

// Can be called at any time between initialize() and disposal: it sets every text that depends on
// the phase, so nothing of the previous phase is left over.
void KingCombatLayer::refresh() {
  formation_->setEnabled(_canformation == 1);
  action_->setPromptIcon(war().cangetRankReward == 1);
  // The manager has to reckon the phase anew before combatState() is read below, or the window
  // would show the phase of the last refresh.
  war().refeashCombatState();
  // Stops a countdown left from an earlier refresh. Only registration starts one again; the other
  // phases put a fixed text in its place.
  time_->stop();
  switch (war().combatState()) {
    case Registration:
      phase_->setText(Lang::KingCombatState2());
      time_->setTextModle(Lang::KingCombatApplyEnd());
      time_->endTime(war().combatStateEnd());
      message_->setText(Lang::KingCombatMsg2_2());
      action_->setLabel(hasRegistered() ? Lang::KingCombatIsApply() : Lang::KingCombatApply());
      return;
    case Auditions:
      phase_->setText(Lang::KingCombatState3());
      time_->setText(Lang::KingCombatMsg3());
      message_->setText(Lang::KingCombatMsg2_3());
      action_->setLabel(Lang::KingCombatAudition());
      return;
    case Knockout:
      phase_->setText(Lang::KingCombatState4());
      time_->setText(Lang::KingCombatMsg4());
      message_->setText(Lang::KingCombatMsg2_4());
      action_->setLabel(Lang::KingCombatInActivity());
      return;
    default:
      phase_->setText(Lang::KingCombatState1());
      time_->setText(Lang::KingCombatMsg1());
      message_->setText(Lang::KingCombatMsg2_1());
      action_->setLabel(Lang::KingCombatInActivity());
      return;
  }
}

void KingCombatLayer::onTeams(int result, int canformation,
                              const std::optional<RecordList<CombatConfigDB>>& team,
                              int cangetRankReward) {
  // The reply stands whatever its result: it is the server's word on the teams and flags.
  war().team = team.value_or(RecordList<CombatConfigDB>{});
  war().cangetRankReward = cangetRankReward;
  // The manager is shared and outlives the window, so it takes the teams even if the window has
  // been closed meanwhile; what follows touches the window's own widgets.
  if (isDisposed()) return;
  _combatInfostate = result;
  _canformation = canformation;
  // Must come after the fields and flags are stored, since it reads them, and before the test
  // below, since it brings combatState() up to date.
  refresh();
  // Reminds a player who may set teams but has fewer than three at the first knockout stage: with
  // two teams the pane pops up by itself, with three it does not.
  if (war().combatState() == Knockout && war().arg() == KingCombatManager::FirstStage &&
      canformation == 1 && war().teamLength() < 3) {
    Global::windowMgr()->popUp(make<KingChampionPane>());
  }
}

void KingCombatLayer::onAction() {
  const int phase = war().combatState();
  // Registration is handled before the closed test, so in this phase the action button does the
  // same as the formation button.
  if (phase == Registration) return onFormation();
  if (_combatInfostate == closedToPlayer)
    return Global::windowMgr()->showMsg(Lang::KingCombatActivityError());
  switch (phase) {
    case Auditions:
      if (war().arg() == firstAuditionRound)
        return Global::windowMgr()->showMsg(Lang::KingCombatWaitStartOfCombat());
      Global::windowMgr()->open(Ids::WINDOW_KINGCOMBATAUDITIONLAYER);
      return;
    case Knockout:
      // Runs before either window is opened; the stage then decides between the final's window and
      // the bracket's.
      war().getmySurper();
      Global::windowMgr()->open(war().arg() == KingCombatManager::FinalStage
                                    ? Ids::WINDOW_KINGCHAMPIONLAYER
                                    : Ids::WINDOW_HEGEMONYLAYER);
      return;
    default:
      Global::windowMgr()->open(Ids::WINDOW_KINGCHAMPIONLAYER);
      return;
  }
}

void KingCombatLayer::onFormation() {
  // Needed although refresh() disables the formation button, because onAction() also leads here
  // during registration and the action button is not disabled.
  if (_canformation == 0) return;
  switch (war().combatState()) {
    case Registration:
      Global::windowMgr()->popUpFormation(teamRequest(0, {this, &KingCombatLayer::apply}));
      return;
    case Knockout:
      Global::windowMgr()->popUp(make<KingChampionPane>());
      return;
    default:
      return;
  }
}

// Serves as the formation screen's request hook: it sends the chosen roles as a registration and
// returns true without waiting for the answer.
bool KingCombatLayer::apply(const Ref<EnterCombatBase>& request) {
  // The ids are copied and captured, so the reply stores exactly the line-up that was sent.
  const std::vector<int> ids = request->combatRoleList;
  Global::rpc()->KingWarApply(ids).callback(this, [this, ids](int result) {
    if (result != 0) return;
    Global::windowMgr()->showMsg(Lang::KingCombatApplySuccess());
    // Recorded in the manager even when the window is gone. With the window still open, the
    // refresh that follows can change the action label to the registered one.
    war().updateSelectRoleByIndex(0, ids);
    if (!isDisposed()) refresh();
  });
  return true;
}

void KingCombatLayer::close() {
  Global::windowMgr()->open(Ids::WINDOW_ENTERLAYER);
}

void KingCombatLayer::onDispose() {
  phase_ = nullptr;
  time_ = nullptr;
  message_ = nullptr;
  shop_ = action_ = formation_ = nullptr;
  GameWindows::onDispose();
}

}  // namespace pelor::ui::kingwar
