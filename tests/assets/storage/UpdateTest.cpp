#include <csignal>

#include <spawn.h>
#include <sys/wait.h>

#include "engine/runtime/Clock.h"
#include "tests/assets/storage/StorageFixture.h"
#include "tests/support/base/ExpectedFaults.h"

namespace pelor::test {
namespace {

using namespace std::string_literals;
using testing::Contains;
using testing::ElementsAre;
using testing::EndsWith;
using testing::HasSubstr;
using testing::StartsWith;

struct UpdateTest : StorageFixture {
  std::filesystem::path stored(const std::string& name) { return folders().storage() / name; }
  std::filesystem::path temporaryIndex() { return folders().cache() / "tmp/index/r1"; }

  std::vector<std::string> targetsOf(const std::string& path) {
    std::vector<std::string> targets;
    for (const ServedRequest& request : server.requests()) {
      if (request.path == path) targets.push_back(request.target);
    }
    return targets;
  }
};

TEST_F(UpdateTest, InstallsThenFindsNothingNewThenFetchesOnlyWhatAVersionAdds) {
  addPlainFiles(1);
  publish("r1");
  const std::string stamp = fmt::format("?cache={}", wallMillis() / 100'000);
  const std::uint32_t size = files[0].size;
  launchUntilReady();
  EXPECT_THAT(ui->calls, ElementsAre("Checking the latest version", "Loading version information",
                                     "Loading Resources", fmt::format("begin 1 {}", size),
                                     fmt::format("00000001.lz 1 {}", size),
                                     fmt::format("Complete! 1 {}", size)));
  EXPECT_EQ(server.requests().front().target, kVersionFile + stamp);
  EXPECT_EQ(Settings::serverListUrl(), server.url("/fr/servers.json" + stamp));
  EXPECT_EQ(readTextFile(stored("pool/0/00000001")), "data1");
  EXPECT_EQ(readFile(stored("index/r1")), content::writeIndex(files));
  EXPECT_FALSE(fileExists(temporaryIndex()));

  launchUntilReady();
  EXPECT_EQ(server.requests().size(), 4u);
  EXPECT_EQ(textOf("file1"), "data1");

  addFile(2, asText(content::compressDeflate(asBytes("picture"))), {{"SplashImage"}});
  publish("r2");
  launchUntilReady();
  EXPECT_EQ(server.requestCount(poolPath(1)), 1);
  EXPECT_EQ(readTextFile(stored("logo.png")), "picture");
  EXPECT_EQ(readTextFile(stored("index/lastAvaliable")), "r2");
}

TEST_F(UpdateTest, UsesFilesThatShipWithTheApplication) {
  addPlainFiles(2);
  publish("r1");
  writeFile(folders().install() / getPoolPath(1), asBytes("shipped"));
  writeFile(folders().install() / getPoolPath(2), asBytes("shipped"));
  writeFile(folders().documents() / "org.pelor.test/storage" / getPoolPath(2), asBytes("own"));
  launchUntilReady();
  EXPECT_EQ(ui->calls.back(), "begin 0 0");
  EXPECT_EQ(textOf("file1"), "shipped");
  EXPECT_EQ(textOf("file2"), "own");
}

TEST_F(UpdateTest, SurvivesCutConnectionsAtEveryStep) {
  addPlainFiles(1);
  const auto cutTwice = [&](const std::string& path, ScriptedReply reply) {
    server.handle(path, [reply, cuts = std::make_shared<int>(2)](const ServedRequest&) {
      ScriptedReply answer = reply;
      if ((*cuts)-- > 0) answer.cutAfter = reply.body.size() / 2;
      return answer;
    });
  };
  cutTwice(kVersionFile, replyOf(asBytes("1.0.0\nr1\nlist\n0\n1\n")));
  cutTwice(indexPath("r1"), replyOf(content::writeIndex(files)));
  cutTwice(poolPath(1), packedReplyOf("data1"));
  const std::int64_t start = millisSinceStart();
  launchUntilReady();

  EXPECT_EQ(millisSinceStart() - start, 4000);
  EXPECT_THAT(targetsOf(kVersionFile), testing::Each(server.requests().front().target));
  EXPECT_THAT(targetsOf(indexPath("r1")),
              ElementsAre(EndsWith(".hex"), EndsWith("?retry=1"), EndsWith("?retry=2")));
  EXPECT_THAT(ui->calls, Contains(AssetsLang::Substitute(AssetsLang::Error(), 2)));
  EXPECT_THAT(ui->calls, Contains(AssetsLang::Substitute(AssetsLang::UpdateError(), 2)));
  EXPECT_EQ(textOf("file1"), "data1");
}

TEST_F(UpdateTest, DamagedIndexesAreFetchedAgain) {
  addPlainFiles(1);
  publish("r1");
  writeFile(stored("index/r1"), asBytes("cut"));
  writeFile(temporaryIndex(), asBytes("cut"));
  Bytes tooLong = content::writeIndex(files);
  tooLong.push_back(0);
  server.serve(indexPath("r1"), replyOf(tooLong));
  launch();
  settle();
  server.serve(indexPath("r1"), replyOf(Bytes{8, 0, 0, 0, 0xff, 0xff, 0xff, 0xff}));
  advance(1000);
  EXPECT_FALSE(ready);

  publish("r1");
  advance(1000);
  EXPECT_TRUE(ready);
  EXPECT_EQ(readFile(stored("index/r1")), content::writeIndex(files));
}

TEST_F(UpdateTest, AnIndexThatCannotBeStoredIsAFailedAttempt) {
  publish("r1");
  writeFile(stored("index"), asBytes("in the way"));
  launch();
  advance(1500);
  EXPECT_FALSE(ready);
  EXPECT_EQ(ui->calls.back(), AssetsLang::Substitute(AssetsLang::UpdateError(), 2));
  deletePath(stored("index"));
  advance(1000);
  EXPECT_TRUE(ready);
}

TEST_F(UpdateTest, AFileThatWasGivenUpIsFetchedAtALaterRequest) {
  addPlainFiles(3);
  publish("r1");
  server.serve(poolPath(2), replyOf(asBytes("not packed")));
  launchUntilReady();
  EXPECT_THAT(ui->calls.back(), StartsWith("Complete! 2 "));
  EXPECT_EQ(server.requestCount(poolPath(2)), 6);

  {
    const ExpectedFaults faults("could not be downloaded");
    EXPECT_FALSE(fetch("file2"));
  }
  server.serve(poolPath(2), packedReplyOf("data2"));
  EXPECT_EQ(textOf("file2"), "data2");
}

TEST_F(UpdateTest, WhatCannotBeMendedIsShownOnTheScreen) {
  const auto errorOfLaunch = [&] {
    launch();
    advance(5000);
    EXPECT_FALSE(ready);
    return ui->errors.size() == 1 ? ui->errors[0] : "";
  };
  for (const std::string& version : {""s, "."s, ".."s, "../x"s, "a\\b"s, "a\0b"s}) {
    server.serve(kVersionFile, replyOf(asBytes("1.0.0\n" + version + "\nlist\n0\n1\n")));
    EXPECT_THAT(errorOfLaunch(), HasSubstr("invalid resource version"));
  }
  for (const char* file : {"", "<html>", "1.0.0\nr1\nlist\n0\n", "2.0.0\nr1\nlist\n0\n1\n"}) {
    server.serve(kVersionFile, replyOf(asBytes(file)));
    EXPECT_THAT(errorOfLaunch(), HasSubstr("nothing for version 1.0.0"));
    EXPECT_FALSE(storage->switchArea());
  }
  writeFile(folders().install() / "settings.txt", asBytes("CDN_ROOT=http://x/fr"));
  EXPECT_THAT(errorOfLaunch(), HasSubstr("PLATFORM"));
  deletePath(folders().install() / "settings.txt");
  EXPECT_THAT(errorOfLaunch(), HasSubstr("settings.txt is missing"));
  EXPECT_THROW(storage->resExists("a"), Error);
}

TEST_F(UpdateTest, TheStatusSwitchesReviewMode) {
  const std::pair<const char*, bool> steps[] = {
      {"1 ", true}, {"1", false}, {"7", false}, {"3333333333", true}};
  for (const auto& [status, inReview] : steps) {
    publish("r1", status);
    launchUntilReady();
    EXPECT_EQ(Settings::inReview(), inReview) << status;
  }
}

TEST_F(UpdateTest, AnOutdatedApplicationIsSentToTheStoreOfItsEdition) {
  edition = {"d&", "org.de"};
  server.serve("/d&/org.de.desktop/version.hex", replyOf(asBytes("1\nr1\nlist\n0\n0\nfr,org.fr")));
  launch();
  advance(5000);
  EXPECT_FALSE(ready);
  EXPECT_THAT(ui->calls, Contains("confirm false"));
  EXPECT_EQ(ui->calls.back(),
            AssetsLang::AppstoreUpdateLink() +
                "/packageupgrade/market.php?id=org.pelor.test&versionNumber=1.0.0&channel=d%26");
  EXPECT_THAT(*storage->switchArea(), ElementsAre(SwitchUpdateInfo{"fr", "org.fr"}));
}

TEST_F(UpdateTest, AChosenEditionThatTheServerLacksIsGivenUpButOneThatIsDownIsWaitedFor) {
  struct Case {
    const char* what;
    std::optional<SwitchUpdateInfo> edition;
    ScriptedReply reply;
    bool givenUp;
  };
  const Case cases[] = {
      {"no file", SwitchUpdateInfo{"de", "org.de"}, {.status = 404}, true},
      {"another version", SwitchUpdateInfo{"de", "org.de"}, replyOf(asBytes("2\nr1\nl\n0\n1")),
       true},
      {"a page", SwitchUpdateInfo{"de", "org.de"}, replyOf(asBytes("<html>")), true},
      {"down", SwitchUpdateInfo{"de", "org.de"}, {.status = 503}, false},
      {"the build's own, without a file", std::nullopt, {.status = 404}, false}};
  for (const Case& test : cases) {
    edition = test.edition;
    server.serve(kVersionFile, test.reply);
    server.serve("/de/org.de.desktop/version.hex", test.reply);
    launch();
    advance(5000);
    EXPECT_EQ(answered, test.givenUp) << test.what;
    EXPECT_FALSE(ready) << test.what;
    EXPECT_THAT(ui->errors, testing::IsEmpty()) << test.what;
  }
}

TEST_F(UpdateTest, ADeclinedApplicationUpdateGoesOnWithTheResources) {
  publish("r1", "0");
  launch();
  ui->agrees = false;
  EXPECT_TRUE(runUntil([&] { return ready; }));
  EXPECT_TRUE(Settings::inReview());
}

/// The process that the next test kills: it updates the home that the environment names.
TEST(UpdateVictim, DISABLED_Updates) {
  TestRuntime runtime(std::getenv("PELOR_VICTIM_HOME"));
  const auto storage = make<MobileVersionedStorageProvider>();
  storage->setui(make<RecordingUI>());
  storage->detectUpdate({});
  runtime.settle();
}

pid_t spawnVictim(const std::filesystem::path& home) {
  std::string words[] = {"victim", "--gtest_also_run_disabled_tests", "--gtest_brief=1",
                         "--gtest_filter=UpdateVictim.*", "PELOR_VICTIM_HOME=" + home.string()};
  char* arguments[] = {words[0].data(), words[1].data(), words[2].data(), words[3].data(), nullptr};
  char* environment[] = {words[4].data(), nullptr};
  pid_t process = 0;
  if (posix_spawn(&process, "/proc/self/exe", nullptr, nullptr, arguments, environment) != 0) {
    throw Error("cannot start a second process");
  }
  return process;
}

TEST_F(UpdateTest, TheNextStartFinishesAnUpdateThatWasKilled) {
  constexpr std::uint32_t kFileCount = 60;
  addPlainFiles(kFileCount);
  publish("r1");
  for (const std::size_t requestsUntilKill : {2, 3, 12, 25}) {
    const std::size_t end = server.requests().size() + requestsUntilKill;
    const pid_t victim = spawnVictim(folders().storage().parent_path());
    while (server.requests().size() < end) {
      ASSERT_EQ(waitpid(victim, nullptr, WNOHANG), 0) << "the process ended by itself";
      loop().runOnce(100);
    }
    kill(victim, SIGKILL);
    waitpid(victim, nullptr, 0);
    EXPECT_FALSE(fileExists(stored("index/r1")));
  }

  const int indexRequests = server.requestCount(indexPath("r1"));
  launchUntilReady();
  EXPECT_EQ(server.requestCount(indexPath("r1")), indexRequests);
  EXPECT_THAT(ui->calls, testing::Not(Contains(StartsWith("begin 60 "))));
  for (std::uint32_t n = 1; n <= kFileCount; ++n) {
    EXPECT_EQ(readTextFile(stored(getPoolPath(n))), fmt::format("data{}", n));
  }
}

}  // namespace
}  // namespace pelor::test
