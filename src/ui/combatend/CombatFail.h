#pragma once

#include <vector>

#include "game/records/ObjBase.h"
#include "ui/combatend/ResultScreen.h"

namespace pelor {
class ResourceDB;
}

namespace pelor::ui::combatend {

class CombatFailWarningPane;

/// The screen after a lost fight: three of the four ways of getting stronger, each a card that
/// leaves the fight for the window where that is done, the statistics, OK and, for campaign
/// levels, Fight again. All of it can be used at once.
class CombatFail : public ResultScreen {
 public:
  CombatFail(RecordList<ResourceDB> rewards = {}, int levelId = 0)
      : rewards_(std::move(rewards)), levelId_(levelId) {}
  ~CombatFail() override;

  /// The kinds of tip left when the one at `dropped` (0 to 3) is taken out of 1 to 4.
  static std::vector<int> tipsWithout(int dropped);

  const std::vector<Ref<CombatFailWarningPane>>& cards() const { return cards_; }

 protected:
  void build() override;

 private:
  void onCard(const Ref<CombatFailWarningPane>& card);
  void onOk();
  void onFightAgain();

  RecordList<ResourceDB> rewards_;
  int levelId_;
  std::vector<Ref<CombatFailWarningPane>> cards_;
};

}  // namespace pelor::ui::combatend
