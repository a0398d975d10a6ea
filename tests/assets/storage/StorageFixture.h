#pragma once

#include <gmock/gmock.h>

#include "assets/storage/MobileVersionedStorageProvider.h"
#include "assets/storage/index/AssetsIndex.h"
#include "assets/storage/provider/Settings.h"
#include "assets/storage/provider/SharedBytes.h"
#include "assets/storage/update/AssetsLang.h"
#include "assets/storage/update/IUpdaterUI.h"
#include "engine/base/Error.h"
#include "engine/runtime/Files.h"
#include "tests/support/runtime/ScriptedHttpServer.h"
#include "tests/support/runtime/TestRuntime.h"
#include "tools/content/formats/Compressors.h"
#include "tools/content/formats/IndexWriter.h"

namespace pelor::test {

/// Notes what an updater reports, one line for each call.
struct RecordingUI : Object, IUpdaterUI {
  std::vector<std::string> calls;
  std::vector<std::string> errors;
  bool agrees = true;

  void reportErrorInfo(const std::string& text) override { errors.push_back(text); }
  void updateProgressText(const std::string& text) override { calls.push_back(text); }
  void confirmAppUpdate(bool forced, Answer answer) override {
    calls.push_back(fmt::format("confirm {}", forced));
    answer(agrees);
  }
  void confirmResUpdate(std::int32_t, std::uint32_t, Answer answer) override { answer(agrees); }
  void confirmAppUpdateRestart(Answer answer) override {
    calls.emplace_back("restart");
    answer(agrees);
  }
  void forceAppstoreUpdate(const std::string& link) override { calls.push_back(link); }
  void beginResUpdate(std::uint32_t files, std::uint32_t bytes, Answer) override {
    calls.push_back(fmt::format("begin {} {}", files, bytes));
  }
  void showResUpdateProgress(const std::string& text, std::uint32_t files,
                             std::uint32_t bytes) override {
    calls.push_back(fmt::format("{} {} {}", text, files, bytes));
  }
  void updateFileProgress(const std::string& text, double done, double total) override {
    calls.push_back(fmt::format("{} {}/{}", text, done, total));
  }
  void updateDownloadProgress(const std::string& text, double done, double total) override {
    updateFileProgress(text, done, total);
  }
  bool isComplete() const override { return true; }
};

inline ScriptedReply replyOf(ByteView body) {
  ScriptedReply reply;
  reply.body = asText(body);
  return reply;
}

inline ScriptedReply packedReplyOf(std::string_view data) {
  return replyOf(content::compressLzma(asBytes(data)));
}

/// A device, and a content server on loopback for it.
struct StorageFixture : testing::Test, TestRuntime {
  static inline const std::string kApplication = "/fr/org.pelor.test.desktop/";
  static inline const std::string kVersionFile = kApplication + "version.hex";

  ScriptedHttpServer server;
  std::vector<content::IndexedFile> files;
  Ref<RecordingUI> ui;
  Ref<MobileVersionedStorageProvider> storage;
  std::optional<SwitchUpdateInfo> edition;
  bool ready = false;
  /// Whether the storage has answered at all, ready or not.
  bool answered = false;

  StorageFixture() {
    AssetsLang::setChannelId("en");
    Settings::reset();
    writeSettings("");
  }
  ~StorageFixture() override { disposeAndReset(storage); }

  void writeSettings(const std::string& more) {
    writeFile(folders().install() / "settings.txt",
              asBytes("CDN_ROOT=" + server.url("/fr") + "\nPLATFORM=desktop\n" + more));
  }

  static std::string poolPath(std::uint32_t hash) { return "/fr/" + getServerPoolPath(hash); }
  static std::string indexPath(const std::string& version) {
    return kApplication + "index/" + version + ".hex";
  }

  /// Puts a pool file on the server, and lists it in the indexes that are published from now on.
  void addFile(std::uint32_t hash, std::string_view data, std::vector<content::Asset> assets) {
    const ScriptedReply reply = packedReplyOf(data);
    server.serve(poolPath(hash), reply);
    files.push_back({hash, static_cast<std::uint32_t>(reply.body.size()), std::move(assets)});
  }

  /// The pool files 1 to `count`, each with an asset "file<n>" that reads "data<n>".
  void addPlainFiles(std::uint32_t count) {
    for (std::uint32_t n = 1; n <= count; ++n) {
      addFile(n, fmt::format("data{}", n), {{fmt::format("file{}", n)}});
    }
  }

  void publish(const std::string& version, const std::string& status = "1") {
    server.serve(kVersionFile,
                 replyOf(asBytes("1.0.0\n" + version + "\nservers.json\n0\n" + status)));
    server.serve(indexPath(version), replyOf(content::writeIndex(files)));
  }

  /// Starts the application anew, with whatever the last run left on the device.
  void launch() {
    disposeAndReset(storage);
    ready = answered = false;
    ui = make<RecordingUI>();
    storage = make<MobileVersionedStorageProvider>();
    storage->languageInfo = edition;
    storage->setui(ui);
    storage->detectUpdate({ui, [this](const Ref<IResStorageProvider>&, bool ok) {
                             ready = ok;
                             answered = true;
                           }});
  }

  void launchUntilReady() {
    launch();
    if (!runUntil([&] { return ready; })) throw Error("the storage never became ready");
    settle();
  }

  Ref<Object> fetch(const std::string& name, RawResType type = RAW_RES_TYPE_BINARY) {
    std::optional<ResData> answer;
    storage->asyncGetResData(name, {ui, [&](const ResData& data) { answer = data; }}, type);
    if (!runUntil([&] { return answer.has_value(); })) throw Error("no answer for {}", name);
    return answer->data;
  }

  std::string textOf(const std::string& name) {
    return std::string(asText(refCast<SharedBytes>(fetch(name))->view()));
  }
};

}  // namespace pelor::test
