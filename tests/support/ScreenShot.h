#pragma once
// A window's picture kept for a person to look at: when PXL_SHOTS names a
// folder, a drawing surface is written there as a 24-bit BMP.
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "pxlkit/graphics2d/DrawContext.h"
#include "pxlkit/gui/Dialog.h"
#include "tools/world/PictureFiles.h"

namespace shots {

inline std::filesystem::path Folder()
{
    const char* folder = std::getenv("PXL_SHOTS");
    return folder && *folder ? std::filesystem::path(folder) : std::filesystem::path();
}

// The surface's colour at a point as 0xRRGGBB, from 16-bit screens too.
inline uint32_t Rgb(CPxlSurface& surface, int x, int y)
{
    const uint32_t raw = surface.GetPixel(x, y);
    if (surface.Depth() != 16)
        return raw & 0xFFFFFF;
    const uint32_t r = (raw >> 11) & 0x1F, g = (raw >> 5) & 0x3F, b = raw & 0x1F;
    return (r * 255 / 31) << 16 | (g * 255 / 63) << 8 | (b * 255 / 31);
}

// Writes the surface as <name>.bmp into the folder; nothing without one.
inline void Keep(CPxlSurface& surface, const std::string& name)
{
    const std::filesystem::path folder = Folder();
    if (folder.empty() || !surface.Created())
        return;
    std::filesystem::create_directories(folder);
    std::vector<uint32_t> pixels;
    pixels.reserve(static_cast<size_t>(surface.Width()) * surface.Height());
    for (int y = 0; y < surface.Height(); ++y)
        for (int x = 0; x < surface.Width(); ++x)
            pixels.push_back(Rgb(surface, x, y));
    const world::pic::Bytes bytes = world::pic::Bmp(surface.Width(), surface.Height(), 24, pixels);
    std::ofstream out(folder / (name + ".bmp"), std::ios::binary);
    out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
}

// The picture a window is composed in (its surface owner's buffer), as
// <name>.bmp.
inline void KeepShown(CPxlWindow& window, const std::string& name)
{
    CPxlDialog* owner = dynamic_cast<CPxlDialog*>(&window);
    if (!owner || !owner->buffer)
        owner = window.SurfOwner();
    if (owner && owner->buffer)
        Keep(*owner->buffer, name);
}

} // namespace shots
