#pragma once
#include <cstdint>

// The size and depth code of the current screen mode; the main window keeps
// them current.
uint32_t PxlGetDepth();
void PxlSetDepth(uint32_t depth);
int32_t PxlGetWidth();
void PxlSetWidth(int32_t width);
int32_t PxlGetHeight();
void PxlSetHeight(int32_t height);
// The depth code textures are made in (16 until set).
uint32_t PxlGetDepthTexture();
void PxlSetDepthTexture(uint32_t depth);
