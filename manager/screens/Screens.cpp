/*
 * Connects the screens to the rest of the game: a constant table pairs factory ids with creator
 * functions, and RegisterScreens installs each pair, then fills the global hooks for match
 * options, the match configuration, the player card, staff signing and loan weeks. The program
 * calls it after its world check and before the application object is built and run, so creators
 * and hooks are in place by then. Installing a creator only stores the means to make a screen; the
 * one object built here is the competition screens object.
 */
#include "manager/screens/Screens.h"

#include <cstdint>

#include "manager/app/menus/CreditsScreen.h"
#include "manager/app/menus/MainMenuScreen.h"
#include "manager/app/menus/ManagerMenuScreen.h"
#include "manager/app/menus/NewGameScreen.h"
#include "manager/screens/club/NewsScreen.h"
#include "manager/app/program/ScreenFactory.h"
#include "manager/app/frame/StaffDialogs.h"
#include "manager/competitions/engine/CompetitionScreens.h"
#include "manager/screens/club/BoardScreen.h"
#include "manager/screens/club/CateringInfoScreen.h"
#include "manager/screens/club/CateringScreen.h"
#include "manager/screens/club/CommercialInfoScreen.h"
#include "manager/screens/club/FinanceScreen.h"
#include "manager/screens/club/InsuranceScreen.h"
#include "manager/screens/club/ManagerHistoryScreen.h"
#include "manager/screens/club/MerchandisingScreen.h"
#include "manager/screens/club/TvOffersScreen.h"
#include "manager/screens/club/ground/GroundScreen.h"
#include "manager/screens/competitions/ProgramCompetitionScreens.h"
#include "manager/screens/competitions/ScreenObjectCreators.h"
#include "manager/screens/competitions/graphs/LeagueGraphScreen.h"
#include "manager/screens/competitions/graphs/SeasonGraphScreen.h"
#include "manager/screens/competitions/results/ResultsScreen.h"
#include "manager/screens/competitions/scorers/ScorersScreen.h"
#include "manager/screens/competitions/season/CompetitionHomeScreen.h"
#include "manager/screens/competitions/season/EuropeanResultsScreen.h"
#include "manager/screens/competitions/season/FixturesScreen.h"
#include "manager/screens/competitions/season/LeagueTableScreen.h"
#include "manager/screens/competitions/season/StatisticsScreen.h"
#include "manager/screens/competitions/virtual/VirtualSetupScreen.h"
#include "manager/screens/matchday/MatchConfigDialog.h"
#include "manager/screens/matchday/MatchDayFlow.h"
#include "manager/screens/matchday/MatchOptionsFlow.h"
#include "manager/screens/matchday/MatchReportScreen.h"
#include "manager/screens/matchday/ReplayGalleryScreen.h"
#include "manager/screens/matchday/ViewMatchesScreen.h"
#include "manager/screens/team/InjuriesScreen.h"
#include "manager/screens/team/LineUpScreen.h"
#include "manager/screens/team/ManMarkingScreen.h"
#include "manager/screens/team/ManagerRecordsScreen.h"
#include "manager/screens/team/OpponentScreen.h"
#include "manager/screens/team/SetPiecesScreen.h"
#include "manager/screens/team/SquadNumbersScreen.h"
#include "manager/screens/team/TacticsScreen.h"
#include "manager/screens/team/TrainingScreen.h"
#include "manager/screens/team/advanced/AdvancedTacticsScreen.h"
#include "manager/screens/transfers/player_card/PlayerCardDialog.h"
#include "manager/screens/transfers/player_card/PlayerInfoScreen.h"
#include "manager/screens/transfers/briefcase/BriefcaseScreen.h"
#include "manager/screens/transfers/latest/LatestTransfersScreen.h"
#include "manager/screens/transfers/market/TransferMarketScreen.h"
#include "manager/screens/transfers/negotiation/CurrentOffersScreen.h"
#include "manager/screens/transfers/search/ScoutScreen.h"
#include "manager/screens/transfers/offers/LoanRequest.h"
#include "manager/screens/transfers/offers/OffersScreen.h"
#include "manager/screens/transfers/search/SquadScreen.h"
#include "manager/screens/transfers/statistics/PlayerHistoryScreen.h"
#include "manager/screens/transfers/search/YouthTeamScreen.h"
#include "manager/screens/transfers/staff/StaffScreen.h"
#include "manager/screens/transfers/staff/StaffSigning.h"

