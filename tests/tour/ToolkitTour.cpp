/*
 * Puts the toolkit's controls into sample windows, opens its dialogs, and saves a picture of each
 * state. A window class builds its content in initialize(); a test ties that class to a window id
 * with WindowTable::provide() and then opens the id, in that order. Tour::picture() settles the
 * stage, checks that no second close button is in sight and writes the file. The name becomes the
 * file name together with the screen's shape, so two pictures must not share one. Where a test
 * draws several dialogs in a row, it closes one before it opens the next.
 */
#include <array>
#include <utility>

#include "assets/res/Res.h"
#include "engine/base/Markup.h"
#include "engine/controls/input/TextInput.h"
#include "engine/display/Image.h"
#include "engine/display/Scale9Image.h"
#include "game/data/Enums.h"
#include "game/data/GameEvent.h"
#include "game/data/Lang.h"
#include "game/data/common/Substitute.h"
#include "game/records/Player.h"
#include "tests/tour/Tour.h"
#include "ui/toolkit/bars/DrawArc.h"
#include "ui/toolkit/bars/GameProgressBar.h"
#include "ui/toolkit/bars/GameProgressBarImg.h"
#include "ui/toolkit/bars/GameProgressBarMask.h"
#include "ui/toolkit/buttons/GameButton.h"
#include "ui/toolkit/buttons/GameScaleImageButton.h"
#include "ui/toolkit/buttons/NumberSelectePane.h"
#include "ui/toolkit/buttons/SwichtButton.h"
#include "ui/toolkit/common/Shortages.h"
#include "ui/toolkit/counters/GameNumRiseLab.h"
#include "ui/toolkit/counters/GameTimeCtl.h"
#include "ui/toolkit/counters/GameTimeCtlSelf.h"
#include "ui/toolkit/counters/ResIconRiseLab.h"
#include "ui/toolkit/counters/TypingEffects.h"
#include "ui/toolkit/labels/DrawThreeLine.h"
#include "ui/toolkit/labels/LaceBg.h"
#include "ui/toolkit/labels/NameLable.h"
#include "ui/toolkit/labels/RankBadge.h"
#include "ui/toolkit/labels/TextBgPane.h"
#include "ui/toolkit/labels/TitleImage.h"
#include "ui/toolkit/labels/TitleLacePane.h"
#include "ui/toolkit/lists/DefaultListItemRenderer.h"
#include "ui/toolkit/lists/GameList.h"
#include "ui/toolkit/lists/HorizontalLayoutDisplay.h"
#include "ui/toolkit/popups/EnterGameStopPane.h"
#include "ui/toolkit/popups/PopUpManager.h"
#include "ui/toolkit/popups/RulePane.h"
#include "ui/toolkit/popups/ServerReconnection.h"
#include "ui/toolkit/windows/GameTabBar.h"
#include "ui/toolkit/windows/GameWindows.h"
#include "ui/toolkit/windows/Title_windows.h"
#include "ui/toolkit/windows/WindowTable.h"

namespace pelor::test {
namespace {

// A list row that shows one string and colours it by selection. label_ is made in initialize(),
// and both commit methods use it without a check, so initialize() has to run before them.
class LineCell : public CellOf<std::string> {
  void initialize() override {
    // The size comes first because the background is made from width() and height().
    setSize(230, 40);
    addChild(AssetsPack::getScale9("zmg_cell", width(), height()));
    label_ = add<GameLabel>({.x = 12, .y = 10});
  }
  void commitData() override { label_->setText(item()); }
  // Sets a colour in both cases, so a row that loses the selection turns back to brown.
  void commitSelection() override {
    label_->setColor(isSelected() ? AssetsPack::LABEL_GREEN : AssetsPack::LABEL_LIGHTBROWN);
  }

