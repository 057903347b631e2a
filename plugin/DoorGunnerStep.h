#pragma once

// The door gunners' part of the frame: their offsets from the model, their
// targets from the network link's last record, and the guns' slewing, firing
// and animation values. dt is the frame time in seconds.
void UpdateDoorGunners(double dt);
