#pragma once

#include <string>
#include <variant>

#include "game/data/Row.h"
#include "ui/toolkit/compose/ComposeContend.h"

namespace pelor {

class GameButton;
class GameLabel;
class ItemDB;
class List;
class MaterialIcon;
struct SheetDungeonLevelData;

/// A source outside the campaign: a text, and the action that it stands for.
struct ActivitySource {
  std::string text;
  int actionId = 0;
};

/// What the pane hands its owner: a passed level that was tapped, an activity row, or nothing
/// for its Return button.
using GainSource = std::variant<std::monostate, Row<SheetDungeonLevelData>, ActivitySource>;

/// Where an item with no recipe is found: the campaign levels whose rewards hold it, with whether
/// each is passed and, for a passed elite level, the tries left today; the talent stone names its
/// one source outside the campaign instead. A passed level and an activity row go to the owner
/// when tapped, and so does Return, with nothing.
///
/// Normal levels are listed for every item, elite levels only for soul stones.
class CombatItemPane : public ComposeContend {
 public:
  explicit CombatItemPane(Callback<void(const GainSource&)> returnClick,
                          double height = ComposeContend::Height)
      : ComposeContend(ComposeContend::Width, height), _returnClick(std::move(returnClick)) {}
  ~CombatItemPane() override;

  /// The entry as an item; absent for any other entry, and for an item that the sheets lack.
  Ref<ItemDB> selectItem() const;
  /// Whether the message that no level drops the entry is shown.
  bool showsNoDrop() const;

 protected:
  void init() override;
  void updata() override;

  // What `init` builds, in this order. A derived pane with a title of its own has no title icon.
  virtual void addTitle();
  virtual void addContent();
  virtual void addButton();
  /// Return: the owner is handed nothing.
  virtual void buttonTriggeredHandler();

  void onDispose() override;

  Callback<void(const GainSource&)> _returnClick;

 private:
  void onRow(Event& event);
  void showNoDrop(bool shown);

  Ref<MaterialIcon> title_;
  Ref<List> list_;
  Ref<GameLabel> noDrop_;
};

}  // namespace pelor
