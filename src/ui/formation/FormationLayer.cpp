/*
 * Lets the player put together the band for a fight from own heroes and at most one guild
 * mercenary. The shared state is selectRoleList_, a fixed number of slots with null for an empty
 * one, and guild_, the mercenary on the stage. A tab change refills the list with entries. A tap
 * on a cell or a figure changes a slot and ends in refresh, which updates the list's cells and
 * calls updataRoleMovie to reorder the slots and renew the figures, the fates and the score.
 */
#include "ui/formation/FormationLayer.h"

#include <algorithm>
#include <string>
#include <tuple>

#include "assets/res/Res.h"
#include "engine/base/Sort.h"
#include "engine/display/Quad.h"
#include "engine/display/Scale9Image.h"
#include "game/data/Enums.h"
#include "game/data/GameEvent.h"
#include "game/data/Global.h"
#include "game/data/Lang.h"
#include "game/data/common/Substitute.h"
#include "game/data/sheets/SheetGuildDungeonData.h"
#include "game/data/sheets/SheetRoleData.h"
#include "game/model/DataManager.h"
#include "game/records/GuildMercenaryDB.h"
#include "game/records/Role.h"
#include "game/rpc/CppServerAPI.h"
#include "ui/formation/CombatLable.h"
#include "ui/formation/FateIconCell.h"
#include "ui/formation/FateIcons.h"
#include "ui/formation/FormationCells.h"
#include "ui/formation/FormationFateToopTip.h"
#include "ui/formation/FormationRoleSprite.h"
#include "ui/formation/GuildMercenaryCell.h"
#include "ui/formation/RoleIconCell.h"
#include "ui/scene/combat/EnterCombatBase.h"
#include "ui/scene/combat/FormationDate.h"
#include "ui/toolkit/buttons/GameImageButton.h"
#include "ui/toolkit/common/GuideTargets.h"
#include "ui/toolkit/labels/GameLabel.h"
#include "ui/toolkit/lists/GameList.h"
#include "ui/toolkit/style/AssetsPack.h"
#include "ui/toolkit/windows/GameTabBar.h"
#include "ui/toolkit/windows/WayOut.h"
#include "ui/toolkit/windows/WindowManager.h"

