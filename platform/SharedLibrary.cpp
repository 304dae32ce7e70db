/*
 * Loads plug-in modules by file name, from a shared object beside the program or from a registry
 * of in-process modules. LoadLibrary asks the registry first and falls back to dlopen; the handle
 * it returns remembers which source it came from, and GetProcAddress and FreeLibrary branch on
 * that. The registry and its load counts are shared by the whole process and guarded by one mutex.
 */
#include "platform/SharedLibrary.h"

#include <dlfcn.h>
#include <strings.h>
#include <unistd.h>

#include <cctype>
#include <climits>
#include <map>
#include <mutex>

namespace plat {

// A non-null module marks a dlopen handle; otherwise inProcessName is the registry key, looked up
// again on each use.
struct Library {
    void* module = nullptr;       // from dlopen
    std::string inProcessName;    // or a registered module
};

namespace {

struct NoCase {
    bool operator()(const std::string& a, const std::string& b) const { return strcasecmp(a.c_str(), b.c_str()) < 0; }
};

struct InProcess {
    Exports exports;
    int loads = 0;
};

// A function-local static is built on first use, so registering from another file's static
// initialiser works too.
std::mutex& RegistryLock() {
    static std::mutex m;
    return m;
}
std::map<std::string, InProcess, NoCase>& Registry() {
    static std::map<std::string, InProcess, NoCase> r;
    return r;
}

// Falls back to "." when the link cannot be read. readlink adds no terminator, so the string is
// built from the returned length.
std::string ExecutableFolder() {
    char buf[PATH_MAX];
    const ssize_t n = readlink("/proc/self/exe", buf, sizeof buf - 1);
    if (n <= 0) return ".";
    std::string path(buf, static_cast<size_t>(n));
    const size_t slash = path.rfind('/');
    return slash == std::string::npos ? "." : path.substr(0, slash);
}

} // namespace

// Drops any folder, in either slash style, and the last extension: "C:\Mods\BlitVane.DLL" gives
// "blitvane.so" in the program's folder.
std::string ModulePath(const char* fileName) {
    std::string name = fileName ? fileName : "";
    const size_t slash = name.find_last_of("/\\");
    if (slash != std::string::npos) name = name.substr(slash + 1);
    const size_t dot = name.rfind('.');
    if (dot != std::string::npos) name.resize(dot);
    for (char& c : name) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return ExecutableFolder() + "/" + name + ".so";
}

LibraryHandle LoadLibrary(const char* fileName) {
    if (!fileName || !*fileName) return nullptr;
    {
        // The name is matched as passed, folder included. The lock ends with this block, so dlopen
        // runs without it and a module's initialisers may use the registry.
        std::lock_guard<std::mutex> lock(RegistryLock());
        auto it = Registry().find(fileName);
        if (it != Registry().end()) {
            ++it->second.loads;
            return new Library{nullptr, it->first};
        }
    }
    void* module = dlopen(ModulePath(fileName).c_str(), RTLD_NOW | RTLD_LOCAL);
    if (!module) return nullptr;
    return new Library{module, {}};
}

void* GetProcAddress(LibraryHandle library, const char* name) {
    if (!library || !name) return nullptr;
    if (library->module) return dlsym(library->module, name);
    std::lock_guard<std::mutex> lock(RegistryLock());
    auto it = Registry().find(library->inProcessName);
    // A module unregistered after loading yields null here, though its handle must still be freed.
    if (it == Registry().end()) return nullptr;
    for (const auto& [exportName, fn] : it->second.exports)
        if (exportName == name) return fn;
    return nullptr;
}

void FreeLibrary(LibraryHandle library) {
    if (!library) return;
    if (library->module) {
        dlclose(library->module);
    } else {
        std::lock_guard<std::mutex> lock(RegistryLock());
        auto it = Registry().find(library->inProcessName);
        // Registering a name again resets its count to 0, so older handles must not push it below
        // zero.
        if (it != Registry().end() && it->second.loads > 0) --it->second.loads;
    }
    delete library;
}

void RegisterInProcessLibrary(const std::string& fileName, Exports exports) {
    std::lock_guard<std::mutex> lock(RegistryLock());
    Registry()[fileName] = InProcess{std::move(exports), 0};
}

void UnregisterInProcessLibrary(const std::string& fileName) {
    std::lock_guard<std::mutex> lock(RegistryLock());
    Registry().erase(fileName);
}

int InProcessLoadCount(const std::string& fileName) {
    std::lock_guard<std::mutex> lock(RegistryLock());
    auto it = Registry().find(fileName);
    return it == Registry().end() ? 0 : it->second.loads;
}

} // namespace plat