  Ref<GameLabel> label_;
};

class ControlsWindow : public GameWindows {
  void initialize() override {
    // Of the windows here this one alone uses titalTabs(), and it alone runs the base initialize()
    // first. Keep that order.
    GameWindows::initialize();
    titalTabs()->setDataProvider(std::vector<std::string>{"All", "Equipment", "Gems"});

    // Buttons 110 wide start 121 apart, which leaves 11 between them: 29 + 110 = 139, and the next
    // begins at 150.
    add<GameButton>({.x = 29, .y = 80, .width = 110}, "Normal")->setPromptIcon(true);
    add<GameButton>({.x = 150, .y = 80, .width = 110}, "Gold", GameButton::GLODSKIN);
    add<GameButton>({.x = 271, .y = 80, .width = 110}, "Disabled")->setEnabled(false);
    add<SwichtButton>({.x = 29, .y = 145});
    add<SwichtButton>({.x = 110, .y = 145})->setSelected(true);
    add<GameScaleImageButton>({.x = 200, .y = 140}, 44, 44, "images/smallicon/7",
                              "images/smallicon/13");
    add<TextInput>({.x = 29, .y = 205})->setPlaceholder("Your name");
    add<NumberSelectePane>({.x = 29, .y = 270}, 1, 99);

    // Twenty rows of 40 with gaps of 4 need 20 * 40 + 19 * 4 = 876, far more than the height of
    // 310, so the list has more rows than it can show at once.
    const auto list = add<GameList>({.x = 520, .y = 24, .width = 230, .height = 310});
    list->setLayout(VerticalLayout{.gap = 4});
    std::vector<std::string> lines;
    for (int day = 1; day <= 20; ++day) lines.push_back(fmt::format("Chronicle of day {}", day));
    list->setRows<LineCell>(lines);
    // The selection follows setRows(), so that there is a row for it to fall on.
    list->setSelectedIndex(2);

    const auto column = add<HorizontalLayoutDisplay>({.x = 290, .y = 205}, 190);
    column->setPadding(Insets::all(12));
    // The background is handed over at 0 by 0: its final size has to come from the column, not
    // from this call.
    column->setBackground(AssetsPack::getScale9("help_bg", 0, 0));
    for (const char* line : {"A column that", "measures itself", "by what it holds"})
      column->add<GameLabel>(line);
  }
  // True for a single index, so the base class meets both answers. With three tab titles, 2 is the
  // last one when counted from 0.
  bool checkError(int index) override { return index == 2; }
  Ref<DisplayObject> getDisplay(int) override { return Res::getImage("hall/talent"); }
};

// Three groups in three columns, which start near x = 29, 226 and 530. Each group places its
// children by fixed coordinates and shares no state with the others, so one can change without
// moving the rest.
class LabelsWindow : public GameWindows {
  void initialize() override {
    addLabels();
    addPlates();
    addBarsAndCounters();
  }

