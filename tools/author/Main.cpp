/*
 * Reads the command line and either prints the list of commands or runs one of them in a headless
 * runtime. The classes are added before either happens. For a run, the words are sorted into a
 * request, the host is set up from the options, and the runtime is started before Run is called.
 * An exception from any of this ends in the handler of main, which prints its message and returns
 * a failure code.
 */
#include "app/classes/Classes.h"
#include "author/Author.h"
#include "platform/Runtime.h"
#include "platform/host/desktop/SizeOption.h"
#include "platform/host/headless/HeadlessHost.h"

#include <CLI/CLI.hpp>

#include <cstdlib>
#include <filesystem>
#include <iostream>

namespace hearthline {
namespace {

/// The folder "assets" that a file lies in; otherwise that of the tree this program was built from.
std::string AssetFolderOf(const std::string& file) {
    // The path is made absolute first, so that a relative one can be climbed up to the root. The
    // nearest "assets" wins: /game/assets/ui/Hud.json gives /game/assets.
    std::filesystem::path folder = std::filesystem::absolute(file).lexically_normal();
    while (folder.has_relative_path() && folder.filename() != "assets") folder = folder.parent_path();
    return folder.has_relative_path() ? folder.string() : BuildAssetFolders().front();
}

}  // namespace
}  // namespace hearthline

int main(int argumentCount, char** arguments) try {
    using namespace hearthline;
    Author::Request request;
    std::vector<std::string> words;
    std::string size = "540x960";
    std::string dataFolder = std::filesystem::path(BuildAssetFolders().back()).replace_filename("author-data");

    CLI::App line("Runs the authoring commands of Hearthline's assets and components.");
    line.require_subcommand(1);
    const CLI::App* list = line.add_subcommand("list", "Print every command, by class");
    CLI::App* run = line.add_subcommand("run", "Run a command, print its result and save what it changed");
    run->add_option("FILE", request.file, "An asset, a template or a scene")->required();
    run->add_option("COMMAND", words, "[OBJECT] COMMAND, where OBJECT is a path such as Hud/Pause or Pause:Button")
        ->required()
        ->expected(1, 2);
    run->add_option("--with", request.arguments, "The command's arguments");
    run->add_option("--size", size, "The screen that layout commands see")->capture_default_str();
    run->add_option("--data-dir", dataFolder, "Where commands keep preferences between runs");
    // The macro returns from main by itself on a wrong command line and for the help text, so
    // nothing below runs then.
    CLI11_PARSE(line, argumentCount, arguments);

    AddAllClasses();
    if (*list) {
        std::cout << Author::ListCommands();
        return EXIT_SUCCESS;
    }

    // The last word is the command whether or not an object precedes it; with one word the object
    // stays empty.
    request.command = words.back();
    request.object = words.size() > 1 ? words.front() : "";
    request.assetFolder = AssetFolderOf(request.file);
    HeadlessHost host(dataFolder);
    // The file's own asset folder goes before those the host already has.
    host.assetFolders.insert(host.assetFolders.begin(), request.assetFolder);
    host.screenSize = ParseScreenSize(size);
    // The qualified name calls the base class's version, even if HeadlessHost overrides it.
    host.seed = host.Host::RandomSeed();
    // Declared after the host, so it is destroyed first. It must stay alive while Run works,
    // though nothing here uses it by name.
    const Runtime runtime(host);
    std::cout << Author::Run(request);
    return EXIT_SUCCESS;
} catch (const std::exception& error) {
    std::cerr << "hearthline-author: " << error.what() << '\n';
    return EXIT_FAILURE;
}
