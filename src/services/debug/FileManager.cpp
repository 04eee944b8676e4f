/*
 * Writes and reads whole files through the host's file store, turning a StorageError into a log
 * entry and a false result; other exceptions reach the caller.
 */
#include "services/debug/FileManager.h"

#include "platform/core/Log.h"
#include "platform/host/Host.h"
#include "platform/storage/FileStore.h"

namespace hearthline {

bool FileManager::WriteToFile(const std::string& a_FileName, std::string_view a_FileContents) {
    try {
        Host::Current().Files().Write(a_FileName, a_FileContents);
        return true;
    } catch (const StorageError& error) {
        Log::Error("Failed to write to {0} with exception {1}", a_FileName, error.what());
        return false;
    }
}

bool FileManager::LoadFromFile(const std::string& a_FileName, std::string& result) {
    try {
        result = Host::Current().Files().Read(a_FileName);
        return true;
    } catch (const StorageError& error) {
        Log::Error("Failed to read from {0} with exception {1}", a_FileName, error.what());
        // A failed read leaves the caller with an empty string, not with what it held before the
        // call.
        result.clear();
        return false;
    }
}

}  // namespace hearthline
