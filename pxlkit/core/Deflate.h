#pragma once
#include <cstdint>

// Whole-buffer deflate and inflate through zlib, shared by the packed files
// and the packs. Raw streams (no zlib header or trailer) unless asked.
// Both answer the zlib result (Z_STREAM_END when the whole stream went
// through) and the bytes produced.
int InflateBuffer(const void* in, uint32_t inSize, void* out, uint32_t outSize, uint32_t& produced,
                  bool zlibHeader = false);
int DeflateBuffer(const void* in, uint32_t inSize, void* out, uint32_t outCapacity, uint32_t& produced, int level,
                  bool zlibHeader = false);

// Room that DeflateBuffer may need for n bytes.
uint32_t DeflateCapacity(uint32_t n);

// Raw deflate never expands data by more than this, so an unpacked length
// above stored x ratio + slack can only come from a damaged header.
constexpr uint64_t kMaxInflateRatio = 1032;
inline bool PlausibleInflatedSize(uint64_t stored, uint64_t size) { return size <= stored * kMaxInflateRatio + 64; }
