#include "manager/competitions/engine/CompetitionScreens.h"

#include <vector>

#include "manager/competitions/engine/CompetitionRegistry.h"
#include "manager/database/GameConfig.h"

CCompetitionScreens* gCompetitionScreens = nullptr;
bool gCompetitionBrowse = false;

namespace {

// One creator per competition id, for each kind of view.
template <class Creator> struct CreatorEntry {
    uint32_t competition;
    Creator create;
};

template <class Creator> std::vector<CreatorEntry<Creator>>& Creators()
{
    static std::vector<CreatorEntry<Creator>> creators;
    return creators;
}

template <class Creator> void SetCreator(uint32_t competitionId, Creator create)
{
    std::vector<CreatorEntry<Creator>>& creators = Creators<Creator>();
    for (auto it = creators.begin(); it != creators.end(); ++it)
        if (it->competition == competitionId) {
            if (create)
                it->create = create;
            else
                creators.erase(it);
            return;
        }
    if (create)
        creators.push_back({competitionId, create});
}

template <class Creator> auto Create(CCompetition& competition, uint32_t index)
    -> decltype(Creator()(competition, index))
{
    for (const CreatorEntry<Creator>& entry : Creators<Creator>())
        if (entry.competition == competition.GetId())
            return entry.create(competition, index);
    return nullptr;
}

uint32_t CompetitionBeingDriven() { return gCurrentCompetitionId ? *gCurrentCompetitionId : kNoCompetition; }
} // namespace

uint32_t RunDrawScreen(const CDrawScreenRequest& request)
{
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
    SetCreator(competitionId, create);
}

CCompetitionScreen* CreateCompetitionScreen(CCompetition& competition, uint32_t index)
{
    return Create<CompetitionScreenCreator>(competition, index);
}

void SetLeagueTablesCreator(uint32_t competitionId, LeagueTablesCreator create) { SetCreator(competitionId, create); }

void SetTableLegendCreator(uint32_t competitionId, TableLegendCreator create) { SetCreator(competitionId, create); }

CLeagueTablesScreen* CreateLeagueTables(CCompetition& competition, uint32_t index)
{
    return Create<LeagueTablesCreator>(competition, index);
}

CTableLegendWindow* CreateTableLegend(CCompetition& competition, uint32_t index)
{
    return Create<TableLegendCreator>(competition, index);
}
