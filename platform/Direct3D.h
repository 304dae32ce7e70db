#pragma once
#include <cstdint>

// The two 32-byte vertex records that the rendering device takes; the
// plug-in's interface fixes their layout, field by field.

// Transformed and lit: screen position, depth and reciprocal w.
struct _D3DTLVERTEX {
  float sx, sy, sz, rhw;
  uint32_t color, specular;
  float tu, tv;
};
using D3DTLVERTEX = _D3DTLVERTEX;

// Lit, in world space.
struct _D3DLVERTEX {
  float x, y, z;
  uint32_t reserved;
  uint32_t color, specular;
  float tu, tv;
};
using D3DLVERTEX = _D3DLVERTEX;

static_assert(sizeof(_D3DTLVERTEX) == 32 && sizeof(_D3DLVERTEX) == 32);
