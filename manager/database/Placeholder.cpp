// Removed once the foundation has its first sources.
