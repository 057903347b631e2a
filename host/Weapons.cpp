// The stand-in for the host's weapons library, built as libWeapons.so
// (Weapons.dll on Windows). It serves its one decorated method name that the
// script module binds through the resolver of
// platform/DecoratedSymbolResolver.h; the method does nothing.

#include <cstring>

#define WEAPONS_EXPORT __attribute__((visibility("default")))

namespace {

const char* const kSetLaserCode = "?setLaserCode@wAmmunitionLaserHoming@@QEAAXI@Z";

// wAmmunitionLaserHoming::setLaserCode(unsigned int), object first.
void SetLaserCode(void*, unsigned) {}

} // namespace

extern "C" WEAPONS_EXPORT void* ed_resolve_decorated_symbol(const char* decoratedName) {
    if (decoratedName != nullptr && std::strcmp(decoratedName, kSetLaserCode) == 0) {
        return reinterpret_cast<void*>(&SetLaserCode);
    }
    return nullptr;
}
