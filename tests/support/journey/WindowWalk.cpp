#include "tests/support/journey/WindowWalk.h"

#include <algorithm>
#include <ostream>
#include <string>
#include <vector>

#include "assets/res/Res.h"
#include "engine/base/CountedApart.h"
#include "engine/base/Error.h"
#include "engine/base/Strings.h"
#include "engine/display/Juggler.h"
#include "engine/display/Stage.h"
#include "engine/render/RootTexture.h"
#include "game/data/Enums.h"
#include "game/data/Global.h"
#include "game/data/WindowIds.h"
#include "game/data/common/Clock.h"
#include "game/data/sheets/SheetDailyQuestData.h"
#include "game/data/sheets/SheetNPCData.h"
#include "game/model/DataManager.h"
#include "game/model/heroes/RoleManager.h"
#include "game/model/levels/LevelWindowData.h"
#include "game/records/DailyQuestDB.h"
#include "game/records/GoldShopDB.h"
#include "game/records/GuildRechargeDB.h"
#include "game/records/Player.h"
#include "game/records/PlayerIdDB.h"
#include "game/records/Role.h"
#include "tests/support/ui/Finder.h"
#include "tools/sandbox/game/features/Fights.h"
#include "ui/formation/FormationLayer.h"
#include "ui/hall/HallScene.h"
#include "ui/hall/bots/BotManager.h"
#include "ui/hall/bots/MovearoundController.h"
#include "ui/player/PersonalMessagePane.h"
#include "ui/root/Game.h"
#include "ui/scene/combat/EnterCombatBase.h"
#include "ui/scene/director/SceneManager.h"
#include "ui/scene/unit/MoveManager.h"
#include "ui/scene/unit/UnitData.h"
#include "ui/toolkit/buttons/GameImageButton.h"
#include "ui/toolkit/compose/ComposeDate.h"
#include "ui/toolkit/messages/TextPopupPane.h"
#include "ui/toolkit/popups/PopUpManager.h"
#include "ui/toolkit/style/AssetsPack.h"
#include "ui/toolkit/windows/GameWindows.h"
#include "ui/toolkit/windows/WindowManager.h"
#include "ui/toolkit/windows/WindowTable.h"
#include "ui/toolkit/windows/WindowsPane.h"

namespace pelor::test {
namespace {

/// Long enough for a window's opening tween and its first loads.
constexpr double openSeconds = 1;
constexpr int npcQuestGiver = 1;
constexpr int questButtonNpc = 7;

Ref<GameWindows> shownWindow(const Ref<Stage>& stage) {
  const auto windows = findAll<GameWindows>(stage);
  return windows.empty() ? nullptr : windows.back();
}

bool isOnScreen(const DisplayObject& object) {
  const auto stage = object.stage();
  if (!stage) return false;
  const Rect bounds = object.globalBounds();
  const Point middle = bounds.center();
  return !bounds.isEmpty() && middle.x > 0 && middle.y > 0 && middle.x < stage->width() &&
         middle.y < stage->height();
}

template <class T>
Ref<T> topPopUp() {
  const auto popUps = PopUpManager::popUps();
  for (auto it = popUps.rbegin(); it != popUps.rend(); ++it) {
    if (auto found = refCast<T>(*it)) return found;
  }
  return nullptr;
}

/// Keeps the town's walkers from setting out on a stroll while it lives, as the town does behind a
/// window; the strolls under way go on to their end. Walkers that were held already stay held.
/// Whatever starts the town again meanwhile, as a window's answer that comes late and closes the
/// window it was for once that has gone, or builds it anew, `keep` holds them again.
class StrollsHeld {
 public:
  StrollsHeld() { keep(); }
  ~StrollsHeld() {
    const auto bots = bots_.lock();
    if (bots && !bots->isDisposed() && wereStrolling_ && Stage::hasCurrent()) bots->resume();
  }
  StrollsHeld(const StrollsHeld&) = delete;
  StrollsHeld& operator=(const StrollsHeld&) = delete;

