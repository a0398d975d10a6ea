#pragma once

#include <vector>

#include "game/records/GuildDD.h"
#include "ui/toolkit/lists/DefaultListItemRenderer.h"

namespace pelor::ui::guild {

class GuildListSmallCell;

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

  std::vector<Ref<GuildListSmallCell>> rows_;
  /// The page index last asked for; -1 before any, and while found guilds are shown.
  int requested_ = -1;
};

}  // namespace pelor::ui::guild
