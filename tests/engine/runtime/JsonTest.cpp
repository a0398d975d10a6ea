#include <chrono>
#include <cmath>

#include <gmock/gmock.h>

#include "engine/runtime/Json.h"

namespace pelor {
namespace {

TEST(Json, WritesWholeNumbersWithoutAFractionAndSurvivesBadText) {
  const Json value = Json::array({7, 1705320000000.0, 0.5, true, nullptr, "é\"", NAN, "\xff",
                                  Json::object({{"a", Json::array()}})});
  EXPECT_EQ(value.dump(), R"([7,1705320000000,0.5,true,null,"é\"",null,"�",{"a":[]}])");
}

TEST(Json, ReadsWhatIsMissingAsNullAndConvertsLoosely) {
  const Json reply = Json::parse(R"([1, {"port": "44444", "id": 12, "name": "x"}])").value();
  EXPECT_EQ(reply[1]["port"].toInt(), 44444);
  EXPECT_EQ(reply[1]["id"].toString(), "12");
  EXPECT_EQ(reply[1]["name"].toNumber(), 0);
  EXPECT_TRUE(reply[0].toBool());
  EXPECT_TRUE(reply[9]["a"][0].isNull());
  EXPECT_FALSE(reply["a"].toBool());
}

TEST(Json, RefusesBrokenAndEndlesslyNestedText) {
  const std::string deep = std::string(50'000, '[') + std::string(50'000, ']');
  // Refused as it is read: built first, it took some 40 bytes for each bracket.
  const std::string brackets(16 << 20, '[');
  for (const std::string& text : {std::string(), std::string("[1,"), std::string("<html>"),
                                  std::string("[1] 2"), std::string("1e999"), deep, brackets}) {
    EXPECT_FALSE(Json::parse(text)) << text.substr(0, 10);
  }
  const std::string deepest = std::string(65, '[') + std::string(65, ']');
  EXPECT_TRUE(Json::parse(deepest));
  // Brackets in strings, after an escaped quote too, are no nesting.
  const std::string quoted = R"(["\"\\)" + std::string(100, '[') + R"(", "{"])";
  EXPECT_EQ(Json::parse(quoted).value()[0].toString(), "\"\\" + std::string(100, '['));
}

TEST(Json, ReadsManySmallObjectsInTimeThatGrowsWithTheText) {
  std::string text = "[{}";
  while (text.size() < (64 << 10)) text += ",{}";
  text += "]";
  const auto start = std::chrono::steady_clock::now();
  const auto value = Json::parse(text);
  const std::chrono::duration<double> taken = std::chrono::steady_clock::now() - start;
  ASSERT_TRUE(value);
  EXPECT_EQ(value->size(), (text.size() - 1) / 3);
  // It took seconds, for the parser went over the whole array again after each object.
  EXPECT_LT(taken.count(), 2.0);
}

}  // namespace
}  // namespace pelor