  void keep() {
    const auto scenes = Global::sceneMgr();
    const auto hall = scenes ? refCast<ui::hall::HallScene>(scenes->combatScene()) : nullptr;
    const auto bots = hall ? hall->bots() : nullptr;
    if (!bots || !bots->controller()) return;
    if (bots != bots_.lock()) {
      bots_ = bots;
      wereStrolling_ = false;
    }
    if (!juggler().contains(Ref<Animatable>(bots->controller()))) return;
    wereStrolling_ = true;
    bots->pause();
  }

 private:
  Weak<ui::hall::BotManager> bots_;
  bool wereStrolling_ = false;
};

/// The figures of the scene that are on their way somewhere: each keeps a timer for its arrival.
std::vector<std::string> figuresOnTheirWay() {
  std::vector<std::string> names;
  const auto scenes = Global::sceneMgr();
  if (!scenes) return names;
  for (const auto& [id, unit] : scenes->unitList()) {
    const auto& moves = unit->moveMgr();
    if (moves && moves->moveDirection() != MoveManager::MOVEDIRECTION_STOP) {
      names.push_back(unit->name.empty() ? std::to_string(id) : unit->name);
    }
  }
  return names;
}

}  // namespace

std::ostream& operator<<(std::ostream& out, const LiveCounts& counts) {
  return out << counts.fewestObjects << " to " << counts.mostObjects << " objects and "
             << counts.textures << " textures (the sandbox's " << counts.sandboxObjects
             << " objects apart)";
}

std::vector<int> WindowWalk::openableWindows() {
  std::vector<int> ids;
  for (const WindowRow& row : WindowTable::menu()) {
    if (row.factory) ids.push_back(row.id);
  }
  return ids;
}

Value WindowWalk::argumentFor(int id) {
  switch (id) {
    // A task leads to the map pointing at the next level.
    case WindowIds::WINDOW_LEVELLAYER:
      return make<LevelWindowData>(sandbox::firstCampaignLevel(), LevelWindowData::PLAY_ANIMATION);
    // A townsperson who gives quests, tapped in the hall; where none does, the one to whom the
    // town's quest button leads.
    case WindowIds::WINDOW_QUESTTALK: {
      for (const auto npc : SheetNPCData::getDatas()) {
        if (npc->Type == npcQuestGiver) return Row<SheetNPCData>(npc);
      }
      if (const auto elder = SheetNPCData::findByPK(questButtonNpc)) return elder;
      throw Error("no townsperson for the quest talk");
    }
    // The hall's button opens the gold shop while a sale runs, and the shop closes at its end.
    case WindowIds::WINDOW_GLODSHOP: {
      auto& sale = Global::dataMgr()->glodShopInfo;
      const int now = static_cast<int>(Common::nowSeconds());
      if (sale && sale->EndTime > now) return {};
      sale = make<GoldShopDB>();
      sale->StartTime = now;
      sale->EndTime = now + 3600;
      return {};
    }
    // The discount shop's hub opens a tier by its rate.
    case WindowIds::WINDOW_SHOP_DISCOUNT:
      return 85;
    // The hall's chat button opens the world's tab.
    case WindowIds::WINDOW_CHAT:
      return 0;
    // The timed events open the gifts of the week.
    case WindowIds::WINDOW_MONTH_GIFT_LAYER:
      return 0;
    // The hero list opens a hero that the player owns, and its window the fate window.
    case WindowIds::WINDOW_PARTNER:
    case WindowIds::WINDOW_ROLEFATELAYER: {
      const auto record = make<ComposeDate>();
      record->role = Global::roleMgr()->rolesList().at(0);
      return record;
    }
    // The guild window hands the gift bags that are still to be opened.
    case WindowIds::WINDOW_GUILD_RECHARGE: {
      const auto bag = make<GuildRechargeDB>();
      bag->PlayerInfo = make<PlayerIdDB>();
      bag->PlayerInfo->Name = "Rowan";
      bag->PlayerInfo->Level = 34;
      bag->RechargeId = 1;
      bag->EndTime = static_cast<int>(Common::nowSeconds()) + 3600;
      return RecordList<GuildRechargeDB>{bag};
    }
    // The timed-event list hands its detail an entry, and the detail hands a daily quest of the
    // server to the list of its group.
    case WindowIds::WINDOW_WONDERFUL_PANE:
    case WindowIds::WINDOW_WONDERFUL_PARTICULAR: {
      const auto quest = make<DailyQuestDB>();
      for (const auto row : SheetDailyQuestData::getDatas()) {
        if (row->OpenByBackground == 1) {
          quest->id = row->ID;
          break;
        }
      }
      quest->questName = "Recharge";
      quest->targetNum = 100;
      quest->startTime = static_cast<int>(Common::nowSeconds());
      quest->endTime = quest->startTime + 3600;
      return quest;
    }
    default:
      return {};
  }
}

void WindowWalk::openAndClose(int id) {
  const auto windows = Global::windowMgr();
  const std::string what = fmt::format("window {}", id);
  if (!windows->open(id, argumentFor(id))) throw Error("{} did not open", what);
  journey_.wait(openSeconds);
  // The VIP window alone pops up over whatever is shown.
  const bool popsUp = id == WindowIds::WINDOW_VIP_LAYER;
  const Ref<GameWindows> window =
      popsUp ? topPopUp<GameWindows>() : shownWindow(journey_.stage.get());
  if (!window) throw Error("{} did not open", what);
  if (!popsUp && !windows->windowIsOpen(id)) throw Error("{} is not the window open", what);
  closeShown(window, what, returnOf(id));
}

int WindowWalk::returnOf(int id) {
  switch (id) {
    // The fate window goes back to the hero's window.
    case WindowIds::WINDOW_ROLEFATELAYER:
      return WindowIds::WINDOW_PARTNER;
    // The guild's camp goes to the guild, or to the guild list for a player without one; the
    // dungeons to the guild, or away.
    case WindowIds::WINDOW_GUILDCOMBATLAYER:
      return Global::dataMgr()->player()->GuildId.isEmpty() ? 0 : WindowIds::WINDOW_GUILD_LAYER;
    case WindowIds::WINDOW_GUILD_MERCENARY:
      return Global::dataMgr()->player()->GuildId.isEmpty() ? WindowIds::WINDOW_GUILDLIST_LAYER
                                                            : WindowIds::WINDOW_GUILD_LAYER;
    // The ladder and the king's war go back to the PvP hall without a way back, and the war's
    // windows to its main one.
    case WindowIds::WINDOW_LADDERTEAMLAYER:
    case WindowIds::WINDOW_KINGCOMBATLAYER:
      return WindowIds::WINDOW_ENTERLAYER;
    case WindowIds::WINDOW_KINGCOMBATAUDITIONLAYER:
    case WindowIds::WINDOW_HEGEMONYLAYER:
    case WindowIds::WINDOW_KINGCHAMPIONLAYER:
    case WindowIds::WINDOW_KINGCOMBATSHOPLAYER:
      return WindowIds::WINDOW_KINGCOMBATLAYER;
    // The trading gacha's hub always goes back to the timed events.
    case WindowIds::WINDOW_TRADINGGACHAPANE:
      return WindowIds::WINDOW_WONDERFUL;
    default:
      return 0;
  }
}

void WindowWalk::openAndCloseFormation() {
  Global::windowMgr()->popUpFormation(
      make<EnterCombatBase>(Enums::SceneType_Dungeon, sandbox::firstCampaignLevel(), Value()));
  journey_.wait(openSeconds);
  // Closed, the line-up of a campaign level goes back to the map.
  closeShown(topPopUp<ui::formation::FormationLayer>(), "the line-up",
             WindowIds::WINDOW_LEVELLAYER);
}

void WindowWalk::openAndClosePlayerCard() {
  Global::windowMgr()->popUpPlayerCard();
  journey_.wait(openSeconds);
  closeShown(topPopUp<ui::player::PersonalMessagePane>(), "the player's card");
}

void WindowWalk::closeShown(const Ref<DisplayObject>& window, const std::string& what,
                            int returnsTo) {
  if (!window) throw Error("{} did not open", what);
  // A window in the pane shows with its frame around it, even the one that is an empty frame.
  const auto pane = windowsPane();
  const bool inPane = window->parent() == pane;
  if (!isOnScreen(inPane ? *pane : *window)) throw Error("{} is not on the screen", what);
  if (const std::string closes = secondCloseInSight(journey_.stage.get()); !closes.empty()) {
    throw Error("{} shows {}", what, closes);
  }
  shown_ = what;
  if (whileShown) whileShown();
  const auto close = closeButtonOf(window);
  if (!close) throw Error("{} has no close button", what);
  journey_.tap(close);
  journey_.wait(openSeconds);
  if (!window->isDisposed()) throw Error("{} did not close", what);
  if (returnsTo != 0) {
    // Not `windowIsOpen`: a pop-up that is a window too clears the flag as it goes, also when it
    // leaves a window open below it.
    const auto below = shownWindow(journey_.stage.get());
    if (!below || Global::windowMgr()->currentAction != returnsTo)
      throw Error("{} did not return to window {}", what, returnsTo);
    return closeShown(below, fmt::format("window {}", returnsTo), returnOf(returnsTo));
  }
  if (shownWindow(journey_.stage.get()) || WindowManager::isOen)
    throw Error("{} left a window open", what);
  // A toast is no pop-up left behind: it goes by itself, and the server's words come as toasts
  // whatever window is open, as a raid's end told while the bag is. A red one is: it tells that
  // something the window asked for, opening or closing, was refused.
  const auto popUps = PopUpManager::popUps();
  if (std::any_of(popUps.begin(), popUps.end(), [](const auto& popUp) {
        const auto toast = refCast<TextPopupPane>(popUp);
        return !toast || toast->color() == AssetsPack::LABEL_RED;
      }))
    throw Error("{} left a pop-up", what);
}

Ref<DisplayObject> WindowWalk::closeButtonOf(const Ref<DisplayObject>& window) const {
  // The frame puts its close button beside the window, in the pane; a window or pop-up dressed
  // without one brings its own, at its top right.
  const auto pane = windowsPane();
  if (window->parent() == pane) {
    for (const auto& button : findAll<GameImageButton>(pane)) {
      if (button->parent() == pane) return button;
    }
  }
  Ref<GameImageButton> close;
  for (const auto& button : findAll<GameImageButton>(window)) {
    if (button->parent() != window || button->y() > 10) continue;
    if (!close || button->x() > close->x()) close = button;
  }
  return close;
}

Ref<Sprite> WindowWalk::windowsPane() const {
  return findAll<ui::Game>(journey_.stage.get()).at(0)->windowsPane();
}

std::vector<std::string> WindowWalk::walkingFigures() {
  return figuresOnTheirWay();
}

LiveCounts WindowWalk::settledCounts() {
  constexpr int samples = 30;
  // The town's walkers stroll at random, and how many are under way varies: the counts are taken
  // with every figure standing, the walkers kept from setting out meanwhile.
  StrollsHeld held;
  journey_.wait(settleSeconds);
  journey_.waitUntil(
      [&held] {
        held.keep();
        return walkingFigures().empty();
      },
      [] { return "the walk of " + join(walkingFigures(), ", "); });
  Res::collectGarbage();
  const auto clientObjects = [] { return Object::liveCount() - CountedApart::liveCount(); };
  LiveCounts counts{.fewestObjects = clientObjects(),
                    .mostObjects = clientObjects(),
                    .textures = RootTexture::liveCount()};
  for (int sample = 1; sample < samples; ++sample) {
    journey_.wait(0.1);
    held.keep();
    counts.fewestObjects = std::min(counts.fewestObjects, clientObjects());
    counts.mostObjects = std::max(counts.mostObjects, clientObjects());
    counts.textures = std::max(counts.textures, RootTexture::liveCount());
  }
  counts.sandboxObjects = CountedApart::liveCount();
  return counts;
}

}  // namespace pelor::test
