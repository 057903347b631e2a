#pragma once

// Shared between the parts of the stand-in cockpit library; not exported.

// Records the host function that ran last (see standin_last_call).
void RecordHostCall(const char* name);

// Address of a stand-in device method for a decorated host name, or null when
// the name is none of the device methods.
void* ResolveDeviceMethod(const char* decoratedName);
