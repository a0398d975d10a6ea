/*
 * Lays out the hero window and keeps it in step with one hero, held in a shared compose record.
 * setData takes the record, initialize builds figure, buttons and slots and then opens the pane
 * that the record asks for. Taps either swap the right-hand pane through creatPane or start an
 * action, and updataPartnerLayer redraws the parts from the hero's current state. The record has
 * to be set before initialize, and onDispose lets go of it.
 */
#include "ui/partner/PartnerLayer.h"

#include "assets/res/Res.h"
#include "engine/display/Image.h"
#include "engine/display/Scale9Image.h"
#include "game/data/GameEvent.h"
#include "game/data/Global.h"
#include "game/data/Lang.h"
#include "game/data/sheets/SheetPartnerLevelUpData.h"
#include "game/data/sheets/SheetRoleData.h"
#include "game/model/DataManager.h"
#include "game/model/common/PlayerRules.h"
#include "game/model/heroes/SpellData.h"
#include "game/records/ItemDB.h"
#include "game/records/Player.h"
#include "game/records/Role.h"
#include "ui/partner/ComposeItem.h"
#include "ui/partner/EquipIcon.h"
#include "ui/partner/PartnerSpellPane.h"
#include "ui/partner/PartnerWidgets.h"
#include "ui/roletalent/PartnerRoleTalentPane.h"
#include "ui/talent/PartnerTalentPane.h"
#include "ui/talent/TalentRules.h"
#include "ui/toolkit/buttons/GameButton.h"
#include "ui/toolkit/buttons/GameImageButton.h"
#include "ui/toolkit/common/DisplayHelpers.h"
#include "ui/toolkit/common/GuideTargets.h"
#include "ui/toolkit/compose/ComposeDate.h"
#include "ui/toolkit/heroes/NamePane.h"
#include "ui/toolkit/heroes/PartnerCard.h"
#include "ui/toolkit/heroes/PartnerPropPane.h"
#include "ui/toolkit/heroes/RoelMovieClip.h"
#include "ui/toolkit/heroes/Star.h"
#include "ui/toolkit/labels/GameLabel.h"
#include "ui/toolkit/labels/TitleLabel.h"
#include "ui/toolkit/windows/WindowManager.h"

