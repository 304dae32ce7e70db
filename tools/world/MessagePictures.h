#pragma once
// The masks of the messages window's answer bullet, delete button and
// message-number balls (the pictures are tools/world/MarkPictures.h).
#include "platform/FileSystem.h"
#include "tools/world/MarkPictures.h"
#include "tools/world/ShellPictures.h"
#include "tools/world/WidgetPictures.h"

namespace world {

namespace messages {

using widgets::Kind;
using widgets::Shape;
using widgets::WidgetPicture;

inline constexpr WidgetPicture kPictures[] = {
    {"graficos\\MenuManager\\bolita_mensa_alpha.bmp", Kind::Mask, Shape::Disc, 8, 8, 0},
    {"graficos\\MenuManager\\bola_cerrar_on_alpha.bmp", Kind::Mask, Shape::Disc, 27, 27, 0},
    {"graficos\\MenuManager\\bola_mensa_off_alpha.bmp", Kind::Mask, Shape::Disc, 15, 15, 0},
};

inline constexpr const char* kFolder = "graficos\\MenuManager";

} // namespace messages

inline bool WriteMessagePictures()
{
    const bool masks = widgets::WriteFamily(messages::kFolder, messages::kPictures);
    return marks::WriteMessageBalls() && masks;
}

} // namespace world
