/*
 * Creates the two buttons on the caller's screen, gives both the same faces and checks the one
 * that matches the global optListDisplay, which is only read here.
 */
#include "manager/screens/transfers/search/DisplaySwitch.h"

#include "manager/app/frame/GeneralButtonFaces.h"
#include "manager/app/frame/SharedPictures.h"
#include "manager/database/GameConfig.h"

void CDisplaySwitch::Create(CPxlWindow* screen, CPxlButtonControl& param, CPxlButtonControl& rating, int x,
                            int paramTop, int ratingTop, uint32_t paramId, uint32_t ratingId)
{
    LoadGeneralButtonFaces(on, off, onMask, offMask);
    // Holds references, so the loop below creates the caller's own controls and not copies.
    struct Choice {
        CPxlButtonControl& button;
        const char* text;
        uint32_t style, id;
        int top;
        uint8_t mode;
    };
    // The last field is the mode a button stands for. With optListDisplay at 2, both sides of the
    // loop's test are true for PARAM. and differ for RATING.
    const Choice choices[] = {{param, "PARAM.", 0x30800, paramId, paramTop, 1},
                              {rating, "RATING", 0x20800, ratingId, ratingTop, 0}};
    for (const Choice& c : choices) {
        c.button.Create(screen, CRectangulo(x, c.top, x + 95, c.top + 34), c.text, c.style, c.id,
                        CColor(255, 255, 255), CColor(0, 0, 0));
        c.button.SetFont("helncb12");
        c.button.SetImage(on, onMask, 2, 0, 50, 0);
        c.button.SetImage(off, offMask, 0, 0, 50, 0);
        HearOverPlate(c.button, offMask);
        // Any figure mode but 0 reads as PARAM.
        if ((optListDisplay != 0) == (c.mode != 0))
            c.button.SetCheck(true);
    }
}
