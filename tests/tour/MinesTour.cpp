/*
 * Pictures the mines window and the panes that open over it, and checks that toasts stay readable
 * there. Each test calls enterVeteran(), which prepares the player's mines and raids, and then
 * openMines(), which opens the window and gives them out as the server's replies. From then on the
 * tests read mines back from the game's mineral manager and hand them to the panes. Two tests
 * measure toasts: one against the lines of a mine close up, one against the edges of the screen.
 */
#include "game/data/Global.h"
#include "game/data/Lang.h"
#include "game/data/WindowIds.h"
#include "game/data/common/Substitute.h"
#include "game/data/sheets/SheetErrorCodeData.h"
#include "game/model/host/Notices.h"
#include "game/model/pvp/MineralManager.h"
#include "game/records/MineralMessageDB.h"
#include "game/records/MineralResDB.h"
#include "game/records/Player.h"
#include "game/records/PlayerIdDB.h"
#include "game/records/PlayerMineralInfoDB.h"
#include "game/records/RoleSimpleDB.h"
#include "game/records/StealPlayerMineralInfoDB.h"
#include "tests/support/ui/SampleHeroes.h"
#include "tests/tour/Tour.h"
#include "ui/mines/MineralLayer.h"
#include "ui/mines/MineralMsgPane.h"
#include "ui/mines/MineralRolePane.h"
#include "ui/mines/MineralRulePane.h"
#include "ui/mines/MineralStealPane.h"
#include "ui/mines/MineralToop.h"
#include "ui/mines/MyMineralPane.h"
#include "ui/toolkit/icons/PlayerIcon.h"
#include "ui/toolkit/labels/TitleLabel.h"
#include "ui/toolkit/messages/TextPopupPane.h"
#include "ui/toolkit/windows/WindowTable.h"

