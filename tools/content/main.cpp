/*
 * Reads the command line into plain option structs and runs one of two commands, either building
 * content or drawing a preview sheet. Each command registers a callback that refers to the structs
 * in `run`, and CLI11 calls it during parsing once the values are filled in. Errors from the work
 * itself pass up through `run` to `main`, which prints them and returns 1.
 */
#include <CLI/CLI.hpp>
#include <fmt/core.h>

#include "engine/runtime/Files.h"
#include "tools/content/pipeline/ContentBuilder.h"
#include "tools/content/preview/Preview.h"

// Fontconfig, Pango and Cairo keep their caches until the process ends.
extern "C" const char* __asan_default_options() {
  // The AddressSanitizer runtime looks this function up by its C name, so nothing here calls it.
  return "detect_leaks=0";
}

namespace pelor::content {
namespace {

// The options and the callback keep references to `options`, so it must outlive the parse.
void addBuildCommand(CLI::App& app, BuildOptions& options) {
  CLI::App* command = app.add_subcommand("build", "Pack a source folder");
  command->add_option("source", options.source, "The source folder")
      ->required()
      ->check(CLI::ExistingDirectory);
  command->add_option("output", options.output, "Receives server/ and application/")->required();
  command->add_option("--application", options.applicationFolder, "Application id.platform")
      ->required();
  command->add_option("--application-version", options.applicationVersion, "Such as 1.0.0")
      ->required();
  command->add_option("--cache", options.cache, "Keeps finished work (default: output/cache)");
  command->add_option("-j,--threads", options.threads, "Default: one for each core");
  command->callback([&options] {
    // The default depends on another option, so it can be set only after parsing. Output "out"
    // gives "out/cache", which lies beside the two folders that the build clears of other files.
    if (options.cache.empty()) options.cache = options.output / "cache";
    const BuildReport report = buildContent(options);
    fmt::print("Content {}: {} assets, {} of {} parts rebuilt\n", report.resourceVersion,
               report.assetCount, report.jobsRun, report.jobCount);
  });
}

void addPreviewCommand(CLI::App& app, PreviewOptions& options, std::filesystem::path& output) {
  CLI::App* command = app.add_subcommand("preview", "Draw a contact sheet of pictures and clips");
  // Applies only to options added after it, so it must come first. Help then shows the default
  // values.
  command->option_defaults()->always_capture_default();
  command->add_option("subjects", options.subjects, "SVG files, .anim files or paths of packs")
      ->required();
  command->add_option("-o,--output", output, "The PNG file to write");
  command->add_option("--source", options.source, "The source folder")
      ->check(CLI::ExistingDirectory);
  command->add_option("--only", options.only, "Show only names that hold this text");
  command->add_option("--frames", options.frames, "Frames for each clip")
      ->check(CLI::Range(1, 1000));
  command->add_option("--zoom", options.zoom, "Pixels for each design unit")
      ->check(CLI::Range(0.1, 16.0));
  command->add_option("--background", options.background, "The colour behind the pictures");
  command->callback([&] { writeFile(output, preview(options).toPng()); });
}

int run(int argc, char** argv) {
  BuildOptions build;
  PreviewOptions preview{.source = "sample"};
  std::filesystem::path previewFile = "build/preview.png";

  CLI::App app("Packs Pelor's content. sample/README.md describes the sources.", "pelor-content");
  app.require_subcommand(1);
  addBuildCommand(app, build);
  addPreviewCommand(app, preview, previewFile);
  // On a bad command line or a request for help, this macro prints the message and returns CLI11's
  // exit code from `run`.
  CLI11_PARSE(app, argc, argv);
  return 0;
}

}  // namespace
}  // namespace pelor::content

int main(int argc, char** argv) {
  try {
    return pelor::content::run(argc, argv);
  } catch (const std::exception& error) {
    fmt::print(stderr, "{}\n", error.what());
    return 1;
  }
}
