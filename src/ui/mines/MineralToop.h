#pragma once

#include <vector>

#include "ui/toolkit/counters/Ticker.h"
#include "ui/toolkit/popups/DialogFrame.h"
#include "ui/toolkit/requests/InFlight.h"

namespace pelor {
class EnterCombatBase;
class GameButton;
class GameLabel;
class MineralResDB;
class ResIconLabel;
class TitleLabel;
}  // namespace pelor

namespace pelor::ui::mines {

/// A mine of the page, close up: what it yields, how long its occupation runs, how often it may
/// still be robbed and who holds it, with what the player can do there. An empty mine is occupied
/// without a fight and another's taken by one or robbed; an own mine is extended or given up.
/// It follows the manager's news of its mine until it is closed, and counts the occupation's time
/// down meanwhile.
class MineralToop : public DialogFrame {
 public:
  static constexpr double Width = 380;
  static constexpr double Height = 405;
  static constexpr int StealPurchasePrice = 50;

  explicit MineralToop(Ref<MineralResDB> mine);
  ~MineralToop() override;

  const Ref<MineralResDB>& mine() const { return mine_; }
  const std::vector<Ref<GameButton>>& buttons() const { return buttons_; }
  const Ref<TitleLabel>& timeLine() const { return time_; }
  const Ref<TitleLabel>& stealsLine() const { return steals_; }
  const Ref<ResIconLabel>& price() const { return price_; }
  /// Only for another's mine.
  const Ref<GameLabel>& stealsToday() const { return stealsToday_; }

  /// What the player pays to occupy, or to extend an own mine, and in which currency.
  int costCurrency() const;
  int cost() const;

 protected:
  void onCreate() override;

 private:
  void onMineralInfo(Event& event);
  void draw();
  /// The time left of the occupation, drawn again as it counts down.
  void drawTime();
  void drawOccupier();
  void drawButtons();
  void refreshStealsToday();
  Ref<EnterCombatBase> fightRequest();
  void occupy();
  bool confirmOccupy(const Ref<EnterCombatBase>& request);
  void steal();
  bool confirmSteal(const Ref<EnterCombatBase>& request);
  void buySteals();
  void extend();
  void giveUp();
  void holdOwnActions();
  void showHeroes();

  Ref<MineralResDB> mine_;
  Ref<Sprite> occupier_;
  Ref<TitleLabel> earnings_;
  Ref<TitleLabel> total_;
  Ref<TitleLabel> time_;
  Ref<TitleLabel> steals_;
  Ref<ResIconLabel> price_;
  Ref<GameLabel> stealsToday_;
  std::vector<Ref<GameButton>> buttons_;
  Ref<GameButton> stealButton_;
  InFlight buying_;
  Ticker ticker_;
  /// Set by an extension or a giving up until the mine comes back with another count of
  /// extensions than `delayAtTap_`, or no longer the player's.
  bool ownActionSent_ = false;
  int delayAtTap_ = 0;
};

}  // namespace pelor::ui::mines
