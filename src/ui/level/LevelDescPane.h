#pragma once

#include <string>

#include "game/data/Row.h"
#include "ui/toolkit/popups/ScaleDisplayObjectAnimatable.h"
#include "ui/toolkit/requests/InFlight.h"

namespace pelor {
class GameButton;
class GameLabel;
class LevelWindowData;
class ResIconLabel;
struct SheetDungeonLevelData;
}  // namespace pelor

namespace pelor::ui::level {

/// The pop-up of one campaign level: its chapter and name, the stars won, the cost in power, the
/// monsters and the drops. A passed level can be swept, with tickets or, for missing ones, with
/// gold; an elite level shows its tries left today, and once they are spent offers a reset. Its
/// enter button leads to the formation for the level's fight.
///
/// The server decides every outcome; the pop-up checks what it can beforehand and refreshes only
/// after its own actions. Replies that arrive after it has gone change nothing on the screen.
class LevelDescPane : public ScaleDisplayObjectAnimatable {
 public:
  static constexpr int NormalBatch = 10;

  /// Puts a pop-up for the level on the pop-up stack and builds it. `windowData`, the map's
  /// argument, may be empty; it goes with the player into the fight.
  static Ref<LevelDescPane> show(int levelId, Ref<LevelWindowData> windowData);

  /// Use `show`.
  LevelDescPane(int levelId, Ref<LevelWindowData> windowData);

  /// Builds the content.
  void init();

  int levelId() const { return levelId_; }
  /// Runs left today: always 10 for a normal level, 3 less those used for an elite one.
  int maxSweepCount() const;

  // Empty where the level offers none.
  const Ref<GameButton>& batchButton() const { return batch_; }
  const Ref<GameButton>& singleButton() const { return single_; }
  const Ref<GameButton>& resetButton() const { return reset_; }
  const Ref<DisplayObject>& enterButton() const { return enter_; }
  const Ref<DisplayObject>& closeButton() const { return close_; }

 protected:
  void onDispose() override;

 private:
  bool isElite() const;
  void addHeading();
  /// Adds a caption of the row of figures at `x`, and gives where its figure goes.
  double afterCaption(const std::string& caption, double x);
  void addCost();
  void addSweeps();
  void addMonsters();
  void addDrops();
  void addButtons();
  /// Reads tickets and tries anew.
  void updata();
  void setSweepsEnabled(bool enabled);

  // The sweep and its checks, which stop by enabling the buttons again.
  void onSweep(int count);
  void askToPay(int count, int gold);
  void sendSweep(int count);
  void onReset();
  void sendReset();
  void enter();
  void closePane();

  int levelId_;
  Ref<LevelWindowData> windowData_;
  Row<SheetDungeonLevelData> level_;
  int stars_ = 0;
  Ref<GameLabel> title_;
  Ref<ResIconLabel> tickets_;
  Ref<GameButton> batch_;
  Ref<GameButton> single_;
  Ref<GameLabel> tries_;
  Ref<GameButton> reset_;
  Ref<DisplayObject> enter_;
  Ref<DisplayObject> close_;
  /// After a reset, until a refresh finds tries left again.
  bool resetDone_ = false;
  /// A sweep or a reset: each is paid for.
  InFlight paying_;
};

}  // namespace pelor::ui::level
