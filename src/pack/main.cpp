/*
 * Command line front of PackProject: fills the options from the arguments, packs, and prints a
 * summary. The exit code is 0 for success or a request for help, 2 for arguments that do not
 * parse, and 1 for an exception that reaches main.
 */
#include "pack/Packer.h"

#include <CLI/CLI.hpp>
#include <fmt/format.h>

namespace {

constexpr int BrokenProject = 1;
constexpr int BadUsage = 2;

int Run(int argc, char** argv)
{
    // CLI11 keeps references to these fields and fills them during the parse, so `options` has to
    // outlive it.
    Trunel::Pack::PackOptions options;
    CLI::App app("Packs a project into an app to install and files to upload.", "trunel-pack");
    app.add_option("PROJECT_DIR", options.ProjectDir, "The folder with project.json")->required();
    app.add_option("OUT_DIR", options.OutDir, "Gets the folders app/ and cdn/")->required();
    app.add_option("--key", options.KeyFile, "The Ed25519 key that signs archives; created when missing")->required();
    app.add_option("--cdn-url", options.CdnUrl, "Where cdn/ will be served (default: its file URL)");
    app.add_option("--patch-version", options.PatchVersion, "Default: the one in UpdateConfig.txt");
    try {
        app.parse(argc, argv);
    } catch (const CLI::ParseError& error) {
        // CLI11 throws for --help too. Its exit prints the text or the error, and returns 0 only
        // for the former; its other codes become BadUsage.
        return app.exit(error) == 0 ? 0 : BadUsage;
    }

    const Trunel::Pack::PackSummary summary = Trunel::Pack::PackProject(options);
    fmt::print("Packed patch {} into {}: {} assets, {} archives.\n", summary.PatchVersion, options.OutDir.native(),
               summary.AssetCount, summary.ArchiveCount);
    return 0;
}

} // namespace

int main(int argc, char** argv)
{
    try {
        return Run(argc, argv);
    } catch (const std::exception& error) {
        std::fprintf(stderr, "trunel-pack: %s\n", error.what());
        return BrokenProject;
    }
}
