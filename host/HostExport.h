#pragma once

// Marks the classes, functions and data of the stand-in host libraries
// (edCore, Inter and the device classes of CockpitBase) that the plug-in
// links against. The libraries are built with hidden visibility, so only what
// carries this attribute leaves them. On Windows the attribute has no effect
// and the stand-ins export everything.
#define TARVOK_HOST_EXPORT __attribute__((visibility("default")))
