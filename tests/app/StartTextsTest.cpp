/*
 * Checks the texts that startTextsFor picks for a channel name, through one caption and one
 * problem type of each.
 */
#include <string>

#include <gtest/gtest.h>

#include "app/StartTexts.h"

namespace pelor::test {
namespace {

TEST(StartTexts, AChannelWithoutTextsOfItsOwnHasTheEnglishOnes) {
  // The empty name, the unlisted "es" and the upper-case "EN" all get the English texts, so a name
  // has to match in its exact case.
  const struct {
    std::string_view channel;
    std::string versionCaption;
    std::string problemType;
  } cases[] = {
      {"en", "Current Version: ", "Connect problem"},
      {"fr", "Version:", "Problème de connexion"},
      {"", "Current Version: ", "Connect problem"},
      {"es", "Current Version: ", "Connect problem"},
      {"EN", "Current Version: ", "Connect problem"},
      {"zh", "当前版本", "连接问题"},
  };
  for (const auto& [channel, versionCaption, problemType] : cases) {
    const StartTexts texts = startTextsFor(channel);
    EXPECT_EQ(texts.versionCaption, versionCaption) << channel;
    EXPECT_EQ(texts.problemType, problemType) << channel;
  }
}

}  // namespace
}  // namespace pelor::test
