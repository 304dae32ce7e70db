#pragma once
// The pictures of the news screen: the headline bar, lit and plain, and its
// mask.
#include "platform/FileSystem.h"
#include "tools/world/ShellPictures.h"
#include "tools/world/WidgetPictures.h"

namespace world {

namespace news {

using widgets::Kind;
using widgets::Shape;
using widgets::WidgetPicture;

inline constexpr WidgetPicture kPictures[] = {
    {"Graficos\\Noticias\\barr_not_on.bmp", Kind::Picture, Shape::Box, 291, 17, 0x5EBAC6},
    {"Graficos\\Noticias\\barr_not_off.bmp", Kind::Picture, Shape::Box, 291, 17, 0x203848},
    {"Graficos\\Noticias\\barr_not_alpha.bmp", Kind::Mask, Shape::Box, 291, 17, 0},
};

inline constexpr const char* kFolder = "Graficos\\Noticias";

} // namespace news

inline bool WriteNewsPictures() { return widgets::WriteFamily(news::kFolder, news::kPictures); }

} // namespace world
