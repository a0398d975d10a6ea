/*
 * Turns an entry into a list of rows saying where it can be gained, and hands the tapped source to
 * the owner. Each setItem leads to updata, which rebuilds the sources from the bag manager's drop
 * list and gives them to the list, where a cell draws each by its variant alternative. A tap comes
 * back through onRow, which stops levels not yet passed; the Return button uses the same callback
 * with an empty source. The children made in init must exist before updata runs, since it uses the
 * list without a check.
 */
#include "ui/toolkit/compose/CombatItemPane.h"

#include "assets/res/Res.h"
#include "engine/display/Image.h"
#include "game/data/Enums.h"
#include "game/data/Global.h"
#include "game/data/Lang.h"
#include "game/data/common/Substitute.h"
#include "game/data/sheets/SheetDungeonLevelData.h"
#include "game/model/common/PlayerRules.h"
#include "game/model/items/BagManager.h"
#include "game/model/levels/NormalLevelManager.h"
#include "game/records/ItemDB.h"
#include "ui/toolkit/buttons/GameButton.h"
#include "ui/toolkit/compose/MaterialIcon.h"
#include "ui/toolkit/labels/GameLabel.h"
#include "ui/toolkit/lists/DefaultListItemRenderer.h"
#include "ui/toolkit/lists/GameList.h"
#include "ui/toolkit/windows/WindowManager.h"

namespace pelor {
namespace {

using Level = Row<SheetDungeonLevelData>;

constexpr double rowHeight = 46;
constexpr double listHeight = 154;
constexpr int talentStoneAction = 1;

// Progress is one highest passed ID for each of the two types, so a level is compared with the
// mark of its own type: with a highest normal ID of 120, normal level 120 is passed and 121 is
// not. A level of another type counts as passed.
bool isPassed(const SheetDungeonLevelData& level) {
  const auto levels = Global::normalMgr();
  if (level.Type == Enums::DungeonLevelType_Normal) return level.ID <= levels->maxNormalDungeonId();
  if (level.Type == Enums::DungeonLevelType_Elite) return level.ID <= levels->maxEliteDungeonId();
  return true;
}

/// One source on its shadow: a level with whether it is passed, or an activity in green while it
/// is open.
class CombatItemCell : public CellOf<GainSource> {
 protected:
  void initialize() override {
    setSize(ComposeContend::Width, rowHeight);
    addChild({.width = width(), .height = height(), .alpha = 0.7}, Res::getImage("images/shadow"));
    label_ = add<GameLabel>({.x = 4, .width = width() - 8}, "",
                            LabelStyle{.color = AssetsPack::LABEL_GREEN,
                                       .size = AssetsPack::lable_size5,
                                       .filter = FilterType::Outline,
                                       .align = TextAlign::Center,
                                       .wrap = true});
  }

  void commitData() override {
    // The visit picks the show overload for the alternative held, so a new alternative in
    // GainSource needs an overload here before this compiles.
    std::visit([this](const auto& source) { show(source); }, item());
    // The text wraps, so its height is known only after validation. Centring follows from it: a
    // label 20 high in the 46 high row stands at y 13.
    label_->validate();
    label_->setY((height() - label_->height()) / 2);
  }

 private:
  void show(std::monostate) { label_->setText(""); }

  void show(const Level& level) {
    std::string text = Common::Substitute(Lang::Chap_Num(), level->DungeonId) + level->Name + "\n";
    const bool elite = level->Type == Enums::DungeonLevelType_Elite;
    if (elite) text += Lang::Elite();
    const bool passed = isPassed(*level);
    if (!passed) {
      text += " (" + Lang::Not_Passed() + ")";
    } else if (elite) {
      const auto record = Global::normalMgr()->getEliteLevelsById(level->ID);
      text +=
          " (" + std::to_string(NormalLevelManager::getEliteLevelCombatRemainTimes(record)) + "/3)";
    }
    label_->setText(text);
    label_->setColor(passed ? AssetsPack::LABEL_GREEN : AssetsPack::LABEL_RED);
  }

  void show(const ActivitySource& activity) {
    label_->setText(activity.text);
    // The colour is settled when the row gets its data; an action that opens later shows green
    // only once the row is drawn again.
    label_->setColor(Common::IsActionOpen(activity.actionId) ? AssetsPack::LABEL_GREEN
                                                             : AssetsPack::LABEL_RED);
  }

