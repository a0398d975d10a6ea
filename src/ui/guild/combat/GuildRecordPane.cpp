/*
 * Asks the server for the hand-out records as the dialog is created and fills the pane when the
 * reply comes. The reply leads to one of three results: nothing after an error, a text when no
 * record is left to show, or a list of rows.
 */
#include "ui/guild/combat/GuildRecordPane.h"

#include "engine/controls/layout/Layout.h"
#include "game/data/Global.h"
#include "game/data/Lang.h"
#include "game/records/AllocationGuildItemDD.h"
#include "game/rpc/CppServerAPI.h"
#include "ui/guild/combat/RecordLogCell.h"
#include "ui/toolkit/labels/GameLabel.h"
#include "ui/toolkit/lists/GameList.h"

namespace pelor::ui::guild {
namespace {

constexpr Rgb red = 0xFF0000;

}  // namespace

GuildRecordPane::GuildRecordPane() : DialogFrame(Width, Height, Lang::Distribution_Records()) {}

GuildRecordPane::~GuildRecordPane() = default;

void GuildRecordPane::onCreate() {
  DialogFrame::onCreate();
  Global::rpc()->RequestAllocationGuildItemList().callback(
      this, [this](int result, const RecordList<AllocationGuildItemDD>& records) {
        // The reply comes later than the request, so the pane may have been disposed by then;
        // nothing may be added to it in that case.
        if (result != 0 || isDisposed()) return;
        RecordList<AllocationGuildItemDD> shown;
        for (const auto& record : records) {
          // Null records are dropped here because RecordLogCell dereferences its item. A reply of
          // nothing but nulls therefore shows the empty text too.
          if (record) shown.push_back(record);
        }
        if (shown.empty()) {
          empty_ =
              add<GameLabel>({.x = 0, .y = Height / 2 - 12, .width = Width, .touchable = false},
                             Lang::HaveNo_Distribution_Records(),
                             LabelStyle{.color = red, .size = 18, .align = TextAlign::Center});
          return;
        }
        // The row width centres the list at (565 - 520) / 2 = 22.5. It runs from 48 to 398, which
        // leaves 16 below it.
        list_ = add<GameList>({.x = (Width - RecordLogCell::Width) / 2,
                               .y = 48,
                               .width = RecordLogCell::Width,
                               .height = Height - 64});
        list_->setLayout(VerticalLayout{.gap = 5});
        list_->setSelectable(false);
        list_->setRows<RecordLogCell>(shown);
      });
}

void GuildRecordPane::onDispose() {
  list_ = nullptr;
  empty_ = nullptr;
  DialogFrame::onDispose();
}

}  // namespace pelor::ui::guild
