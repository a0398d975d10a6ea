/*
 * Fills two hero grids stacked in one scroll container and answers taps on them. Choosing a tab or
 * the `DISMISSALPARTNER_UPDATE` event leads to `rebuild`, which has the heroes split and sorted
 * and hands one list to each grid. Taps from both grids arrive at `onTapped`, which opens the
 * hero, begins a summons or shows the drop pane. A summons goes through a confirmation, a money
 * check and a request, and ends in a reward effect. The grids live as long as the window and are
 * refilled, not remade.
 */
#include "ui/partner/PartnerListLayer.h"

#include <algorithm>
#include <tuple>

#include "assets/res/Res.h"
#include "engine/controls/layout/Layout.h"
#include "engine/controls/scroll/ScrollContainer.h"
#include "engine/display/Scale9Image.h"
#include "game/data/Enums.h"
#include "game/data/GameEvent.h"
#include "game/data/Global.h"
#include "game/data/Lang.h"
#include "game/data/WindowIds.h"
#include "game/data/common/Substitute.h"
#include "game/data/sheets/SheetPartnerInfoData.h"
#include "game/model/DataManager.h"
#include "game/model/heroes/RoleManager.h"
#include "game/records/Player.h"
#include "game/records/ResourceDB.h"
#include "game/records/Role.h"
#include "game/rpc/CppServerAPI.h"
#include "ui/partner/FailureText.h"
#include "ui/partner/PartnerDropPane.h"
#include "ui/partner/RoleContent.h"
#include "ui/toolkit/compose/ComposeDate.h"
#include "ui/toolkit/heroes/PartnerRewardEffect.h"
#include "ui/toolkit/lists/GameList.h"
#include "ui/toolkit/windows/GameTabBar.h"
#include "ui/toolkit/windows/WindowManager.h"

