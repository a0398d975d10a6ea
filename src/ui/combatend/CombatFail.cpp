/*
 * Builds the defeat screen in one pass: sound and title, a row of tip cards with one kind left out
 * at random, then the buttons. The ways out all end in a scene manager call and a close, but not
 * in the same order: leaving is requested before the close, and a new fight starts after it.
 */
#include "ui/combatend/CombatFail.h"

#include "assets/res/Res.h"
#include "game/data/Global.h"
#include "game/data/Lang.h"
#include "game/data/common/Random.h"
#include "game/records/ResourceDB.h"
#include "ui/combatend/CombatFailWarningPane.h"
#include "ui/combatend/CombatStatistics.h"
#include "ui/combatend/FightFacts.h"
#include "ui/scene/director/SceneManager.h"
#include "ui/toolkit/buttons/GameButton.h"
#include "ui/toolkit/windows/WindowManager.h"

namespace pelor::ui::combatend {
namespace {

constexpr double centreX = ResultScreen::Width / 2;
constexpr double titleY = 70;
constexpr double cardsY = 125;
constexpr double cardGap = 18;
constexpr double buttonsY = 392;

}  // namespace

CombatFail::~CombatFail() = default;

std::vector<int> CombatFail::tipsWithout(int dropped) {
  std::vector<int> kinds = {1, 2, 3, 4};
  // The index counts from 0 and the kinds from 1, so dropping 1 leaves 1, 3 and 4. An index
  // outside 0 to 3 leaves all four.
  if (dropped >= 0 && dropped < 4) kinds.erase(kinds.begin() + dropped);
  return kinds;
}

void CombatFail::build() {
  Res::playSound("sound/ui/fail");
  loop("ui/sbguang", "sbguang", centreX, titleY);
  playOnceAndStay("ui/zdshibai", "zdshibai", centreX, titleY);

  const auto kinds = tipsWithout(Common::random(0, 4));
  // Three cards of 200 and two gaps of 18 make 636, which the next line centres in the screen.
  const double rowWidth = 3 * CombatFailWarningPane::Width + 2 * cardGap;
  double x = (Width - rowWidth) / 2;
  for (const int kind : kinds) {
    const auto card = add<CombatFailWarningPane>({.x = x, .y = cardsY}, kind);
    card->on(Event::Triggered, this, [this, card] { onCard(card); });
    cards_.push_back(card);
    x += CombatFailWarningPane::Width + cardGap;
  }

  const auto stats = add<GameButton>({.x = 610, .y = titleY - 16}, Lang::Arena_FightStatistics());
  stats->on(Event::Triggered, this, [] { Global::windowMgr()->popUp(make<CombatStatistics>()); });
  const bool level = isCampaignLevel(currentSceneType());
  // OK moves 90 right of the centre when Fight again stands 90 left of it, and otherwise takes the
  // centre alone.
  addButton(Lang::OK(), level ? centreX + 90 : centreX, buttonsY)
      ->on(Event::Triggered, this, &CombatFail::onOk);
  if (level) {
    addButton(Lang::CombatAgain(), centreX - 90, buttonsY)
        ->on(Event::Triggered, this, &CombatFail::onFightAgain);
  }
}

void CombatFail::onCard(const Ref<CombatFailWarningPane>& card) {
  // The card's arg is a window id, set when the card was created.
  Global::sceneMgr()->RequestLeaveScene(card->arg.as<int>());
  close();
}

void CombatFail::onOk() {
  Global::sceneMgr()->RequestLeaveScene(0);
  close();
}

void CombatFail::onFightAgain() {
  close();
  Global::sceneMgr()->fightAgain();
}

}  // namespace pelor::ui::combatend
