/*
 * Lets the competitions reach the program's screens without depending on them: each free function
 * forwards to the object in gCompetitionScreens and gives a neutral answer while none is plugged
 * in. The club notices add the current competition's id, read at the moment of the call, so that
 * id must be set before they are posted. The views work apart from that object, through a table of
 * creators by competition id that is filled first and searched when a view is wanted.
 */
#include "manager/competitions/engine/CompetitionScreens.h"

#include <vector>

#include "manager/competitions/engine/CompetitionRegistry.h"
#include "manager/database/GameConfig.h"

CCompetitionScreens* gCompetitionScreens = nullptr;
bool gCompetitionBrowse = false;

namespace {

struct ScreenCreatorEntry {
    uint32_t competition;
    CompetitionScreenCreator create;
};

std::vector<ScreenCreatorEntry>& ScreenCreators()
{
    // Built on first use, so a creator can be installed even from another file's static
    // initialisation.
    static std::vector<ScreenCreatorEntry> creators;
    return creators;
}

uint32_t CompetitionBeingDriven() { return gCurrentCompetitionId ? *gCurrentCompetitionId : kNoCompetition; }
} // namespace

uint32_t RunDrawScreen(const CDrawScreenRequest& request)
{
    // A draw also needs gScreenInformation; without either, the caller gets 915 at once and no
    // modal screen runs.
    return gCompetitionScreens && gScreenInformation ? gCompetitionScreens->RunDrawScreen(request)
                                                     : kDrawScreenNotShown;
}

uint32_t RunPreseasonPlanner(CPreseasonPlan& plan)
{
    return gCompetitionScreens ? gCompetitionScreens->RunPreseasonPlanner(plan) : kDrawScreenNotShown;
}

bool ShowSeasonScreen(ESeasonScreen screen, int month, int year, bool run, uint32_t& endCode)
{
    return gCompetitionScreens && gCompetitionScreens->ShowSeasonScreen(screen, month, year, run, endCode);
}

bool IsSeasonScreenDue(ESeasonScreenDue screen)
{
    return gCompetitionScreens && gCompetitionScreens->IsSeasonScreenDue(screen);
}

void ShowCompetitionHome(uint32_t competition, uint16_t team)
{
    if (gCompetitionScreens)
        gCompetitionScreens->ShowCompetitionHome(competition, team);
}

void PostQualifiedNotice(uint16_t team)
{
    if (gCompetitionScreens)
        gCompetitionScreens->PostQualifiedNotice(CompetitionBeingDriven(), team);
}

void PostEliminatedNotice(uint16_t team)
{
    if (gCompetitionScreens)
        gCompetitionScreens->PostEliminatedNotice(CompetitionBeingDriven(), team);
}

void PostFinalistNotice(uint16_t team)
{
    if (gCompetitionScreens)
        gCompetitionScreens->PostFinalistNotice(CompetitionBeingDriven(), team);
}

void ShowCompetitionMessage(const char* title, const char* text, uint32_t style)
{
    if (gCompetitionScreens)
        gCompetitionScreens->ShowMessage(title, text, style);
}

void SetMainWindowOpenMode(int mode)
{
    if (gCompetitionScreens)
        gCompetitionScreens->SetMainWindowOpenMode(mode);
}

void SetCompetitionScreenCreator(uint32_t competitionId, CompetitionScreenCreator create)
{
    std::vector<ScreenCreatorEntry>& creators = ScreenCreators();
    for (auto it = creators.begin(); it != creators.end(); ++it)
        if (it->competition == competitionId) {
            // One entry per id: a second creator replaces the first. Erasing invalidates the
            // iterator, so the loop must be left straight after it.
            if (create)
                it->create = create;
            else
                creators.erase(it);
            return;
        }
    // A null creator for an unknown id adds nothing, so a stored creator can be called without a
    // null test.
    if (create)
        creators.push_back({competitionId, create});
}

CCompetitionScreen* CreateCompetitionScreen(CCompetition& competition, uint32_t index)
{
    for (const ScreenCreatorEntry& entry : ScreenCreators())
        if (entry.competition == competition.GetId())
            return entry.create(competition, index);
    return nullptr;
}
