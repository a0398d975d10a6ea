#include <CLI/CLI.hpp>

#include "engine/runtime/Clock.h"
#include "engine/runtime/EventLoop.h"
#include "engine/runtime/Files.h"
#include "tools/sandbox/Sandbox.h"

int main(int argc, char** argv) {
  using namespace pelor;
  std::filesystem::path content;
  std::filesystem::path settings;
  std::filesystem::path world;
  std::optional<std::uint64_t> hostileSeed;

  CLI::App app(
      "A local stand-in for Pelor's servers. Without --world, it forgets everything when "
      "it is stopped.",
      "pelor-sandbox");
  app.add_option("content", content, "The folder \"server\" that pelor-content has made")
      ->required()
      ->check(CLI::ExistingDirectory);
  app.add_option("--settings", settings, "Where to write the settings.txt for a client, once ready")
      ->required();
  app.add_option("--world", world,
                 "Keep the world in this file from one start to the next; one that cannot be read "
                 "is moved aside");
  app.add_option(
      "--hostile", hostileSeed,
      "Refuse, cut and delay replies, and send arbitrary pushes, all drawn from this seed");
  CLI11_PARSE(app, argc, argv);

  try {
    SystemClock clock;
    EventLoop loop(clock);
    sandbox::loadSheets(content);
    sandbox::Sandbox servers(content);
    if (!world.empty()) servers.keepWorld(world);
    if (hostileSeed) servers.game->hostile = sandbox::HostileMode{.seed = *hostileSeed};
    writeFile(settings, asBytes(servers.settingsText()));
    fmt::print(stderr,
               "The sandbox serves {0} and the game on port {1}. GET {0}/control lists what moves "
               "it on, and POST {0}/control with a line such as \"clock.advance 25h\" does it.\n",
               servers.web.url(), servers.game->port());
    loop.run();
    return 0;
  } catch (const std::exception& error) {
    fmt::print(stderr, "pelor-sandbox: {}\n", error.what());
    return 1;
  }
}
