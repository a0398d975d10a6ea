#include "assets/storage/server/DownloadManager.h"
#include "tests/assets/storage/StorageFixture.h"

namespace pelor::test {
namespace {

struct DownloadManagerTest : StorageFixture {
  Ref<DownloadManager> queue = make<DownloadManager>();
  std::map<std::string, DownloadManager::Contexts> delivered;
  int givenUp = 0;

  DownloadManagerTest() {
    queue->setCompleteCallback(
        {queue, [this](const std::string&, const std::shared_ptr<const Bytes>& data,
                       const DownloadManager::Contexts& contexts) {
           if (data) delivered[std::string(asText(*data))] = contexts;
           if (!data) ++givenUp;
         }});
  }

  void enqueue(const std::string& name, int priority = 0, AssetsPoolItemInfo* context = nullptr) {
    ScriptedReply reply = packedReplyOf(name);
    reply.held = name.starts_with("held");
    server.serve("/" + name, reply);
    queue->queueFile(server.url("/" + name), name, priority, context);
  }
};

TEST_F(DownloadManagerTest, RunsFiveAtATimeByPriorityAndJoinsWaitingRequests) {
  for (const char* name : {"held1", "held2", "held3", "held4", "first"}) enqueue(name);
  AssetsPoolItemInfo one;
  AssetsPoolItemInfo two;
  enqueue("plain");
  enqueue("twice", 0, &one);
  enqueue("later");
  enqueue("twice", 1, &two);
  EXPECT_THROW(queue->queueFile(server.url("/twice"), "elsewhere", 0, nullptr), Error);
  EXPECT_EQ(loop().pendingWork().size(), 5u);

  settle();
  std::vector<std::string> order;
  for (const ServedRequest& request : server.requests()) {
    if (!request.path.starts_with("/held")) order.push_back(request.path);
  }
  EXPECT_THAT(order, testing::ElementsAre("/first", "/twice", "/plain", "/later"));
  EXPECT_THAT(delivered["twice"], testing::ElementsAre(&one, &two));
  EXPECT_EQ(readTextFile(folders().storage() / "later"), "later");
}

TEST_F(DownloadManagerTest, AFileThatCannotBeWrittenIsGivenUpAfterSixAttempts) {
  writeFile(folders().storage() / "folder", asBytes("in the way"));
  enqueue("folder/file");
  settle();
  EXPECT_EQ(givenUp, 1);
  EXPECT_TRUE(delivered.empty());
  EXPECT_EQ(queue->downloadedBytes(), 6 * packedReplyOf("folder/file").body.size());
}

}  // namespace
}  // namespace pelor::test
