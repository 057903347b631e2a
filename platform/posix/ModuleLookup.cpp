// Placeholder until the module lookup lands.
