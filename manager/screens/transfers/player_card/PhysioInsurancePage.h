#pragma once
#include <cstddef>
#include <cstdint>

#include "manager/app/frame/GameButtons.h"
#include "pxlkit/graphics2d/Surface.h"
#include "pxlkit/gui/Control.h"

class CEmployee;
class CPlayer;

// The three insurance groups and none, as the page offers them.
inline constexpr int kInsuranceGroups = 4;

// What each group covers, line by line; a group lists every line of the
// groups below it (group 1 the first three, 2 six, 3 all nine).
inline constexpr const char* kInsuranceCoverLines[9] = {"Player receives", "salary while", "injured.",
                                                        "Bonus to cover",  "cost of ",     "treatment.",
                                                        "Club injury",     "compensation.", ""};

// The player's monthly wage: his yearly wage times the single-precision 1/12.
float MonthlyWage(const CPlayer& player);
// "NONE" for group 0, else "Group n".
char* FormatInsuranceGroup(char* buffer, size_t size, uint8_t group);
// The injury picture (0 lesion_1 ... 4 lesion_5) of an injury type.
int InjuryPictureOf(uint8_t type);

// The PHYS. cell of the player row: the page paints the treatment mark
// beneath it, lit while the pointer is over it.
class CTreatButton : public CPxlButtonControl {
public:
    void PaintWindow(CPxlDrawContext&) override {}
    void PxlEvMouseIn(CPunto point, uint16_t keys) override;
    void PxlEvMouseOut(CPunto point, uint16_t keys) override;
};

// The card's PHYSIO/INSUR page: the player's injury with its cost and what
// his insurance leaves to the club, the club doctor, and the three insurance
// groups with their premiums for his wage. Its controls notify the card.
class CPhysioInsurancePage : public CPxlWindow {
public:
    static constexpr uint32_t kFirstGroupId = 141;
    static constexpr uint32_t kTreatId = 1451;

    using CPxlWindow::Create;
    // 0 (nothing made) when the window cannot be. `clubDoctor` may be null.
    int Create(CPxlWindow* parent, const CRectangulo& rect, CPlayer* shown, CEmployee* clubDoctor);
    void PaintWindow(CPxlDrawContext& ctx) override;
    // The group's cost and label after a change; the treat button goes once
    // the player is fit.
    void Refresh();

    CPlayer* player = nullptr;
    CEmployee* doctor = nullptr;

    // lesion_1 and its mask, then lesion_2 ... lesion_5 with theirs.
    CPxlSurface injuryPictures[5];
    CPxlSurface fitMask, injuryMask;
    CPxlSurface treatOn, treatOff, treatWaiting, treatMask;
    CPxlSurface insuranceIcons[3], insuranceMasks[3];
    CTreatButton treatButton;
    CPxlStaticControl premiumLabels[3];
    CPxlStaticControl selectGroupLabel, wageCaption;
    CPxlStaticControl wageValue;
    CPxlStaticControl costCaption;
    CPxlStaticControl groupLabel;
    CPxlSurface groupOn, groupOff, groupOnMask, groupOffMask;
    CHotspotWindow groupButtons[kInsuranceGroups];
    CPxlSurface background, doctorPhoto, doctorPhotoMask;
    CPxlStaticControl costValue;
};
