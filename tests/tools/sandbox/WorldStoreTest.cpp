/*
 * These tests save a world and its passport to one file, load them back through a new store, and
 * compare what returns. A restart is played by building fresh objects over the same path, so
 * anything they know must have come from the file. Two tests put something unreadable at that path
 * and expect load to move it aside under a new name and go on with an empty world. The last forks
 * a process that saves without pause, kills it, and checks that the file holds one whole change
 * and no mixture of two.
 */
#include <csignal>
#include <cstddef>
#include <random>
#include <string>
#include <string_view>
#include <vector>

#include <fmt/format.h>
#include <gmock/gmock.h>
#include <sys/wait.h>
#include <unistd.h>

#include "engine/runtime/Files.h"
#include "engine/runtime/Json.h"
#include "game/records/MailInfo.h"
#include "tests/support/runtime/TemporaryFolder.h"
#include "tools/sandbox/WorldStore.h"
#include "tools/sandbox/game/World.h"
#include "tools/sandbox/web/Passport.h"

namespace pelor::sandbox {
namespace {

using testing::HasSubstr;

class WorldStoreTest : public testing::Test {
 protected:
  // Stores made by separate calls share nothing but the path and the objects passed in, so a
  // second call over new objects acts as the next start.
  Ref<WorldStore> storeOf(World& world, Passport& passport) const {
    return make<WorldStore>(file, world, passport);
  }

  std::vector<std::string> namesInFolder() const {
    std::vector<std::string> names;
    for (const auto& entry : listFolder(folder.path())) names.push_back(entry.filename().string());
    return names;
  }

