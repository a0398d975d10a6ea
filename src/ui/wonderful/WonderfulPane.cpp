/*
 * Shows the detail of one entry: the list's row as a header, with a scrolling area below it. A
 * daily quest gets its description and a button to a further window, while any other entry gets a
 * `WonderfulItem` body. The entry arrives as the window's data, which is also passed along when
 * the further window opens.
 */
#include "ui/wonderful/WonderfulPane.h"

#include "engine/controls/scroll/ScrollContainer.h"
#include "game/data/Global.h"
#include "game/data/Lang.h"
#include "game/data/WindowIds.h"
#include "game/records/DailyQuestDB.h"
#include "ui/toolkit/buttons/GameButton.h"
#include "ui/toolkit/windows/WindowManager.h"
#include "ui/wonderful/WonderfulCell.h"
#include "ui/wonderful/WonderfulDesc.h"
#include "ui/wonderful/WonderfulFrame.h"
#include "ui/wonderful/WonderfulItem.h"

namespace pelor::ui::wonderful {
namespace {

constexpr double headerY = 45;
constexpr double areaY = 145;
constexpr double areaHeight = 275;
constexpr double buttonWidth = 120;

}  // namespace

void WonderfulPane::initialize() {
  addWonderfulFrame(*this, Width, Height, Lang::WonderfulDetails());
  const Ref<Object> entry(data().object());
  // Without an entry only the frame and its title are shown.
  if (!entry) return;
  // The row serves as a heading here, so it takes no taps.
  header_ = add<WonderfulCell>({.x = 25, .y = headerY, .touchable = false});
  header_->setData(entry);

  const auto area = add<ScrollContainer>({.y = areaY, .width = Width, .height = areaHeight});
  const auto& content = area->content();
  if (const auto quest = refCast<DailyQuestDB>(entry)) {
    particular_ =
        content->add<GameButton>({.x = (Width - buttonWidth) / 2, .y = 0, .width = buttonWidth},
                                 Lang::WonderfulParticular());
    particular_->on(Event::Triggered, this, &WonderfulPane::openParticular);
    const auto text =
        content->add<WonderfulDesc>({.x = 25, .y = 45, .width = WonderfulDesc::Width});
    text->setDescription(quest->Describe);
    return;
  }
  item_ = content->add<WonderfulItem>();
  // Called once, on a freshly made item, as `init` requires.
  item_->init(entry);
}

void WonderfulPane::openParticular() {
  // Back here with the same entry, and from here on as this window would have gone.
  ReturnChain back = {{WindowIds::WINDOW_WONDERFUL_PANE, data()}};
  // If this window was opened from the list, the chain becomes this window with its entry, then
  // the list. The entry has to be in it because `initialize` builds everything from the data.
  back.insert(back.end(), lastAction().begin(), lastAction().end());
  Global::windowMgr()->open(WindowIds::WINDOW_WONDERFUL_PARTICULAR, data(), back);
}

}  // namespace pelor::ui::wonderful
