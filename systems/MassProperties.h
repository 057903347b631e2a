#pragma once

// The mass change handed to the host.
// A global object of the plug-in, built while the library loads; it holds no
// state yet.
class MassProperties {
public:
    MassProperties();
};
