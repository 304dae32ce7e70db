#pragma once
// The texts laid into pictures, followed to the screen: a text laid on a
// surface is noted with its inked pixels; each copy or blend of a part of
// that surface onto another carries the note along, while the text's pixels
// still stand as it left them. What reaches the shown picture by a copy is
// measured there, on the pixels the player sees, in the box it was laid in.
#include <cstdint>
#include <string>
#include <vector>

#include "pxlkit/core/Rectangulo.h"

class CPxlFontInfo;
class CPxlSurface;
struct CTextInk;

namespace sweep {

struct ShownText {
    CRectangulo box;  // on the shown picture, its origin added
    const CPxlFontInfo* font;
    uint32_t colour;
    std::string text;
};

// Follows the texts and the copies while on.
void FollowLaidTexts(bool on);
// While paused, copies are not followed and the notes stay as they stand.
void PauseLaidTexts(bool paused);
// A text laid (from the text watcher).
void NoteLaidText(const CTextInk& ink);
// The texts that reached the shown picture by a copy since it was last
// asked; its notes are then forgotten, and texts laid straight on it are no
// longer noted (the text watcher measures those as they are laid).
std::vector<ShownText> TakeShownTexts(CPxlSurface& shown);

} // namespace sweep
