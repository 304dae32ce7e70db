#pragma once

class CPxlSurface;

// What the football database asks of the graphics library's picture surfaces
// (club badges, country flags, player photos). The graphics side installs the
// real operations; until it does, no surface is made and every picture is
// simply absent (null).
struct CPictureServices {
    // An empty surface (no picture, no size yet), owned by the caller.
    CPxlSurface* (*newSurface)() = nullptr;
    void (*deleteSurface)(CPxlSurface* surface) = nullptr;
    // Loads the named picture; false for a missing file (the surface is then 1 x 1).
    bool (*create)(CPxlSurface* surface, const char* fileName, int flags, unsigned long colourKey,
                   unsigned long depth) = nullptr;
    // Whether a picture has been loaded into the surface.
    bool (*hasSize)(const CPxlSurface* surface) = nullptr;
    // The current screen depth code.
    unsigned long (*depth)() = nullptr;
};

void SetPictureServices(const CPictureServices& services);

CPxlSurface* NewPictureSurface();
void DeletePictureSurface(CPxlSurface* surface);
bool CreatePicture(CPxlSurface* surface, const char* fileName, int flags, unsigned long colourKey,
                   unsigned long depth);
bool PictureHasSize(const CPxlSurface* surface);
unsigned long PictureDepth(); // the screen depth code for flags and photos