  void addLabels() {
    // y is raised before it is used, so a start of -4 puts the four labels at 18, 40, 62 and 84.
    double y = -4;
    for (const auto filter :
         {FilterType::None, FilterType::ThickOutline, FilterType::Outline, FilterType::Shadow}) {
      // The text mixes Latin, Cyrillic and Chinese letters, so each filter is seen on three
      // scripts.
      add<GameLabel>({.x = 29, .y = y += 22}, "Hero, Герой, 英雄",
                     LabelStyle{.size = 16, .filter = filter});
    }
    add<NameLable>({.x = 29, .y = 112}, 140)->setText("Maelis");
    add<TitleLabel>({.x = 29, .y = 142}, "Level:", "42",
                    TitleLabelStyle{.bgWidth = 150, .bgHeight = 28, .paddingLeft = 8, .gap = 4});
    add<TitleImage>({.x = 29, .y = 176}, "Best rank:", 1207, "(↑35)");
    add<ResIconLabel>({.x = 29, .y = 220}, ResourceAmount{Enums::eResourceType_Money, 0, 250'000});
    // The test enters with 320 gold, so this amount of 500 is more than the player owns.
    add<ResIconLabel>({.x = 120, .y = 220}, ResourceAmount{Enums::eResourceType_Gold, 0, 500})
        ->setCompareWithTotal(true);
    add<ResPane>({.x = 29, .y = 256}, Enums::eResourceType_Gold)->addEventHandler();
    add<TextBgPane>({.x = 29, .y = 304}, "12", Size{110, 32}, "images/smallicon/13");
  }

  void addPlates() {
    add<DrawThreeLine>({.x = 240, .y = 20}, 250, 44, AssetsPack::LACEBG_COLOR_RED, 2, "Rewards");
    add<LaceBg>({.x = 240, .y = 76}, 250, 44, AssetsPack::LACEBG_COLOR_DUNE)
        ->setText("Wave <font color='#ff00'>2</font> of 3");
    add<TitleLacePane>({.x = 265, .y = 136}, "Talents");
    // The loop runs over the numbers of the resource types and needs an icon file for each. A type
    // numbered after the last one named here is not drawn until the bound moves.
    for (int type = 1; type <= Enums::eResourceType_KingWarScore; ++type) {
      // A grid of seven columns. The integer division comes before the multiplication, so it
      // yields whole rows: type 10 gives 226 + 9 % 7 * 40 = 306 and 176 + 9 / 7 * 42 = 218.
      addChild({.x = 226 + (type - 1) % 7 * 40, .y = 176 + (type - 1) / 7 * 42},
               Res::getImage(fmt::format("images/smallicon/{}", type)));
    }
    for (int i = 0; i < 4; ++i) {
      // A new image on each turn, as every arc is handed its own. The ratios come out at 0.2,
      // 0.45, 0.7 and 0.95, and 56 wide on a step of 64 leaves 8 between two coins.
      const auto coin = Res::getImage("images/smallicon/2");
      coin->setSize(56, 56);
      add<DrawArc>({.x = 240 + 64 * i, .y = 280}, coin)->drawRatio(0.2 + 0.25 * i);
    }
  }

  void addBarsAndCounters() {
    // The type also picks the row: 5 lands at y = 20 and 6 at y = 54. Text and percentage are set
    // apart from each other, so "800/1000" has to be kept in step with 0.8 by hand.
    for (const int type : {5, 6}) {
      const auto bar = add<GameProgressBar>({.x = 530, .y = 20 + (type - 5) * 34}, type, 220, 24);
      bar->setLight(true);
      bar->setPercent(type == 5 ? 0.4 : 0.8);
      bar->setText(type == 5 ? "Luck 40%" : "800/1000", AssetsPack::LABEL_WHITE);
    }
    add<GameProgressBarImg>({.x = 530, .y = 90})->setValue(30, 120);
    const auto mask = add<GameProgressBarMask>({.x = 530, .y = 126}, true);
    mask->setSkin("images/num_frame", "images/lace_long");
    mask->setPercent(0.9);

    // Read as seconds, 3726 is 1 hour, 2 minutes and 6 seconds, so no part of the time is zero.
    add<GameTimeCtl>({.x = 530, .y = 170}, "Next meal: ")->setTime(3726);
    const auto reset = add<GameTimeCtlSelf>({.x = 530, .y = 200}, TimeStyle::Words);
    reset->setTextModle("Resets in {0}");
    // Read as seconds, 90,062 is 1 day, 1 hour, 1 minute and 2 seconds, which takes the words past
    // a full day.
    reset->setTime(90'062);
    add<TypingEffects>({.x = 530, .y = 228}, 4, 0.02)->setText("Long ago, when the moon was young");
    add<GameNumRiseLab>({.x = 530, .y = 256})->start(250, 1);
    add<ResIconRiseLab>({.x = 530, .y = 284}, ResourceAmount{Enums::eResourceType_Exp})
        ->start(90, 0.3);
  }
};

class PanelWindow : public GameWindows {
 public:
  PanelWindow() : GameWindows(520, 300) {}

 private:
  void initialize() override { add<Title_windows>("Mail"); }
};

/// Two columns of ranking rows: the medals and the own place off the list, then the digits.
class RanksWindow : public GameWindows {
 public:
  RanksWindow() : GameWindows(560, 300) {}

 private:
  void initialize() override {
    // Rank 0 is the player off the list. The right column's ranks have one, two, three and four
    // digits, to try the badge at each width.
    const std::array<std::pair<int, const char*>, 8> rows = {{{1, "Maelis"},
                                                              {2, "Torvald"},
                                                              {3, "Iskra"},
                                                              {0, "You, off the list"},
                                                              {4, "Brannoc"},
                                                              {27, "Ysolde"},
                                                              {138, "Garrick"},
                                                              {5000, "Pell"}}};
    for (std::size_t i = 0; i < rows.size(); ++i) {
      // The division is done on integers before the cast, so four rows fill a column: i = 5 gives
      // x = 20 + 1 * 270 = 290 and y = 20 + 1 * 68 = 88.
      const double x = 20 + static_cast<double>(i / 4) * 270;
      const double y = 20 + static_cast<double>(i % 4) * 68;
      addChild({.x = x, .y = y}, AssetsPack::getScale9("zmg_cell", 250, 62));
      add<RankBadge>({.x = x, .y = y + 1}, RankBadgeStyle{.offList = true})->setRank(rows[i].first);
      add<GameLabel>(
          {.x = x + RankBadge::Width + 10, .y = y + 20}, rows[i].second,
          LabelStyle{.color = rows[i].first == 0 ? AssetsPack::LABEL_GREEN : kWhite, .size = 16});
    }
  }
};

// The id is only a slot for the sample window. RankBadgesAndRules gives the same id to another
// class, so each test calls provide() for itself and does not lean on the order of the tests.
TEST_P(Tour, ControlsInTheStandardFrame) {
  WindowTable::provide<ControlsWindow>(WindowIds::WINDOW_BAGLAYER);
  windows()->open(WindowIds::WINDOW_BAGLAYER);
  picture("toolkit-controls");
}

TEST_P(Tour, LabelsBarsAndCounters) {
  const auto record = newPlayer();
  record->Gold = 320;
  enter(record);
  WindowTable::provide<LabelsWindow>(WindowIds::WINDOW_PARTNERLIST);
  windows()->open(WindowIds::WINDOW_PARTNERLIST);
  picture("toolkit-labels");
}

TEST_P(Tour, ADimmedWindowWithMessages) {
  WindowTable::provide<PanelWindow>(WindowIds::HALLWINDOW_MAIL_LAYER);
  windows()->open(WindowIds::HALLWINDOW_MAIL_LAYER);
  // The notices of the world wait for the town, which a window covers (hall-world-notice).
  advance(10.5);
  windows()->showImgMsg("victory");
  advance(0.5);
  windows()->showMsg(Lang::GotSomePower(), AssetsPack::LABEL_GREEN);
  picture("toolkit-messages");
}

TEST_P(Tour, Dialogs) {
  enter();
  // The answer is not used. The call is here for the question it opens, which the picture and the
  // tap on "Cancel" both need.
  Common::isEnoughGlod(100);
  picture("dialog-confirm");
  tap("Cancel");
  windows()->confirmPane(Lang::TodayPowerEmpty());
  picture("dialog-notice");
  tap("OK");
  windows()->textMsg(Lang::UnPassNormalLevel());
  picture("dialog-text");
  tap("OK");
  // The town's "+" short of stamina: the question says what the gold buys.
  player()->Power = 30;
  Common::getMorePower();
  picture("dialog-buy-stamina");
  tap("Cancel");
  // The time is 5400 seconds ahead, an hour and a half. This pane is cleared through the pop-up
  // stack, not by a tap on a button.
  PopUpManager::addPopUp(make<EnterGameStopPane>(now() + 5400));
  picture("dialog-server-closed");
  PopUpManager::removeAll();
  // A timed event's link to a host that the settings do not name.
  windows()->confirmMsg(
      Common::Substitute(Lang::WonderfulLinkAsk(),
                         quoteMarkup("https://events.example.org/harvest-festival/join?from=game")),
      {});
  picture("dialog-event-link");
  tap("Cancel");
}

TEST_P(Tour, RankBadgesAndRules) {
  WindowTable::provide<RanksWindow>(WindowIds::WINDOW_BAGLAYER);
  windows()->open(WindowIds::WINDOW_BAGLAYER);
  picture("toolkit-rank-badges");
  // The rules open over the ranks window, which stays open, so the check for a second close button
  // covers the two together.
  windows()->popUp(make<RulePane>(
      RuleTexts{Lang::Arena_Rules(), Lang::Climb_titleRules(), Lang::Climb_Rules()}));
  picture("dialog-rules");
}

TEST_P(Tour, ALostConnection) {
  // The box is a child of the screen and not a pop-up, so removeAllPopUp() below takes away the
  // question and leaves the box for the last picture.
  const auto box = screen->add<ServerReconnection>(nullptr, nullptr);
  picture("dialog-connection-lost");
  // The exit question over the box stands alone on its black, as the root shows it.
  box->setPanelInSight(false);
  windows()->confirmMsg(Lang::ExitGame() + "?", {});
  picture("dialog-connection-lost-exit-question");
  PopUpManager::removeAllPopUp();
  box->setPanelInSight(true);
  // The static count is written first, so that the comparison after it finds 5 without five real
  // attempts.
  ServerReconnection::reconnectionTimes = 5;
  box->compareReconnectionTimes();
  picture("dialog-support");
}

}  // namespace

}  // namespace pelor::test
