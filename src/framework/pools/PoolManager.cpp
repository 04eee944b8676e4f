/*
 * Builds a pool for each effect key and item type in the pool database, plus one for HUD texts,
 * and looks effect pools up by key. The database has to be loaded before its descriptors are read,
 * so creation begins with that.
 */
#include "framework/pools/PoolManager.h"

#include "data/databases/DatabaseLoader.h"
#include "data/databases/PoolDatabase.h"

namespace hearthline {

namespace {

template <class Key, class T>
void AddPool(std::map<Key, ViewPool<T>>& pools, Key key, Ref<T> itemTemplate, Transform& container) {
    // `emplace` keeps the earlier pool when the key is already present, so a duplicate is turned
    // into an error instead of being dropped silently.
    const bool isNew = pools.emplace(key, ViewPoolExtensions::CreatePool(itemTemplate, container)).second;
    if (!isNew) throw DuplicateKeyError("There are two pools for " + EnumName(key));
}

}  // namespace

void PoolManager::OnCreate() {
    Instance = this;
    DatabaseLoader::Load();

    const PoolDatabase& database = *DatabaseLoader::PoolDatabase;
    for (const EffectPoolItemDescriptor& effect : database.EffectDescriptors) {
        AddPool(EffectPools, effect.Key, effect.Template, GetTransform());
    }
    for (const Ref<ItemEntityView>& item : database.ItemTemplates) {
        AddPool(ItemPools, item->ItemType, item, GetTransform());
    }
    hudTextPool = ViewPoolExtensions::CreatePool(database.HUDTextFxTemplate, GetTransform());
}

ViewPool<EffectEntityView>* PoolManager::GetEffectPool(EffectEnum key) {
    const auto place = EffectPools.find(key);
    if (place != EffectPools.end()) return &place->second;

    if (key != EffectEnum::None) Log::Error("Not found pools for {0}", EnumName(key));
    return nullptr;
}

}  // namespace hearthline
