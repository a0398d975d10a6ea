/*
 * Exercises folder lookup, whole-file replacement, asynchronous file work and JSON-backed shared
 * objects on a real directory. The fixture's root comes from the test runtime's folders, and
 * shared objects land under that same root, so a test can damage or block their files directly.
 * Each asynchronous call is followed by settle(), after which its callback is expected to have
 * run.
 */
#include <cstdlib>

#include <gmock/gmock.h>

#include "engine/runtime/Files.h"
#include "engine/runtime/SharedObject.h"
#include "tests/support/base/ExpectedFaults.h"
#include "tests/support/runtime/TestRuntime.h"

namespace pelor::test {
namespace {

namespace fs = std::filesystem;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::Not;

struct StorageTest : testing::Test, TestRuntime {
  const fs::path root = folders().storage();
};

// Sets an environment variable for one scope, then puts back the old value, or removes the
// variable if there was none. It keeps the name as a bare pointer, so the name must outlive it, as
// a literal does.
class ScopedVariable {
 public:
  ScopedVariable(const char* name, const std::string& value) : name_(name) {
    // Copied before setenv, which may invalidate the text that getenv points to.
    if (const char* previous = std::getenv(name)) previous_ = previous;
    setenv(name, value.c_str(), 1);
  }
  ~ScopedVariable() { previous_ ? setenv(name_, previous_->c_str(), 1) : unsetenv(name_); }

 private:
  const char* name_;
  std::optional<std::string> previous_;
};

TEST_F(StorageTest, FoldersFollowTheXdgConventionsUnlessMoved) {
  const ScopedVariable home("HOME", root);
  const ScopedVariable data("XDG_DATA_HOME", "/data");
  // A relative path does not count here, so the cache falls back to .cache below HOME.
  const ScopedVariable cache("XDG_CACHE_HOME", "relative/is/ignored");
  const ScopedVariable config("XDG_CONFIG_HOME", "");
  writeFile(root / ".config/user-dirs.dirs", asBytes("# x\nXDG_DOCUMENTS_DIR=\"$HOME/Papers\"\n"));

  const Folders usual({});
  EXPECT_EQ(usual.storage(), "/data/pelor");
  EXPECT_EQ(usual.cache(), root / ".cache/pelor");
  EXPECT_EQ(usual.documents(), root / "Papers");
  EXPECT_TRUE(usual.install().is_absolute());
  EXPECT_EQ(Folders({.home = "portable"}).storage(), fs::current_path() / "portable/storage");
  // The portable Folders died at the end of its statement, so the earlier object must be the
  // current one again.
  EXPECT_EQ(&Folders::current(), &usual);
}

TEST_F(StorageTest, AFileIsReplacedWholeOrNotAtAll) {
  const fs::path file = root / "pool/a/file";
  writeFile(file, asBytes("old"));
  {
    // Destroyed without a finishing call, the writer must leave the old text in place. The listing
    // of pool/a below also shows that no partial file stays behind.
    FileWriter abandoned(file);
    abandoned.write(asBytes("half"));
    EXPECT_EQ(readTextFile(file), "old");
  }
  EXPECT_THROW(copyFile(root / "missing", file), Error);
  EXPECT_THROW(writeFile(root / "pool/a", asBytes("a folder is in the way")), Error);
  EXPECT_THROW(readFile(root / "pool"), Error);
  EXPECT_EQ(readTextFile(file), "old");
  EXPECT_THAT(listFolder(root / "pool"), ElementsAre(root / "pool/a"));
  EXPECT_THAT(listFolder(root / "pool/a"), ElementsAre(file));
  EXPECT_THAT(listFolder(root / "missing"), ElementsAre());
}

TEST_F(StorageTest, FilesAreCopiedReadAndDeletedOffTheFrame) {
  const auto owner = make<Object>();
  const Bytes large(200'000, 7);
  writeFile(root / "a", large);
  writeFile(root / "b/copy", asBytes("replaced"));
  Bytes read;
  // The read starts from the copy's own callback, so it cannot meet the text that the copy
  // replaces.
  copyFileAsync(root / "a", root / "b/copy",
                {owner, [&] {
                   readFileAsync(root / "b/copy",
                                 {owner, [&](Bytes bytes) { read = std::move(bytes); }});
                 }});
  settle();
  EXPECT_EQ(read, large);

  deletePathAsync(root / "b");
  settle();
  std::string failure;
  // The success callback is left empty; the third argument receives the failure as text, which
  // must name the path.
  readFileAsync(root / "b/copy", {}, {owner, [&](const std::string& text) { failure = text; }});
  settle();
  EXPECT_THAT(failure, testing::HasSubstr("b/copy"));
}

TEST_F(StorageTest, ASharedObjectIsPrivateAndReadsAsAbsentWhenCorrupt) {
  SharedObject written("vq_shared");
  written.data().member("gameDatas").member("serverId") = 3;
  // A second object of the same name reads what is on disk, so it sees nothing of the first one's
  // changes until flush().
  EXPECT_EQ(SharedObject("vq_shared").data().size(), 0u);
  ASSERT_TRUE(written.flush());
  EXPECT_EQ(SharedObject("vq_shared").data()["gameDatas"]["serverId"], 3);

  const fs::path file = listFolder(root / "shared").at(0);
  EXPECT_EQ(fs::status(file).permissions(), fs::perms::owner_read | fs::perms::owner_write);
  const ExpectedFaults faults("vq_shared.json is corrupt");
  // Valid JSON is not enough: "[1]" parses, but its root is an array where an object is needed.
  for (const char* corrupt : {"", "{\"gameDatas\":{\"visitor\"", "[1]", "\xff\xfe"}) {
    writeFile(file, asBytes(corrupt));
    EXPECT_EQ(SharedObject("vq_shared").data(), Json::object()) << corrupt;
  }
  // A name becomes part of a path, so one that would climb out of the folder is refused.
  EXPECT_THROW(SharedObject("../outside"), Error);

  // What may be the only copy of an account is kept from the next flush, and stays out of the
  // trace.
  ASSERT_TRUE(SharedObject("vq_shared").flush());
  // Number 1 is the newest copy: the last text written is in .corrupt-1, and the second of the
  // four in .corrupt-3.
  EXPECT_THAT(listFolder(root / "shared"),
              ElementsAre(file, file.string() + ".corrupt-1", file.string() + ".corrupt-2",
                          file.string() + ".corrupt-3"));
  EXPECT_EQ(readTextFile(file.string() + ".corrupt-1"), "\xff\xfe");
  EXPECT_EQ(readTextFile(file.string() + ".corrupt-3"), "{\"gameDatas\":{\"visitor\"");
  EXPECT_EQ(faults.faults().size(), 4u);
  for (const auto& fault : faults.faults()) EXPECT_THAT(fault, Not(HasSubstr("visitor")));
}

TEST_F(StorageTest, AFailedFlushIsReported) {
  // A plain file takes the name of the folder that flush() needs; the failure comes back as false,
  // not as an exception.
  writeFile(root / "shared", asBytes("a file is in the way"));
  EXPECT_FALSE(SharedObject("vq_shared").flush());
}

}  // namespace
}  // namespace pelor::test
