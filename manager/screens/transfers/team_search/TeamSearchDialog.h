#pragma once
#include <cstdint>

#include "manager/app/frame/GameButtons.h"
#include "manager/app/frame/ListRowButton.h"
#include "pxlkit/core/Lista.h"
#include "pxlkit/graphics2d/Surface.h"
#include "pxlkit/graphics2d/SurfaceList.h"
#include "pxlkit/gui/Control.h"
#include "pxlkit/gui/Dialog.h"

class CTeamSearchDialog;

// The choosers of the map: the list selector's arrow picture centred in the
// button and its dark item rows, one under the other.
using CMapChooserButton = CListRowButton;

// The picture of the current region: it hears the mouse only over a
// country, and shows the hovered country highlighted.
class CRegionButton : public CShapedButton {
public:
    static constexpr int kCodes = 256;

    CRegionButton();
    ~CRegionButton() override;
    CRegionButton(const CRegionButton&) = delete;
    CRegionButton& operator=(const CRegionButton&) = delete;

    // The region's picture, mask and colour map ("<base>.bmp", "_alpha.bmp",
    // "_colores.bmp"); true when the picture loaded.
    bool LoadRegion(const char* base);
    bool HitTest(CPunto point) override;
    void PaintWindow(CPxlDrawContext& ctx) override;

    // The country code the colour map gives at the point; 0 outside it, for
    // a map that is not an 8-bit picture of the region's size, or for sea.
    uint32_t CodeAt(CPunto point);
    // Whether the region mask is fully opaque at the point (false outside it
    // or without a mask).
    bool MaskOpaqueAt(CPunto point);

    CTeamSearchDialog* owner = nullptr;
    // Where the pointer was last seen over the map, and the code under it.
    CPunto lastPoint{0, 0};
    uint32_t hoveredCode = 0;
    CPxlSurface* highlights[kCodes] = {};
    CPxlSurface picture, mask, colourMap;

private:
    CPxlSurface* Highlight(uint32_t code);
};

// The world map on which the manager picks a club: a region, a country
// (from the list or on the map), a division, then a club's badge. The
// modal run ends with the club's team id, 0 from the cross.
class CTeamSearchDialog : public CPxlDialog {
    PXLW_DECLARE_MSGMAP();

public:
    static constexpr uint32_t kRegionItemId = 200;
    static constexpr uint32_t kCountryItemId = 201;
    static constexpr uint32_t kDivisionItemId = 202;
    static constexpr uint32_t kBadgeId = 203;
    static constexpr uint32_t kMapId = 300;
    static constexpr uint32_t kCrossId = 902;
    static constexpr uint32_t kNoCompetition = 0xFFFF;
    static constexpr int16_t kBadgeGroup = 1;
    static constexpr uint32_t kFirstCountry = 30;
    static constexpr uint32_t kSlideInTimer = 100;
    static constexpr uint32_t kSlideOutTimer = 101;

    CTeamSearchDialog();
    ~CTeamSearchDialog() override;

    using CPxlDialog::Create;
    // Over the parent, the clubs of `disabled` (ascending ids, may be null)
    // shown but not to be chosen; 0 when the dialog could not be made.
    int Create(CPxlWindow* parent, const CLista<uint32_t>* disabled);
    void PxlEvTimer(uint32_t id, long count) override;
    void PaintWindow(CPxlDrawContext& ctx) override;

    void SelectRegion(uint32_t index);
    void SelectCountry(uint32_t code);
    void FillTeamStrip();
    void ShowHoveredCountry(uint32_t code);

    // The badges of the strip, in order.
    int BadgeCount() const { return GroupSize(kBadgeGroup); }
    CPxlWindow* Badge(int i) const;

    int OnRegionChosen(CPxlWindow& item);
    int OnCountryChosen(CPxlWindow& item);
    int OnDivisionChosen(CPxlWindow& item);
    int OnTeamChosen(CPxlWindow& badge);
    int OnClose(CPxlWindow& cross);
    int OnBadgeMouseIn(CPxlWindow& badge);
    int OnBadgeMouseOut(CPxlWindow& badge);
    int OnMapClick(CPxlWindow& map);

    CPxlSurface background, backgroundMask, badgeHighlight, arrowOff, arrowOn, arrowMask;
    CPxlSurface crossOn, crossOff;
    CPxlSurfaceList flagFrames, flagMasks;
    CLista<uint32_t> disabledTeams;
    uint32_t region = 0;
    uint32_t country = kFirstCountry;
    uint32_t competition = kNoCompetition;
    uint32_t group = 0;
    CPxlStaticControl regionValue, countryValue, divisionValue, clubName;
    CPxlButtonControl regionCaption, countryCaption, divisionCaption;
    CMapChooserButton regionChooser, countryChooser, divisionChooser;
    CPxlStaticControl flagWindow, hoveredCountry;
    CRegionButton map;
    CIconButton cross;

private:
    bool IsDisabled(uint32_t teamId) const;
    void Finish(uintptr_t result);
};

// The dialog run over the parent as its callers run it: made, the opening
// sound, the modal run, deleted. The chosen team id, 0 when none was chosen
// or the dialog could not be made.
uint32_t RunTeamSearch(CPxlWindow* parent, const CLista<uint32_t>* disabled);
