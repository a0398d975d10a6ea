#pragma once

#include <string>
#include <vector>

#include "game/records/ObjBase.h"
#include "ui/toolkit/requests/InFlight.h"
#include "ui/toolkit/windows/GameWindows.h"

namespace pelor {
class GameButton;
class GameList;
class ItemDB;
class LaceBg;
class TriggeredIcon;
}  // namespace pelor

namespace pelor::ui::bag {

class NeedComposeItemIcon;

/// The event's crafting, a modal pop-up over the bag: the products of the event's recipes on the
/// left, and for the one selected its materials, held against needed, and a button that crafts
/// it. The server crafts; the bag follows by its pushes.
class ActivityComposeItem : public GameWindows {
 public:
  static constexpr double Width = 730;
  static constexpr double Height = 430;

  ActivityComposeItem();
  ~ActivityComposeItem() override;

  /// Every product of the event's recipes, once each, in the order of its first row. Made at the
  /// first opening and shared by every pop-up after it, until the sheets change: then it is made
  /// anew from them at the next call, since its items hold their rows.
  static const RecordList<ItemDB>& craftable();
  /// For tests, whose sheets change.
  static void resetCraftable();

  const Ref<GameList>& list() const { return list_; }
  const std::vector<Ref<NeedComposeItemIcon>>& needIcons() const { return needIcons_; }

 protected:
  void initialize() override;
  void onDispose() override;

 private:
  void showSelected();
  void craft();
  void onCrafted(int result, const std::string& made);
  /// A toast over the product's panel.
  void say(const std::string& text);
  Ref<ItemDB> selected() const;

  Ref<GameList> list_;
  Ref<TriggeredIcon> result_;
  Ref<LaceBg> title_;
  std::vector<Ref<NeedComposeItemIcon>> needIcons_;
  Ref<GameButton> craftButton_;
  /// A second tap while the first craft is asked for would craft twice.
  InFlight crafting_;
};

}  // namespace pelor::ui::bag
