#include <openssl/evp.h>
#include <openssl/pem.h>

#include "tests/assets/storage/StorageFixture.h"
#include "tests/support/base/ExpectedFaults.h"

namespace pelor::test {
namespace {

using testing::ElementsAre;

constexpr std::string_view kPackage = "the new package";
// A key for these tests alone.
constexpr std::string_view kPrivateKey = R"(-----BEGIN PRIVATE KEY-----
MIGHAgEAMBMGByqGSM49AgEGCCqGSM49AwEHBG0wawIBAQQgjzNlhzsd2tNrKCWC
v/mSAwGS/xKoyZXgTZqAJ/lNLKmhRANCAAQB48xWbSm2mGzsRCsMEvF5uyyehU/k
GSVrJ2Uy1jNq0fDelggM4+EryMPUg5m+AQ5CV9LXPK7d8StrgA1n5idV
-----END PRIVATE KEY-----
)";
constexpr std::string_view kPublicKey = R"(-----BEGIN PUBLIC KEY-----
MFkwEwYHKoZIzj0CAQYIKoZIzj0DAQcDQgAEAePMVm0ptphs7EQrDBLxebssnoVP
5BklaydlMtYzatHw3pYIDOPhK8jD1IOZvgEOQlfS1zyu3fEra4ANZ+YnVQ==
-----END PUBLIC KEY-----
)";

Bytes toBytes(std::string_view text) {
  const ByteView bytes = asBytes(text);
  return {bytes.begin(), bytes.end()};
}

/// The ".sig" file of a package of that version, as the publisher makes it.
Bytes signatureFile(std::string_view version, std::string_view package) {
  const std::string line = std::string(version) + "\n";
  const std::string message = line + std::string(package);
  BIO* source = BIO_new_mem_buf(kPrivateKey.data(), static_cast<int>(kPrivateKey.size()));
  EVP_PKEY* key = PEM_read_bio_PrivateKey(source, nullptr, nullptr, nullptr);
  EVP_MD_CTX* context = EVP_MD_CTX_new();
  std::size_t size = 0;
  EVP_DigestSignInit(context, nullptr, EVP_sha256(), nullptr, key);
  EVP_DigestSign(context, nullptr, &size, asBytes(message).data(), message.size());
  Bytes signature(size);
  EVP_DigestSign(context, signature.data(), &size, asBytes(message).data(), message.size());
  signature.resize(size);
  EVP_MD_CTX_free(context);
  EVP_PKEY_free(key);
  BIO_free(source);
  Bytes file = toBytes(line);
  file.insert(file.end(), signature.begin(), signature.end());
  return file;
}

struct AppUpdaterTest : StorageFixture {
  const std::string packagePath = kApplication + "game.apk";
  std::vector<std::string> installed;

  AppUpdaterTest() {
    writeSettings("UPDATE_PACKAGE=game.apk");
    writeFile(folders().install() / "package-key.pem", asBytes(kPublicKey));
    publish("r1", "0");
    server.serve(packagePath + ".sig", replyOf(signatureFile("1.0.1", kPackage)));
  }

  void update() {
    disposeAndReset(storage);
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

TEST_F(AppUpdaterTest, RefusesAPackageThatTheSignatureDoesNotFitOrThatIsNotNewer) {
  const struct {
    std::string_view package;
    Bytes signature;
    std::string_view shown;
  } cases[] = {
      {"a forged package", signatureFile("1.0.1", kPackage), "not properly signed"},
      {kPackage, {}, "not properly signed"},
      {kPackage, toBytes("1.0.1"), "not properly signed"},
      {kPackage, signatureFile("1.0.0", kPackage), "older than this one"},
      {kPackage, signatureFile("0.9", kPackage), "older than this one"},
  };
  for (const auto& [package, signature, shown] : cases) {
    server.serve(packagePath, replyOf(asBytes(package)));
    server.serve(packagePath + ".sig", replyOf(signature));
    const ExpectedFaults faults("The new package is refused");
    update();
    EXPECT_TRUE(installed.empty()) << shown;
    EXPECT_THAT(ui->errors, ElementsAre(testing::HasSubstr(shown)));
    EXPECT_FALSE(fileExists(folders().cache() / "appupdate/kavr_update.apk"));
  }
}

}  // namespace
}  // namespace pelor::test
