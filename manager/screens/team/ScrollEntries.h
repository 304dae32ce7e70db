#pragma once
#include "pxlkit/gui/Dialog.h"

// The five notifications of a scroll bar (back, forward, page back, page
// forward, drag), all to one handler: entries of a screen's message map.
#define PXLW_SCROLL_ENTRIES(id, handler)                                                    \
    {kNcScrollBack, id, id, PxlwOn(handler)}, {kNcScrollForward, id, id, PxlwOn(handler)}, \
        {kNcPageBack, id, id, PxlwOn(handler)}, {kNcPageForward, id, id, PxlwOn(handler)}, \
        {kNcScrollDrag, id, id, PxlwOn(handler)}