namespace pelor::ui::formation {
namespace {

constexpr int startGuideStep = 19;
constexpr double listX = 415;
constexpr double listY = 100;
constexpr double listHeight = 280;
/// A kind's rule takes the foot of the list's column, clear of the row that the list cuts.
constexpr double listHeightOverRule = 262;
// The shortened list ends at 100 + 262 = 362, which leaves 20 above the rule; at full height it
// would end at 380.
constexpr double ruleY = 382;

}  // namespace

// The parameter is moved from at once, so both types are read from the member; combatBase_ must
// therefore be declared ahead of them.
FormationLayer::FormationLayer(Ref<EnterCombatBase> combatBase)
    : GameWindows(800, 450),
      combatBase_(std::move(combatBase)),
      combatType_(combatBase_->combatType()),
      configType_(combatBase_->configType()) {
  Global::dataMgr()->updateShowBlackMarket();
}

FormationLayer::~FormationLayer() = default;

void FormationLayer::initialize() {
  addChild({.width = width(), .height = height()}, Res::getScale9Image("ui/ui", "formation_bg"));
  if (hasCloseButton()) {
    addCloseButton();
  } else {
    // The canyon's square leads to its fight, until a start is refused.
    WayOut::keep(*this, KeptBy::Fight);
  }
  add<GameLabel>({.y = 16, .width = width(), .touchable = false}, Lang::Formation(),
                 LabelStyle{.color = AssetsPack::LABEL_YELLOW,
                            .size = 22,
                            .filter = FilterType::Outline,
                            .align = TextAlign::Center});

  GameWindows::initialize();
  titalTabs()->setPosition(listX, 46);

  // Fetched before the list is made, because a rule shortens the list; the label itself is added
  // at the end.
  const std::string rule = promptLine();
  formationList_ = add<GameList>({.x = listX,
                                  .y = listY,
                                  .width = 365,
                                  .height = rule.empty() ? listHeight : listHeightOverRule});
  formationList_->setLayout(TiledRowsLayout{.gap = 5, .padding = {5, 5, 5, 5}});
  formationList_->setSelectable(false);
  // The cells reach this test through standsOnStage, which looks for exactly this type in the
  // list's arg.
  formationList_->setArg(OnStageTest{this, &FormationLayer::isOnStageEntry});
  formationList_->on(GameEvent::ITEMRENDERER_PARTNER, this, &FormationLayer::onEntryTapped);

  std::vector<Value> tabs;
  for (const auto& name : AssetsPack::PARTNER_LIST()) tabs.emplace_back(name);
  // Comes last, so that the tabs of own heroes keep their indices. Its own index has to equal
  // GuildMercenaryType, by which checkIndex and changeIndex know it.
  if (hasMercenaryTab()) tabs.emplace_back(Lang::Camp());
  titalTabs()->setDataProvider(std::move(tabs));

  getSelectRole();

  const auto fates = add<GameImageButton>({.x = 20, .y = 382});
  fates->setUrl("combatui/formationfate_btn");
  fates->on(Event::Triggered, this,
            [] { Global::windowMgr()->popUp(make<FormationFateToopTip>()); });

  roleSprite_ = add<FormationRoleSprite>(
      {.x = 20, .y = 52}, FormationRoleSprite::FigureTap{this, &FormationLayer::onFigureTapped});
  fateIcons_ = add<GameList>({.x = 92, .y = 392, .width = 300, .height = 50});
  fateIcons_->setLayout(HorizontalLayout{.gap = 5});
  fateIcons_->setSelectable(false);
  fateIcons_->setRows<FateIconCell>(std::vector<RoleManager::FormationFate>{});
  score_ = add<CombatLable>({.x = 108, .y = 58});

  // Writes to the figures, the fate icons and the score and reads the slots, so it has to come
  // after all four are set up.
  updataRoleMovie();

  start_ = add<GameImageButton>({.x = 620, .y = 376});
  start_->setUrl("combatui/start_combat");
  start_->on(Event::Triggered, this, &FormationLayer::onStart);
  offerToGuide(start_, {startGuideStep});

  haveMaxRole_ = formationList_->dataProvider().length();

  if (!rule.empty()) {
    prompt_ = add<GameLabel>({.x = listX, .y = ruleY, .width = 200, .touchable = false}, rule,
                             LabelStyle{.color = AssetsPack::LABEL_WHITE,
                                        .size = 16,
                                        .align = TextAlign::Center,
                                        .wrap = true});
  }
}

void FormationLayer::addCloseButton() {
  if (close_) return;
  // Inside the corner: the window is as wide as the screen, and as high at 16:9.
  close_ = add<GameImageButton>({.x = width() - 70, .y = 4});
  close_->packImage("ui/ui", "close");
  close_->on(Event::Triggered, this, &FormationLayer::closeHander);
}

// An empty result means that the kind of fight has no rule: the list then gets its full height and
// no label is made.
std::string FormationLayer::promptLine() const {
  switch (combatType_) {
    case Enums::SceneType_MagicImmune:
      return Lang::Formation_Desc2();
    case Enums::SceneType_PhysicImmune:
      return Lang::Formation_Desc1();
    case Enums::SceneType_Alliance:
      return Lang::Formation_Desc3();
    case Enums::SceneType_Horde:
      return Lang::Formation_Desc4();
    case Enums::SceneType_Ladderteam:
      return Lang::Formation_Desc17();
    case Enums::SceneType_Guild: {
      // The argument may be an id, a list or a pair, which guildDungeonOf sorts out. A dungeon
      // that the sheet lacks shows level 0.
      const auto dungeon = SheetGuildDungeonData::findByPK(guildDungeonOf(combatBase_->arg()));
      return Common::Substitute(Lang::Formation_Desc19(), dungeon ? dungeon->NeedRoleLevel : 0);
    }
    default:
      return {};
  }
}

bool FormationLayer::hasCloseButton() const {
  return combatType_ != Enums::SceneType_Canyon;
}

bool FormationLayer::hasMercenaryTab() const {
  switch (combatType_) {
    case Enums::SceneType_Ladderteam:
    case Enums::SceneType_Guild:
    case Enums::SceneType_Mineral:
    case Enums::SceneType_Canyon:
    case Enums::SceneType_TimeLife:
    case Enums::SceneType_KingCombat:
      return false;
    default:
      return true;
  }
}

// Takes the line-up that the fight brings along, if it has one, and otherwise the one that the
// role manager keeps for this kind of fight.
void FormationLayer::getSelectRole() {
  const RecordList<Role> heroes =
      combatBase_->selectRole
          ? RecordList<Role>(combatBase_->selectRole->begin(), combatBase_->selectRole->end())
          : Global::roleMgr()->getRoleCombatTypeList(configType_);
  selectRoleList_ = roleToformationDateList(heroes);
  // Fills a short line-up with null slots and cuts a long one. The picking code counts on the
  // empty slots being there: it looks for a null and does not append.
  selectRoleList_.resize(MAX_SELECT_COUNT);
}

// Tabs

bool FormationLayer::checkIndex(int /*oldIndex*/, int nowIndex) {
  // Refuses the mercenary tab with a message in fights that show it but cannot use it; tabs of own
  // heroes pass at once.
  if (nowIndex != GuildMercenaryType) return true;
  // The fight against a mine's thief sends only the player's own heroes, so a guild hero would
  // be hired for nothing and leave the band one short.
  std::string where;
  if (combatType_ == Enums::SceneType_Arena) where = Lang::Arena();
  if (combatType_ == Enums::SceneType_BlockMineral) where = Lang::Mineral_Fights();
  if (where.empty()) return true;
  Global::windowMgr()->showMsg(Common::Substitute(Lang::Formation_Desc16(), where));
  return false;
}

void FormationLayer::changeIndex(int /*oldIndex*/, int nowIndex) {
  // The current tab and a negative index are ignored, so a repeated choice sends no second
  // request.
  if (nowIndex == typeSelectIndex_ || nowIndex < 0) return;
  typeSelectIndex_ = nowIndex;
  // Emptied at once, so that the former tab's rows do not stay while the mercenaries are on their
  // way. If that request fails, the list remains empty.
  formationList_->setDataProvider(std::vector<Value>{});
  if (nowIndex == GuildMercenaryType) {
    requestMercenaries();
  } else {
    listOwnHeroes();
  }
}

// The tab index doubles as the role type asked for, so typeSelectIndex_ must be set before this
// call. Heroes in the fight's removeList are left out.
void FormationLayer::listOwnHeroes() {
  const auto removed = combatBase_->removeList.value_or(std::vector<int>{});
  auto entries = roleToformationDateList(Global::roleMgr()->getRoleList(typeSelectIndex_, removed));
  applyFactionFilter(entries);
  stableSort(entries, [](const auto& a, const auto& b) { return roleListSort(a, b) < 0; });
  setHeroRows(entries);
}

void FormationLayer::requestMercenaries() {
  // Numbers the requests: after two of them the counter is 2, and an answer that carries 1 is
  // dropped.
  const int ask = ++mercenaryAsks_;
  Global::rpc()->RequestCombatMercenaryList().callback(
      this, [this, ask](int result, const RecordList<GuildMercenaryDB>& mercenaries) {
        // An answer that comes after the player has moved to another tab, or asked again, is
        // stale.
        if (isDisposed() || ask != mercenaryAsks_ || typeSelectIndex_ != GuildMercenaryType) return;
        if (result == 0) showMercenaries(mercenaries);
      });
}

void FormationLayer::showMercenaries(const RecordList<GuildMercenaryDB>& mercenaries) {
  std::vector<Ref<FormationDate>> entries;
  for (const auto& mercenary : mercenaries) {
    // A mercenary without a hero has nothing to show or to sort by, so it gets no entry.
    if (!mercenary || !mercenary->role) continue;
    const auto entry = make<FormationDate>();
    entry->setGuild(mercenary);
    entries.push_back(entry);
  }
  applyFactionFilter(entries);
  stableSort(entries, [](const auto& a, const auto& b) { return mercenaryListSort(a, b) < 0; });
  setMercenaryRows(entries);
}

void FormationLayer::setHeroRows(const std::vector<Ref<FormationDate>>& entries) {
  // Both kinds of rows share one list, so each sets its own layout; without this the heroes would
  // keep the narrower gap of the mercenaries after a change of tab.
  formationList_->setLayout(TiledRowsLayout{.gap = 5, .padding = {5, 5, 5, 5}});
  formationList_->setRows<RoleIconCell>(entries);
}

void FormationLayer::setMercenaryRows(const std::vector<Ref<FormationDate>>& entries) {
  formationList_->setLayout(TiledRowsLayout{.gap = 5, .horizontalGap = 3, .padding = {5, 5, 5, 5}});
  formationList_->setRows<GuildMercenaryCell>(entries);
}

// Keeps the heroes of one faction in the two faction fights and leaves the entries alone in
// others. An entry without a hero or a model has no known faction and is dropped as well.
void FormationLayer::applyFactionFilter(std::vector<Ref<FormationDate>>& entries) const {
  int faction = 0;
  if (configType_ == Enums::CombatConfigType_Alliance) faction = Enums::RoleFactionType_Alliance;
  if (configType_ == Enums::CombatConfigType_Horde) faction = Enums::RoleFactionType_Horde;
  if (faction == 0) return;
  std::erase_if(entries, [faction](const Ref<FormationDate>& entry) {
    const auto& hero = entry ? entry->role() : nullptr;
    return !hero || !hero->Model || hero->Model->Faction != faction;
  });
}

// List helpers

int FormationLayer::roleListSort(const Ref<FormationDate>& a, const Ref<FormationDate>& b) {
  const auto key = [](const Ref<FormationDate>& entry) {
    const auto& hero = entry->role();
    return hero ? std::tuple(hero->CombatScore.value(), hero->Level.value(), hero->Exp.value(),
                             hero->RoleId.value())
                : std::tuple(0, 0, 0, 0);
  };
  const auto left = key(a);
  const auto right = key(b);
  return left > right ? -1 : left < right ? 1 : 0;
}

// Compares the score alone. Equal ones give 0, and the stable sort then keeps them in the order of
// the server's answer.
int FormationLayer::mercenaryListSort(const Ref<FormationDate>& a, const Ref<FormationDate>& b) {
  const int left = a->role() ? a->role()->CombatScore.value() : 0;
  const int right = b->role() ? b->role()->CombatScore.value() : 0;
  return left > right ? -1 : left < right ? 1 : 0;
}

// A null hero becomes a null entry instead of being skipped, so the result has the length and the
// positions of the input.
std::vector<Ref<FormationDate>> FormationLayer::roleToformationDateList(
    const RecordList<Role>& roles) {
  std::vector<Ref<FormationDate>> entries;
  for (const auto& hero : roles) {
    if (!hero) {
      entries.emplace_back();
      continue;
    }
    const auto entry = make<FormationDate>();
    entry->setRole(hero);
    entries.push_back(entry);
  }
  return entries;
}

// Keeps an empty slot as a null hero, so the list handed to the score has one element for each
// slot.
RecordList<Role> FormationLayer::formationDateToRoleList(
    const std::vector<Ref<FormationDate>>& entries) {
  RecordList<Role> heroes;
  for (const auto& entry : entries) heroes.push_back(entry ? entry->role() : nullptr);
  return heroes;
}

// Picking

bool FormationLayer::isOnStageEntry(const Ref<FormationDate>& entry) const {
  return std::ranges::any_of(selectRoleList_,
                             [&](const auto& slot) { return slot && slot->isSame(entry); });
}

void FormationLayer::onEntryTapped(Event& event) {
  const auto entry = event.data().valueOr(Ref<FormationDate>());
  if (!entry) return;
  // A second mercenary is refused before the other tests. The one already on the stage passes, so
  // that the tap can take it off.
  if (guild_ && !entry->playerIsSelf() && !guild_->isSame(entry)) {
    Global::windowMgr()->showMsg(Lang::Formation_Desc14());
    return;
  }
  if (isOnStageEntry(entry)) return takeOff(entry);

  // Looks for the same hero from another owner: an own hero and a mercenary with one role id
  // cannot stand together. It has to follow the on-stage test, or a tap on a chosen hero would be
  // refused here instead of taking it off.
  const bool twice = std::ranges::any_of(selectRoleList_, [&](const auto& slot) {
    return slot && slot->role() && slot->roleId() == entry->roleId();
  });
  if (twice) {
    Global::windowMgr()->showMsg(Lang::Formation_Desc12());
    return;
  }
  // Any null slot will do, as updataRoleMovie puts the slots in order afterwards.
  const auto empty = std::ranges::find(selectRoleList_, nullptr);
  if (empty == selectRoleList_.end()) {
    Global::windowMgr()->showMsg(Lang::Formation_Desc13());
    return;
  }
  *empty = entry;
  if (!entry->playerIsSelf()) guild_ = entry;
  refresh();
}

void FormationLayer::onFigureTapped(const Ref<FormationDate>& entry) {
  takeOff(entry);
}

// Empties the slot and leaves the list's length as it is. An entry that is null or not on the
// stage changes nothing, so the search below always finds its slot.
void FormationLayer::takeOff(const Ref<FormationDate>& entry) {
  if (!entry || !isOnStageEntry(entry)) return;
  const auto slot = std::ranges::find_if(
      selectRoleList_, [&](const auto& held) { return held && held->isSame(entry); });
  *slot = nullptr;
  // Lets another mercenary be chosen; while guild_ is set, onEntryTapped turns the others away.
  if (!entry->playerIsSelf()) guild_.reset();
  refresh();
}

// The rows themselves have not changed, so the cells have to be told to renew their on-stage
// marks.
void FormationLayer::refresh() {
  formationList_->updateAllItems();
  updataRoleMovie();
}

void FormationLayer::updataRoleMovie() {
  // Filled slots rank by their model's StancePriority and empty ones go last: priorities 3, none,
  // 1 become 1, 3, none. Heroes of equal priority keep their order through the stable sort.
  const auto rank = [](const Ref<FormationDate>& slot) {
    const bool filled = slot && slot->role();
    const auto& model = filled ? slot->role()->Model : nullptr;
    return std::pair(filled ? 0 : 1, model ? model->StancePriority : 0);
  };
  stableSort(selectRoleList_, [&](const auto& a, const auto& b) { return rank(a) < rank(b); });

  // Mercenaries do not count towards the fates, whereas the score below takes in every filled
  // slot.
  std::vector<int> ownIds;
  for (const auto& slot : selectRoleList_) {
    if (slot && slot->role() && slot->playerIsSelf()) ownIds.push_back(slot->roleId());
  }
  const auto fates = ownIds.empty()
                         ? std::vector<RoleManager::FormationFate>{}
                         : Global::roleMgr()->getFormationFateGropuIdListByRoleIdList(ownIds);
  roleSprite_->updataList(selectRoleList_, fates);
  fateIcons_->setDataProvider(fates);
  showFateChanges(fates);
  score_->setScore(Global::roleMgr()->getTeamScore(formationDateToRoleList(selectRoleList_)));
}

// Tells the player which fates a change to the line-up has completed or broken, by comparing them
// with the groups noted at the previous call.
void FormationLayer::showFateChanges(const std::vector<RoleManager::FormationFate>& fates) {
  std::vector<int> complete;
  for (const auto& fate : fates) {
    if (fate.complete) complete.push_back(fate.groupId);
  }
  // When the flag is set, this call clears it and just notes the complete groups, without
  // messages.
  if (!std::exchange(isOpenFate_, false)) {
    const auto wasComplete = [this](int group) {
      return std::ranges::find(lastOpenFateId_, group) != lastOpenFateId_.end();
    };
    for (const auto& fate : fates) {
      // Speaks where the state differs: with 4 and 7 complete before, and now 4 and 9 complete and
      // 7 merely begun, 7 gets the failure message, 9 the success message and 4 none.
      if (fate.complete == wasComplete(fate.groupId)) continue;
      const std::string text =
          fate.complete ? Lang::FormationFateSuccess() : Lang::FormationFateFail();
      Global::windowMgr()->showMsg(Common::Substitute(text, fateGroupName(fate.groupId)));
    }
  }
  lastOpenFateId_ = std::move(complete);
}

void FormationLayer::onDispose() {
  // The combat base can outlive the window, so its callback is cleared while the reference is
  // still held.
  if (combatBase_) combatBase_->setStartCombatCallback({});
  combatBase_.reset();
  guild_.reset();
  selectRoleList_.clear();
  GameWindows::onDispose();
}

}  // namespace pelor::ui::formation
