#pragma once
// What the league and season graphs share: the league group shown and the
// four comparison slots with their badge, club selector and name button.
#include <cstdint>
#include <memory>
#include <vector>

#include "manager/app/frame/ListRowButton.h"
#include "manager/app/frame/CompetitionWidgets.h"
#include "manager/app/frame/ManagerScreen.h"
#include "manager/app/frame/NamePlates.h"
#include "pxlkit/core/Lista.h"
#include "pxlkit/graphics2d/Surface.h"
#include "pxlkit/gui/Control.h"
#include "manager/screens/competitions/widgets/CountrySelector.h"

class CCompetition;
class CTeam;

CCompetition* FindCompetition(uint32_t id);
// True when the club is one of the group's (a group of -1 holds nobody).
bool IsInGroup(CCompetition* league, int32_t group, uint16_t club);

struct GroupChoice {
    bool found = false;
    uint32_t competition = 0xFFFF;
    int32_t group = -1;
};
// The league group a graph shows: the parameter's (competition << 16 | group),
// or with 0 the first league the club plays in and its group there.
GroupChoice ChooseLeagueGroup(const CLista<uint32_t>& leagues, uint16_t club, uint32_t param);

// The club's small badge with its top-left at the point, or centred on it.
void CreateSlotBadge(CPxlWindow& badge, CPxlWindow* parent, CTeam* team, CPunto at, bool centred);

// A selector's pictures, loaded once by the screen.
struct SelectorPictures {
    CPxlSurface& off;
    CPxlSurface& on;
    CPxlSurface& mask;
};
// Loads the three pictures of "<stem>_off.bmp", "_On.bmp" and "_alpha.bmp".
void LoadSelectorPictures(const SelectorPictures& pictures, const char* stem, const char* offSuffix);
// A slot's club selector, closed and made again: the group's clubs that no
// slot shows, each an item of the id with the club as its data.
void CreateClubSelector(CListRowButton& selector, CPxlWindow* parent, const SelectorPictures& files, CPunto at,
                        const CRectangulo& listArea, uint32_t itemId, CCompetition* league, int32_t group,
                        const std::vector<uint16_t>& taken);
// A slot's name button, closed and made again: the club's name or "Compare".
void CreateSlotName(CPxlButtonControl& name, CPxlWindow* parent, const CRectangulo& at, uint32_t id, uint16_t club);

// The club a slot control sends: a selector item's data, 0 for a name button.
uint16_t ChosenClub(CPxlWindow& sender);
// Takes the selector's items off it into `retired`, closed, so a click on one
// of them can finish while the selector is made again.
void RetireItems(CListRowButton& selector, std::vector<std::unique_ptr<CPopupItem>>& retired);

// The base of the two graphs: four comparison slots, slot 0 the manager's
// club; choosing a club in one slot takes it out of every other selector.
class CCompareGraphScreen : public CManagerScreen {
public:
    static constexpr int kSlots = 4;

    struct Slot {
        uint16_t club = 0;
        CPxlWindow badge;
        CListRowButton selector;
        CPxlButtonControl name;
    };

    ~CCompareGraphScreen() override;
    // Puts the club (0 none) in the slot and makes its controls again.
    virtual void SetCompareClub(int slot, uint16_t club) = 0;
    // A selector item or a name button of slot id - 1.
    int OnSelect(CPxlWindow& sender);
    // The clubs of the four slots, for the selectors to leave out.
    std::vector<uint16_t> TakenClubs() const;
    // The frame, title, help page, name plate and captions, and the league
    // group shown; the club becomes 0 when it is not in that group. False
    // when the frame fails or, with parameter 0, the club plays in no league.
    bool SetupGraph(CManagerMainWindow* main, CTeam* screenTeam, uint32_t param, uint32_t screenId, const char* title,
                    const char* help, uint16_t& club);

    uint32_t competition = 0xFFFF;
    int32_t group = -1;
    CImageWindow managerPlate;
    CCompetitionCaption competitionCaption;
    CStaticText dateCaption;

    Slot slots[kSlots];
    // Selector items taken off while one of them is still being clicked.
    std::vector<std::unique_ptr<CPopupItem>> retired;
};
