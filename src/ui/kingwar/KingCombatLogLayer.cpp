/*
 * Lists the player's own fights in the knockout, one stage at a time. Each vertical tab stands for
 * an entry of Stages; checkIndex() decides whether the tab may be chosen, and changeIndex() then
 * records the stage and asks the server for its fights. The manager supplies the player's pair for
 * the stage, and that pair goes to the list as its argument so that the rows can tell who fought.
 * stage_ links a request to its answer: an answer for a stage no longer chosen is dropped.
 */
#include "ui/kingwar/KingCombatLogLayer.h"

#include "assets/res/Res.h"
#include "engine/base/Markup.h"
#include "engine/controls/layout/Layout.h"
#include "engine/controls/scroll/ScrollContainer.h"
#include "engine/display/Image.h"
#include "engine/display/Quad.h"
#include "game/data/Global.h"
#include "game/data/Lang.h"
#include "game/data/common/Colors.h"
#include "game/data/common/NumberText.h"
#include "game/data/common/Substitute.h"
#include "game/model/DataManager.h"
#include "game/model/pvp/KingCombatManager.h"
#include "game/model/pvp/KingCombatPlayerData.h"
#include "game/records/KingsWarCombatPlayerDB.h"
#include "game/records/Player.h"
#include "game/rpc/CppServerAPI.h"
#include "ui/kingwar/KingCombatLogCell.h"
#include "ui/kingwar/KingWarReplay.h"
#include "ui/toolkit/buttons/GameButton.h"
#include "ui/toolkit/icons/PlayerIcon.h"
#include "ui/toolkit/labels/GameLabel.h"
#include "ui/toolkit/lists/GameList.h"
#include "ui/toolkit/style/AssetsPack.h"
#include "ui/toolkit/windows/GameTabBar.h"
#include "ui/toolkit/windows/WindowManager.h"

namespace pelor::ui::kingwar {
namespace {

constexpr Rgb green = 0x00FF00;

}  // namespace

KingCombatLogLayer::KingCombatLogLayer() : GameWindows(800, 450) {}

KingCombatLogLayer::~KingCombatLogLayer() = default;

void KingCombatLogLayer::initialize() {
  addChild({.x = 240, .y = 8, .touchable = false}, Res::getImage("kingcombat/selfcombatlog"));
  add<GameLabel>({.x = 240, .y = 24, .width = 320}, Lang::KingCombatAuditionTitle(),
                 LabelStyle{.color = kWhite, .size = 18, .align = TextAlign::Center});
  add<Quad>({.x = 20, .y = 70, .alpha = 0.4, .touchable = false}, 190.0, 60.0, kBlack);
  add<GameLabel>(
      {.x = 24, .y = 80, .width = 182},
      Common::Substitute(Lang::KingCombatIsIn32(), Common::setColorToString("32", kWhite, 18)),
      LabelStyle{
          .color = green, .size = 14, .align = TextAlign::Center, .html = true, .wrap = true});
  add<Quad>({.x = 20, .y = 140, .alpha = 0.4, .touchable = false}, 190.0, 290.0, kBlack);
  list_ = add<GameList>({.x = 222, .y = 80, .width = KingCombatLogCell::Width, .height = 340});
  list_->setLayout(VerticalLayout{.gap = 6});
  list_->setSelectable(false);
  list_->setItemRendererType<KingCombatLogCell>();

  // The tab bar used below comes from the base window, so the base is initialized before the bar
  // is set up.
  GameWindows::initialize();
  const auto& tabs = titalTabs();
  tabs->setDirection(TabBar::Direction::Vertical);
  tabs->setGap(12);
  const auto area = add<ScrollContainer>({.x = 30, .y = 150, .width = 170, .height = 270});
  // Moves the tab bar into the scrolling area; its position is then counted from the area's
  // content and so is set back to 0, 0.
  area->content()->addChild(tabs);
  tabs->setPosition(0, 0);
  // The labels must follow the order of Stages, because a tab's index is used directly to look up
  // its stage: four rounds named by their number of players, then the champion's title.
  std::vector<std::string> labels;
  for (const int players : {16, 8, 4, 2})
    labels.push_back(Common::Substitute(Lang::KingCombatMatchName(), players));
  labels.push_back(Lang::KingCombatChampionTitle());
  tabs->setDataProvider(labels);
}

// Returns whether the tab may be chosen and shows a message where the stage has nothing for the
// player.
bool KingCombatLogLayer::checkIndex(int oldIndex, int nowIndex) {
  // With no tab chosen before, the choice passes untested, even if the player has no pair in that
  // stage; ask() then shows an empty list.
  if (oldIndex < 0 || oldIndex == nowIndex) return true;
  if (nowIndex < 0 || nowIndex >= std::ssize(Stages)) return false;
  const int stage = Stages[nowIndex];
  const auto war = Global::kingcombatMgr();
  // A stage numbered below the current one is refused, and the current one too while flowers can
  // still be sent. With arg() at 8, stage 4 is refused, stage 8 depends on iscanSendFlower(), and
  // stage 16 goes on to the next test.
  if (stage < war->arg() || (stage == war->arg() && war->iscanSendFlower())) {
    Global::windowMgr()->showMsg(Lang::KingCombatNotFoundCombatLog());
    return false;
  }
  // Without a pair of their own the player did not take part in that stage.
  if (!war->getSelfCombatInfoByType(stage)) {
    Global::windowMgr()->showMsg(Lang::KingCombatOutMatch());
    return false;
  }
  return true;
}

void KingCombatLogLayer::changeIndex(int oldIndex, int nowIndex) {
  // Checks the range again, since checkIndex() lets a first choice through before it looks at the
  // range.
  if (oldIndex == nowIndex || nowIndex < 0 || nowIndex >= std::ssize(Stages)) return;
  // Must be set before asking, as the answer is compared with it. It also makes answers still on
  // their way for another stage count as out of date.
  stage_ = Stages[nowIndex];
  ask(stage_);
}

void KingCombatLogLayer::ask(int stage) {
  const auto pair = Global::kingcombatMgr()->getSelfCombatInfoByType(stage);
  // Without an own pair there is nothing to ask for.
  if (!pair || !pair->player1() || !pair->player2()) {
    // Clears what the previous stage left in the list, both its pair and its rows.
    list_->setArg({});
    list_->setDataProvider(RecordList<IntInt>{});
    return;
  }
  Global::rpc()
      ->KingWarRequestCombatRecords(pair->player1()->Id, pair->player2()->Id)
      .callback(this, [this, stage, pair](int result, const RecordList<IntInt>& fights) {
        // Quick taps bring answers out of order: only the chosen stage's counts.
        if (isDisposed() || stage != stage_) return;
        RecordList<IntInt> shown;
        if (result == 0) {
          for (const auto& fight : fights) {
            // Only fights with an outcome get a row: values of 1, 0 and 2 give two rows.
            if (fight && fight->iVal1 != 0) shown.push_back(fight);
          }
        }
        // The pair goes in before the rows, because each row reads it from the list while being
        // filled. After a failed request both are empty, so no fights of the earlier stage stay on
        // show.
        list_->setArg(result == 0 ? Value(pair) : Value());
        list_->setDataProvider(shown);
      });
}

void KingCombatLogLayer::onDispose() {
  list_ = nullptr;
  GameWindows::onDispose();
}

}  // namespace pelor::ui::kingwar
