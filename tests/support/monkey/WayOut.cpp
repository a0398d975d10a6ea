#include "tests/support/monkey/WayOut.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <regex>
#include <set>

#include "engine/base/Strings.h"
#include "engine/controls/button/Button.h"
#include "engine/controls/scroll/Scroller.h"
#include "game/data/Enums.h"
#include "game/data/Global.h"
#include "game/data/Lang.h"
#include "game/data/sheets/SheetLangData.h"
#include "tests/support/monkey/Reachable.h"
#include "tests/support/ui/Finder.h"
#include "ui/formation/FormationLayer.h"
#include "ui/formation/RoleIconCell.h"
#include "ui/guide/DramaLayer.h"
#include "ui/guide/GuidePane.h"
#include "ui/guide/HelpManager.h"
#include "ui/hall/overlay/HallUI.h"
#include "ui/login/LoginLayer.h"
#include "ui/login/create/CreateRole.h"
#include "ui/scene/battle/CombatLoading.h"
#include "ui/scene/battle/CombatScene.h"
#include "ui/scene/director/SceneManager.h"
#include "ui/toolkit/buttons/GameImageButton.h"
#include "ui/toolkit/popups/PopUpManager.h"
#include "ui/toolkit/popups/ServerReconnection.h"
#include "ui/toolkit/windows/GameWindows.h"
#include "ui/toolkit/windows/WayOut.h"
#include "ui/toolkit/windows/WindowManager.h"

