#pragma once

#include <map>
#include <memory>
#include <vector>

#include "game/data/EntityId.h"
#include "game/records/GuildDD.h"
#include "ui/toolkit/lists/DefaultListItemRenderer.h"
#include "ui/toolkit/requests/InFlight.h"

namespace pelor::ui::guild {

class GuildListSmallCell;

/// The guilds that an application or a withdrawal is under way for, shared by the rows of a list
/// (its `arg`): a second tap on a guild sends nothing until the first request ends, whichever row
/// shows that guild by then, and a row that shows another guild is free for it.
class PendingApplications {
 public:
  bool isBusy(const EntityId& guild) const;

  template <class... Ts>
  RpcCall<Ts...> hold(const EntityId& guild, const RpcCall<Ts...>& call) {
    std::erase_if(flights_, [](const auto& flight) { return !flight.second.isBusy(); });
    return flights_[guild].hold(call);
  }

 private:
  std::map<EntityId, InFlight> flights_;
};

/// A page of the guild list. Given a page number it asks the server for that page's guilds, once
/// for as long as it keeps the number; given the guilds that a search found, it shows them as
/// they are. A reply for a page that the cell no longer holds is dropped.
class GuildListCell : public DefaultListItemRenderer {
 public:
  static constexpr double Width = 660;
  static constexpr double Height = 230;
  /// Between two pages.
  static constexpr double Gap = 10;

  GuildListCell();
  ~GuildListCell() override;

 protected:
  void initialize() override;
  void commitData() override;

 private:
  void show(const RecordList<GuildDD>& guilds);
  void onPage(int page, const RecordList<GuildDD>& guilds);

  std::shared_ptr<PendingApplications> pending() const;

  std::vector<Ref<GuildListSmallCell>> rows_;
  /// For a list that shares none.
  mutable std::shared_ptr<PendingApplications> ownPending_;
  /// The page index last asked for; -1 before any, and while found guilds are shown.
  int requested_ = -1;
};

}  // namespace pelor::ui::guild
