/*
 * Draws one talent slot of a hero and turns a tap on it into the next step for that slot. The hero
 * comes from the list's argument and the slot from the cell's item; commitData() throws the old
 * drawing away and builds the locked or the opened form from them. A tap on an unopened slot
 * checks level, then stones, then asks the player, and a yes sends the slot number to the list as
 * an event. The cell changes no record itself: it draws again when UPDATE_TALENT arrives for its
 * hero.
 */
#include "ui/talent/TalentCell.h"

#include "assets/res/Res.h"
#include "assets/res/fle/MovieClip.h"
#include "engine/controls/list/List.h"
#include "engine/display/Image.h"
#include "engine/display/Scale9Image.h"
#include "game/data/Enums.h"
#include "game/data/GameEvent.h"
#include "game/data/Global.h"
#include "game/data/Lang.h"
#include "game/data/common/Colors.h"
#include "game/data/common/Substitute.h"
#include "game/data/sheets/SheetRoleData.h"
#include "game/data/sheets/SheetTalentOpenData.h"
#include "game/model/DataManager.h"
#include "game/model/items/BagManager.h"
#include "game/records/Role.h"
#include "game/records/TalentProp.h"
#include "ui/talent/TalentPracticePane.h"
#include "ui/talent/TalentRules.h"
#include "ui/toolkit/buttons/GameImageButton.h"
#include "ui/toolkit/common/DisplayHelpers.h"
#include "ui/toolkit/common/GuideTargets.h"
#include "ui/toolkit/labels/GameLabel.h"
#include "ui/toolkit/labels/ResIconLabel.h"
#include "ui/toolkit/windows/WindowManager.h"

