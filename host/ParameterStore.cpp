/*
 * Gives each parameter name one heap object that lives as long as the store, and keeps every
 * address it hands out as a handle, so a handle can be checked before it is cast back.
 */
#include "host/ParameterStore.h"

ParameterStore& ParameterStore::Instance() {
    static ParameterStore store;
    return store;
}

CockpitParameter* ParameterStore::GetOrCreate(const char* name) {
    if (name == nullptr) {
        return nullptr;
    }
    // Assigning into the kept string reuses its capacity, so a name already stored costs no new
    // allocation.
    lookupKey.assign(name);
    auto found = byName.find(lookupKey);
    if (found == byName.end()) {
        found = byName.emplace(lookupKey, std::make_unique<CockpitParameter>()).first;
        // Only handles recorded here pass FromHandle, so a stray pointer yields null rather than a
        // cast.
        handles.insert(found->second.get());
    }
    return found->second.get();
}

CockpitParameter* ParameterStore::FromHandle(void* handle) const {
    if (handle == nullptr || handles.count(handle) == 0) {
        return nullptr;
    }
    return static_cast<CockpitParameter*>(handle);
}
