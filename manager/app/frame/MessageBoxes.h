#pragma once
#include <cstdint>
#include <new>
#include <utility>

#include "pxlkit/core/NewOrThrow.h"
#include "pxlkit/core/PxlException.h"

class CPxlWindow;

// The game's name: the title of its windows and message boxes.
inline constexpr const char* kGameTitle = "VALDORIA FOOTBALL";

// The game's message box over the main window: a picture with the title, a
// wrapped text and up to five buttons (the library box's ids, texts and
// keys; Cancel is never shown), optionally ending itself after a time.
// Answers the button pressed or key used, 1 when the time ran out, or
// presetResult when the box ends in another way.
uint32_t ShowMessage(const char* title, const char* text, uint32_t style, uint32_t timeLimitMs,
                     uint32_t presetResult);
// The answer of a box's Yes button.
inline constexpr uint32_t kMessageYes = 2;
// The question before the program ends: a yes hides the main window at once
// and the box goes without its closing effect, so the window does not stay up
// while the program winds down.
uint32_t AskBeforeLeaving(const char* title, const char* text, uint32_t style);

// Sets the window's text broken into lines that fit its width (less twice its
// margin) at blanks; a word wider than the line stays whole. An empty text
// leaves the window as it was.
void SetWrappedText(CPxlWindow& window, const char* text);

// A copy in new memory (delete[]), the terminating zero included.
char* DuplicateText(const char* text);

// The pictures of the box.
inline constexpr const char* kMessageBoxBackground = "Graficos\\VentanaMensajes\\ventana_personajes_fondo.jpg";
