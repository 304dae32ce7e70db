#pragma once
#include <cstdint>
#include <string>

// The world generator's two entry points the test fixtures call, compiled
// once in the support library: the generator's headers hold every picture
// and table of the sample world, and parsing them in each test file cost
// more than the rest of the test build.
namespace sample {

bool GenerateWorld(const std::string& dataDir, uint32_t seed);
bool WriteFontsAndCursors(const std::string& dataDir);

} // namespace sample
