#pragma once
#include <cstddef>
#include <sys/types.h>

// The system calls WriteSaveFile makes, replaceable by a test that has a
// write fail as a full disk or a broken device would.
struct CSaveFileSeam {
    ssize_t (*write)(int fd, const void* data, size_t n);
    int (*fsync)(int fd);
    int (*close)(int fd);
};
CSaveFileSeam& SaveFileSeam();
void ResetSaveFileSeam();

// Called by a load after each part it has read ("career", "competitions",
// "database", "clubs"), before anything is swapped in; a test throws from it
// as running out of memory there would. Null: nothing is called.
using CLoadPartHook = void (*)(const char* part);
void SetLoadPartHook(CLoadPartHook hook);
