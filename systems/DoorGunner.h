#pragma once

// One of the two door gunners (rightDoorGunner, leftDoorGunner).
// A global object of the plug-in, built while the library loads; it holds no
// state yet.
class DoorGunner {
public:
    DoorGunner();
};
