/*
 * Shows a player's extra text as scrolling hypertext next to a column of subject buttons. The
 * holder window creates the dialog, builds it as its child and then gives it the background
 * picture that it paints. Build reads the text into a buffer inside the page and passes it to the
 * hypertext control; ShowText repeats those two steps. The holder owns the dialog and takes it
 * down before closing itself.
 */
#include "manager/screens/transfers/player_card/PersonalInfoPage.h"

#include "manager/app/frame/SharedPictures.h"
#include "pxlkit/core/NewOrThrow.h"
#include "pxlkit/graphics2d/DrawContext.h"
#include "pxlkit/gui/ScrollBar.h"

namespace {

const CColor kScrollColour(120, 140, 160);

#define GENERAL "Graficos\\botones\\General\\"
#define SCROLL "Graficos\\botones\\Scroll\\"

struct CSubject {
    const char* text;
    uint32_t style;
    int32_t top;
};
// The tops are 32 pixels apart, and a button's place in this table also gives its id, counted from
// kFirstSubjectId.
constexpr CSubject kSubjectButtons[CPersonalInfoPage::kSubjects] = {
    {"CHARACTERISTICS", 0x30000, 16}, {"CHAMPIONSHIPS", 0x20000, 48}, {"INTERNATIONAL", 0x20000, 80},
    {"ANECDOTES", 0x20000, 112},      {"SEASON 97/98", 0x20000, 144},
};
constexpr int32_t kSubjectLeft = 486;
const CRectangulo kHyperRect(10, 6, 10 + 451, 6 + 195);
const CPunto kBackgroundAt(10, 6);
// No file offset of a player's text is known: every read asks for 0.
constexpr uint32_t kTextOffset = 0;

} // namespace

// The five ids from 100 to 104 share one handler.
const PXLW_MSGENTRY CPersonalInfoPage::pxlwMsgEntry[] = {
    {kNcClick, kFirstSubjectId, kFirstSubjectId + kSubjects - 1, PxlwOn(&CPersonalInfoPage::OnSubject)},
    {0, 0, 0, nullptr},
};
const PXLW_MSGMAP CPersonalInfoPage::pxlwMsgMap = {&CPxlDialog::pxlwMsgMap, CPersonalInfoPage::pxlwMsgEntry};