namespace pelor::test {
namespace {

/// Whether everything that holds the object lets it be seen and touched.
bool isShownWithAllItsHolders(const DisplayObject& object) {
  for (const DisplayObject* holder = &object; holder; holder = holder->parent().get()) {
    if (!holder->visible() || !holder->touchable()) return false;
  }
  return true;
}

/// Whether the object is on the stage and shown, with all that holds it, and a tap on the middle
/// of its part on the screen reaches it or something within it.
bool isShownAndReachable(Stage& stage, const DisplayObject& object) {
  if (object.stage().get() != &stage || !isShownWithAllItsHolders(object)) return false;
  const Rect shown = object.globalBounds().intersection({0, 0, stage.width(), stage.height()});
  if (shown.isEmpty()) return false;
  for (auto hit = stage.hitTest(shown.center()); hit; hit = hit->parent()) {
    if (hit.get() == &object) return true;
  }
  return false;
}

/// A forced step of the guide, or a story dialogue, that the player can see and tap.
bool isLed(Stage& stage) {
  const auto guide = refCast<ui::guide::HelpManager>(Global::helpMgr());
  const auto pane = guide ? guide->pane() : nullptr;
  if (pane && PopUpManager::isPopUp(pane) && isShownAndReachable(stage, *pane)) return true;
  return std::ranges::any_of(findAll<ui::guide::DramaLayer>(&stage),
                             [&](const auto& layer) { return isShownAndReachable(stage, *layer); });
}

/// The windows that are shown, whatever the window manager believes.
bool showsAWindow(Stage& stage) {
  return !findAll<GameWindows>(&stage).empty();
}

/// Whether a tap reaches one of the buttons of a `Layer` on the stage, so that nothing left over
/// covers it, and it is in view.
template <class Layer>
bool reachesAButtonOf(Stage& stage) {
  const auto layers = findAll<Layer>(&stage);
  return std::ranges::any_of(reachableControls(stage), [&](const Reachable& control) {
    return std::ranges::any_of(layers,
                               [&](const auto& layer) { return layer->contains(control.object); });
  });
}

bool isWithinReconnectBox(const DisplayObject& object) {
  for (const DisplayObject* holder = &object; holder; holder = holder->parent().get()) {
    if (dynamic_cast<const ServerReconnection*>(holder)) return true;
  }
  return false;
}

template <class Holder>
const Holder* heldBy(const DisplayObject& object) {
  for (const DisplayObject* holder = &object; holder; holder = holder->parent().get()) {
    if (const auto* found = dynamic_cast<const Holder*>(holder)) return found;
  }
  return nullptr;
}

/// A line-up without a close and without a hero on its stage: its start only says that a hero
/// is wanted, so a hero goes on first.
bool isEmptyLineUpWithoutClose(const DisplayObject& object) {
  const auto* lineUp = heldBy<ui::formation::FormationLayer>(object);
  if (!lineUp || lineUp->closeButton() || lineUp->mercenary()) return false;
  return std::ranges::none_of(lineUp->slots(), [](const auto& slot) { return bool(slot); });
}

/// The way on to a fight's next wave, where it is shown: in a fight without a pause it is all that
/// the fight offers between waves, and the fight leads back once it ends. The button takes its size
/// from its clip only as that is drawn, so the tap goes to where the clip stands.
std::optional<Point> wayToNextWave() {
  const auto scenes = Global::sceneMgr();
  const auto scene = scenes ? refCast<CombatScene>(scenes->combatScene()) : nullptr;
  const auto button = scene ? scene->passButton() : nullptr;
  if (!button || !button->isOnStage() || !button->visible() || button->numChildren() == 0) {
    return std::nullopt;
  }
  return button->childAt(0)->globalBounds().center();
}

/// Lower is surer; none for a control that leads nowhere back.
std::optional<int> wayBackRank(const DisplayObject& object, bool pressedToFight) {
  // A line-up that leads only to its fight asks whether to fight with fewer heroes; its Cancel
  // would only bring the same question again.
  if (pressedToFight && dynamic_cast<const Button*>(&object) && textWithin(object) == Lang::OK()) {
    return -1;
  }
  if (const auto* image = dynamic_cast<const GameImageButton*>(&object)) {
    // The pause pane's way out resumes the fight; its exit is the way back.
    if (image->url() == "combat/exit") return 0;
    if (image->url() == "combat/start") return 3;
    // A line-up that has no close, as the canyon's, leads on only to its fight, and the fight
    // back to where it began.
    if (image->url() == "combatui/start_combat") {
      if (isEmptyLineUpWithoutClose(object)) return std::nullopt;
      return 4;
    }
  }
  if (heldBy<ui::formation::RoleIconCell>(object) && isEmptyLineUpWithoutClose(object)) return 4;
  if (WayOut::isMarked(object)) return 0;
  if (const auto* image = dynamic_cast<const GameImageButton*>(&object)) {
    if (image->packPart() == "close" || image->url().find("close") != std::string::npos) return 0;
    if (image->url() == "combat/stop") return 3;
  }
  if (dynamic_cast<const Button*>(&object)) {
    // As the player reads it.
    const std::string label = textWithin(object);
    if (label == Lang::Cancel() || label == Lang::Return()) return 1;
    if (label == Lang::OK() || label == Lang::I_Know()) return 2;
    // The reconnect box offers the support's topics in place of OK after five reconnects; the
    // Support of the login and of the help leads nowhere back, and may only say that no mail can
    // be written.
    if (label == Lang::ServiceClients() && isWithinReconnectBox(object)) return 2;
  }
  return std::nullopt;
}

/// A drag that a player would make to bring a closing control into view: it starts on the part of
/// the list that the screen shows and that a tap reaches, and moves it towards the control by no
/// more than two fifths of the list's height or width, and by enough to count as a drag.
struct ScrollTowards {
  Point from;
  Point to;
};

std::optional<ScrollTowards> scrollTowards(Stage& stage, const DisplayObject& control) {
  const Scroller* list = heldBy<Scroller>(*control.parent());
  if (!list) return std::nullopt;
  const Rect view = list->globalBounds().intersection({0, 0, stage.width(), stage.height()});
  if (view.isEmpty()) return std::nullopt;
  const Rect target = control.globalBounds();
  if (view.intersection(target) == target) return std::nullopt;

  // How far the content has to move, positive to bring in what lies below or to the right.
  const auto needed = [](double start, double end, double viewStart, double viewEnd) {
    if (end > viewEnd) return std::min(end - viewEnd, start - viewStart);
    if (start < viewStart) return std::max(start - viewStart, end - viewEnd);
    return 0.0;
  };
  Point way{needed(target.x, target.right(), view.x, view.right()),
            needed(target.y, target.bottom(), view.y, view.bottom())};
  const double position[] = {list->horizontalScrollPosition(), list->verticalScrollPosition()};
  const double maximum[] = {list->maxHorizontalScrollPosition(), list->maxVerticalScrollPosition()};
  if ((way.x > 0 && position[0] >= maximum[0]) || (way.x < 0 && position[0] <= 0)) way.x = 0;
  if ((way.y > 0 && position[1] >= maximum[1]) || (way.y < 0 && position[1] <= 0)) way.y = 0;
  if (way.x == 0 && way.y == 0) return std::nullopt;

  // The finger moves against the content's way, and stays within the list.
  const auto stroke = [](double distance, double across) {
    const double least = std::min(40.0, across * 0.4);
    if (distance == 0) return 0.0;
    return std::copysign(std::clamp(std::abs(distance), least, across * 0.4), distance);
  };
  way = {stroke(way.x, view.width), stroke(way.y, view.height)};
  const Point middle = view.center();
  const Point from = middle + way * 0.5;
  const Point to = middle - way * 0.5;
  for (auto hit = stage.hitTest(from); hit; hit = hit->parent()) {
    if (hit.get() == list) return ScrollTowards{from, to};
  }
  return std::nullopt;
}

/// A drag of the list that holds the surest control that leads back, shown but scrolled out of
/// view; none if no such control lies in a list that a player can drag towards it.
std::optional<std::pair<ScrollTowards, std::string>> scrollToClippedWayBack(Stage& stage,
                                                                            bool pressedToFight) {
  std::optional<std::pair<ScrollTowards, std::string>> found;
  int foundRank = 0;
  for (const auto& button : findAll<Button>(&stage)) {
    if (!button->isEnabled() || !isShownWithAllItsHolders(*button)) continue;
    const auto rank = wayBackRank(*button, pressedToFight);
    if (!rank || (found && *rank > foundRank)) continue;
    if (const auto drag = scrollTowards(stage, *button)) {
      found = {*drag, describe(*button)};
      foundRank = *rank;
    }
  }
  return found;
}

/// A point on the screen beside the object, or none if it covers the whole screen.
std::optional<Point> beside(const DisplayObject& object, const Stage& stage) {
  const Rect bounds = object.globalBounds();
  const double w = stage.width();
  const double h = stage.height();
  for (const Point corner : {Point{4, 4}, Point{w - 4, h - 4}, Point{w - 4, 4}, Point{4, h - 4}}) {
    if (!bounds.contains(corner)) return corner;
  }
  return std::nullopt;
}

/// The names of the text keys that a player should never see as such: those that do not read as
/// their own text and look like names in code.
const std::set<std::string>& keyNames() {
  static const std::set<std::string> names = [] {
    std::set<std::string> found;
    for (const auto& row : SheetLangData::getDatas()) {
      const std::string& name = row->Name;
      const bool looksLikeCode = name.find(' ') == std::string::npos &&
                                 (name.find('_') != std::string::npos ||
                                  std::ranges::adjacent_find(name, [](char a, char b) {
                                    return std::islower(static_cast<unsigned char>(a)) &&
                                           std::isupper(static_cast<unsigned char>(b));
                                  }) != name.end());
      if (looksLikeCode && name != row->Text) found.insert(name);
    }
    return found;
  }();
  return names;
}

}  // namespace

Whereabouts whereabouts(const Journey& journey) {
  Stage& stage = *journey.stage.get();
  stage.validate();
  const auto popUps = PopUpManager::popUps();
  const bool hasPopUps = !popUps.empty();
  if (!journey.isInGame()) {
    // The login screen is a pop-up of its own.
    const bool atLogin = hasPopUps && refCast<ui::login::LoginLayer>(popUps.back()) &&
                         reachesAButtonOf<ui::login::LoginLayer>(stage);
    if (atLogin) return Whereabouts::Home;
    // Creation has no way back: the game leads on from it once the character is made.
    const bool creating = std::ranges::any_of(
        findAll<ui::login::CreateRole>(&stage),
        [&](const auto& screen) { return isShownAndReachable(stage, *screen); });
    return creating ? Whereabouts::Led : Whereabouts::Elsewhere;
  }
  const auto scenes = Global::sceneMgr();
  if (isLed(stage) || (scenes && scenes->sceneType() == Enums::SceneType_Drama)) {
    return Whereabouts::Led;
  }
  const bool inHall = scenes && scenes->sceneType() == Enums::SceneType_City;
  const bool home =
      inHall && !showsAWindow(stage) && !hasPopUps && reachesAButtonOf<ui::hall::HallUI>(stage);
  return home ? Whereabouts::Home : Whereabouts::Elsewhere;
}

std::optional<std::string> screenWithoutWayOut(const Journey& journey) {
  Stage& stage = *journey.stage.get();
  for (const auto& popUp : PopUpManager::popUps()) {
    if (!PopUpManager::hasWayOut(*popUp)) return "the pop-up " + describe(*popUp);
  }
  for (const auto& window : findAll<GameWindows>(&stage)) {
    // A window shown as a pop-up answers as one.
    if (PopUpManager::isPopUp(window)) continue;
    if (!window->hasWayOut()) return "the window " + describe(*window);
  }
  return std::nullopt;
}

std::string describeScreen(const Journey& journey) {
  std::vector<std::string> parts;
  const auto scenes = Global::sceneMgr();
  if (!journey.isInGame()) {
    parts.push_back(findAll<ui::login::LoginLayer>(journey.stage.get()).empty() ? "outside the game"
                                                                                : "the login");
  } else {
    parts.push_back(fmt::format("scene {}", scenes ? scenes->sceneType() : -1));
  }
  for (const auto& window : findAll<GameWindows>(journey.stage.get())) {
    parts.push_back(fmt::format("window {} (last opened {})", describe(*window),
                                Global::windowMgr()->currentAction));
  }
  for (const auto& popUp : PopUpManager::popUps()) parts.push_back("pop-up " + describe(*popUp));
  // It covers all of the above, and shows no text.
  if (const auto cover = CombatLoading::loading()) parts.push_back("under " + describe(*cover));
  return join(parts, ", ");
}

bool isWaiting() {
  // A fight's cover lies over the stage while the fight is asked for and set up: as long as the
  // request that it hides is on its way, which the time-out of requests ends with the reconnect
  // box.
  if (CombatLoading::loading()) return true;
  const auto popUps = PopUpManager::popUps();
  return !popUps.empty() && WayOut::keptBy(*popUps.back()) == KeptBy::Loading;
}

std::optional<std::string> stepBack(Journey& journey) {
  Stage& stage = *journey.stage.get();
  const auto controls = reachableControls(stage);
  const auto shownPopUps = PopUpManager::popUps();
  const bool pressedToFight = shownPopUps.size() >= 2 &&
                              WayOut::keptBy(*shownPopUps[shownPopUps.size() - 2]) == KeptBy::Fight;
  const Reachable* best = nullptr;
  int bestRank = 0;
  // The topmost of the surest.
  for (const auto& control : controls) {
    const auto rank = wayBackRank(*control.object, pressedToFight);
    if (rank && (!best || *rank <= bestRank)) {
      best = &control;
      bestRank = *rank;
    }
  }
  if (best) {
    const std::string what = describe(*best->object);
    journey.stage.tap(best->at);
    return "back by " + what;
  }
  if (const auto onward = wayToNextWave()) {
    journey.stage.tap(*onward);
    return "on to the fight's next wave";
  }
  // A player scrolls a list to find its OK before tapping beside the pop-up.
  if (const auto scroll = scrollToClippedWayBack(stage, pressedToFight)) {
    journey.stage.drag(scroll->first.from, scroll->first.to);
    return "a drag towards " + scroll->second;
  }
  const auto popUps = PopUpManager::popUps();
  if (popUps.empty()) return std::nullopt;
  const auto point = beside(*popUps.back(), stage);
  if (!point) return std::nullopt;
  journey.stage.tap(*point);
  return fmt::format("back by a tap beside {}", describe(*popUps.back()));
}

std::optional<std::string> unfinishedText() {
  static const std::regex placeholder(R"(\{[0-9]\})");
  for (const auto& text : visibleTexts()) {
    if (std::regex_search(text, placeholder)) return "an unfilled placeholder in \"" + text + "\"";
    if (keyNames().contains(text)) return "the text key \"" + text + "\"";
  }
  return std::nullopt;
}

}  // namespace pelor::test
