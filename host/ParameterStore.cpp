#include "host/ParameterStore.h"

ParameterStore& ParameterStore::Instance() {
    static ParameterStore store;
    return store;
}

CockpitParameter* ParameterStore::GetOrCreate(const char* name) {
    if (name == nullptr) {
        return nullptr;
    }
    std::unique_ptr<CockpitParameter>& slot = byName[name];
    if (!slot) {
        slot = std::make_unique<CockpitParameter>();
        handles.insert(slot.get());
    }
    return slot.get();
}

CockpitParameter* ParameterStore::FromHandle(void* handle) const {
    if (handle == nullptr || handles.count(handle) == 0) {
        return nullptr;
    }
    return static_cast<CockpitParameter*>(handle);
}