  Ref<GameLabel> label_;
};

}  // namespace

CombatItemPane::~CombatItemPane() = default;

void CombatItemPane::init() {
  addTitle();
  addContent();
  addButton();
}

void CombatItemPane::addTitle() {
  title_ = add<MaterialIcon>({.x = 14, .y = 4}, false);
  // The title only names the entry.
  title_->callBackFun = {this, [](const Ref<IiconBaseData>&) {}};
  add<GameLabel>({.x = 60, .y = 12}, Lang::Gain_Method(),
                 LabelStyle{.color = AssetsPack::LABEL_YELLOW,
                            .size = AssetsPack::lable_size3,
                            .filter = FilterType::Outline});
}

void CombatItemPane::addContent() {
  // The list is placed from the bottom, leaving 32 for the button: at the default height of 234 it
  // starts at 234 - 32 - 154 = 48.
  list_ = add<GameList>({.y = height() - 32 - listHeight, .width = width(), .height = listHeight});
  list_->setLayout(VerticalLayout{.gap = 5});
  list_->setSelectable(false);
  list_->setItemRendererType<CombatItemCell>();
  list_->on(Event::Triggered, this, &CombatItemPane::onRow);
}

void CombatItemPane::addButton() {
  const auto button = add<GameButton>({}, Lang::Return());
  button->setWidth(width());
  // Validation settles the button's height, which the next line needs to set it flush with the
  // bottom edge.
  button->validate();
  button->setY(height() - button->height());
  button->on(Event::Triggered, this, &CombatItemPane::buttonTriggeredHandler);
}

void CombatItemPane::buttonTriggeredHandler() {
  // A default GainSource holds monostate, which is how the owner tells Return from a tapped row.
  _returnClick(GainSource{});
}

Ref<ItemDB> CombatItemPane::selectItem() const {
  const auto item = refCast<ItemDB>(_selectItem);
  return item && item->Model ? item : nullptr;
}

bool CombatItemPane::showsNoDrop() const {
  return noDrop_ != nullptr;
}

void CombatItemPane::updata() {
  const auto item = selectItem();
  // The icon is absent when a derived pane overrides addTitle without making one.
  if (title_) title_->setData(item);
  std::vector<GainSource> sources;
  if (!item) {
    list_->setDataProvider(sources);
    return showNoDrop(false);
  }
  // This item skips the drop list: its single row is an activity, so the message about missing
  // drops is taken down too.
  if (item->Id == Enums::ITEMID_TALENTSTONE) {
    sources.emplace_back(ActivitySource{Lang::Talent_GetTalentStone(), talentStoneAction});
    list_->setDataProvider(sources);
    return showNoDrop(false);
  }
  const auto levels = Global::bagMgr()->getdropListByItemId(item->Id);
  const bool soulStone = item->Model->Type == Enums::SheetItemType_SoulStone;
  for (const auto& level : levels) {
    // The filter works on the rows alone. An elite level stays out of the list unless the item is
    // a soul stone.
    if (level->Type != Enums::DungeonLevelType_Elite || soulStone) sources.emplace_back(level);
  }
  list_->setDataProvider(sources);
  // The message depends on the unfiltered levels: it appears when the drop list itself is empty,
  // not when the filter leaves no rows.
  showNoDrop(levels.empty());
}

void CombatItemPane::showNoDrop(bool shown) {
  // Safe to repeat in either direction: hiding without a label has nothing to dispose, and showing
  // twice keeps the first label.
  if (!shown) return disposeAndReset(noDrop_);
  if (noDrop_) return;
  noDrop_ = add<GameLabel>({.y = height() - 150, .width = width(), .touchable = false},
                           Lang::Level_Drop_Goods(),
                           LabelStyle{.color = AssetsPack::LABEL_RED,
                                      .filter = FilterType::Outline,
                                      .align = TextAlign::Center,
                                      .wrap = true});
}

void CombatItemPane::onRow(Event& event) {
  const auto source = event.data().tryAs<GainSource>();
  if (!source) return;
  if (const auto* level = std::get_if<Level>(&*source)) {
    if (!*level) return;
    // A level not yet passed stops here with a message, so the owner receives passed levels only.
    // Activity rows are handed on whether their action is open or not.
    if (!isPassed(**level)) return Global::windowMgr()->showMsg(Lang::Not_Sweep1());
  }
  _returnClick(*source);
}

void CombatItemPane::onDispose() {
  _returnClick.reset();
  ComposeContend::onDispose();
}

}  // namespace pelor
