// Placeholder until the exported functions land.
