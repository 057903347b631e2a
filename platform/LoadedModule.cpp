#include "platform/LoadedModule.h"

#include "platform/DecoratedSymbolResolver.h"

void* LoadedModule::FindSymbol(const char* symbolName) const {
    if (handle == nullptr || symbolName == nullptr) {
        return nullptr;
    }
    void* address = FindExport(symbolName);
    if (address != nullptr) {
        return address;
    }
    // A name the module does not export itself is asked of its resolver: a
    // shared object serves the decorated names an ELF symbol cannot carry
    // there, and so do the stand-ins built with GNU tools on Windows (the
    // host's own libraries export those names directly).
    void* resolver = FindExport(TARVOK_DECORATED_SYMBOL_RESOLVER);
    if (resolver == nullptr) {
        return nullptr;
    }
    return reinterpret_cast<DecoratedSymbolResolverFn>(resolver)(symbolName);
}
