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
