#pragma once

#include "data/databases/DatabaseLoader.h"
#include "platform/core/Log.h"
#include "platform/scene/Resources.h"

#include <string>

namespace hearthline::DatabaseLoader {

/// One asset from the player's profile or else from the default one; empty if neither has it.
template <class T>
Asset<T> Load(const std::string& name, int defaultProfile) {
    Asset<T> asset = Resources::Load<T>(CurrentDatabaseFolder() + "/" + name);
    if (!asset) asset = Resources::Load<T>(GetDatabaseFolder(defaultProfile) + "/" + name);
    if (!asset) Log::Error("{0} not exist on Profile{1}/Database/{2}", ClassName<T>(), AbTestingProfile(), name);
    return asset;
}

}  // namespace hearthline::DatabaseLoader
