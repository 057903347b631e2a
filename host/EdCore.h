#pragma once

// The stand-in for the host's core library (edCore), built as libedCore.so
// (edCore.dll on Windows):
// the host's string type, its reference-counted objects, and the factory
// registry through which the host creates cockpit devices.
//
// Reference counts: a shared object starts at 0. getRegistry hands out the
// registry with one reference for the caller, which the caller gives back by
// decrementing the count and calling release() once it reaches 0. The host
// keeps a reference of its own, so the registry itself lives for the process.
// A registered factory holds one reference of the registry's; removing the
// factory gives it back, and at 0 the factory's release() frees it.
//
// The standin* members exist for tests and the stand-in host: they let them
// see what was registered and removed, and in which order.

#include "host/HostExport.h"

#include <cstddef>
#include <cstdlib>
#include <cstring>
#include <string>
#include <typeinfo>
#include <vector>

namespace ed {

// Reports that the host's allocator is exhausted (`where` names it, `size` is
// the request in bytes) and ends the process.
[[noreturn]] TARVOK_HOST_EXPORT void fatal_out_of_memory(const char* where, std::size_t size);

// The host's string: a zero-terminated copy whose memory comes from malloc.
template <typename Char> class basic_string {
public:
    basic_string() : basic_string(static_cast<const Char*>(nullptr)) {}
    // A copy of `text`; a null text gives the empty string.
    basic_string(const Char* text) { Assign(text, text != nullptr ? Length(text) : 0); }
    basic_string(const basic_string& other) { Assign(other.text, other.length); }
    basic_string& operator=(const basic_string& other) {
        if (this != &other) {
            std::free(text);
            Assign(other.text, other.length);
        }
        return *this;
    }
    ~basic_string() { std::free(text); }

    const Char* c_str() const { return text; }
    std::size_t size() const { return length; }

private:
    static std::size_t Length(const Char* s) {
        std::size_t n = 0;
        while (s[n] != Char()) {
            ++n;
        }
        return n;
    }
    void Assign(const Char* source, std::size_t count) {
        const std::size_t bytes = (count + 1) * sizeof(Char);
        text = static_cast<Char*>(std::malloc(bytes));
        if (text == nullptr) {
            fatal_out_of_memory("ed_malloc", bytes);
        }
        if (count > 0) {
            std::memcpy(text, source, count * sizeof(Char));
        }
        text[count] = Char();
        length = count;
    }

    Char* text = nullptr;   // malloc'd, zero-terminated
    std::size_t length = 0; // characters before the terminator
};

using string = basic_string<char>;

} // namespace ed

namespace Common {

// The reference count of the host's shared objects; 0 after construction.
class ISharedObject {
public:
    int referenceCount = 0;
};

// A shared object whose release() frees it.
template <typename Interface> class Unknown : public Interface {
public:
    virtual void release() { delete this; }
    virtual ~Unknown() = default;
};

// Base of the objects that factories create (the cockpit devices).
class TARVOK_HOST_EXPORT Identifiable : public ISharedObject {
public:
    virtual void FinalRelease() = 0;
    virtual ~Identifiable();

    void* creator = nullptr; // the first pointer of the argument the object was created with
};

// An identifiable object that is not counted: its factory destroys it.
template <typename Interface> class FakeUnknown : public Interface {
public:
    void FinalRelease() override {}
};

// The name under which a factory is found: the run-time type name of what it
// creates, in the host's form ("class cockpit::BaseRadio").
class TARVOK_HOST_EXPORT Identifier {
public:
    explicit Identifier(const char* text);
    // "class " and the type's qualified name.
    static Identifier OfType(const std::type_info& type);

    const std::string& Text() const { return text; }

private:
    std::string text;
};

// What the host hands a factory's create(); only its first pointer is used.
struct FactoryArgument {
    void* first = nullptr;
};

// A factory of the host's registry.
class TARVOK_HOST_EXPORT Factory : public Unknown<ISharedObject> {
public:
    ~Factory() override;
    // A new object, owned by the caller until it hands it to destroy().
    virtual Identifiable* create(const FactoryArgument* argument) = 0;
    // Destroys and frees an object this factory created; null is left alone.
    virtual void destroy(Identifiable* object);

    void addIdentifier(const Identifier& identifier);
    const std::vector<Identifier>& Identifiers() const { return identifiers; }

private:
    std::vector<Identifier> identifiers;
};

// The factory of one type T, known by T's run-time type name. create()
// default-constructs a T and stores the argument's first pointer in it.
template <typename T> class StandardFactory : public virtual Factory {
public:
    StandardFactory() { addIdentifier(Identifier::OfType(typeid(T))); }

    Identifiable* create(const FactoryArgument* argument) override {
        T* object = new T();
        object->creator = argument != nullptr ? argument->first : nullptr;
        return object;
    }
};

// The host's registry of factories.
class TARVOK_HOST_EXPORT FactoryManager : public Unknown<ISharedObject> {
public:
    // Registers the factory and takes a reference to it.
    void addFactory(Factory* factory);
    // Removes the factory and gives its reference back (at 0 it is released).
    void removeFactory(Factory* factory);

    // The registered factory known by this identifier text, or null.
    Factory* standinFind(const char* identifier) const;
    std::size_t standinFactoryCount() const { return factories.size(); }
    // "add <identifier>" and "remove <identifier>" lines, oldest first.
    const std::vector<std::string>& standinEvents() const { return events; }

private:
    std::vector<Factory*> factories;
    std::vector<std::string> events;
};

} // namespace Common

// Stores the host's factory registry in *registry with one reference for the
// caller; a null address is left alone.
TARVOK_HOST_EXPORT void getRegistry(Common::FactoryManager** registry);
