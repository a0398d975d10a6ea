#include <gmock/gmock.h>

#include "assets/storage/server/ContentServer.h"
#include "assets/storage/update/AssetsLang.h"
#include "engine/base/Error.h"

namespace pelor::test {
namespace {

using testing::ElementsAre;

TEST(SettingsFileTest, ReadsKeysAndValues) {
  const SettingsFile settings("  A = old\n A\t= x=1 \r\n #B=2\nC\nD E=3\nF=\n=4");
  EXPECT_EQ(settings.value("A"), "x=1 ");
  EXPECT_EQ(settings.value("F"), "");
  for (const char* key : {"a", "#B", "B", "C", "D E", "E", ""}) EXPECT_FALSE(settings.value(key));
}

// The version file that it serves names the server list, and the list where passwords go.
TEST(ContentServerTest, TakesARootOnlyWhereTheLoginsWouldGo) {
  const struct {
    const char* settings;
    bool isTaken;
  } cases[] = {
      {"CDN_ROOT=https://cdn.example/fr", true},
      {"CDN_ROOT=http://127.0.0.1:8080/fr", true},
      {"CDN_ROOT=http://localhost/fr", true},
      {"CDN_ROOT=http://cdn.example/fr", false},
      {"CDN_ROOT=http://cdn.example/fr\nPLAIN_HTTP_HOSTS=other.example, CDN.example", true},
      {"CDN_ROOT=http://cdn.example/fr\nPLAIN_HTTP_HOSTS=other.example", false},
      {"CDN_ROOT=ftp://cdn.example/fr\nPLAIN_HTTP_HOSTS=cdn.example", false},
      {"CDN_ROOT=cdn.example/fr", false},
  };
  const SwitchUpdateInfo edition{.AreaID = "de", .packageName = "org.pelor.de"};
  for (const auto& [settings, isTaken] : cases) {
    const SettingsFile file(std::string(settings) + "\nPLATFORM=desktop");
    if (isTaken) {
      EXPECT_NO_THROW(ContentServer(file, edition)) << settings;
    } else {
      EXPECT_THAT([&] { ContentServer(file, edition); },
                  testing::ThrowsMessage<Error>(testing::HasSubstr("CDN_ROOT must be an https")))
          << settings;
    }
  }
}

TEST(VersionFileTest, NumbersVersions) {
  const std::pair<const char*, std::uint32_t> cases[] = {
      {"1.2.3", 10203}, {"2", 20000}, {"1.100.0", 20000}, {"1.2.3rc.9", 10203},
      {"x.2.3", 203},   {"1.x.3", 3}, {"429497", 2704},   {"", 0}};
  for (const auto& [text, number] : cases) EXPECT_EQ(VersionStringToSVNRevision(text), number);
}

TEST(VersionFileTest, TakesTheFirstSectionOfTheVersion) {
  constexpr std::string_view kFile =
      "1.0\r\nold\r\nlist\r\n0\r\n0\r\n-\r\n"
      "2\r\nnew\r\nsl/a.json\r\n77\r\n1\r\nde,org.de|ru\r\nmore\r\n-----\r\n"
      "1.100\r\nother\r\nlist\r\n0\r\n1\r\n---\r\n";
  const VersionInfo info = findVersionInfo(kFile, "2.0.0").value();
  EXPECT_EQ(info.resVer, "new");
  EXPECT_EQ(info.serverListUrl, "sl/a.json");
  EXPECT_EQ(info.resApplyTime, 77);
  EXPECT_EQ(info.appStatus, "1");
  EXPECT_THAT(info.switchArea,
              ElementsAre(SwitchUpdateInfo{"de", "org.de"}, SwitchUpdateInfo{"ru", ""}));
  EXPECT_TRUE(findVersionInfo(kFile, "1").value().switchArea.empty());
  EXPECT_FALSE(findVersionInfo(kFile, "0"));
}

TEST(AssetsLangTest, KeepsItsTextsForAnUnknownChannelAndFillsPlaceholders) {
  AssetsLang::setChannelId("de");
  AssetsLang::setChannelId("it");
  EXPECT_EQ(AssetsLang::channelId(), "it");
  EXPECT_EQ(AssetsLang::ReadVersionInfo(), "Lädt");
  EXPECT_EQ(AssetsLang::Substitute("{0}{1}{0}", 7), "7{1}7");
}

}  // namespace
}  // namespace pelor::test
