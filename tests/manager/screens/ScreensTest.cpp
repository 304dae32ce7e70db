// The screens library's registration: what the core holds before it, what
// one call installs, and a screen of the library opened from the factory.
#include <gtest/gtest.h>

#include <cstdint>
#include <map>

#include "manager/app/menus/CreditsScreen.h"
#include "manager/app/menus/MainMenuScreen.h"
#include "manager/app/menus/ManagerMenuScreen.h"
#include "manager/app/menus/NewGameScreen.h"
#include "manager/screens/club/NewsScreen.h"
#include "manager/app/program/ScreenFactory.h"
#include "manager/app/frame/ScreenFrameFixture.h"
#include "manager/competitions/engine/CompetitionScreens.h"
#include "manager/screens/Screens.h"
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
#include "manager/screens/competitions/graphs/LeagueGraphScreen.h"
#include "manager/screens/competitions/graphs/SeasonGraphScreen.h"
#include "manager/screens/competitions/results/ResultsScreen.h"
#include "manager/screens/competitions/virtual/VirtualSetupScreen.h"
#include "manager/screens/competitions/scorers/ScorersScreen.h"
#include "manager/screens/competitions/season/CompetitionHomeScreen.h"
#include "manager/screens/competitions/season/EuropeanResultsScreen.h"
#include "manager/screens/competitions/season/FixturesScreen.h"
#include "manager/screens/competitions/season/LeagueTableScreen.h"
#include "manager/screens/competitions/season/StatisticsScreen.h"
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
#include "manager/screens/transfers/briefcase/BriefcaseScreen.h"
#include "manager/screens/transfers/latest/LatestTransfersScreen.h"
#include "manager/screens/transfers/negotiation/CurrentOffersScreen.h"
#include "manager/screens/team/advanced/AdvancedTacticsScreen.h"
#include "manager/screens/transfers/offers/OffersScreen.h"
#include "manager/screens/transfers/player_card/PlayerInfoScreen.h"
#include "manager/screens/transfers/market/TransferMarketScreen.h"
#include "manager/screens/transfers/search/ScoutScreen.h"
#include "manager/screens/transfers/search/SquadScreen.h"
#include "manager/screens/transfers/statistics/PlayerHistoryScreen.h"
#include "manager/screens/transfers/search/YouthTeamScreen.h"
#include "manager/screens/transfers/staff/StaffScreen.h"

