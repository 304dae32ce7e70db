/*
 * Shows the dated messages of one negotiation in a scrolling table, with the present state of the
 * offer in words below it. Create builds the cells and fills them from the first message. After
 * that OnScroll calls FillLines again with the bar's position, so the same few cells show
 * different messages. The dialog reads the caller's thread through a pointer, which must stay
 * valid while the dialog is open.
 */
#include "manager/screens/transfers/negotiation/OfferTermsDialog.h"

#include <cstdio>
#include <string>
#include <vector>

#include "manager/app/frame/MessageBoxes.h"
#include "manager/app/frame/SharedPictures.h"
#include "manager/club/Correspondence.h"
#include "manager/club/ManagerMessage.h"
#include "manager/database/Player.h"
#include "manager/screens/team/ScrollEntries.h"
#include "manager/screens/transfers/BriefcaseRow.h"
#include "platform/Text.h"
#include "pxlkit/graphics2d/DrawContext.h"

namespace {

constexpr uint32_t kOfferTermsDialogStyle = 0x402;
const CRectangulo kOfferTermsDialogRect(148, 138, 148 + 504, 138 + 323);

// The conversion works in place, so the text is first copied to a writable buffer with its closing
// zero. The argument must not be null.
std::string UpperCase(const char* text)
{
    std::vector<char> buffer(text, text + std::char_traits<char>::length(text));
    buffer.push_back(0);
    plat::CharUpperText(buffer.data());
    return buffer.data();
}

// The cells start empty and with no background colour of their own; the texts come later.
void Cell(CPxlStaticControl& cell, CPxlWindow* parent, const CRectangulo& at, uint32_t style, CColor colour)
{
    cell.Create(parent, at, "", style, 0, colour, CColor(kNoColour));
    cell.SetFont("helncb12");
}

} // namespace

const PXLW_MSGENTRY COfferTermsDialog::pxlwMsgEntry[] = {
    PXLW_SCROLL_ENTRIES(kScrollId, &COfferTermsDialog::OnScroll),
    {kNcClick, kReturnId, kReturnId, PxlwOn(&COfferTermsDialog::OnReturn)},
    {0, 0, 0, nullptr},
};
const PXLW_MSGMAP COfferTermsDialog::pxlwMsgMap = {&CPxlDialog::pxlwMsgMap, COfferTermsDialog::pxlwMsgEntry};

// Both the player and the thread may be null: without a player the title and the status stay
// empty, without a thread the table does. The result is false if the window itself could not be
// created.
bool COfferTermsDialog::Create(CPxlWindow* parent, CTextButtonFaces& faces, CPlayer* player,
                               CCorrespondence* shownThread, uint32_t clubId)
{
    std::string title;
    if (player)
        title = UpperCase(("TERMS OF THE OFFER TO " + std::string(player->firstName ? player->firstName : "")).c_str());
    if (!CPxlDialog::Create(parent, kOfferTermsDialogRect, title.c_str(), kOfferTermsDialogStyle, 0, kWhite, CColor(kNoColour)))
        return false;
    // Must be set before FillLines at the end, which takes its messages from here.
    thread = shownThread;
    const int32_t n = thread ? thread->messages.Count() : 0;
    scrollBar.Create(this, CRectangulo(472, 49, 486, 254), kScrollId);
    scrollBar.SetRangeStep(n, kLines, 1, kLines);
    LoadPicture(background, "Graficos\\Estado_Ofertas\\fondo.jpg");
    for (int k = 0; k < kLines; ++k) {
        // Lines are 38 high and 41 apart: the first starts at 49, the second at 90.
        const int y = 49 + 41 * k;
        Cell(dateCells[k], this, CRectangulo(14, y, 14 + 60, y + 38), 0x900, CColor(180, 200, 220));
        Cell(textCells[k], this, CRectangulo(75, y, 75 + 391, y + 38), 0x920, kWhite);
    }
    std::string status;
    // The text goes straight into a string of its own, so it does not depend on how long the
    // returned object lives.
    if (player)
        status = static_cast<const char*>(player->DescribeOfferStatus(clubId));
    Cell(statusText, this, CRectangulo(14, 275, 14 + 445, 275 + 33), 0x800, kWhite);
    faces.Make(returnButton, this, CPunto(403, 282), "RETURN", kReturnId);
    SetWrappedText(statusText, status.c_str());
    FillLines(0);
    return true;
}

// Shows the messages from number first on and blanks the lines left over: with 3 messages and
// first at 2, the top line shows the last message and the others are empty.
void COfferTermsDialog::FillLines(int32_t first)
{
    const int32_t n = thread ? thread->messages.Count() : 0;
    for (int k = 0; k < kLines; ++k) {
        const int32_t m = first + k;
        // The range test covers both ends, so any scroll position can be passed in.
        const CDatedMessage* message = m >= 0 && m < n ? &thread->messages.items.items[m] : nullptr;
        char text[1024] = "";
        if (message && message->id != 0)
            gMessageTemplates.FormatMessage(text, sizeof text, *message);
        // A message with id 0 counts as empty and blanks its line. Old text has to be cleared,
        // because the cells are used again after each scroll.
        if (!message || message->id == 0) {
            dateCells[k].SetText("", true);
            textCells[k].SetText("", true);
            continue;
        }
        char date[32];
        // Day and month are padded to two digits, so 3 July 1999 gives "03-07-1999".
        std::snprintf(date, sizeof date, "%02u-%02u-%u", unsigned(message->date.day), unsigned(message->date.month),
                      unsigned(message->date.year));
        dateCells[k].SetText(date, true);
        textCells[k].SetText("", false);
        SetWrappedText(textCells[k], text);
    }
}

void COfferTermsDialog::PaintWindow(CPxlDrawContext& ctx)
{
    // If the picture did not load, the texts are still drawn, just without it.
    if (background.Created())
        ctx.DrawBitmap(CRectangulo(0, 0, 504, 323), background, CPunto(0, 0));
    ctx.SetFont("helncb12");
    ctx.SetColorFG(ColorFG());
    // The title is the window text given in Create, painted here in the dialog's own foreground
    // colour.
    ctx.Text(GetText(), CRectangulo(72, 12, 434, 25), 256, 0);
    ctx.SetColorFG(CColor(168, 169, 142));
    ctx.Text("CURRENT STATE OF NEGOTIATIONS", CRectangulo(82, 263, 421, 276), 256, 0);
}

int COfferTermsDialog::OnScroll(CPxlWindow& bar)
{
    // The bar's position is the number of the first message to show.
    FillLines(static_cast<int32_t>(static_cast<CPxlScrollBarControl&>(bar).Pos()));
    return 1;
}

int COfferTermsDialog::OnReturn(CPxlWindow&)
{
    EndModal(kReturnId);
    return 1;
}
