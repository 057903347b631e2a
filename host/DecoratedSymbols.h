#pragma once

// A stand-in library's table of decorated C++ names (the host's own export
// names, which cannot be ELF symbol names) and the addresses they stand for,
// served by name through the library's resolver.

#include <cstddef>
#include <cstring>

struct DecoratedSymbol {
    const char* name; // decorated export name, exactly as the host writes it
    void* address;    // what it stands for
};

// The address the table gives `decoratedName`, or null when it has none.
template <std::size_t N>
void* FindDecoratedSymbol(const DecoratedSymbol (&table)[N], const char* decoratedName) {
    if (decoratedName == nullptr) {
        return nullptr;
    }
    for (const DecoratedSymbol& symbol : table) {
        if (std::strcmp(symbol.name, decoratedName) == 0) {
            return symbol.address;
        }
    }
    return nullptr;
}
