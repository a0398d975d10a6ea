/*
 * Takes a veteran to an NPC in the hall, claims the entries of the window that opens one after
 * another, and checks texts, colours and buttons against the client's player record and, at the
 * end, the server's. The helpers look the window up on the stage afresh at each call, so no stale
 * reference outlives a closing. Those that read cells or tap in the window need openBook() first.
 * Each step of the test builds on the entry id that the claims before it left.
 */
#include <algorithm>

#include <gmock/gmock.h>

#include "game/data/Global.h"
#include "game/data/Lang.h"
#include "game/records/Player.h"
#include "tests/support/journey/Journey.h"
#include "tests/support/journey/TownWalk.h"
#include "tools/sandbox/game/GameServer.h"
#include "tools/sandbox/game/Visit.h"
#include "ui/collection/CollectionCell.h"
#include "ui/collection/CollectionLayer.h"
#include "ui/hall/HallScene.h"
#include "ui/scene/director/SceneManager.h"
#include "ui/toolkit/buttons/GameButton.h"
#include "ui/toolkit/labels/GameLabel.h"
#include "ui/toolkit/lists/GameList.h"

namespace pelor::test {
namespace {

using ui::collection::CollectionCell;
using ui::collection::CollectionLayer;

constexpr int tutorLisbet = 44;
constexpr int lastEntry = 7;
/// The campaign's last level, where the last entry waits and which the veteran has not won.
constexpr int lastLevel = 10;
// Stands on the fifth and lowest cell while later entries follow. The very last entry, alone in
// the list, shows its real intro although its level is not won.
constexpr const char* lockedIntro = "???????";

/// The newbie book of Tutor Lisbet in Lanternport, claimed entry by entry to its end.
class NewbieBook : public testing::Test, public Journey {
 protected:
  Ref<CollectionLayer> book() const {
    const auto found = findAll<CollectionLayer>(stage.get());
    return found.empty() ? nullptr : found.front();
  }

  // Null while there is no scene manager or another scene runs, which openBook() takes as a reason
  // to keep waiting.
  Ref<ui::hall::HallScene> hall() const {
    const auto director = Global::sceneMgr();
    return director ? refCast<ui::hall::HallScene>(director->combatScene()) : nullptr;
  }

  Ref<CollectionLayer> openBook() {
    waitUntil([&] { return hall() && hall()->playerRole() && hall()->isOnStage(); });
    wait(1);
    // ASSERT_TRUE cannot be used in a function that returns a value, so a failed visit is recorded
    // here and the wait below still runs.
    EXPECT_TRUE(visitNpc(*this, tutorLisbet));
    waitUntil([&] { return book() != nullptr; });
    wait(0.5);
    return book();
  }

  void closeBook() {
    tap(book()->windowClose());
    waitUntil([&] { return book() == nullptr; });
  }

  /// The cells from the top down.
  std::vector<Ref<CollectionCell>> cells() const {
    auto found = findAll<CollectionCell>(book()->list());
    // Hidden cells must go, or size() and the positions would count entries that the player does
    // not see. With them gone, cells()[1] is the second entry from the top.
    std::erase_if(found, [](const auto& cell) { return !cell->visible(); });
    std::ranges::sort(found, {}, [](const auto& cell) { return cell->y(); });
    return found;
  }

  std::vector<std::string> intros() const {
    std::vector<std::string> texts;
    for (const auto& cell : cells()) texts.push_back(cell->introLabel()->text());
    return texts;
  }

  /// Each cell's number and name, as they read side by side.
  std::vector<std::string> headings() const {
    std::vector<std::string> texts;
    for (const auto& cell : cells())
      texts.push_back(cell->levelLabel()->text() + " " + cell->nameLabel()->text());
    return texts;
  }

  void claim() {
    // Read before the tap, as the wait compares against it: from 1, the wait ends at 2. The
    // selected entry must be claimable, or the id does not move.
    const int claimed = player()->NewbieBookId;
    tap(book()->claimButton());
    waitUntil([&] { return player()->NewbieBookId == claimed + 1; });
    wait(0.3);
  }

