#pragma once
// The pictures of the messages window: its answer bullet and pane, the delete
// button's mask (its faces are tools/world/MarkPictures.h) and the
// message-number balls.
#include "platform/FileSystem.h"
#include "tools/world/ShellPictures.h"
#include "tools/world/WidgetPictures.h"

namespace world {

namespace messages {

using widgets::Kind;
using widgets::Shape;
using widgets::WidgetPicture;

inline constexpr WidgetPicture kPictures[] = {
    {"graficos\\MenuManager\\bolita_mensa.bmp", Kind::Picture, Shape::Disc, 8, 8, 0x94F3EE},
    {"graficos\\MenuManager\\bolita_mensa_alpha.bmp", Kind::Mask, Shape::Disc, 8, 8, 0},
    {"graficos\\MenuManager\\venta_mensa.bmp", Kind::Picture, Shape::Box, 270, 120, 0x203040},
    {"graficos\\MenuManager\\venta_mensa_alpha.bmp", Kind::Mask, Shape::Box, 270, 120, 0},
    {"graficos\\MenuManager\\bola_cerrar_on_alpha.bmp", Kind::Mask, Shape::Disc, 27, 27, 0},
    {"graficos\\MenuManager\\bola_mensa_on.bmp", Kind::Picture, Shape::Disc, 15, 15, 0xFFDF00},
    {"graficos\\MenuManager\\bola_mensa_off.bmp", Kind::Picture, Shape::Disc, 15, 15, 0x607080},
    {"graficos\\MenuManager\\bola_mensa_off_alpha.bmp", Kind::Mask, Shape::Disc, 15, 15, 0},
    {"graficos\\MenuManager\\bola_mensa_leido.bmp", Kind::Picture, Shape::Disc, 15, 15, 0x30A0C0},
    {"graficos\\MenuManager\\bola_mensa_urgente.bmp", Kind::Picture, Shape::Disc, 15, 15, 0xE9553A},
};

inline constexpr const char* kFolder = "graficos\\MenuManager";

} // namespace messages

inline bool WriteMessagePictures() { return widgets::WriteFamily(messages::kFolder, messages::kPictures); }

} // namespace world
