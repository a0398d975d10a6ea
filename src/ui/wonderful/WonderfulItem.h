#pragma once

#include <vector>

#include "engine/display/Sprite.h"
#include "game/records/ObjBase.h"

namespace pelor {
class AcceptedQuestDB;
class Button;
class DailyQuestDB;
class GameButton;
class GameImageButton;
class GameLabel;
class Image;
class ResourceDB;
}  // namespace pelor

namespace pelor::ui::wonderful {

class WonderfulDesc;

/// The body of one timed event: what it asks, how far the player has come, what it gives, and one
/// button that claims it or leads to where it is pursued. A daily quest of the guild's recharge
/// adds a button for the ranking of its members. Built once from its entry; a quest is claimed by
/// one request at a time, also across bodies built again meanwhile (`beginClaim`), and the answer
/// writes the model for the entry captured at the send.
class WonderfulItem : public Sprite {
 public:
  static constexpr double Width = 700;
  static constexpr double QuestHeight = 175;

  /// Builds the body; call it once.
  void init(const Ref<Object>& entry);

  double height() const override { return height_; }
  double width() const override { return Width; }

  const Ref<GameButton>& goTo() const { return goTo_; }
  const Ref<GameImageButton>& claim() const { return claim_; }
  const Ref<GameButton>& rankButton() const { return rank_; }
  /// The caption of the progress bar, or null without a bar.
  const Ref<GameLabel>& progress() const { return progressText_; }
  /// The part of the bar that is filled, from 0 to 1.
  double progressFraction() const { return fraction_; }
  const Ref<WonderfulDesc>& description() const { return desc_; }

 private:
  void initDailyQuest(const Ref<DailyQuestDB>& quest);
  void initTimedQuest(const Ref<AcceptedQuestDB>& quest);
  void initOther(const Ref<Object>& entry);
  double addDescription(const Ref<Object>& entry);
  void addBar(double x, double y, int count, int target);
  void addFullBar(double x, double y, std::string caption);
  /// A timed quest claimed: its bar shows the target reached.
  void showDone(int target);
  void addRewards(double x, double y, const RecordList<ResourceDB>& rewards);
  void addGoTo(double x, double y, std::string caption, bool enabled);
  void addClaim(double x, double y);
  bool isClaimInFlight() const;
  void setButtonsEnabled(bool enabled);

  void onDailyQuestButton();
  void onRankButton();
  void onTimedQuestButton();
  void onOtherButton();

  Ref<Object> entry_;
  double height_ = 0;
  double fraction_ = 0;
  RecordList<ResourceDB> rewards_;
  Ref<WonderfulDesc> desc_;
  Ref<Image> fill_;
  Ref<GameLabel> progressText_;
  Ref<GameButton> goTo_;
  Ref<GameImageButton> claim_;
  Ref<GameButton> rank_;
};

}  // namespace pelor::ui::wonderful