namespace pelor::test {
namespace {

// The sample player's own id, so a record that carries it counts as the player's. The other two
// are townspeople with ids of their own.
constexpr EntityId me = TestModel::playerId;
constexpr EntityId odalys{0x00C0'0000'0000'0011};
constexpr EntityId bertrand{0x0040'0000'0000'0012};

// A template because the holder of a mine and its raiders are records of different types that
// share these fields. Figures follow from the level: at 52 the power is 62,400 and the RoleId 0,
// at 31 they are 37,200 and 1. All parties bring the same three heroes.
template <class Entry>
Ref<Entry> party(EntityId id, const std::string& name, int level, int endTime) {
  const auto entry = make<Entry>();
  entry->PlayerInfo = record<PlayerIdDB>([&](auto& it) {
    it.Id = id;
    it.Name = name;
    it.Level = level;
    it.RoleId = level % 2;
  });
  for (const int hero : {brannoc, maelis, tavi}) {
    entry->RoleInfo.push_back(record<RoleSimpleDB>([&](auto& it) {
      it.RoleId = hero;
      it.Level = level;
      it.StarLevel = 3;
      it.Quality = 4;
    }));
  }
  entry->CombatPower = 1200 * level;
  entry->EndTime = endTime;
  return entry;
}

/// The mines, with the sample world's mines held by the veteran and two others.
class MinesTour : public Tour {
 protected:
  MinesTour() { WindowTable::provide<ui::mines::MineralLayer>(WindowIds::WINDOW_MINERALLAYER); }

  // An empty id stands for nobody: it sets State or StealTimes to 0. Both parties are made all the
  // same, so the pointers are set even on a free mine, and State and the ids tell whether they
  // mean anything.
  Ref<MineralResDB> mine(int id, EntityId occupier = {}, const std::string& name = "",
                         EntityId thief = {}) {
    const auto made = make<MineralResDB>();
    made->ID = id;
    made->State = occupier.isEmpty() ? 0 : 1;
    made->StealTimes = thief.isEmpty() ? 0 : 1;
    made->OccupationPlayer = party<PlayerMineralInfoDB>(occupier, name, 52, now() + 9000);
    // Held for 90 minutes with 150 still to run, a span of four hours in all.
    made->OccupationPlayer->StartTime = now() - 5400;
    made->OccupationPlayer->DelayTime = 1;
    made->StealPlayer = party<StealPlayerMineralInfoDB>(thief, "Bertrand", 31, now() + 1200);
    return made;
  }

  // Enters the game and fills own_ and raids_, but shows neither to the game yet. That happens in
  // openMines(), so a test may still change the lists in between.
  void enterVeteran() {
    const auto record = newPlayer();
    record->Level = 60;
    record->Gold = 900;
    record->MineralStealTimes = 2;
    enter(record, {sampleHero(brannoc, 60, 4, 5), sampleHero(maelis, 58, 3, 4),
                   sampleHero(tavi, 55, 2, 3)});
    const auto own = mine(102, me, "Ann", bertrand);
    // Two servants with different times left, 40 and 10 minutes, so that their rows can be told
    // apart.
    own->SlavePlayer = {party<StealPlayerMineralInfoDB>(odalys, "Odalys", 44, now() + 2400),
                        party<StealPlayerMineralInfoDB>(bertrand, "Bertrand", 31, now() + 600)};
    // The two ways to have a part in another's mine: as its raider here, and as one who serves in
    // the next.
    const auto raided = mine(203, odalys, "Odalys", me);
    const auto serving = mine(305, bertrand, "Bertrand");
    serving->SlavePlayer = {party<StealPlayerMineralInfoDB>(me, "Ann", 60, now() + 3000)};
    // The robbed mine with servants has to come first, as ownMine() takes the first of the list.
    own_ = {own, mine(307, me, "Ann")};
    raids_ = {raided, serving};
  }

  // Needs enterVeteran() before it. Opening the window sends two requests, and both are answered
  // here. The second reply sets the places that tests use as indexes: 0 is Odalys's mine, 1 the
  // player's robbed one, 2 and 4 are free, and 3 has a holder with a long name.
  void openMines() {
    windows()->open(WindowIds::WINDOW_MINERALLAYER);
    advance(0.5);
    server.take<request::GetSelfMineralInfo>().reply(0, own_, raids_);
    server.take<request::GetMineralInfoByIndex>().reply(
        0, {mine(101, odalys, "Odalys"), mine(102, me, "Ann", bertrand), mine(103),
            mine(104, bertrand, "Bertrand of the Long Road"), mine(105)});
    advance(1.5);
  }

  // Reads the manager and not own_, so it holds the mine as the game took it from the reply. Call
  // it only after openMines().
  Ref<MineralResDB> ownMine() const { return Global::mineralMgr()->selfMineralInfo().at(0); }

  // What the server is to say of the player: the mines held, and those raided or served in.
  RecordList<MineralResDB> own_;
  RecordList<MineralResDB> raids_;
};

TEST_P(MinesTour, Window) {
  enterVeteran();
  openMines();
  picture("mines");
}

TEST_P(MinesTour, FreeMine) {
  enterVeteran();
  openMines();
  // Index 2 is mine 103, which was made without a holder.
  windows()->popUp(make<ui::mines::MineralToop>(Global::mineralMgr()->mineralList().at(2)));
  advance(1);
  picture("mines-free");
}

TEST_P(MinesTour, AnothersMine) {
  enterVeteran();
  openMines();
  windows()->popUp(make<ui::mines::MineralToop>(Global::mineralMgr()->mineralList().at(0)));
  advance(1);
  picture("mines-anothers");
}

// A mine close up stands in the screen's middle, where every toast stands: the word that a raid
// has begun, or why the server refused it, leaves each of its lines to be read, from the toast's
// rise to its fading.
TEST_P(MinesTour, TheWordsOfARaidLeaveTheLinesOfAMineCloseUpInSight) {
  enterVeteran();
  openMines();
  windows()->popUp(make<ui::mines::MineralToop>(Global::mineralMgr()->mineralList().at(0)));
  advance(1);
  const auto toop = findAll<ui::mines::MineralToop>(stage.get()).at(0);
  const auto lines = findAll<TitleLabel>(toop);
  // Without this count the loop below would pass with no line to check.
  ASSERT_EQ(lines.size(), 4U);
  const auto refused = SheetErrorCodeData::findByPK(9512);
  ASSERT_TRUE(refused);
  for (const std::string& word : {Lang::Mineral_StealStart(), refused->Text}) {
    SCOPED_TRACE(word);
    windows()->showMsg(word, Notices::green);
    // Looks twelve times, a tenth of a second apart, since a toast moves and one look could miss
    // the moment it crosses a line.
    for (int step = 0; step < 12; ++step) {
      advance(0.1);
      const auto toasts = findAll<TextPopupPane>(stage.get());
      ASSERT_FALSE(toasts.empty());
      // The last toast is the newest. The first word's may still be there when the second is
      // shown.
      const Rect toast = toasts.back()->globalBounds();
      for (const auto& line : lines) {
        EXPECT_TRUE(toast.intersection(line->globalBounds()).isEmpty())
            << line->title() << " under the toast, " << step + 1 << " tenths of a second in";
      }
    }
  }
  // The loop ended on the refusal, so the first word is shown again for the picture.
  windows()->showMsg(Lang::Mineral_StealStart(), Notices::green);
  advance(0.4);
  picture("mines-raid-begun");
}

TEST_P(MinesTour, OccupiersHeroes) {
  enterVeteran();
  openMines();
  // Kept in a variable so that the icon is looked for inside this pane alone, not among those of
  // the window beneath.
  const auto toop = make<ui::mines::MineralToop>(Global::mineralMgr()->mineralList().at(0));
  windows()->popUp(toop);
  advance(1);
  tap(findAll<PlayerIcon>(toop).front());
  ASSERT_EQ(findAll<ui::mines::MineralRolePane>(stage.get()).size(), 1u);
  picture("mines-anothers-heroes");
}

TEST_P(MinesTour, OwnMine) {
  enterVeteran();
  openMines();
  windows()->popUp(make<ui::mines::MineralToop>(ownMine()));
  advance(1);
  picture("mines-own");
}

TEST_P(MinesTour, MyMines) {
  enterVeteran();
  openMines();
  windows()->popUp(make<ui::mines::MyMineralPane>());
  advance(1);
  picture("mines-my-mines");
  // Found by the same language entry as the label, so a change of its wording does not break the
  // tap.
  tap(Lang::Mineral_slave_info());
  advance(1);
  picture("mines-my-slaves");
}

TEST_P(MinesTour, Raids) {
  enterVeteran();
  openMines();
  windows()->popUp(make<ui::mines::MineralStealPane>());
  advance(1);
  picture("mines-raids");
}

TEST_P(MinesTour, NoRaids) {
  enterVeteran();
  // Has to come before openMines(), which sends the list: cleared later, the game would already
  // have the raids.
  raids_.clear();
  openMines();
  windows()->popUp(make<ui::mines::MineralStealPane>());
  advance(1);
  picture("mines-raids-empty");
}

TEST_P(MinesTour, Log) {
  enterVeteran();
  openMines();
  // The pane asks for the log when it opens, so it has to be up before the request can be taken.
  windows()->toopTip(make<ui::mines::MineralMsgPane>());
  advance(0.5);
  RecordList<MineralMessageDB> log;
  // The first row spells out std::tuple, which fixes the type for the plain braces after it. The
  // rows cover both sides: the player is attacked, attacks, and is attacked again.
  for (const auto& [attacker, attackerId, defender, defenderId] :
       {std::tuple{"Odalys", odalys, "Ann", me},
        {"Ann", me, "Bertrand of the Long Road", bertrand},
        {"Bertrand", bertrand, "Ann", me}}) {
    log.push_back(record<MineralMessageDB>([&](auto& it) {
      it.AtkName = attacker;
      it.AtkId = attackerId;
      it.DefName = defender;
      it.DefId = defenderId;
    }));
  }
  server.take<request::RequestMineralMessage>().reply(0, log);
  advance(1);
  picture("mines-log");
}

TEST_P(MinesTour, EmptyLog) {
  enterVeteran();
  openMines();
  windows()->toopTip(make<ui::mines::MineralMsgPane>());
  advance(0.5);
  // An empty log is still a reply. The picture is then of a log known to be empty, not of one
  // still awaited.
  server.take<request::RequestMineralMessage>().reply(0, {});
  advance(1);
  picture("mines-log-empty");
}

TEST_P(MinesTour, Rules) {
  enterVeteran();
  openMines();
  windows()->toopTip(make<ui::mines::MineralRulePane>());
  advance(1);
  picture("mines-rules");
}

// What the server tells of a raid, of a claim's end and of a mine taken comes as a toast of one
// line: with the longest name of a holder, the longest kind of mine and figures of five digits,
// each stays on the screen. The picture is the longest, the end of a robbed claim that slaves
// served.
TEST_P(MinesTour, TheWordsOfARaidAndOfAClaimsEndKeepWithinTheScreen) {
  enterVeteran();
  openMines();
  const std::string holder = "S12.Maximilianus";
  // Prompt numbers with the arguments for their placeholders, in order; 9512 takes none. The row
  // 9520 stays last, because the picture after the loop shows the last toast.
  const std::vector<std::pair<int, std::vector<std::string>>> words = {
      {9501, {holder}},
      {9502, {holder}},
      {9525, {holder, "Moonstone Pit"}},
      {9526, {holder}},
      {9527, {holder}},
      {9503, {holder, "99999"}},
      {9504, {holder, "999"}},
      {9505, {"Moonstone Pit", "99999"}},
      {9506, {"Moonstone Pit", "999"}},
      {9508, {"Moonstone Pit", "999", "999"}},
      {9507, {"Moonstone Pit", "99999", "9999"}},
      {9519, {"Moonstone Pit", "999", "99"}},
      {9518, {"Moonstone Pit", "99999", "9999"}},
      {9521, {"Moonstone Pit", "999", "999", "99"}},
      {9522, {holder, "Moonstone Pit"}},
      {9523, {holder, "Moonstone Pit", "99999"}},
      {9524, {holder, "Moonstone Pit", "999"}},
      {9512, {}},
      {9520, {"Moonstone Pit", "99999", "9999", "9999"}},
  };
  for (const auto& [prompt, arguments] : words) {
    SCOPED_TRACE(prompt);
    // As the client shows the server's prompt: its row of the sample world's prompts, filled in.
    const auto row = SheetErrorCodeData::findByPK(prompt);
    // Stops the test at a prompt that the sheet lacks, before its text is read through an empty
    // pointer.
    ASSERT_TRUE(row);
    windows()->showMsg(Common::substitutePushed(row->Text, arguments), Notices::green);
    advance(0.4);
    // Earlier toasts may not have gone after 0.4 seconds, so the newest, at the back, is the one
    // measured.
    const auto toasts = findAll<TextPopupPane>(stage.get());
    ASSERT_FALSE(toasts.empty());
    const Rect toast = toasts.back()->globalBounds();
    // Both edges are checked, since a centred line that is too long runs over on both sides.
    EXPECT_GE(toast.x, 0);
    EXPECT_LE(toast.right(), stage.get()->width());
  }
  picture("mines-claim-over-told");
}

INSTANTIATE_TEST_SUITE_P(Screens, MinesTour, testing::Values(450, 600));

}  // namespace
}  // namespace pelor::test
