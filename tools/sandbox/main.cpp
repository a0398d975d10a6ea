/*
 * Reads the command line, brings the sandbox's servers up on one event loop and runs them until
 * that loop ends. Ports kept from an earlier start are only wishes: the servers are built with
 * them, then asked which ones they hold, and the answer is written back. The saved world, the
 * editions and the hostile mode are set before the loop runs.
 */
#include <sstream>

#include <CLI/CLI.hpp>

#include "engine/runtime/Clock.h"
#include "engine/runtime/EventLoop.h"
#include "engine/runtime/Files.h"
#include "tools/sandbox/Sandbox.h"

namespace {

// A 0 means that no port is wished for.
struct Ports {
  int web = 0;
  int game = 0;
};

/// The ports that the file names, "web game"; none for a file that is missing or unreadable.
Ports readPorts(const std::filesystem::path& file) {
  Ports ports;
  if (file.empty() || !pelor::fileExists(file)) return ports;
  std::istringstream text(pelor::readTextFile(file));
  // Both numbers or neither: with "8080 x" in the file, web is already 8080 when the second read
  // fails, so a fresh pair of zeros goes back instead.
  if (!(text >> ports.web >> ports.game)) return {};
  return ports;
}

}  // namespace

int main(int argc, char** argv) {
  using namespace pelor;
  std::filesystem::path content;
  std::filesystem::path settings;
  std::filesystem::path world;
  std::filesystem::path portsFile;
  // Optional rather than a plain number, so that seed 0 also turns the hostile mode on.
  std::optional<std::uint64_t> hostileSeed;
  std::vector<std::string> editions;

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
  app.add_option("--ports", portsFile,
                 "Listen on the ports kept in this file where they are free, so that a client "
                 "finds the sandbox again after a restart, and keep there the ports taken");
  app.add_option(
      "--hostile", hostileSeed,
      "Refuse, cut and delay replies, and send arbitrary pushes, all drawn from this seed");
  app.add_option("--editions", editions,
                 "List these editions (such as fr,en) in the version file as the ones to switch "
                 "to, each served with the same content")
      ->delimiter(',');
  // The macro itself returns from main, for --help as for a wrong argument, so nothing below runs
  // without the required paths.
  CLI11_PARSE(app, argc, argv);

  try {
    SystemClock clock;
    EventLoop loop(clock);
    sandbox::loadSheets(content);
    const Ports wanted = readPorts(portsFile);
    sandbox::Sandbox servers(content, wanted.web, wanted.game);
    const Ports taken{.web = servers.web.port(), .game = servers.game->port()};
    // A wish of 0 cannot be missed, so a first start stays quiet; 8080 and 8081 wished with 8080
    // and 9000 taken gives the warning.
    if ((wanted.web && wanted.web != taken.web) || (wanted.game && wanted.game != taken.game)) {
      fmt::print(stderr,
                 "pelor-sandbox: the ports {} and {} were not both free; it listens on {} and {} "
                 "instead, where a client started before cannot find it.\n",
                 wanted.web, wanted.game, taken.web, taken.game);
    }
    // Holds the ports taken, not those wished for, so after a miss the next start asks for the new
    // ones.
    if (!portsFile.empty())
      writeFile(portsFile, asBytes(fmt::format("{} {}\n", taken.web, taken.game)));
    if (!world.empty()) servers.keepWorld(world);
    if (!editions.empty()) servers.web.listEditions(editions);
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
