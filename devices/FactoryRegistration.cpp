/*
 * The constructor and destructor each borrow the registry through the getter, add or remove the
 * factory, and give the reference back.
 */
#include "devices/FactoryRegistration.h"

FactoryRegistration::FactoryRegistration(RegistryGetter registryGetter, Common::Factory* registeredFactory)
    : getter(registryGetter), factory(registeredFactory) {
    Common::FactoryManager* registry = AcquireRegistry();
    // With no registry the factory is simply left unregistered.
    if (registry == nullptr) {
        return;
    }
    registry->addFactory(factory);
    ReleaseRegistry(registry);
}

FactoryRegistration::~FactoryRegistration() {
    Common::FactoryManager* registry = AcquireRegistry();
    if (registry == nullptr) {
        return;
    }
    registry->removeFactory(factory);
    ReleaseRegistry(registry);
}

Common::FactoryManager* FactoryRegistration::AcquireRegistry() const {
    Common::FactoryManager* registry = nullptr;
    if (getter != nullptr) {
        getter(&registry);
    }
    return registry;
}

void FactoryRegistration::ReleaseRegistry(Common::FactoryManager* registry) {
    // The registry is released only when this decrement reaches zero, so other holders keep it
    // alive.
    if (--registry->referenceCount == 0) {
        registry->release();
    }
}
