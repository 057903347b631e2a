#include "core/CockpitContext.h"

#include "core/CockpitApiTable.h"
#include "platform/LoadedModule.h"

cockpit::ccCockpitContext* GetCockpitContext() {
    const LoadedModule module(CockpitApiTable::kModuleName);
    // The array's export name, as the cockpit table binds it.
    void* contexts = module.FindSymbol(CockpitApiTable::kLookupNames[CockpitApiTable::kContextsSlot]);
    if (contexts == nullptr) {
        return nullptr;
    }
    return static_cast<cockpit::ccCockpitContext* const*>(contexts)[0];
}
