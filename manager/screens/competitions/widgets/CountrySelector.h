#pragma once
#include <cstddef>
#include <cstdint>
#include <functional>
#include <vector>

#include "manager/app/frame/GameButtons.h"
#include "pxlkit/core/Lista.h"
#include "manager/screens/competitions/widgets/CountryFlagButton.h"
#include "pxlkit/graphics2d/Surface.h"
#include "pxlkit/gui/Control.h"

class CCompetition;
class CManagerScreen;

// The right-hand selector of the season screens: a ring of flag buttons of
// the countries whose leagues the career runs, the big flag and name of the
// chosen one, and up to six ball tabs for its league groups, each carrying
// (competition id << 16) | group. What a screen offers, may open and writes
// beside a tab comes from its rules; choosing a tab calls `show`.
class CCountrySelector {
public:
    static constexpr uint32_t kFlagId = 1, kTabId = 2;
    static constexpr int kFlags = 5, kTabs = 6;
    static constexpr uint32_t kNone = 65535;

    struct Rules {
        // Whether a group gets a tab at all, and whether it may be chosen.
        std::function<bool(uint32_t id, int group)> offered = [](uint32_t, int) { return true; };
        std::function<bool(uint32_t id, int group)> available = [](uint32_t, int) { return true; };
        // The text beside a tab (upper-cased by the selector).
        std::function<void(CCompetition& league, int group, char* out, size_t size)> label;
        const CRectangulo* abbreviationPlaces = nullptr;
        const CRectangulo* labelPlaces = nullptr;
        // Only the first tab of the chosen competition and group is shown
        // (else each matching tab in turn, the last one staying).
        bool showFirstOnly = false;
        // With full leagues the shown country's own flag is disabled.
        bool disableShownCountry = true;
        // The caption's font; none keeps the screen's.
        const char* captionFont = "helncb12";
    };

    CCountrySelector() = default;
    ~CCountrySelector();
    CCountrySelector(const CCountrySelector&) = delete;
    CCountrySelector& operator=(const CCountrySelector&) = delete;

    // The big flag, caption and pictures at the offset (x, y).
    void CreateWidgets(CManagerScreen& screen, int x, int y, const Rules& rules);
    // Every country code of the registered leagues, in registry order.
    static std::vector<uint16_t> CollectCountries();
    // The countries in the order of the ring: by upper-cased name; England
    // alone for one; Germany, Italy, Spain, England, France for five.
    static std::vector<uint16_t> RingOrder(std::vector<uint16_t> countries);
    // The flag ring for the countries (none in the virtual competition mode).
    void CreateFlags(const std::vector<uint16_t>& countries);
    // Big flag and caption of the country.
    void SetCountry(uint16_t country);
    // Makes the country current: its tabs, the choice among them (the
    // preferred competition first, else the focus team's group, else the
    // lowest tier) and shows the chosen group (`group` -1: any).
    void SelectCountry(uint16_t country, uint32_t preferred, int group);
    // The country a club's own league gives, or 0 when it is not offered.
    static uint16_t CountryOfTeamLeague(uint32_t teamId);
    void CheckFlag(uint16_t country);

    // Clicks: a flag selects its country; a tab shows its group.
    void OnFlag(CPxlWindow& flag);
    bool OnTab(CPxlWindow& tab);

    std::function<bool(uint32_t id, uint32_t group)> show;
    uint32_t focusTeam = 0;

    CManagerScreen* screen = nullptr;
    CPunto offset;
    Rules rules;
    std::vector<CCountryFlagButton*> flags;
    std::vector<CIconButton*> tabs;
    CPxlStaticControl bigFlag;
    CCountryNameLabel caption;
    CCountryNameLabel abbreviations[kFlags];
    CPxlStaticControl labels[kTabs];
    CPxlSurface tabOff, tabOn, tabMask, flagPicture, flagMask;

private:
    void RemoveTabs();
    CRectangulo At(const CRectangulo& place) const;
};

// The tab label of the country tabs: a league's short name, or its group's name.
void LeagueTabLabel(CCompetition& league, int group, char* out, size_t size);
// Country names compared upper-cased byte by byte.
bool CountryNameBefore(const uint16_t* a, const uint16_t* b);
bool CountryNameEqual(const uint16_t* a, const uint16_t* b);
// The registered national leagues of the country (any country for 65535),
// in the registry's order.
CLista<uint32_t> NationalLeagues(uint16_t country);
// The big flag picture of one of the five countries; null for any other.
const char* BigFlagFile(uint16_t country);
