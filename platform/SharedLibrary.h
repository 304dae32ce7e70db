#pragma once
#include <string>
#include <utility>
#include <vector>

// Loading of plug-in modules by the names the library uses ("blitvane.dll"):
// the name maps to the module built beside the program (blitvane.so). A
// registry of in-process modules, checked first, lets tests stand in for a
// plug-in file, including broken ones.
namespace plat {

struct Library;  // opaque
using LibraryHandle = Library*;

// Loads the module; null when it cannot be found or loaded.
LibraryHandle LoadLibrary(const char* fileName);
// An exported function by its plain name; null when the module lacks it.
void* GetProcAddress(LibraryHandle library, const char* name);
void FreeLibrary(LibraryHandle library);

// The file a module name maps to: folder of the program, name without its
// extension, lower case, ".so".
std::string ModulePath(const char* fileName);

// In-process modules: a name (compared ignoring case) and its exports.
using Exports = std::vector<std::pair<std::string, void*>>;
void RegisterInProcessLibrary(const std::string& fileName, Exports exports);
void UnregisterInProcessLibrary(const std::string& fileName);
// How many loads of a registered module are not yet freed.
int InProcessLoadCount(const std::string& fileName);

} // namespace plat
