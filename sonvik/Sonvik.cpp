// The sound library; its parts arrive with the sound subsystem.
namespace sonvik { int LibraryVersion() { return 1; } }
