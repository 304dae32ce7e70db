#pragma once
#include <cstdint>
#include <string>

// The log of a scripted run: the game writes a line for every screen it
// shows and the headless present target one for every picture presented,
// so that two runs of one script can be compared line by line.
namespace plat {

// A host path (not one of the system's names); false when it cannot be
// written. A log open before is closed first.
bool OpenRunLog(const char* path);
void CloseRunLog();
bool RunLogOpen();
// One line; the newline is added. Nothing happens without an open log.
void RunLogLine(const std::string& line);

// A script's wait for the game: from now on a line that begins with the
// text marks the watch met, open log or not (an empty text ends the watch).
void WatchRunLog(const std::string& prefix);
bool RunLogWatchMet();

// A 32-bit checksum of bytes (multiply and shift, four lanes of eight bytes), the
// checksum of the log's present lines; a seed chains calls.
uint32_t Checksum(const void* data, size_t n, uint32_t seed = 2166136261u);

} // namespace plat