  test::TemporaryFolder folder;
  // Must stay below folder: members are initialised in declaration order, and this one reads
  // folder.path().
  std::filesystem::path file = folder.path() / "world";
};

TEST_F(WorldStoreTest, TheNextStartFindsTheWorldAndThePassportsAccounts) {
  // Declared outside the block, since everything else in there is destroyed before the second
  // load.
  std::string token;
  {
    World world;
    Passport passport;
    const auto store = storeOf(world, passport);
    store->load();
    world.create(World::newServer, "fr01_g:ann", "Ann", 0)->player->Money = 500;
    passport.answer("Bound", Json::array({"fr01_g:ann", "ann@example.org", "lantern-moth"}));
    passport.answer("SetDefaultServer", Json::array({World::newServer, "fr01_g:ann"}));
    // The sixth element of the Login answer is the session token. The login names "g:ann", yet the
    // token is accepted for "fr01_g:ann".
    token = (*Json::parse(*passport.answer("Login", Json::array({"g:ann"}))))[5].toString();
    ASSERT_TRUE(passport.accepts("fr01_g:ann", token));
    store->save();
  }
  const Bytes bytes = readFile(file);
  const std::string_view written = asText(bytes);
  // Neither the password nor the token may stand in the file as plain text, though both must still
  // be recognised after loading.
  EXPECT_THAT(written, testing::Not(HasSubstr("lantern-moth")));
  EXPECT_THAT(written, testing::Not(HasSubstr(token)));

  World world;
  Passport passport;
  storeOf(world, passport)->load();
  const auto ann = world.find(World::newServer, "fr01_g:ann");
  ASSERT_TRUE(ann);
  EXPECT_EQ(ann->player->Money, 500);
  EXPECT_EQ(passport.answer("MailLogin", Json::array({"ann@example.org", "lantern-moth"})),
            R"([1,"fr01_g:ann"])");
  EXPECT_EQ(passport.answer("MailLogin", Json::array({"ann@example.org", "lantern-mot"})), "[0]");
  EXPECT_EQ(passport.answer("GetDefaultServer", Json::array({"fr01_g:ann"})),
            fmt::format("[{},0]", World::newServer));
  // A game that signed in before the restart logs on again with its token, and only with it.
  EXPECT_TRUE(passport.accepts("fr01_g:ann", token));
  EXPECT_FALSE(passport.accepts("fr01_g:bob", token));
  EXPECT_FALSE(passport.accepts("fr01_g:ann", token.substr(1)));
}

TEST_F(WorldStoreTest, AFileThatFailsToBeReadIsMovedAsideToo) {
  // Reading it fails: the memory of address 0 is no one's.
  std::filesystem::create_symlink("/proc/self/mem", file);
  World world;
  Passport passport;
  testing::internal::CaptureStderr();
  storeOf(world, passport)->load();
  EXPECT_THAT(testing::internal::GetCapturedStderr(), HasSubstr("A new world begins"));
  // symlink_status looks at the link itself, where a plain exists would follow it to its target.
  EXPECT_FALSE(std::filesystem::exists(std::filesystem::symlink_status(file)));
  EXPECT_THAT(namesInFolder(),
              testing::ElementsAre(testing::MatchesRegex(R"(world\.[0-9]+\.old)")));
}

TEST_F(WorldStoreTest, AWorldThatCannotBeReadIsMovedAsideAndANewOneBegins) {
  writeFile(file, asBytes("pelor-sandbox world\nnot a world at all"));
  writeFile(folder.path() / "world.4242-1.tmp", asBytes("left by a writer that was killed"));

  World world;
  Passport passport;
  testing::internal::CaptureStderr();
  const auto store = storeOf(world, passport);
  store->load();
  EXPECT_THAT(testing::internal::GetCapturedStderr(), HasSubstr("A new world begins"));

  EXPECT_TRUE(world.characters.empty());
  const auto names = namesInFolder();
  // One name left means that load also cleared away the .tmp file. This is an ASSERT because
  // names[0] is read next.
  ASSERT_EQ(names.size(), 1u);
  EXPECT_THAT(names[0], testing::MatchesRegex(R"(world\.[0-9]+\.old)"));
  EXPECT_EQ(asText(readFile(folder.path() / names[0])), "pelor-sandbox world\nnot a world at all");

  world.create(World::newServer, "fr01_g:ann", "Ann", 0);
  store->save();
  World next;
  storeOf(next, passport)->load();
  EXPECT_TRUE(next.find(World::newServer, "fr01_g:ann"));
}

// The writer is killed at a random moment of a run of changes, each of which the file takes
// before the next begins; each change touches three places of the world.
TEST_F(WorldStoreTest, AWriterKilledAtAnyMomentLeavesTheLastChangeOrTheOneBeforeIt) {
  std::mt19937 random(20261229);
  for (int round = 0; round < 24; ++round) {
    // Without this, a writer killed before its first save would leave the previous round's world
    // to be found.
    deletePath(file);
    int pipe[2];
    ASSERT_EQ(::pipe(pipe), 0);
    const pid_t writer = ::fork();
    ASSERT_NE(writer, -1);
    if (writer == 0) {
      ::close(pipe[0]);
      World world;
      Passport passport;
      const auto store = storeOf(world, passport);
      const auto ann = world.create(World::newServer, "fr01_g:ann", "Ann", 0);
      for (int change = 1; change < 100'000; ++change) {
        ann->player->Money = change;
        ann->mail.mails.push_back(make<MailInfo>());
        ann->player->Gold = change;
        store->save();
        // Reported only once save has returned, so a number in the pipe proves that its change was
        // already taken by the file.
        if (::write(pipe[1], &change, sizeof change) != sizeof change) break;
      }
      ::_exit(0);
    }
    ::close(pipe[1]);
    ::usleep(std::uniform_int_distribution(0, 40'000)(random));
    ::kill(writer, SIGKILL);
    int status = 0;
    ::waitpid(writer, &status, 0);
    int taken = 0;
    // Read returns 0 once the pipe is drained, because the dead writer and this process have both
    // closed their writing ends. No report at all leaves taken at 0.
    for (int change = 0; ::read(pipe[0], &change, sizeof change) == sizeof change;) taken = change;
    ::close(pipe[0]);

    World world;
    Passport passport;
    testing::internal::CaptureStderr();
    storeOf(world, passport)->load();
    EXPECT_EQ(testing::internal::GetCapturedStderr(), "") << "round " << round;
    const auto ann = world.find(World::newServer, "fr01_g:ann");
    const int kept = ann ? ann->player->Money.value() : 0;
    // A kill between save and report leaves the file one ahead: with 7 reported, change 8 may
    // already be stored.
    EXPECT_TRUE(kept == taken || kept == taken + 1)
        << "round " << round << ": " << kept << " after " << taken;
    if (ann) {
      // Gold is set last and one mail is added per change, so change 8 must show 8 in Money, Gold
      // and the mail count alike.
      EXPECT_EQ(ann->player->Gold, kept);
      EXPECT_EQ(ann->mail.mails.size(), static_cast<std::size_t>(kept));
    }
    // The folder may also be empty, when the writer died before its first save.
    EXPECT_THAT(namesInFolder(), testing::IsSubsetOf({"world"}));
  }
}

}  // namespace
}  // namespace pelor::sandbox
