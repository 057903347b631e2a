#include "core/CockpitContext.h"

#include "core/CockpitApiTable.h"
#include "platform/LoadedModule.h"

namespace {
// The array's export name, as the cockpit table's last slot binds it.
const char* const kContextsName = "?contexts@ccCockpitContext@cockpit@@0PAV12@A";
} // namespace

cockpit::ccCockpitContext* GetCockpitContext() {
    const LoadedModule module(CockpitApiTable::kModuleName);
    void* contexts = module.FindSymbol(kContextsName);
    if (contexts == nullptr) {
        return nullptr;
    }
    return static_cast<cockpit::ccCockpitContext* const*>(contexts)[0];
}
