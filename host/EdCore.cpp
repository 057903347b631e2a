#include "host/EdCore.h"

#include <algorithm>
#include <cstdio>
#if !defined(_MSC_VER)
#include <cxxabi.h>
#endif

namespace ed {

void fatal_out_of_memory(const char* where, std::size_t size) {
    // A null allocator name prints as "?".
    std::fprintf(stderr, "fatal: out of memory in %s (%zu bytes)\n", where != nullptr ? where : "?", size);
    std::abort();
}

} // namespace ed

namespace Common {

Identifiable::~Identifiable() = default;

Identifier::Identifier(const char* text) : text(text != nullptr ? text : "") {}

Identifier Identifier::OfType(const std::type_info& type) {
#if defined(_MSC_VER)
    return Identifier(type.name());
#else
    // The Itanium name is mangled; the host's form is the readable one.
    int status = 0;
    // With a null buffer and length the demangler returns a malloc'd string, which is freed below;
    // on failure the mangled name is kept. cockpit::avDevice becomes "class cockpit::avDevice".
    char* readable = abi::__cxa_demangle(type.name(), nullptr, nullptr, &status);
    const std::string name = (status == 0 && readable != nullptr) ? readable : type.name();
    std::free(readable);
    return Identifier(("class " + name).c_str());
#endif
}

Factory::~Factory() = default;

void Factory::destroy(Identifiable* object) {
    delete object;
}

void Factory::addIdentifier(const Identifier& identifier) {
    identifiers.push_back(identifier);
}

namespace {
const char* FirstIdentifier(const Factory* factory) {
    return factory->Identifiers().empty() ? "" : factory->Identifiers().front().Text().c_str();
}
} // namespace

void FactoryManager::addFactory(Factory* factory) {
    if (factory == nullptr) {
        return;
    }
    // Adding the same factory twice lists it twice and counts two references.
    ++factory->referenceCount;
    factories.push_back(factory);
    events.push_back(std::string("add ") + FirstIdentifier(factory));
}

void FactoryManager::removeFactory(Factory* factory) {
    const auto it = std::find(factories.begin(), factories.end(), factory);
    if (it == factories.end()) {
        return;
    }
    factories.erase(it);
    events.push_back(std::string("remove ") + FirstIdentifier(factory));
    // A factory added once drops from 1 to 0 here and is released, which by default deletes it.
    if (--factory->referenceCount == 0) {
        factory->release();
    }
}

Factory* FactoryManager::standinFind(const char* identifier) const {
    if (identifier == nullptr) {
        return nullptr;
    }
    for (Factory* factory : factories) {
        for (const Identifier& id : factory->Identifiers()) {
            if (id.Text() == identifier) {
                return factory;
            }
        }
    }
    return nullptr;
}

} // namespace Common

void getRegistry(Common::FactoryManager** registry) {
    // Created once and never freed; the reference taken here is the host's own.
    static Common::FactoryManager* const instance = [] {
        auto* manager = new Common::FactoryManager();
        manager->referenceCount = 1;
        return manager;
    }();
    if (registry == nullptr) {
        return;
    }
    ++instance->referenceCount;
    *registry = instance;
}