namespace pelor::ui::partner {
namespace {

constexpr int spellGate = 18;
constexpr int roleTalentGate = 2;
constexpr double paneX = 544;
constexpr double paneY = 8;
constexpr double slotsX = 282;
constexpr double slotPitchX = 84;
// A slot number indexes this list, so its length has to match the number of equipment slots.
constexpr double slotPitchY = 84;
/// The guide's steps for the six slots, in order, then for the spell and evolution buttons.
constexpr std::array<int, 6> slotGuideSteps{27, 37, 39, 49, 51, 53};
constexpr int spellGuideStep = 70;
constexpr int evolutionGuideStep = 55;
constexpr int talentGuideStep = 126;
constexpr double paneButtonWidth = 80;
constexpr double paneButtonPitch = 84;

}  // namespace

PartnerLayer::PartnerLayer() : GameWindows(790, 367) {}
PartnerLayer::~PartnerLayer() = default;

// Data of another type, or none, becomes a null record, which initialize answers with an empty
// window.
void PartnerLayer::setData(Value data) {
  composedate_ = data.tryAs<Ref<ComposeDate>>().value_or(nullptr);
}

// Reads through the record without a test, so it may be used from a successful initialize until
// onDispose. Late replies therefore ask isShown before they call it.
const Ref<Role>& PartnerLayer::hero() const {
  return composedate_->role;
}

// Both tests are needed: a window may be off the stage without having been disposed.
bool PartnerLayer::isShown() const {
  return !isDisposed() && stage() != nullptr;
}

// The three build steps come before openInitially because the refresh it runs uses the widgets
// they create without testing them.
void PartnerLayer::initialize() {
  // A hero that the record lacks, or the sheets, leaves an empty window with its way out.
  if (!composedate_ || !composedate_->role || !composedate_->role->Model) return;
  buildFigure();
  buildButtons();
  buildSlots();
  openInitially();
  // The event carries the hero whose talents changed; data of another type compares as null and is
  // ignored, as are other heroes.
  Global::dataMgr()->on(GameEvent::UPDATE_TALENT, this, [this](Event& event) {
    if (event.data().tryAs<Ref<Role>>().value_or(nullptr) == hero()) updataPartnerLayer();
  });
}

// Later children are drawn over earlier ones, so the two backgrounds are added first. The first
// one lies where creatPane puts the right-hand pane.
void PartnerLayer::buildFigure() {
  addChild({.x = paneX, .y = paneY, .width = 240, .height = 350},
           Common::gameImage("images/partner_bg"));
  addChild({.x = 8, .y = paneY, .width = 262, .height = 350},
           Res::getScale9Image("ui/ui", "role_prop_bg"));
  roleImg_ = add<RoelMovieClip>({.x = 139, .y = 250, .touchable = false});
  rolename_ = add<NamePane>({.x = 30, .y = 16, .touchable = false});
  levelLable_ = add<GameLabel>({.x = 24, .y = 52, .touchable = false}, "",
                               LabelStyle{.color = kWhite, .filter = FilterType::Outline});
  startGroup_ = add<Star>({.x = 52, .y = 262, .touchable = false}, true);
  soulIcon_ = add<ItemResIconLable>({.x = 18, .y = 304}, ItemResIconLable::OwnStones);
  soulAllIcon_ = add<ItemResIconLable>({.x = 112, .y = 304}, ItemResIconLable::AnyStones);
  const auto addItem = add<GameImageButton>({.x = 214, .y = 300});
  addItem->setUrl("images/additem_btn");
  addItem->on(Event::Triggered, this, &PartnerLayer::showSources);
}

void PartnerLayer::buildButtons() {
  propBtn_ = add<GameButton>({.x = slotsX, .y = 182}, Lang::Attribute());
  propBtn_->setWidth(paneButtonWidth);
  keepLabelWithinRims(*propBtn_);
  // arg holds the id of the pane that the next tap opens. The handler reads it when tapped, not
  // when built, because creatPane changes it.
  propBtn_->arg = PropPane;
  propBtn_->on(Event::Triggered, this, [this] { onPaneButton(propBtn_->arg.as<int>()); });
  spellBtn_ = add<GameButton>({.x = slotsX + paneButtonPitch, .y = 182}, Lang::Skill1());
  spellBtn_->setWidth(paneButtonWidth);
  keepLabelWithinRims(*spellBtn_);
  spellBtn_->on(Event::Triggered, this, [this] { onPaneButton(SpellPane); });
  offerToGuide(spellBtn_, {spellGuideStep});
  talentBtn_ = add<GameButton>({.x = slotsX + 2 * paneButtonPitch, .y = 182}, Lang::Talent1());
  talentBtn_->setWidth(paneButtonWidth);
  keepLabelWithinRims(*talentBtn_);
  talentBtn_->on(Event::Triggered, this, [this] { onPaneButton(TalentPane); });
  offerToGuide(talentBtn_, {talentGuideStep});
  // Decided once: the points may come and go while the window is open.
  if (Global::dataMgr()->player()->SpellPoint >= SpellData::maxCount() &&
      Common::IsActionOpen(spellGate)) {
    spellBtn_->setPromptIcon(true);
    // Its corner reaches over the edge of the talent button, so it is drawn above that one.
    addChild(spellBtn_);
  }
}

void PartnerLayer::buildSlots() {
  // Three slots to a row: slot 4 has column 4 % 3 = 1 and row 4 / 3 = 1, which gives x = 282 + 84
  // = 366 and y = 16 + 84 = 100.
  for (int slot = 0; slot < Role::EquipmentSlots; ++slot) {
    const auto icon = add<EquipIcon>(
        {.x = slotsX + (slot % 3) * slotPitchX, .y = 16 + (slot / 3) * slotPitchY}, slot);
    icon->slotTapped = {this, &PartnerLayer::onSlot};
    offerToGuide(icon, {slotGuideSteps[slot]});
    equipList_[slot] = icon;
  }
  // The score stands beside the evolution button, the experience on its own line below them,
  // where a level's five-figure need has the whole width.
  combatTitalLable_ = add<TitleLabel>({.x = slotsX, .y = 234, .touchable = false},
                                      Lang::Arena_Capacity(), std::string());
  expTitleLable_ = add<TitleLabel>({.x = slotsX, .y = 272, .touchable = false},
                                   Lang::Experience_Value(), std::string());
  evolutionBtn_ = add<EvolutionBtn>({.x = slotsX + 140, .y = 224});
  evolutionBtn_->button()->on(Event::Triggered, this, &PartnerLayer::onQualityUp);
  offerToGuide(evolutionBtn_->button(), {evolutionGuideStep});
  fateBtn_ = add<GameImageButton>({.x = 200, .y = 130});
  fateBtn_->setUrl("images/fate_btn");
  fateBtn_->on(Event::Triggered, this, [this] { onPaneButton(FateButton); });
  // The awakening is offered to a hero whose model has a sixth spell and who has not awakened yet.
  // For others awakenBtn_ stays null.
  if (hero()->Model->Spell6 != 0 && !hero()->isawaken()) {
    awakenBtn_ = add<GameImageButton>({.x = 200, .y = 60});
    awakenBtn_->setUrl("images/awaken");
    awakenBtn_->on(Event::Triggered, this, &PartnerLayer::showAwaken);
  }
  // Decided once, without a word to the player.
  if (Common::IsActionOpen(roleTalentGate)) {
    roleTalentBtn_ = add<GameImageButton>({.x = 16, .y = 84});
    roleTalentBtn_->setUrl("images/endowment");
    roleTalentBtn_->on(Event::Triggered, this, [this] { onPaneButton(RoleTalentPane); });
  }
}

// Puts back what the record describes: first a pane and a full refresh, then the item window or
// the list of sources on top. The record is cleared last, since onSlot still needs its item and
// index.
void PartnerLayer::openInitially() {
  const int openType = composedate_->openType;
  creatPane(openType == ComposeDate::ROLETALENTUPLEVEL_TYPE ? RoleTalentPane : CardPane);
  updataPartnerLayer();
  // A compose record without an item opens the plain window, as there is nothing to reopen.
  if (openType == ComposeDate::COMPOSE_TYPE && composedate_->item) {
    onSlot(composedate_->index, composedate_->item);
  } else if (openType == ComposeDate::ITEMLIST_TYPE) {
    showSources();
  }
  // What the record was to reopen has been reopened: the next opening starts afresh.
  composedate_->clearComposeItemList();
  composedate_->openType = ComposeDate::PUBLIC_TYPE;
}

// Filters the taps that do not end in a pane of this window. The gem pane answers with a message,
// a closed talent pane goes no further than the test, and the fate button leads to a window of its
// own.
void PartnerLayer::onPaneButton(int id) {
  if (id == GemPane) return Global::windowMgr()->showMsg(Lang::Not_Open1());
  if (id == TalentPane && !talent::isTalentOpen()) return;
  if (id == FateButton) {
    // The fate window brings this window back, and hands it this way back again.
    Global::windowMgr()->open(WindowIds::WINDOW_ROLEFATELAYER, composedate_, lastAction());
    return;
  }
  creatPane(id);
}

// Replaces the right-hand pane. Asking for the pane already open changes nothing, so its state
// survives a repeated tap.
void PartnerLayer::creatPane(int id) {
  if (id == creatIndex_) return;
  disposeAndReset(rightPane_);
  creatIndex_ = id;
  // The one button goes from the card to the properties and back.
  propBtn_->setLabel(id == PropPane ? Lang::Atlas() : Lang::Attribute());
  // With the properties open the next tap leads to the card; with the card, the spells or a talent
  // pane open it leads to the properties.
  propBtn_->arg = id == PropPane ? CardPane : PropPane;
  switch (id) {
    case PropPane:
      rightPane_ = make<PartnerPropPane>();
      break;
    case SpellPane:
      rightPane_ = make<PartnerSpellPane>();
      break;
    case TalentPane:
      rightPane_ = make<talent::PartnerTalentPane>();
      break;
    case RoleTalentPane:
      rightPane_ = make<roletalent::PartnerRoleTalentPane>();
      break;
    // Serves CardPane and also any id without a case of its own, so rightPane_ is set whichever id
    // comes in.
    default:
      rightPane_ = make<PartnerCard>();
      break;
  }
  rightPane_->place({.x = paneX, .y = paneY});
  addChild(rightPane_);
  // Lets a pane ask for a refresh of the whole window after it has changed the hero; that refresh
  // comes back to the pane through setRole.
  rightPane_->updateFun = {this, [this] { updataPartnerLayer(); }};
  rightPane_->setRole(hero());
}

// Pushes the hero into the widgets again rather than tracking what changed, so it can follow any
// kind of step. The slot selects the equipment icon that plays its animation.
void PartnerLayer::updataPartnerLayer(int slot) {
  const auto& role = hero();
  rolename_->setRole(role);
  roleImg_->setRole(role);
  evolutionBtn_->setRole(role);
  levelLable_->setText("Lv." + std::to_string(role->Level.value()));
  startGroup_->setCount(role->star());
  for (const auto& icon : equipList_) icon->setRole(role);
  // A slot outside 0 to 5 plays nothing, and the rest of the refresh goes on.
  if (slot >= 0 && slot < Role::EquipmentSlots) equipList_[slot]->playAm();
  refeshStarContent();
  if (rightPane_) rightPane_->setRole(role);
}

// Releases the two held requests, then drops the record and the widget references before the base
// class finishes. From here on hero() has no record to read, and isShown answers false.
void PartnerLayer::onDispose() {
  equipping_.release();
  evolving_.release();
  composedate_ = nullptr;
  rolename_ = nullptr;
  roleImg_ = nullptr;
  levelLable_ = nullptr;
  startGroup_ = nullptr;
  soulIcon_ = nullptr;
  soulAllIcon_ = nullptr;
  for (auto& icon : equipList_) icon = nullptr;
  combatTitalLable_ = nullptr;
  expTitleLable_ = nullptr;
  evolutionBtn_ = nullptr;
  expbar_ = nullptr;
  upRankBtn_ = nullptr;
  useIconLabel_ = nullptr;
  maxstarImg_ = nullptr;
  rightPane_ = nullptr;
  propBtn_ = nullptr;
  spellBtn_ = nullptr;
  talentBtn_ = nullptr;
  awakenBtn_ = nullptr;
  roleTalentBtn_ = nullptr;
  fateBtn_ = nullptr;
  GameWindows::onDispose();
}

}  // namespace pelor::ui::partner
