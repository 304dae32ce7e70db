/*
 * Keeps the screen size and the depth codes as plain global values: the setters only store, with
 * no check and no effect beyond the variable, and width and height read 0 until set.
 */
#include "pxlkit/gui/ScreenDepth.h"

namespace {
uint32_t gScreenDepth = 16;  // the shipped device draws in 5-6-5
int32_t gScreenWidth = 0;
int32_t gScreenHeight = 0;
uint32_t gTextureDepth = 16;
}

uint32_t PxlGetDepth() { return gScreenDepth; }
void PxlSetDepth(uint32_t depth) { gScreenDepth = depth; }
int32_t PxlGetWidth() { return gScreenWidth; }
void PxlSetWidth(int32_t width) { gScreenWidth = width; }
int32_t PxlGetHeight() { return gScreenHeight; }
void PxlSetHeight(int32_t height) { gScreenHeight = height; }
uint32_t PxlGetDepthTexture() { return gTextureDepth; }
void PxlSetDepthTexture(uint32_t depth) { gTextureDepth = depth; }