namespace pelor::ui::partner {
namespace {

constexpr double listX = 35;
constexpr double listY = 72;
constexpr double listWidth = 720;
constexpr double listHeight = 257;

constexpr int allFactions = 0;

struct Lists {
  RecordList<Role> first;
  RecordList<Role> second;
};

// The tab index doubles as the faction: 0 takes the unfiltered lists, while 1 and 2 ask for one
// faction. The result is ready to show, with each list already in display order.
Lists heroesOf(int faction) {
  const auto heroes = Global::roleMgr();
  Lists lists{
      faction == allFactions ? heroes->getRoleList(0) : heroes->getRoleListByFaction(faction),
      faction == allFactions ? heroes->unGetRoleList(0) : heroes->unGetRoleListByFaction(faction)};
  // Owned heroes: the strongest first. Equals keep no particular order.
  std::ranges::stable_sort(lists.first, std::greater{}, [](const Ref<Role>& role) {
    // Tuples compare from the left, so a hero of level 40 and quality 3 comes before one of level
    // 39 and quality 9; the score only decides between equals in both.
    return std::tuple(role->Level.value(), role->QualityLevel.value(), role->CombatScore.value());
  });
  // Those that can be summoned now lead, in sheet order.
  RecordList<Role> summonable;
  // The predicate also collects: each hero that it drops from the second list goes into
  // `summonable`, so a hero ends up in one list only.
  std::erase_if(lists.second, [&](const Ref<Role>& role) {
    if (!canSummon(*role)) return false;
    summonable.push_back(role);
    return true;
  });
  // Inserted after the owned heroes are sorted; a sort after this point would mix the two groups
  // by level.
  lists.first.insert(lists.first.begin(), summonable.begin(), summonable.end());
  // The rest: nearest to a summons first, then by id.
  std::ranges::stable_sort(lists.second, std::less{}, [](const Ref<Role>& role) {
    // The minus sign turns the ascending sort round for progress alone: 0.8 becomes -0.8 and comes
    // before -0.3, while equal progress still puts the smaller id first.
    return std::tuple(-summonProgress(*role), role->RoleId.value());
  });
  return lists;
}

}  // namespace

// The tabs get their data last, because `rebuild` uses the container and both grids without
// testing them for null.
void PartnerListLayer::initialize() {
  addChild({.x = 20, .y = 60, .width = 750, .height = 280},
           Res::getScale9Image("ui/ui", "role_list_bg"));
  GameWindows::initialize();
  formationList_ =
      add<ScrollContainer>({.x = listX, .y = listY, .width = listWidth, .height = listHeight});
  formationList_->setLayout(VerticalLayout{});
  formationList_->setVerticalScrollPosition(LastPostion);
  addScrollShadow(*formationList_);
  const RoleIconCell::Tapped tapped{this, &PartnerListLayer::onTapped};
  playerList_ = make<RoleContent>(true, tapped);
  playerList1_ = make<RoleContent>(false, tapped);
  Global::roleMgr()->on(GameEvent::DISMISSALPARTNER_UPDATE, this, &PartnerListLayer::rebuild);
  titalTabs()->setDataProvider({Value(Lang::All()), Value(Lang::Alliance()), Value(Lang::Horde())});
}

void PartnerListLayer::changeIndex(int /*oldIndex*/, int nowIndex) {
  // `selectIndex_` starts at -1, so the first choice of tab 0 passes this test, and choosing the
  // shown tab again does no work.
  if (nowIndex < 0 || nowIndex == selectIndex_) return;
  selectIndex_ = nowIndex;
  rebuild();
}

void PartnerListLayer::rebuild() {
  // The update event can come before any tab has been chosen; there is no faction to list then.
  if (selectIndex_ < 0) return;
  const auto content = formationList_->content();
  content->removeChildren();
  const Lists lists = heroesOf(selectIndex_);
  playerList_->setData(lists.first);
  content->addChild(playerList_);
  playerList1_->setData(lists.second);
  content->addChild(playerList1_);
}

// The first grid holds summonable heroes as well as owned ones, so the tap's own `isGet` and a new
// `canSummon` test decide here, not the grid that was tapped.
void PartnerListLayer::onTapped(const HeroTap& tap) {
  if (tap.isGet) return openPartner(tap.role);
  if (canSummon(*tap.role)) return askToSummon(tap.role->RoleId, tap.start);
  const auto record = make<ComposeDate>();
  record->role = tap.role;
  Global::windowMgr()->toopTip(make<PartnerDropPane>(record));
}

void PartnerListLayer::openPartner(const Ref<Role>& role) {
  // The chain begins with this list, followed by the front entry of the window's own last action
  // if it has an id above 0. Opened from a window with id 7, it is this list, then 7.
  ReturnChain chain{{WindowIds::WINDOW_PARTNERLIST}};
  if (!lastAction().empty() && lastAction().front().id > 0)
    chain.push_back({lastAction().front().id});
  const auto record = make<ComposeDate>();
  record->role = role;
  Global::windowMgr()->open(WindowIds::WINDOW_PARTNER, record, chain);
}

// Without a sheet row the price is 0, and the question is still asked.
void PartnerListLayer::askToSummon(int roleId, Point start) {
  const auto partner = SheetPartnerInfoData::findByPK(roleId);
  const int price = partner ? partner->SummonNeedsMoney : 0;
  Global::windowMgr()->confirmMsg(
      Common::Substitute(Lang::Call_Hero_Money(), price),
      StrongCallback<void(bool)>(this, [this, roleId, start, price](bool confirmed) {
        if (!confirmed) return;
        // Money is compared when the player agrees, since it can change while the question is
        // open. Having exactly the price is enough.
        if (price > Global::dataMgr()->player()->Money) {
          Global::windowMgr()->showMsg(Lang::MoneyNotEnough());
          return;
        }
        summon(roleId, start);
      }));
}

void PartnerListLayer::summon(int roleId, Point start) {
  // One summons at a time: a second agreed to before the first is answered is dropped.
  if (summoning_.isBusy()) return;
  summoning_.hold(Global::rpc()->SummonPartner(roleId))
      .callback(this, [this, roleId, start](int result) {
        // The hero came by push; a list that has closed meanwhile shows nothing of it.
        if (isDisposed() || !stage()) return;
        if (result != 0) return showFailure("SummonPartner", result);
        // The push that brought the hero has rebuilt the grids by now.
        Global::windowMgr()->popUp(make<PartnerRewardEffect>(
            ResourceDB::create(Enums::eResourceType_PARTNER, 1, roleId), nullptr, start));
      });
}

void PartnerListLayer::onDispose() {
  // The position has to be read before the reference to the container is dropped. The grids are
  // disposed of by hand because, until the first `rebuild`, they have no parent that could do it.
  if (formationList_) LastPostion = formationList_->verticalScrollPosition();
  summoning_.release();
  formationList_ = nullptr;
  if (playerList_) playerList_->dispose();
  if (playerList1_) playerList1_->dispose();
  playerList_ = nullptr;
  playerList1_ = nullptr;
  GameWindows::onDispose();
}

}  // namespace pelor::ui::partner
