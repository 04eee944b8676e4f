/*
 * Picks the name under which a damaged file is set aside, clearing out older copies when the limit
 * is reached.
 */
#include "platform/storage/FileStore.h"

#include "platform/storage/WriteQueue.h"

namespace hearthline {

std::string FileStore::FreeAsideName(const std::string& name) {
    const int taken = CountAside(name);
    if (taken < kMostAside) return AsideName(name, taken + 1);

    try {
        // With three copies taken, the first is removed, the second and third become first and
        // second, and the third name is free.
        KeepNewestAside(name, taken, kMostAside - 1);
        return AsideName(name, kMostAside);
    } catch (const StorageError& error) {
        // Such as a directory set aside, which holds what is none of the game's to remove.
        WriteQueue::Note(LogLevel::Warning, fmt::format("The set-aside copies of {} are kept: {}", name, error.what()));
        // Counted again, because the failure may have come after some copies were already removed
        // or moved.
        return AsideName(name, CountAside(name) + 1);
    }
}

int FileStore::CountAside(const std::string& name) {
    int taken = 0;
    while (Size(AsideName(name, taken + 1))) ++taken;
    return taken;
}

void FileStore::KeepNewestAside(const std::string& name, int taken, int kept) {
    const int removed = taken - kept;
    for (int number = 1; number <= removed; ++number) Remove(AsideName(name, number));
    WriteQueue::Note(LogLevel::Warning,
                     removed == 1
                         ? fmt::format("{} was removed, the oldest set-aside copy of {}", AsideName(name, 1), name)
                         : fmt::format("The {} oldest set-aside copies of {} were removed", removed, name));
    // Goes upwards, so each target name was removed above or has just been moved away.
    for (int number = 1; number <= kept; ++number) Rename(AsideName(name, removed + number), AsideName(name, number));
}

}  // namespace hearthline