  int claims() const {
    return sandbox.game->visit().heard<sandbox::request::GetNewbieBooksReward>();
  }
};

TEST_F(NewbieBook, TheVeteranClaimsEntryByEntryAndTheLastClosesTheBookOnceItsLevelIsWon) {
  enterAsVeteran();
  openBook();
  EXPECT_THAT(intros(), testing::ElementsAre("Your first steps beyond the walls.",
                                             "Learn to face the pack.", "A watchtower in the wild.",
                                             "The first chapter's master.", lockedIntro));
  EXPECT_TRUE(cells().front()->isTurning());
  EXPECT_EQ(cells().front()->levelLabel()->color(), CollectionCell::reachedColor);
  // The second entry's level is won too, so grey means that its turn has not come, not that its
  // level is still to be won.
  EXPECT_EQ(cells()[1]->levelLabel()->color(), CollectionCell::greyColor);

  const int silver = player()->Money;
  tap(book()->claimButton());
  waitFor(Lang::Receive_Succ());
  EXPECT_EQ(player()->NewbieBookId, 1);
  // The id is expected as soon as the message shows, while the silver is given time to reach the
  // record.
  waitUntil([&] { return player()->Money > silver; });
  EXPECT_THAT(intros(), testing::ElementsAre("Learn to face the pack.", "A watchtower in the wild.",
                                             "The first chapter's master.",
                                             "The road of the bandits.", lockedIntro));
  // The entries are numbered without a gap, though their levels skip one, and the chapter's name
  // reads whole before the level's.
  EXPECT_THAT(headings(),
              testing::ElementsAre("2. Greenmarch-Wolf Run", "3. Greenmarch-Goblin Watch",
                                   "4. Greenmarch-Grub's Camp", "5. Ashen Fen-Bandit Causeway",
                                   "?. ??????"
                                   "-"
                                   "??????"));
  EXPECT_TRUE(book()->claimButton()->isEnabled());
  // Only the next entry is claimed.
  tap(cells()[1]);
  // The button follows the selected cell: it goes dark on the second entry and lights again on the
  // first, without a claim in between.
  EXPECT_FALSE(book()->claimButton()->isEnabled());
  tap(cells()[0]);
  EXPECT_TRUE(book()->claimButton()->isEnabled());

  // Entries 2 to 6 wait at levels the veteran has won; the last at the one he has not.
  while (player()->NewbieBookId < lastEntry - 1) claim();
  // The loop has claimed entries 2 to 6 and stopped at id 6, which leaves one cell. This is an
  // ASSERT because front() on an empty vector is undefined.
  ASSERT_EQ(cells().size(), 1u);
  EXPECT_EQ(intros().front(), "The warden of the barrow.");
  EXPECT_EQ(cells().front()->levelLabel()->color(), CollectionCell::unreachedColor);
  EXPECT_EQ(cells().front()->nameLabel()->color(), CollectionCell::unreachedColor);
  EXPECT_FALSE(cells().front()->isTurning());
  EXPECT_FALSE(book()->claimButton()->isEnabled());
  // Earlier claims have already raised the count, so the tap on the disabled button is measured
  // against the count just before it.
  const int sent = claims();
  tap(book()->claimButton());
  EXPECT_EQ(claims(), sent);
  closeBook();

  // Passes 6 and 10: the entry id stays where the claims left it, and the won level moves up to
  // the last.
  sandbox.game->act("book.set", {std::to_string(lastEntry - 1), std::to_string(lastLevel)});
  waitUntil([&] { return player()->MaxNormalDungeonId == lastLevel; });
  openBook();
  EXPECT_EQ(cells().front()->levelLabel()->color(), CollectionCell::reachedColor);
  ASSERT_TRUE(book()->claimButton()->isEnabled());
  tap(book()->claimButton());
  // The last claim takes the window away by itself, so closeBook() would have nothing left to tap.
  waitUntil([&] { return book() == nullptr; });
  EXPECT_EQ(player()->NewbieBookId, lastEntry);
  EXPECT_EQ(sandbox.game->visit().player().NewbieBookId, lastEntry);
}

}  // namespace
}  // namespace pelor::test
