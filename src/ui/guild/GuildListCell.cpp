/*
 * Shows one page of guilds as rows, each with a button that applies to its guild or withdraws.
 * commitData tells a page number, which it asks the server for, from ready-made guilds, which it
 * shows at once; both ways end in GuildListCell::show, which reuses the rows it has. A row sends
 * its request through the PendingApplications that the cell hands it, normally the one in the
 * list's argument, so all rows know which guilds are still waiting for an answer.
 */
#include "ui/guild/GuildListCell.h"

#include "assets/res/Res.h"
#include "engine/controls/list/List.h"
#include "engine/display/Scale9Image.h"
#include "game/data/Global.h"
#include "game/data/Lang.h"
#include "game/data/sheets/SheetGuildLevelData.h"
#include "game/model/DataManager.h"
#include "game/records/Player.h"
#include "game/rpc/CppServerAPI.h"
#include "ui/guild/GuildTexts.h"
#include "ui/toolkit/buttons/GameButton.h"
#include "ui/toolkit/labels/GameLabel.h"
#include "ui/toolkit/labels/TitleLabel.h"
#include "ui/toolkit/style/AssetsPack.h"
#include "ui/toolkit/windows/CloseHold.h"
#include "ui/toolkit/windows/WindowManager.h"

namespace pelor::ui::guild {

/// One guild of a page: its name, its members against the level's room, and, while the player has
/// no guild, the button that applies or withdraws.
class GuildListSmallCell : public Sprite {
 public:
  static constexpr double Height = 54;
  /// Between the tops of two rows.
  static constexpr double Step = 60;

  void show(const Ref<GuildDD>& guild, std::shared_ptr<PendingApplications> pending);

 protected:
  void onCreate() override;

 private:
  void labelButton();
  void onApply();

