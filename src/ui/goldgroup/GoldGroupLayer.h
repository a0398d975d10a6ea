#pragma once

#include <optional>
#include <vector>

#include "game/model/common/RecordLists.h"
#include "ui/goldgroup/GoldGroupEntry.h"
#include "ui/toolkit/requests/InFlight.h"
#include "ui/toolkit/windows/GameWindows.h"

namespace pelor {
class DisplayObject;
class GameButton;
class GameLabel;
class GameList;
class Image;
class ResourceDB;
class TriggeredIcon;
struct SheetRewardData;
}  // namespace pelor

namespace pelor::ui::goldgroup {

/// The gold group: the groups of the sheet with the joins left of each, and for the selected one
/// its name, description, the eight rewards of its bundle, its price and the join. The server
/// draws the reward; the window then runs a highlight round the eight icons that slows down over
/// three seconds and stops on it, and shows it in the rewards pop-up.
///
/// From the join's send to its reply the join button and the rows take no taps, and the reply is
/// applied to the group and the bundle taken at the send. While the highlight runs the window takes
/// no touches and its close button is locked. A reward that is not among the first eight rows of
/// the bundle runs nothing and shows nothing; the join is counted all the same. The joins are read
/// when it opens; a reset shows once it is opened again. Without groups it shows the list alone.
///
/// Events: "update" to its reward icons, with the position lit, 0 to 7, or -1 for none.
class GoldGroupLayer : public GameWindows {
 public:
  static constexpr double Width = 800;
  static constexpr double Height = 430;
  static constexpr int Positions = 8;
  /// The highlight's run, in seconds.
  static constexpr double RunSeconds = 3;

  GoldGroupLayer();
  ~GoldGroupLayer() override;

  /// Seconds after the start of a run of `steps` steps at which step `k` falls.
  static double stepTime(int k, int steps);
  /// The position of `reward` among the first eight rows of the bundle: the first of its type and
  /// id with its count, else the first of its type and id; none beyond the eighth row.
  static std::optional<int> positionOf(const Rows<SheetRewardData>& bundle,
                                       const ResourceDB& reward);

  const Ref<GameList>& list() const { return list_; }
  const std::vector<Ref<GoldGroupEntry>>& entries() const { return entries_; }
  const Ref<GoldGroupEntry>& selected() const { return selected_; }
  /// The eight icons, by position; empty without groups.
  const std::vector<Ref<TriggeredIcon>>& rewardIcons() const { return icons_; }
  /// Null without groups.
  const Ref<GameButton>& joinButton() const { return join_; }
  const Ref<GameLabel>& description() const { return description_; }
  /// The position lit, or -1.
  int highlight() const { return highlight_; }
  bool isRunning() const { return steps_ > 0; }

 protected:
  void initialize() override;
  std::optional<KeptBy> keptFor() const override;
  void onDispose() override;

 private:
  void select(const Ref<GoldGroupEntry>& entry);
  void showPrice(const SheetGoldGroupData& group);
  void refreshJoin();
  void onJoin();
  void onJoined(int groupId, const Rows<SheetRewardData>& bundle, int result,
                const RecordList<ResourceDB>& rewards);
  void light(int position);
  void step();
  void endRun();
  void showReward(const Ref<ResourceDB>& reward);

  std::vector<Ref<GoldGroupEntry>> entries_;
  Ref<GoldGroupEntry> selected_;
  Ref<GameList> list_;
  Ref<Image> name_;
  Ref<GameLabel> description_;
  std::vector<Ref<TriggeredIcon>> icons_;
  Ref<DisplayObject> price_;
  Ref<GameButton> join_;
  InFlight joining_;

  /// The run: its steps (0 between runs), the step reached, the seconds gone and the next step.
  int steps_ = 0;
  int step_ = 0;
  double elapsed_ = 0;
  Ref<Object> pending_;
  int highlight_ = -1;
  /// The reward of the run under way, which its pop-up shows once the run's clip has played.
  Ref<ResourceDB> drawn_;
};

}  // namespace pelor::ui::goldgroup
