#pragma once

// Keeps a device factory registered with the host's factory registry for as
// long as the record lives: the constructor adds the factory, the destructor
// removes it. Each reaches the registry through the stored getter, which hands
// out one reference, and gives that reference back at once (at 0 the registry
// is released). The record never frees the factory: the registry releases it
// when the factory is removed.

#include "host/EdCore.h"

class FactoryRegistration {
public:
    // Fills *registry with the host's registry and one reference for the caller.
    using RegistryGetter = void (*)(Common::FactoryManager** registry);

    RegistryGetter getter;    // always getRegistry
    Common::Factory* factory; // the registered factory

    FactoryRegistration(RegistryGetter getter, Common::Factory* factory);
    ~FactoryRegistration();
    FactoryRegistration(const FactoryRegistration&) = delete;
    FactoryRegistration& operator=(const FactoryRegistration&) = delete;

private:
    // The registry with one reference for this record; null when the getter
    // gives none.
    Common::FactoryManager* AcquireRegistry() const;
    static void ReleaseRegistry(Common::FactoryManager* registry);
};