// Returns false only when the dialog window itself cannot be made. The pictures load before the
// buttons because the size of the lit face sets the size of each button.
bool CPersonalInfoPage::Build(CPxlWindow* parent, const CRectangulo& rect, CPlayer* shown)
{
    if (!CPxlDialog::Create(parent, rect, "", 0x800, 0, CColor(kNoColour), CColor(kNoColour)))
        return false;
    player = shown;
    // The buffer is emptied first, so a read that writes nothing leaves an empty text and not an
    // earlier one.
    text[0] = 0;
    LoadPicture(subjectOn, GENERAL "bot03_on.bmp");
    LoadMask(subjectOnMask, GENERAL "bot03_on_alpha.bmp");
    LoadPicture(subjectOff, GENERAL "bot03_off.bmp");
    LoadMask(subjectOffMask, GENERAL "bot03_off_alpha.bmp");
    for (int i = 0; i < kSubjects; ++i) {
        const CSubject& s = kSubjectButtons[i];
        CToggleButton& button = subjects[i];
        button.Create(this,
                      CRectangulo(kSubjectLeft, s.top, kSubjectLeft + subjectOn.Width(), s.top + subjectOn.Height()),
                      s.text, s.style, kFirstSubjectId + static_cast<uint32_t>(i), kWhite, kBlack);
        button.SetImage(subjectOff, subjectOffMask, 0, 0, 50, 0);
        button.SetImage(subjectOn, subjectOnMask, 2, 0, 50, 0);
        button.Enable(false, true);
    }
    // The first subject is shown as checked, matching the text loaded at the start.
    subjects[0].SetCheck(true);

    ReadPlayerExtraText(kTextOffset, text);
    hyper.Create(this, kHyperRect, "", 0x800, 0, kWhite, CColor(kNoColour), false);
    CPxlHyperControl& html = hyper.Html();
    html.SetRightMargin(21);
    html.SetLeftMargin(8);
    html.SetText(text, htmlLeft, false, false, kWhite, kBlack);
    html.SetFont("avenil10", "avenih10", "avenil10", "avenih10");
    // Each heading level puts the same face in all four font slots, so a heading looks alike
    // whichever slot is used. The sizes fall from 18 at the first level to 8 at the fifth.
    const char* const headings[5] = {"Quillon18", "Quillon14", "Quillon12", "Quillon10", "Quillon8"};
    for (int level = 0; level < 5; ++level)
        html.SetHeadingFont(level, headings[level], headings[level], headings[level], headings[level]);
    html.SetScrollBarColors(kScrollColour, kScrollColour);
    html.SetColorTexto(kWhite);

    LoadPicture(upOn, SCROLL "flec_up_scroll_on.bmp");
    LoadPicture(upOff, SCROLL "flec_up_scroll_off.bmp");
    LoadMask(upMask, SCROLL "flec_up_scroll_alpha.bmp");
    LoadPicture(downOn, SCROLL "flec_down_scroll_on.bmp");
    LoadPicture(downOff, SCROLL "flec_down_scroll_off.bmp");
    LoadMask(downMask, SCROLL "flec_down_scroll_alpha.bmp");
    // The scroll bar belongs to the hypertext dialog, so its arrows can be dressed only after
    // hyper.Create. Each arrow uses one mask for both its states.
    CPxlScrollBarControl& bar = hyper.ScrollBar();
    bar.BtnTL().SetImage(upOff, upMask, 0, 0, 50, 0);
    bar.BtnTL().SetImage(upOn, upMask, 3, 0, 50, 0);
    bar.BtnBR().SetImage(downOff, downMask, 0, 0, 50, 0);
    bar.BtnBR().SetImage(downOn, downMask, 3, 0, 50, 0);
    return true;
}

void CPersonalInfoPage::ShowText()
{
    ReadPlayerExtraText(kTextOffset, text);
    hyper.Html().SetText(text, htmlLeft, false, false, kWhite, kBlack);
}

int CPersonalInfoPage::OnSubject(CPxlWindow&)
{
    ShowText();
    return 1;
}

// The background arrives after Build has finished and may fail to load, so it is tested on every
// paint. Its size comes from the picture and its corner matches that of the text area.
void CPersonalInfoPage::PaintWindow(CPxlDrawContext& ctx)
{
    if (background.Created())
        ctx.DrawBitmap(CRectangulo(kBackgroundAt.x, kBackgroundAt.y, kBackgroundAt.x + background.Width(),
                                   kBackgroundAt.y + background.Height()),
                       background, CPunto(0, 0), 256);
}

// The page needs this window as its parent, so the window is made first and a failure leaves page
// null.
bool CPersonalInfoHolder::Create(CPxlWindow* parent, const CRectangulo& rect, CPlayer* shown)
{
    if (!CPxlWindow::Create(parent, rect, "", 0x800, 0, CColor(kNoColour), CColor(kNoColour)))
        return false;
    page.reset(NewOrThrow<CPersonalInfoPage>());
    page->Build(this, CRectangulo(0, 0, 608, 200), shown);
    // The picture goes straight into the page's member, which therefore has to exist by now.
    LoadPicture(page->background, "Graficos\\FICHAJ\\fDPersonal.bmp");
    return true;
}

// The child dialog is closed and freed while its parent window still exists. page is null if
// Create never got that far, and may lack a window if Build failed, hence the two tests.
void CPersonalInfoHolder::Close()
{
    if (page && page->Created())
        page->Close();
    page.reset();
    CPxlWindow::Close();
}

#undef GENERAL
#undef SCROLL