namespace pelor::ui::talent {
namespace {

constexpr Rgb lockedColor = 0xFF0000;
constexpr int graspGuideStep = 136;
constexpr int cellGuideStep = 138;
constexpr double lineX = 100;
constexpr double lineWidth = 132;
constexpr double stripWidth = 78;

// A hero without a model gives 0, which goes into the picture name like any other type.
int propTypeOf(const Role& hero) {
  return hero.Model ? hero.Model->PropType : 0;
}

// A slot without a row costs 0, so the stone check in TriggeredHander() lets it through.
int openPrice(int slot) {
  const auto row = SheetTalentOpenData::findByPK(slot);
  return row ? row->OpenTalentStone : 0;
}

}  // namespace

int TalentOpenDB::openLevel() const {
  const auto row = SheetTalentOpenData::findByPK(ID());
  return row ? row->OpenLevel : 0;
}

TalentCell::TalentCell() = default;
TalentCell::~TalentCell() = default;

void TalentCell::initialize() {
  setSize(Width, Height);
  addChild({.width = Width, .height = Height, .touchable = false},
           Common::gameImage("talent/talent_cell"));
  // Everything that depends on the item goes into this layer, so a redraw can empty it and leave
  // the background standing.
  content_ = add<Sprite>({});
  Global::dataMgr()->on(GameEvent::UPDATE_TALENT, this, &TalentCell::onTalentUpdated);
}

// Null while the cell is in no list, or when the list's argument holds something other than a
// hero; callers have to test for it.
Ref<Role> TalentCell::hero() const {
  const auto list = owner();
  return list ? list->arg().tryAs<Ref<Role>>().value_or(nullptr) : nullptr;
}

void TalentCell::onTalentUpdated(Event& event) {
  const auto changed = event.data().tryAs<Ref<Role>>().value_or(nullptr);
  // The null test comes first, so an event without a hero cannot match a cell that has none
  // either.
  if (changed && changed == hero() && item()) commitData();
}

void TalentCell::commitData() {
  // Clearing comes before the early return, so a cell that loses its item or hero shows the bare
  // background and not the previous talent.
  content_->disposeChildren();
  // The button went with the old content; drawLocked() sets it again, and for an opened talent it
  // stays empty.
  graspBtn_ = nullptr;
  const auto talent = item();
  const auto role = hero();
  if (!talent || !role) return;
  if (talent->talentDB()) {
    drawOpened(*talent, *content_);
  } else {
    drawLocked(*talent, *content_);
  }
  if (index() == 0) offerToGuide(Ref<DisplayObject>(this), {cellGuideStep});
}

void TalentCell::drawLocked(const TalentOpenDB& talent, Sprite& content) {
  const auto role = hero();
  const int slot = talent.ID();
  // Type 2 and slot 3 give "talent/gray_2_3"; the opened form uses "talent/2_3".
  content.addChild({.x = 12, .y = 14, .touchable = false},
                   Common::gameImage("talent/gray_" + std::to_string(propTypeOf(*role)) + "_" +
                                     std::to_string(slot)));
  content.add<GameLabel>({.x = lineX, .y = 10, .touchable = false}, talent.name(),
                         LabelStyle{.size = 16, .filter = FilterType::Outline});
  content.addChild({.x = lineX, .y = 36, .width = stripWidth, .height = 30, .touchable = false},
                   Res::getScale9Image(TalentPack, "talent_bg"));
  graspBtn_ = content.add<GameImageButton>({.x = 184, .y = 30, .scale = 0.85});
  // The cell and its button both lead to TriggeredHander(), so the tap must end here or it could
  // be handled twice.
  graspBtn_->setStopPropagation(true);
  graspBtn_->on(Event::Triggered, this, &TalentCell::TriggeredHander);
  // Below the level the button is gray but still takes taps, which TriggeredHander() answers with
  // a message. The return skips the price and the guide offer.
  if (role->Level < talent.openLevel()) {
    graspBtn_->setUrl("talent/gray_grasp");
    content.add<GameLabel>(
        {.x = lineX, .y = 42, .width = stripWidth, .touchable = false},
        Common::Substitute(Lang::Grasp_Level(), talent.openLevel()),
        LabelStyle{.color = lockedColor, .size = 14, .align = TextAlign::Center});
    return;
  }
  const auto price = content.add<ResIconLabel>(
      {.x = lineX + 4, .y = 38, .scale = 0.8, .touchable = false},
      ResourceAmount{
          .type = Enums::eResourceType_Item, .itemId = TalentStone, .count = openPrice(slot)});
  price->setCompareWithTotal(true);
  graspBtn_->setUrl("talent/grasp");
  if (index() == 0) offerToGuide(graspBtn_, {graspGuideStep});
}

void TalentCell::drawOpened(const TalentOpenDB& talent, Sprite& content) {
  const auto role = hero();
  content.addChild({.x = 12, .y = 14, .touchable = false},
                   Common::gameImage("talent/" + std::to_string(propTypeOf(*role)) + "_" +
                                     std::to_string(talent.ID())));
  double y = 8;
  // Rows start at y = 8, 39 and 70, each 28 high, so three end at 98 within the height of 104. A
  // null property is skipped without leaving a gap.
  for (const auto& prop : talent.talentDB()->Props) {
    if (!prop) continue;
    content.addChild({.x = lineX, .y = y, .width = lineWidth, .height = 28, .touchable = false},
                     Res::getScale9Image(TalentPack, "talent_bg"));
    const auto name = Res::getMovieClip(TalentPack, propTextName(prop->PropId));
    name->setTouchable(false);
    content.addChild({.x = lineX + 6, .y = y + 4}, name);
    content.add<GameLabel>(
        {.x = lineX + 94, .y = y + 5, .touchable = false},
        "+" + std::to_string(prop->PropVal.value()),
        LabelStyle{.color = Common::getTalentProColor(prop->PropId, prop->PropVal),
                   .size = 14,
                   .filter = FilterType::Outline});
    y += 31;
  }
}

void TalentCell::TriggeredHander() {
  const auto talent = item();
  const auto role = hero();
  if (!talent || !role) return;
  if (talent->talentDB()) {
    // Slots count from 1 and the pane is given a position from 0: slot 3 goes in as 2.
    return Global::windowMgr()->popUp(make<TalentPracticePane>(role, talent->ID() - 1));
  }
  if (role->Level < talent->openLevel()) {
    return Global::windowMgr()->showMsg(Lang::Talent_LevelNotEnough());
  }
  const int price = openPrice(talent->ID());
  // Holding exactly the price is enough: 5 stones pass for a price of 5.
  if (price > Global::bagMgr()->getItemCountById(TalentStone)) {
    return Global::windowMgr()->showMsg(Lang::Talent_TalentStoneNotEnough());
  }
  // The cell may show another talent by the time the player answers: the slot is the one asked.
  const int slot = talent->ID();
  Global::windowMgr()->confirmMsg(Common::Substitute(Lang::TalentCost(), price, talent->name()),
                                  StrongCallback<void(bool)>(this, [this, slot](bool confirmed) {
                                    if (!confirmed) return;
                                    // The list is looked up when the answer comes; a cell that has
                                    // left its list by then sends nothing.
                                    if (const auto list = owner())
                                      list->dispatch(GameEvent::OPEN_TALENT, slot);
                                  }));
}

void TalentCell::onDispose() {
  content_ = nullptr;
  graspBtn_ = nullptr;
  CellOf<TalentOpenDB>::onDispose();
}

}  // namespace pelor::ui::talent
