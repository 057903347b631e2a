#pragma once

#include <memory>
#include <string>
#include <unordered_map>
#include <unordered_set>

// One cockpit parameter of the stand-in host.
struct CockpitParameter {
    bool hasNumber = false; // set by a number update, cleared by a text update
    double number = 0.0;    // the value while hasNumber
    bool hasText = false;   // set by a text update, cleared by a number update
    std::string text;       // the value while hasText
};

// The stand-in host's named parameters. Parameters are created on first use
// and never removed, so a handle (the parameter's address) stays valid for
// the life of the process. A name that is already known is found without
// allocating, so the plug-in's look-ups by name every frame cost no heap
// memory.
class ParameterStore {
public:
    static ParameterStore& Instance();

    // The parameter of that name, created when new; null for a null name.
    CockpitParameter* GetOrCreate(const char* name);
    // The parameter behind a handle; null for a null or unknown handle.
    CockpitParameter* FromHandle(void* handle) const;

private:
    std::unordered_map<std::string, std::unique_ptr<CockpitParameter>> byName;
    std::unordered_set<const void*> handles;
    std::string lookupKey; // the name being looked up; its storage is reused
};