  Ref<GuildDD> guild_;
  std::shared_ptr<PendingApplications> pending_;
  Ref<GameLabel> name_;
  Ref<TitleLabel> members_;
  Ref<GameButton> apply_;
  /// What the button sends: 1 applies, 0 withdraws.
  int answer_ = 1;
};

void GuildListSmallCell::onCreate() {
  Sprite::onCreate();
  addChild({.width = GuildListCell::Width, .height = Height, .touchable = false},
           Res::getScale9Image("ui/ui", "list_bg"));
  name_ = add<GameLabel>({.x = 24, .y = 15, .width = 300}, "",
                         LabelStyle{.color = AssetsPack::LABEL_WHITE, .size = 18});
  members_ = add<TitleLabel>({.x = 330, .y = 17}, Lang::Member_Count() + ": ", "",
                             TitleLabelStyle{.size = 16});
  apply_ = add<GameButton>({.x = GuildListCell::Width - 150, .y = 7, .width = 130});
  apply_->on(Event::Triggered, this, &GuildListSmallCell::onApply);
}

// May be called again for another guild, as rows are reused; thus it sets every part that depends
// on the guild or the player. It needs the labels and the button from onCreate.
void GuildListSmallCell::show(const Ref<GuildDD>& guild,
                              std::shared_ptr<PendingApplications> pending) {
  guild_ = guild;
  pending_ = std::move(pending);
  name_->setText(guild->Name());
  const auto level = SheetGuildLevelData::findByPK(guild->GuildLevel);
  // A level that the sheet lacks shows the count without the room.
  members_->setValue(std::to_string(guild->Num.value()) +
                     (level ? "/" + std::to_string(level->MaxMemberCount) : ""));
  apply_->setVisible(Global::dataMgr()->player()->GuildId.isEmpty());
  labelButton();
}

// Sets label and answer_ together, so the button sends what it says: an applied guild shows the
// cancel text and sends 0.
void GuildListSmallCell::labelButton() {
  apply_->setLabel(guild_->IsApply ? Lang::Cancel_Apply() : Lang::Apply());
  answer_ = guild_->IsApply ? 0 : 1;
}

void GuildListSmallCell::onApply() {
  // The row may show another guild by the time the reply comes.
  const Ref<GuildDD> guild = guild_;
  // Copied, because answer_ may change with the row before the reply is read.
  const int answer = answer_;
  // guild_ and pending_ are set together in show, so the test of the guild also covers a row that
  // has shown nothing yet.
  if (!guild || pending_->isBusy(guild->Id)) return;
  // The answer turns the button to the other request under the same finger, often before a hand's
  // tap too many.
  CloseHold::hold(*apply_);
  pending_->hold(guild->Id, Global::rpc()->ApplyJoinGuild(guild->Id, answer))
      .callback(this, [this, guild, answer](int result) {
        if (result != 0) {
          if (const std::string text = refusalText("ApplyJoinGuild", result); !text.empty())
            Global::windowMgr()->showMsg(text);
          return;
        }
        // The record is updated even when the row has moved on, so the guild has the right label
        // when that record is shown again.
        guild->IsApply = answer == 1;
        if (guild_ != guild) return;
        // The player may have joined a guild while the request was out, which hides the button.
        apply_->setVisible(Global::dataMgr()->player()->GuildId.isEmpty());
        labelButton();
      });
}

// A guild never asked about and one whose request has ended both count as free; hold sweeps out
// the ended entries.
bool PendingApplications::isBusy(const EntityId& guild) const {
  const auto flight = flights_.find(guild);
  return flight != flights_.end() && flight->second.isBusy();
}

// Defaulted here, where GuildListSmallCell is complete; the header merely declares it.
GuildListCell::GuildListCell() = default;
GuildListCell::~GuildListCell() = default;

void GuildListCell::initialize() {
  setSize(Width, Height);
}

// Page numbers count from 1 and the server's index from 0, so page 3 asks for index 2. A repeated
// commit of the same number puts the kept rows back without asking again.
void GuildListCell::commitData() {
  for (const auto& row : rows_) row->removeFromParent();
  if (const auto page = data().tryAs<int>()) {
    if (*page - 1 == requested_) {
      for (const auto& row : rows_) addChild(row);
      return;
    }
    // Dropped before the request, so the old page's guilds cannot come back while the new page is
    // awaited.
    rows_.clear();
    requested_ = *page - 1;
    const int asked = requested_;
    Global::rpc()->RequestGuildList(asked, 0).callback(
        this, [this, asked](const RecordList<GuildDD>& guilds, int) { onPage(asked, guilds); });
    return;
  }
  // With no page held, a late page reply fails the test in onPage, and a page number given later
  // is asked for afresh.
  requested_ = -1;
  show(data().valueOr(RecordList<GuildDD>{}));
}

std::shared_ptr<PendingApplications> GuildListCell::pending() const {
  if (const auto list = owner())
    if (auto shared = list->arg().tryAs<std::shared_ptr<PendingApplications>>()) return *shared;
  // Made at the first need and then kept, so all rows of this cell still share one set.
  if (!ownPending_) ownPending_ = std::make_shared<PendingApplications>();
  return ownPending_;
}

void GuildListCell::onPage(int page, const RecordList<GuildDD>& guilds) {
  // Both must match: a reply for index 2 needs requested_ at 2 and the data at 3. Data that is not
  // a number never matches.
  if (requested_ != page || data().tryAs<int>() != page + 1) return;
  show(guilds);
}

void GuildListCell::show(const RecordList<GuildDD>& guilds) {
  for (const auto& row : rows_) row->removeFromParent();
  // Counts the guilds shown, not those passed, so a null entry leaves no gap: the rows stand at y
  // 0, 60, 120 and so on.
  std::size_t shown = 0;
  for (const auto& guild : guilds) {
    if (!guild) continue;
    if (shown == rows_.size()) rows_.push_back(make<GuildListSmallCell>());
    const auto& row = rows_[shown];
    row->setPosition(0, static_cast<double>(shown) * GuildListSmallCell::Step);
    addChild(row);
    row->show(guild, pending());
    ++shown;
  }
  // Frees the rows left over from a longer page; they were already taken off the display at the
  // start.
  rows_.resize(shown);
}

}  // namespace pelor::ui::guild
