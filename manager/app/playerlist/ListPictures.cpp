/*
 * Fills and empties the one shared set of header bars. Numbered bars have an on and an off picture
 * and some a mask; a few named bars have members of their own. Numbers outside the lists are not
 * loaded here.
 */
#include <cstdio>

#include "manager/app/playerlist/PlayerList.h"
#include "manager/app/frame/SharedPictures.h"

CListHeaderPictures gListHeaderPictures;

namespace {

// A macro, because the path is joined to the file names as string literals.
#define BARS "Graficos\\botones\\Barras\\"

// The bars the views show: 1-30, 35, 36, 41, 43-45 and 48-60; the masked
// ones among them.
constexpr int kLoaded[] = {1,  2,  3,  4,  5,  6,  7,  8,  9,  10, 11, 12, 13, 14, 15, 16, 17, 18, 19, 20, 21, 22, 23,
                           24, 25, 26, 27, 28, 29, 30, 35, 36, 41, 43, 44, 45, 48, 49, 50, 51, 52, 53, 54, 55, 56, 57,
                           58, 59, 60};
constexpr int kMasked[] = {1, 6, 16, 21, 23, 26, 27, 29, 30, 35, 41, 43, 44, 48, 52, 53, 58, 59, 60};

} // namespace

void LoadListPictures()
{
    CListHeaderPictures& p = gListHeaderPictures;
    char name[64];
    for (int n : kLoaded) {
        std::snprintf(name, sizeof name, BARS "barr_%02d_on.bmp", n);
        // Bar n sits at index n - 1: bar 7 reads barr_07_on.bmp into on[6].
        LoadPicture(p.on[n - 1], name);
        std::snprintf(name, sizeof name, BARS "barr_%02d_off.bmp", n);
        LoadPicture(p.off[n - 1], name);
    }
    for (int n : kMasked) {
        std::snprintf(name, sizeof name, BARS "barr_%02d_alpha.bmp", n);
        LoadMask(p.mask[n - 1], name);
    }
    LoadPicture(p.troOn, BARS "barr_tro_on.bmp");
    LoadPicture(p.troOff, BARS "barr_tro_off.bmp");
    LoadPicture(p.tamOn, BARS "barr_tam_on.bmp");
    LoadPicture(p.tamOff, BARS "barr_tam_off.bmp");
    LoadPicture(p.hOn, BARS "barr_h_on.bmp");
    LoadPicture(p.hOff, BARS "barr_h_off.bmp");
    LoadMask(p.hMask, BARS "barr_h_alpha.bmp");
    LoadPicture(p.h2On, BARS "barr_h2_on.bmp");
    LoadPicture(p.h2Off, BARS "barr_h2_off.bmp");
}

void FreeListPictures()
{
    CListHeaderPictures& p = gListHeaderPictures;
    // Goes over all the slots, so a change to the number lists needs no change here.
    for (int n = 0; n < CListHeaderPictures::kCount; ++n) {
        p.on[n].Destroy();
        p.off[n].Destroy();
        p.mask[n].Destroy();
    }
    // These are listed by hand, so a named bar added to the loading must be added here too.
    for (CPxlSurface* s : {&p.troOn, &p.troOff, &p.tamOn, &p.tamOff, &p.hOn, &p.hOff, &p.hMask, &p.h2On, &p.h2Off})
        s->Destroy();
}

#undef BARS
