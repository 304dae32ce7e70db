/*
 * Passes picture requests on to function pointers in one shared table, gServices, which
 * SetPictureServices replaces as a whole. Each call tests its pointer first, so before
 * installation callers get null, false or 0, or nothing happens.
 */
#include "manager/database/Pictures.h"

namespace {

CPictureServices gServices;

} // namespace

void SetPictureServices(const CPictureServices& services) { gServices = services; }

CPxlSurface* NewPictureSurface() { return gServices.newSurface ? gServices.newSurface() : nullptr; }

void DeletePictureSurface(CPxlSurface* surface)
{
    if (surface && gServices.deleteSurface)
        gServices.deleteSurface(surface);
}

bool CreatePicture(CPxlSurface* surface, const char* fileName, int flags, unsigned long colourKey,
                   unsigned long depth)
{
    return surface && gServices.create && gServices.create(surface, fileName, flags, colourKey, depth);
}

bool PictureHasSize(const CPxlSurface* surface)
{
    return surface && gServices.hasSize && gServices.hasSize(surface);
}

unsigned long PictureDepth() { return gServices.depth ? gServices.depth() : 0; }
