#pragma once
#include <cstdint>

#include "manager/app/frame/GameButtons.h"
#include "pxlkit/core/Punto.h"
#include "pxlkit/graphics2d/Surface.h"
#include "pxlkit/gui/Control.h"
#include "pxlkit/gui/Dialog.h"

class CCorrespondence;
class CPlayer;

// The name colours the two screens build their rows with: offer rows paint
// the name white, briefcase rows black.
inline const CColor kOfferRowColour(41, 93, 173);
inline const CColor kBriefcaseRowColour(247, 243, 247);

// The contract line of a row: "CLUB FEE" (clause bit 5) or "PRICE" with the
// fee, "WAGE" with the yearly wage, years and years left ("-" beyond seven);
// or, when the club does not know it, the single sentence.
struct ContractLine {
    bool known;
    char fee[64];
    char wage[64];
    char years[8];
    char yearsLeft[8];
};
inline constexpr const char* kContractUnknown = "Contract information not available.";
ContractLine FormatContractLine(const struct CContract& contract, bool known);

// A watched or negotiated player's row: the badge of the club holding his
// contract, his values, role and group, and his contract as far as the club
// knows it. The row button over its top line opens his card.
class CBriefcaseRow : public CPxlDialog {
    PXLW_DECLARE_MSGMAP();

public:
    static constexpr uint32_t kRowButtonId = 300;
    static constexpr int kWidth = 475, kHeight = 35;

    explicit CBriefcaseRow(CColor name = kBriefcaseRowColour) : nameColour(name) {}

    using CPxlDialog::Create;
    // The briefcase's row at `at` (475 x 35); false when it cannot be made.
    bool Create(CPxlWindow* parent, CPunto at, CPlayer* shown, bool known);
    void PaintWindow(CPxlDrawContext& ctx) override;
    // The row shows the player (none: an empty, disabled row).
    void Show(CPlayer* shown, bool known);

    int OnClicked(CPxlWindow& button);

    CPlayer* player = nullptr;
    CColor nameColour;
    bool contractKnown = true;
    CPxlButtonControl rowButton;

protected:
    bool CreatePanel(CPxlWindow* parent, CPunto at, int width, int height, CPlayer* shown, bool known);
};

// An open negotiation's row: the player's row with one dated message of the
// thread at a time, the newest first, and a bar over the thread.
class COfferRow : public CBriefcaseRow {
    PXLW_DECLARE_MSGMAP();

public:
    static constexpr uint32_t kScrollId = 1550;
    static constexpr int kWidth = 476, kHeight = 102;

    COfferRow() : CBriefcaseRow(kOfferRowColour) {}

    using CBriefcaseRow::Create;
    bool Create(CPxlWindow* parent, CPunto at, CPlayer* shown, bool known, CCorrespondence* shownThread);
    void SetPlayer(CPlayer* shown);
    // Message k of the thread, dated; a missing or empty message keeps what
    // the window showed.
    void ShowCorrespondence(int32_t k);

    int OnScroll(CPxlWindow& bar);

    CPxlStaticControl textWindow;
    CScrollBar scrollBar;
    CCorrespondence* thread = nullptr;
};

// The club's scout (kept in the parameter word, none without one): the job's
// name, and for a scout his photo and his stars.
class CBriefcaseScoutPanel : public CPxlControl {
public:
    using CPxlControl::Create;
    // The panel over the rectangle with the scout's photo as picture 0.
    bool Create(CPxlWindow* parent, const CRectangulo& rect, const class CEmployee* scout);
    void PaintWindow(CPxlDrawContext& ctx) override;
};

// The four faces of the screens' text buttons ("bot_on"/"bot_off" under
// "Graficos\botones\General", with their masks): dialogs over the screens
// borrow them.
struct CTextButtonFaces {
    CPxlSurface on, off, onMask, offMask;

    void Load();
    // A 95 x 34 button at `at`, white on black in "helncb12": state 0 off,
    // state 2 on.
    void Make(CLabelButton& button, CPxlWindow* parent, CPunto at, const char* text, uint32_t id);
};

// A screen's header over the row columns: the column names in "helneb9",
// white, NAME left-aligned, the others centred in their boxes.
struct RowHeaderColumn {
    const char* text;
    int left, right;
};
void PaintRowHeader(CPxlDrawContext& ctx, const RowHeaderColumn* columns, int count, int top, int bottom);
