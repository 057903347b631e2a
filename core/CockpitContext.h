#pragma once

namespace cockpit {
class ccCockpitContext;
}

// The host's current cockpit context: element 0 of the host cockpit library's
// array of contexts (its data export cockpit::ccCockpitContext::contexts),
// found by name and read anew at every call. Null while the host has no
// current context or the library does not export the array.
cockpit::ccCockpitContext* GetCockpitContext();
