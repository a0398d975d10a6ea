#include "assets/texture/RotateableSubTexture.h"
#include "engine/display/Stage.h"
#include "engine/runtime/audio/SoundData.h"
#include "tests/assets/storage/StorageFixture.h"
#include "tests/support/base/ExpectedFaults.h"
#include "tests/support/base/Folders.h"
#include "tests/support/display/TestStage.h"
#include "tests/support/runtime/Tone.h"
#include "tools/content/formats/AtfWriter.h"

namespace pelor::test {
namespace {

using content::AssetKind;

struct ServingTest : StorageFixture {
  TestStage stage;
  std::vector<ResData> answers;

  ServingTest() {
    addPlainFiles(1);
    addFile(2, asText(content::writeAtf(content::Pixmap(16, 16))),
            {{"a", AssetKind::AtlasRegion, {0, 0, 8, 4}},
             {"b", AssetKind::RotatedAtlasRegion, {8, 0, 8, 4}}});
    addFile(3, asText(toneMp3(300)), {{"tone", AssetKind::Sound}});
    addFile(4, "no texture", {{"broken", AssetKind::AtlasRegion, {0, 0, 1, 1}}});
    addFile(5, asText(readFile(sourcePath("tests/fuzz/atf/corpus/jpegxr-reads-out-of-bounds"))),
            {{"undecodable", AssetKind::AtlasRegion, {0, 0, 1, 1}}});
    publish("r1");
    launchUntilReady();
  }

  void request(const std::string& name, RawResType type = RAW_RES_TYPE_IMAGE) {
    storage->asyncGetResData(name, {ui, [this](const ResData& data) { answers.push_back(data); }},
                             type);
  }
};

TEST_F(ServingTest, OneReadServesAllRegionsOfAnAtlasAndKeepsNothingAlive) {
  const TraceLog log;
  request("b");
  request("a");
  EXPECT_THROW(request("a"), Error);
  settle();
  EXPECT_THAT(log.notes(), testing::ElementsAre(testing::StartsWith("open file:")));
  ASSERT_EQ(answers.size(), 2u);
  EXPECT_EQ(answers[0].storageName, "a");
  EXPECT_EQ(answers[0].poolUrl, folders().storage() / "pool/0/00000002");
  EXPECT_EQ(refCast<Texture>(answers[0].data)->width(), 8);
  EXPECT_EQ(refCast<Texture>(answers[1].data)->width(), 4);

  answers.pop_back();
  request("b");
  request("a");
  ASSERT_EQ(answers.size(), 3u) << "the atlas is still alive";
  EXPECT_EQ(answers[2].data, answers[0].data);

  answers.clear();
  request("a");
  EXPECT_TRUE(answers.empty()) << "the atlas has gone";
}

TEST_F(ServingTest, ASoundIsDownloadedOnDemandAndLaterStreamsFromItsFile) {
  deletePath(folders().storage() / getPoolPath(3));
  EXPECT_EQ(refCast<SoundData>(fetch("tone", RAW_RES_TYPE_MP3))->durationMillis(), 300);
  request("tone", RAW_RES_TYPE_MP3);
  ASSERT_EQ(answers.size(), 1u);
  EXPECT_EQ(refCast<SoundData>(answers[0].data)->durationMillis(), 300);
  EXPECT_EQ(server.requestCount(poolPath(3)), 2);
}

TEST_F(ServingTest, UnknownAndBrokenAssetsYieldNothing) {
  EXPECT_EQ(storage->convertPath("file1", RAW_RES_TYPE_RAW), "file1");
  EXPECT_FALSE(storage->convertPath("none", RAW_RES_TYPE_RAW));
  EXPECT_FALSE(storage->resExists("none"));
  {
    const ExpectedFaults faults("pool/0/00000004");
    EXPECT_FALSE(fetch("broken", RAW_RES_TYPE_IMAGE));
  }
  // Never answered, as none can be; but not in silence.
  const ExpectedFaults faults("\"none\" is not in the index");
  request("none");
  settle();
  EXPECT_TRUE(answers.empty());
}

// Nothing checks what the server sends: another download may well be sound.
TEST_F(ServingTest, APoolFileThatDoesNotOpenOrParseIsDeletedAndFetchedAgain) {
  {
    const ExpectedFaults faults;
    EXPECT_FALSE(fetch("broken", RAW_RES_TYPE_IMAGE)) << "an atlas that is none";
    EXPECT_TRUE(fetch("undecodable", RAW_RES_TYPE_IMAGE)) << "pixels that fail later";
    settle();
    EXPECT_EQ(faults.faults().size(), 2u);
  }
  const auto file1 = fetch("file1");
  storage->reportBrokenData("file1");
  for (const std::uint32_t hash : {1, 4, 5}) {
    EXPECT_FALSE(fileExists(folders().storage() / getPoolPath(hash))) << hash;
  }

  const Bytes atlas = content::writeAtf(content::Pixmap(4, 4));
  server.serve(poolPath(4), packedReplyOf(asText(atlas)));
  server.serve(poolPath(5), packedReplyOf(asText(atlas)));
  EXPECT_EQ(refCast<Texture>(fetch("broken", RAW_RES_TYPE_IMAGE))->width(), 1);
  EXPECT_TRUE(fetch("undecodable", RAW_RES_TYPE_IMAGE));
  EXPECT_EQ(textOf("file1"), "data1");
  settle();
  for (const std::uint32_t hash : {1, 4, 5}) {
    EXPECT_EQ(server.requestCount(poolPath(hash)), 2) << hash;
    EXPECT_TRUE(fileExists(folders().storage() / getPoolPath(hash))) << hash;
  }
}

TEST_F(ServingTest, AskingAClosedStorageIsAFault) {
  storage->dispose();
  const ExpectedFaults faults("after it closed");
  request("a");
  settle();
  EXPECT_TRUE(answers.empty());
}

}  // namespace
}  // namespace pelor::test