namespace {

// One row of the registration table. Two ids may share a creator, as 900 and 911 do, so a creator
// does not identify a single id.
struct ScreenCreatorEntry {
    // Each id occurs once in the table. The numbers have gaps, and the last one, 20030, lies far
    // from the rest, so they are keys and not positions.
    uint32_t id;
    // Known at compile time, which lets the whole table be constexpr.
    ScreenCreator create;
};

// The creator of every built screen, by factory id.
constexpr ScreenCreatorEntry kCreators[] = {
    {900, &CreateManagerMenuScreen},
    {911, &CreateManagerMenuScreen},
    {914, &CreateNewsScreen},
    {920, &CreateResultsScreen},
    {921, &CreateLeagueTableScreen},
    {922, &CreateFixturesScreen},
    {923, &CreateLineUpScreen},
    {924, &CreateTacticsScreen},
    {925, &CreateOpponentScreen},
    {926, &CreateTransferMarketScreen},
    {927, &CreateSquadScreen},
    {928, &CreateStaffScreen},
    {929, &CreateFinanceScreen},
    {931, &CreateGroundScreen},
    {932, &CreateTrainingScreen},
    {933, &CreateInjuriesScreen},
    {934, &CreateInsuranceScreen},
    {935, &CreateManagerHistoryScreen},
    {938, &CreateScorersScreen},
    {939, &CreateScoutScreen},
    {940, &CreateManMarkingScreen},
    {941, &CreateYouthTeamScreen},
    {942, &CreateMatchReportScreen},
    {943, &CreateStatisticsScreen},
    {944, &CreateBoardScreen},
    {950, &CreateOffersScreen},
    {955, &CreatePlayerInfoScreen},
    {956, &CreateTvOffersScreen},
    {957, &CreateMerchandisingScreen},
    {958, &CreateCurrentOffersScreen},
    {959, &CreateBriefcaseScreen},
    {960, &CreateCommercialInfoScreen},
    {961, &CreateViewMatchesScreen},
    {962, &CreateSquadNumbersScreen},
    {965, &CreateCateringScreen},
    {966, &CreateCompetitionHomeScreen},
    {967, &CreateAdvancedTacticsScreen},
    {968, &CreateLeagueGraphScreen},
    {969, &CreateSeasonGraphScreen},
    {975, &CreateNewGameScreen},
    {979, &CreateSetPiecesScreen},
    {984, &CreateVirtualSetupScreen},
    {985, &CreateManagerRecordsScreen},
    {986, &CreateReplayGalleryScreen},
    {987, &CreateLatestTransfersScreen},
    {988, &CreateEuropeanResultsScreen},
    {990, &CreateCateringInfoScreen},
    {992, &CreatePlayerHistoryScreen},
    {995, &CreateCreditsScreen},
    {996, &CreateKeepersScreen},
    {20030, &CreateMainMenuScreen},
};

} // namespace

// A new screen needs its header included above and a row in kCreators; a dialog reached through a
// global hook needs its assignment here instead.
void RegisterScreens()
{
    // The order of the rows carries no meaning for this loop: the ids are distinct, so no row
    // replaces an earlier one.
    for (const ScreenCreatorEntry& entry : kCreators)
        InstallScreenCreator(entry.id, entry.create);
    InstallMatchDayFlow();
    // From here on the hooks are plain globals, and an assignment replaces whatever the hook held
    // before. Code that runs a hook must therefore come after this function.
    gRunMatchOptions = &RunMatchOptions;
    // The hook yields a COptionScreen pointer, so the lambda does both the allocation and the
    // conversion from the derived dialog. Each call makes a new dialog, and no pointer to it is
    // kept here.
    gCreateMatchConfigScreen = []() -> COptionScreen* { return new CMatchConfigDialog; };
    gShowPlayerCardDialog = &RunPlayerCard;
    gRunSignStaffDialog = &RunStaffSigning;
    gRunLoanDialog = &RunLoanWeeksDialog;
    RegisterCompetitionScreenObjects();
    // Static because gCompetitionScreens keeps its address after the function returns; an
    // automatic object would leave that pointer dangling. It is constructed on the first call, and
    // a later call stores the same address again.
    static CProgramCompetitionScreens competitionScreens;
    gCompetitionScreens = &competitionScreens;
}
