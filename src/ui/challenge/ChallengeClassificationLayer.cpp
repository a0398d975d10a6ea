/*
 * Shows the side modes as a grid of picture buttons, each leading to its window. initialize
 * filters a fixed table by which actions are open, sizes the window by the number left, and then
 * places the pictures through addEntry. addEntry takes each place from the number of entries
 * already added, so the table's order is the order on screen and a hidden picture leaves no gap.
 */
#include "ui/challenge/ChallengeClassificationLayer.h"

#include <array>

#include "game/data/Global.h"
#include "game/data/Lang.h"
#include "game/data/WindowIds.h"
#include "game/model/common/PlayerRules.h"
#include "ui/toolkit/buttons/GameImageButton.h"
#include "ui/toolkit/common/GuideTargets.h"
#include "ui/toolkit/windows/Title_windows.h"
#include "ui/toolkit/windows/WindowManager.h"

namespace pelor::ui::challenge {
namespace {

using Ids = WindowIds;

constexpr int perRow = 3;
constexpr double firstX = 20;
constexpr double firstY = 50;
constexpr double stepX = 210;
constexpr double stepY = 160;
constexpr int noGuide = 0;

struct Picture {
  const char* picture;
  int windowId;
  /// The action whose opening shows the picture; 0 for always.
  int shownWith;
  int guideAction;
};

}  // namespace

ChallengeClassificationLayer::ChallengeClassificationLayer() : GameWindows(420, 210) {}

ChallengeClassificationLayer::~ChallengeClassificationLayer() = default;

void ChallengeClassificationLayer::initialize() {
  // The boss picture goes with the hub's own action, not with the boss window's.
  const std::array<Picture, 5> all{{
      {"challenge/challenge", Ids::WINDOW_CHALLENGE, 0, noGuide},
      {"challenge/mineral", Ids::WINDOW_MINERALLAYER, 0, 143},
      {"challenge/challenge_climb", Ids::WINDOW_CLIMBLAYER, Ids::WINDOW_CLIMBLAYER, 146},
      {"challenge/challenge_boss", Ids::WINDOW_BOSSCHALLENGE, Ids::WINDOW_CHALLENGE_CLASSIFICATION,
       156},
      {"challenge/chanllenge_canyon", Ids::WINDOW_CANYON, Ids::WINDOW_CANYON, noGuide},
  }};
  // Points into the local table, so it must not outlive this method; addEntry is given the values,
  // not the pointer.
  std::vector<const Picture*> shown;
  for (const Picture& entry : all) {
    if (entry.shownWith == 0 || Common::IsActionOpen(entry.shownWith)) shown.push_back(&entry);
  }
  const int count = static_cast<int>(shown.size());
  // Two pictures give 420 by 210, three give 634 by 210, and four or five give 634 by 370.
  setReportedSize({count > 2 ? 634.0 : 420.0, count > perRow ? 370.0 : 210.0});
  add<Title_windows>(Lang::Challenge_title());
  for (const Picture* entry : shown) addEntry(entry->picture, entry->windowId, entry->guideAction);
}

void ChallengeClassificationLayer::addEntry(const char* picture, int windowId, int guideAction) {
  // The index is read before the button is stored. The fifth picture has i = 4, so column 1 and
  // row 1: x = 20 + 210 = 230, y = 50 + 160 = 210.
  const int i = static_cast<int>(entries_.size());
  const auto button = add<GameImageButton>(
      {.x = firstX + stepX * (i % perRow), .y = firstY + stepY * (i / perRow)});
  button->setUrl(picture);
  button->on(Event::Triggered, this,
             [windowId] { Global::windowMgr()->openOrSayClosed(windowId); });
  if (guideAction != noGuide) offerToGuide(button, {guideAction});
  entries_.push_back(button);
}

}  // namespace pelor::ui::challenge
