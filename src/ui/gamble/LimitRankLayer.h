#pragma once

#include <vector>

#include "game/records/GambleScoreDB.h"
#include "game/records/ObjBase.h"
#include "ui/toolkit/lists/DefaultListItemRenderer.h"
#include "ui/toolkit/popups/DialogFrame.h"

namespace pelor {
class GameLabel;
class GameList;
class RankBadge;
class ResourceDB;
class TitleLabel;
class TriggeredIcon;
}  // namespace pelor

namespace pelor::ui::gamble {

/// One place of the limited gamble's ranking: its holder, or none for a vacant place.
class LimitRankPlace : public Object {
 public:
  LimitRankPlace(int rank, Ref<GambleScoreDB> holder) : rank(rank), holder(std::move(holder)) {}

  int rank;
  Ref<GambleScoreDB> holder;
};

/// A row of the ranking: the place, the holder's name and score (green for the player's own) or
/// the lowest score that the place asks for, and the first rewards of its band. A place that no
/// band covers shows neither a lowest score nor rewards.
class LimitRankCell : public CellOf<LimitRankPlace> {
 public:
  static constexpr double Width = 520;
  static constexpr double Height = 72;
  static constexpr int rewardsShown = 3;

  const Ref<RankBadge>& badge() const { return badge_; }
  const Ref<GameLabel>& name() const { return name_; }
  const Ref<TitleLabel>& scoreLine() const { return score_; }
  const std::vector<Ref<TriggeredIcon>>& rewards() const { return rewards_; }

 protected:
  void initialize() override;
  void commitData() override;

 private:
  void showRewards(const RecordList<ResourceDB>& rewards);

  Ref<RankBadge> badge_;
  Ref<GameLabel> name_;
  Ref<TitleLabel> score_;
  std::vector<Ref<TriggeredIcon>> rewards_;
};

/// The top 20 of the limited gamble, asked for afresh at each opening. Each place shows the first
/// entry of its rank in the reply; a place that none holds is vacant.
class LimitRankLayer : public DialogFrame {
 public:
  static constexpr double Width = 560;
  static constexpr double Height = 410;
  static constexpr int places = 20;

  LimitRankLayer();
  ~LimitRankLayer() override;

  const Ref<GameList>& list() const { return list_; }

  /// The places 1 to 20 of a reply.
  static std::vector<Ref<LimitRankPlace>> placesOf(const RecordList<GambleScoreDB>& entries);

 protected:
  void onCreate() override;

 private:
  Ref<GameList> list_;
};

}  // namespace pelor::ui::gamble
