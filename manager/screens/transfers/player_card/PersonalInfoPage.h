#pragma once
#include <cstdint>
#include <memory>

#include "manager/app/frame/GameButtons.h"
#include "manager/database/Player.h"
#include "pxlkit/graphics2d/Surface.h"
#include "pxlkit/gui/Dialog.h"
#include "pxlkit/gui/HyperDialog.h"

// The personal info dialog: the player's extra text as hypertext beside five
// subject buttons. No subject is offered yet: the buttons stay disabled.
class CPersonalInfoPage : public CPxlDialog {
    PXLW_DECLARE_MSGMAP();

public:
    static constexpr uint32_t kFirstSubjectId = 100;
    static constexpr int kSubjects = 5;

    using CPxlDialog::Create;
    bool Build(CPxlWindow* parent, const CRectangulo& rect, CPlayer* shown);
    void PaintWindow(CPxlDrawContext& ctx) override;
    int OnSubject(CPxlWindow& sender);
    // Reads the player's text again and hands it to the hypertext.
    void ShowText();

    char text[kPlayerExtraTextSize] = {};
    CPlayer* player = nullptr;
    CPxlSurface subjectOn, subjectOnMask, subjectOff, subjectOffMask;
    CPxlSurface upOn, upOff, upMask, downOn, downOff, downMask;
    CToggleButton subjects[kSubjects];
    CPxlHyperDialog hyper;
    CPxlSurface background;
};

// The window the card opens for the personal info page; it owns the dialog.
class CPersonalInfoHolder : public CPxlWindow {
public:
    using CPxlWindow::Create;
    // False (nothing made) when the window cannot be.
    bool Create(CPxlWindow* parent, const CRectangulo& rect, CPlayer* shown);
    void Close() override;

    std::unique_ptr<CPersonalInfoPage> page;
};
