/*
 * Starts the game in a desktop window. The command line is read first, then the assets are found
 * and the data folder is locked; after that come the classes, the host, the runtime and the first
 * scene, and the host runs the game until it returns. Errors on the way end the program with a
 * failure code.
 */
#include "app/classes/Classes.h"
#include "platform/Runtime.h"
#include "platform/host/desktop/DesktopHost.h"
#include "platform/host/desktop/SizeOption.h"
#include "platform/host/native/BuildFolders.h"
#include "platform/host/native/FolderLock.h"

#include <CLI/CLI.hpp>

#include <cstdlib>
#include <filesystem>
#include <iostream>

namespace hearthline {
namespace {

namespace fs = std::filesystem;

/// The folder asked for, else that of an installed game, else those of the tree it was built from.
std::vector<std::string> FindAssetFolders(const std::string& asked) {
    // Taken by the file calls so that they do not throw: a path that cannot be examined simply
    // counts as no folder.
    std::error_code ignored;
    // A program in /usr/bin gives /usr/bin/../share/hearthline, which is normalised below to
    // /usr/share/hearthline.
    const fs::path installed = fs::read_symlink("/proc/self/exe", ignored).parent_path() / "../share/hearthline";
    std::vector<std::string> folders = BuildAssetFolders();
    if (fs::is_directory(installed, ignored)) folders = {installed.lexically_normal()};
    // Replaces the other choices even if it does not exist, so that a mistyped folder is reported
    // by the check below and not quietly passed over.
    if (!asked.empty()) folders = {asked};

    for (const std::string& folder : folders) {
        if (!fs::is_directory(folder, ignored))
            throw Error("The game's assets are missing: there is no folder " + folder);
    }
    return folders;
}

}  // namespace
}  // namespace hearthline

// The try spans the whole body, so the runtime, the host and the lock are already destroyed when a
// handler runs. That is why ShowError is called on the class and not on a host.
int main(int argumentCount, char** arguments) try {
    using namespace hearthline;
    std::string dataFolder = DesktopHost::UserDataFolder("hearthline");
    std::string assetFolder;
    std::string size = "540x960";
    CLI::App line("Hearthline: link your houses and win the village.");
    line.add_option("--data-dir", dataFolder, "Where the saves and settings are kept")->capture_default_str();
    line.add_option("--assets", assetFolder, "Where the game's assets are, if not beside the program");
    line.add_option("--size", size, "The window in pixels")->capture_default_str();
    // This macro returns from main for a bad option and for --help, before any folder is checked
    // or locked.
    CLI11_PARSE(line, argumentCount, arguments);

    const DesktopHost::Options options{"Hearthline", ParseScreenSize(size), dataFolder, FindAssetFolders(assetFolder)};
    // Declared before the host and the runtime, so it is destroyed after them and the folder stays
    // locked while they shut down.
    const FolderLock lock(dataFolder);
    AddAllClasses();
    DesktopHost host(options);
    Runtime runtime(host);
    runtime.LoadFirstScene("Intro");
    host.Run(runtime);
    return EXIT_SUCCESS;
} catch (const hearthline::StartError& error) {
    // Started from a menu, the game has no terminal to print to.
    std::cerr << "hearthline: " << error.what() << '\n';
    hearthline::DesktopHost::ShowError("Hearthline", error.what());
    return EXIT_FAILURE;
} catch (const std::exception& error) {
    std::cerr << "hearthline: " << error.what() << '\n';
    return EXIT_FAILURE;
}
