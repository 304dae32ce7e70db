#pragma once
#include <cstddef>

#if defined(__SANITIZE_ADDRESS__)
#define PXL_TEST_ASAN 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#define PXL_TEST_ASAN 1
#endif
#endif
#ifdef PXL_TEST_ASAN
#include <sanitizer/allocator_interface.h>
#else
#include <malloc.h>
#endif

// Bytes the allocator holds for the program now. Resident memory would also
// count what the allocator keeps for reuse and, under the address sanitizer,
// its quarantine of freed blocks (up to hundreds of megabytes): only what is
// still held tells memory that something keeps.
inline size_t LiveBytes()
{
#ifdef PXL_TEST_ASAN
    return __sanitizer_get_current_allocated_bytes();
#else
    return mallinfo2().uordblks;
#endif
}
