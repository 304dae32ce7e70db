/*
 * Loads the pictures of one row shape and assigns them to a row button as image rows 0, 2 and 4.
 * Load has to come first, since both Apply methods choose between masked and plain drawing by
 * whether the mask was created.
 */
#include "manager/screens/team/RowFaces.h"

#include "manager/app/frame/SharedPictures.h"
#include "pxlkit/gui/Window.h"

void CRowFaces::Load(const char* offName, const char* onName, const char* maskName, const char* greyName)
{
    LoadPicture(off, offName);
    LoadPicture(on, onName);
    if (maskName) {
        // The mask file is loaded three times because DoFactor changes a surface in place; fading
        // a single copy would also fade the lit face, which uses the mask as loaded.
        LoadMask(mask, maskName);
        if (LoadMask(fadedMask, maskName))
            fadedMask.DoFactor(kPlainMaskLevel);
        if (LoadMask(dimMask, maskName))
            dimMask.DoFactor(kDimMaskLevel);
    }
    if (greyName)
        LoadPicture(grey, greyName);
}

void CRowFaces::Apply(CPxlWindow& row, bool withGrey)
{
    if (mask.Created()) {
        row.SetImage(off, fadedMask, 0, 0, 0, 0);
        row.SetImage(on, mask, 2, 0, 0, 0);
        if (withGrey)
            row.SetImage(grey, mask, 4, 0, 0, 0);
        return;
    }
    row.SetImage(off, 0, 0, 0, 0);
    row.SetImage(on, 2, 0, 0, 0);
    if (withGrey)
        row.SetImage(grey, 4, 0, 0, 0);
}

void CRowFaces::ApplyDimmed(CPxlWindow& row)
{
    if (mask.Created()) {
        row.SetImage(off, fadedMask, 0, 0, 50, 0);
        row.SetImage(on, mask, 2, 0, 50, 0);
        row.SetImage(off, dimMask, 4, 0, 50, 0);
        return;
    }
    row.SetImage(off, 0, 0, 50, 0);
    row.SetImage(on, 2, 0, 50, 0);
    row.SetImage(off, 4, 0, 50, 0);
}
