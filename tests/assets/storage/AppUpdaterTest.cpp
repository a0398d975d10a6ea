#include "tests/assets/storage/StorageFixture.h"

namespace pelor::test {
namespace {

using testing::ElementsAre;

constexpr std::string_view kPackage = "the new package";
constexpr std::string_view kPublicKey = R"(-----BEGIN PUBLIC KEY-----
MFkwEwYHKoZIzj0CAQYIKoZIzj0DAQcDQgAEJZfk+3Q8JRwsu/90YLdMTpQCrDXZ
UWdYg9bSJKNspWhrImtTKsa+y4WZGkNt827EU83eAp/w3+QpPCWnv74LZA==
-----END PUBLIC KEY-----
)";
const Bytes kSignature = {0x30, 0x45, 0x02, 0x20, 0x15, 0x17, 0x81, 0xa8, 0x90, 0x58, 0x96, 0xd9,
                          0x9f, 0x51, 0x52, 0xaf, 0x63, 0x8b, 0x66, 0x3a, 0xb3, 0x63, 0x16, 0x5f,
                          0x6b, 0x93, 0xd6, 0x86, 0x64, 0x08, 0x3b, 0xf7, 0x7c, 0xfa, 0x2d, 0x01,
                          0x02, 0x21, 0x00, 0x95, 0x0d, 0xde, 0xb7, 0x7f, 0x80, 0xd2, 0x5d, 0x0c,
                          0x2a, 0xa9, 0xd1, 0x6a, 0x67, 0x99, 0xb5, 0x83, 0x7b, 0xf7, 0x5d, 0xd8,
                          0xcd, 0x0e, 0x68, 0x8d, 0x98, 0x70, 0xe1, 0xd3, 0x4c, 0x51, 0xe3};

struct AppUpdaterTest : StorageFixture {
  const std::string packagePath = kApplication + "game.apk";
  std::vector<std::string> installed;

  AppUpdaterTest() {
    writeSettings("UPDATE_PACKAGE=game.apk");
    writeFile(folders().install() / "package-key.pem", asBytes(kPublicKey));
    publish("r1", "0");
    server.serve(packagePath + ".sig", replyOf(kSignature));
  }

  void update() {
    ui = make<RecordingUI>();
    storage = make<MobileVersionedStorageProvider>();
    storage->setui(ui);
    storage->setPackageInstaller(
        {ui, [this](const std::string& path) { installed.push_back(readTextFile(path)); }});
    storage->detectUpdate({});
    settle();
  }
};

TEST_F(AppUpdaterTest, SavesTheShippedPoolAndInstallsAfterRetries) {
  for (const char* name : {"pool/0/01", "pool/0/02", "pool/1/10"}) {
    writeFile(folders().install() / name, asBytes("shipped"));
  }
  writeFile(folders().storage() / "pool/0/01", asBytes("kept"));
  writeFile(folders().storage() / "pool/1", asBytes("in the way"));
  ScriptedReply cut = replyOf(asBytes("a longer package that never arrives"));
  cut.cutAfter = 20;
  server.serve(packagePath, cut);
  update();
  server.serve(packagePath, replyOf(asBytes(kPackage)));
  advance(1000);

  EXPECT_THAT(installed, ElementsAre(kPackage));
  EXPECT_THAT(ui->errors,
              testing::UnorderedElementsAre(AssetsLang::Error2(), "Error loading, Retry 1time"));
  EXPECT_THAT(ui->calls,
              testing::IsSupersetOf({"Files waiting for optimization:2", "Optimizing:10 1/2",
                                     "Optimizing:02 2/2", "New version downloaded -1/-1"}));
  EXPECT_EQ(ui->calls.back(), "restart");
  EXPECT_EQ(readTextFile(folders().storage() / "pool/0/01"), "kept");
  EXPECT_EQ(readTextFile(folders().storage() / "pool/0/02"), "shipped");
}

TEST_F(AppUpdaterTest, RefusesAPackageThatTheSignatureDoesNotFit) {
  server.serve(packagePath, replyOf(asBytes("a forged package")));
  update();
  EXPECT_TRUE(installed.empty());
  EXPECT_THAT(ui->errors, ElementsAre(testing::HasSubstr("not properly signed")));
  EXPECT_FALSE(fileExists(folders().cache() / "appupdate/kavr_update.apk"));
}

}  // namespace
}  // namespace pelor::test
