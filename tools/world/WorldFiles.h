#pragma once
#include <cstdint>
#include <string>

// The world generator's entry points, compiled once in the worldfiles
// library that the tools and the test fixtures link: the generator's headers
// hold every picture and table of the sample world, and parsing them took
// most of a minute in each program that included them.
namespace sample {

// The world, and the fonts and cursors, each written whole into the folder
// with its mark (tools/world/WholeFolder.h).
bool GenerateWorld(const std::string& dataDir, uint32_t seed);
// Only the tables a career reads, as GenerateWorld writes them: for careers
// played without screens or sound.
bool GenerateWorldTables(const std::string& dataDir, uint32_t seed);
bool WriteFontsAndCursors(const std::string& dataDir);
// The same, false with `error` naming the file and the system's reason; a
// tool's name makes SIGINT end the process with "<tool>: interrupted".
bool WriteWorldWhole(const std::string& dataDir, uint32_t seed, std::string& error, const char* tool = nullptr);
bool WriteFontsWhole(const std::string& dataDir, std::string& error, const char* tool = nullptr);
// The sound's repository and pack, into the working folder.
bool WriteSoundRepository();

} // namespace sample