namespace {

// Every id the factory knows, with its creator.
std::map<uint32_t, ScreenCreator> FactoryCreators()
{
    // A std::map keeps the ids in order and compares as a whole, which lets the test set two scans
    // side by side with one equality.
    std::map<uint32_t, ScreenCreator> out;
    // The scan covers 0 to 65535, wide enough for the highest id in kBuilt, 20030. An id the
    // factory knows but has no creator for still gets an entry, with a null creator, so a missing
    // key and a null value mean different things to the checks below.
    for (uint32_t id = 0; id <= 0xFFFF; ++id)
        if (IsFactoryScreen(id))
            out[id] = FindScreenCreator(id);
    return out;
}

// Taken as the program starts, before any test could register.
const std::map<uint32_t, ScreenCreator> kBefore = FactoryCreators();
// A copy of the pointer, not a reference to the global, so a later registration leaves this value
// as it was.
CCompetitionScreens* const kScreensBefore = gCompetitionScreens;
const auto kMatchOptionsBefore = gRunMatchOptions;

// The screens built so far.
const std::map<uint32_t, ScreenCreator> kBuilt = {
    {900, &CreateManagerMenuScreen}, {911, &CreateManagerMenuScreen},  {914, &CreateNewsScreen},
    {921, &CreateLeagueTableScreen}, {922, &CreateFixturesScreen},     {923, &CreateLineUpScreen},
    {924, &CreateTacticsScreen},     {925, &CreateOpponentScreen},     {926, &CreateTransferMarketScreen},
    {928, &CreateStaffScreen},
    {939, &CreateScoutScreen},       {941, &CreateYouthTeamScreen},
    {927, &CreateSquadScreen},       {929, &CreateFinanceScreen},      {940, &CreateManMarkingScreen},
    {942, &CreateMatchReportScreen}, {943, &CreateStatisticsScreen},   {955, &CreatePlayerInfoScreen},
    {961, &CreateViewMatchesScreen}, {962, &CreateSquadNumbersScreen}, {975, &CreateNewGameScreen},
    {979, &CreateSetPiecesScreen},   {995, &CreateCreditsScreen},      {20030, &CreateMainMenuScreen},
    {932, &CreateTrainingScreen},    {933, &CreateInjuriesScreen},     {985, &CreateManagerRecordsScreen},
    {931, &CreateGroundScreen},
    {934, &CreateInsuranceScreen},   {935, &CreateManagerHistoryScreen}, {944, &CreateBoardScreen},
    {956, &CreateTvOffersScreen},    {960, &CreateCommercialInfoScreen},
    {957, &CreateMerchandisingScreen}, {965, &CreateCateringScreen}, {990, &CreateCateringInfoScreen},
    {966, &CreateCompetitionHomeScreen},
    {967, &CreateAdvancedTacticsScreen},
    {968, &CreateLeagueGraphScreen}, {969, &CreateSeasonGraphScreen},
    {992, &CreatePlayerHistoryScreen},
    {950, &CreateOffersScreen},
    {938, &CreateScorersScreen},     {996, &CreateKeepersScreen},      {920, &CreateResultsScreen},
    {988, &CreateEuropeanResultsScreen},
    {958, &CreateCurrentOffersScreen}, {959, &CreateBriefcaseScreen}, {987, &CreateLatestTransfersScreen},
    {986, &CreateReplayGalleryScreen}, {984, &CreateVirtualSetupScreen},
};

// The state before registration is read from the constants above rather than from the live
// globals, so the first checks do not depend on which tests ran earlier in the process. What the
// test installs is not taken out again at its end.
TEST(Screens, OneRegistrationInstallsEveryBuiltScreenAndTheCompetitionScreens)
{
    // The count guards the loop below, which would pass on an empty map. kBuilt also has 51
    // entries, two of them (900 and 911) sharing one creator.
    ASSERT_EQ(kBefore.size(), 51u);
    // These ids are known to the factory before registration but have nothing to build them with
    // yet.
    for (const auto& [id, creator] : kBefore)
        EXPECT_EQ(creator, nullptr) << id;
    EXPECT_EQ(kScreensBefore, nullptr);
    EXPECT_EQ(kMatchOptionsBefore, nullptr);

    RegisterScreens();
    EXPECT_EQ(gRunMatchOptions, &RunMatchOptions);
    // A new scan is needed because the map is a snapshot: kBefore does not follow the
    // registration.
    const std::map<uint32_t, ScreenCreator> after = FactoryCreators();
    for (const auto& [id, creator] : after) {
        const auto built = kBuilt.find(id);
        // An id outside kBuilt has to keep a null creator, so a newly registered screen fails here
        // until it is added to the table. For 911 the lookup finds CreateManagerMenuScreen, and
        // exactly that function must be installed.
        EXPECT_EQ(creator, built == kBuilt.end() ? nullptr : built->second) << id;
    }
    // The loop above walks only the ids the factory knows. This one goes the other way and catches
    // a kBuilt id that the factory does not know, which would otherwise go unnoticed.
    for (const auto& [id, creator] : kBuilt)
        EXPECT_TRUE(after.count(id)) << id;
    CCompetitionScreens* const installed = gCompetitionScreens;
    // The cast gives null both for an empty global and for an object of another class, so one
    // check covers both.
    EXPECT_NE(dynamic_cast<CProgramCompetitionScreens*>(installed), nullptr);

    // A second registration must change nothing: the same ids with the same creators, and the same
    // competition screens object, compared by address.
    RegisterScreens();
    EXPECT_EQ(FactoryCreators(), after);
    EXPECT_EQ(gCompetitionScreens, installed);
}

// TEST_F takes its suite name from the class, and GoogleTest does not let one suite mix TEST with
// a fixture, so these tests cannot go under Screens.
class ScreenFromTheFactory : public ScreenFrameFixture {};

// The main window builds the news screen through the creator the library
// installed.
TEST_F(ScreenFromTheFactory, TheMainWindowOpensTheNewsScreen)
{
    SetScreenCreator(CNewsScreen::kScreenId, nullptr);
    CManagerScreen* screen = main->CreateScreen(CNewsScreen::kScreenId, nullptr, 0);
    // The checks below call through the pointer, so a null one ends the test here.
    ASSERT_NE(screen, nullptr);
    // CreateScreen returns the base class, so the cast is what proves which screen was built.
    EXPECT_NE(dynamic_cast<CNewsScreen*>(screen), nullptr);
    EXPECT_EQ(screen->CtlId(), CNewsScreen::kScreenId);
    // The test deletes the screen itself, while the fixture's main window still stands, since
    // TearDown runs only after the body. The two EXPECT checks above do not leave the test when
    // they fail, so the delete is still reached.
    delete screen;
}

} // namespace
