#pragma once

#include "game/records/ObjBase.h"
#include "ui/toolkit/common/LatestLoad.h"
#include "ui/toolkit/popups/ScaleDisplayObjectAnimatable.h"

namespace pelor {

class ResourceDB;

/// The pop-up for rewards that the player has just received. It opens once its art has loaded.
///
///     GetRewardPane::show(Lang::GotSomePower(), rewards);
class GetRewardPane : public ScaleDisplayObjectAnimatable {
 public:
  /// Puts a pane on the pop-up stack. `text` is markup, and may be empty.
  static Ref<GetRewardPane> show(std::string text, RecordList<ResourceDB> rewards,
                                 bool isShowFireworks = false);

  /// Use `show`.
  GetRewardPane(std::string text, RecordList<ResourceDB> rewards, bool isShowFireworks);

  /// Called when OK has closed the pane, after it has gone.
  StrongCallback<void()> callBackFn;

  /// The rewards shown, absent ones left out.
  const RecordList<ResourceDB>& rewards() const { return rewards_; }

 protected:
  void addToStageHandler() override;
  void scaleOverhandler() override;
  void onDispose() override;

 private:
  void build(const Ref<AnimationPack>& pack);
  void addPlates(AnimationPack& pack);
  /// `under` is the foot of the caller's line: the rewards stand below it.
  void addRewards(double under);

  std::string text_;
  RecordList<ResourceDB> rewards_;
  bool isShowFireworks_;
  LatestLoad load_;
};

}  // namespace pelor
