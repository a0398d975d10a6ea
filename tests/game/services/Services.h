/*
 * Puts a fresh extension registry and a fresh passport client into Global for each test and points
 * world 0 at a scripted web server. Tests register scripted extensions with provide, make calls,
 * and play the native side by sending statuses with report. The client's busy callback is mirrored
 * into isBusy.
 */
#pragma once

#include <gmock/gmock.h>

#include "game/data/Global.h"
#include "game/services/ServiceSettings.h"
#include "game/services/native/NativeExtension.h"
#include "game/services/passport/PHPrpc.h"
#include "tests/support/model/RecordingHost.h"
#include "tests/support/runtime/ScriptedHttpServer.h"
#include "tests/support/runtime/TestRuntime.h"

namespace pelor::test {

/// An extension that notes its calls; the test sends the statuses.
class ScriptedExtension : public NativeExtension {
 public:
  Json call(std::string_view function, const Json::Array& arguments) override {
    calls.push_back(arguments);
    log.push_back(std::string(function) + Json::array(arguments).dump());
    return {};
  }

  std::vector<Json::Array> calls;
  /// The same calls with their function, like `Show["top"]`.
  std::vector<std::string> log;
};

/// A passport client whose world 0 is a scripted web server.
class Services : public testing::Test {
 protected:
  Services() {
    Global::extensions.set(make<NativeExtensions>());
    Global::php.set(make<PHPrpc>(Callback<void(bool)>(host, [this](bool busy) { isBusy = busy; })));
    Global::php()->isWorld = 0;
    Global::php()->phpURL[0] = web.url();
    Global::php()->payURLs[0] = web.url("/pay");
  }

  // Runs before the members are destroyed, so the globals let go of the client while the host and
  // the server that it uses still exist.
  ~Services() override { Global::clear(); }

  // The registry and the test share one object, so the test reads the calls that the game made.
  Ref<ScriptedExtension> provide(const std::string& id) {
    const auto extension = make<ScriptedExtension>();
    Global::extensions()->provide(id, extension);
    return extension;
  }

  void report(const Ref<ScriptedExtension>& extension, std::string code, std::string level = "") {
    extension->sendStatus(std::move(code), std::move(level));
    // Lets the status, and a request that it sets off, be handled before the test goes on.
    runtime.advance(1);
  }

  TestRuntime runtime;
  ScriptedHttpServer web;
  Ref<RecordingHost> host = make<RecordingHost>();
  bool isBusy = false;
};

}  // namespace pelor::test
