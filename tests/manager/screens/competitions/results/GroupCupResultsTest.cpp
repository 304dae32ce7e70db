// The group cups in the results screen (920): on its first qualifying
// round the Valdoria Cup, chosen from the international list, shows its view.
#include <gtest/gtest.h>

#include <string>

#include "manager/competitions/engine/CompetitionRegistry.h"
#include "manager/competitions/europe_special/ValdoriaCup.h"
#include "manager/database/GameDate.h"
#include "manager/screens/competitions/SeasonScreensFixture.h"
#include "manager/screens/competitions/cups/ValdoriaCupScreen.h"
#include "manager/screens/competitions/results/ResultsScreen.h"

namespace {

using GroupCupResults = SeasonScreensFixture<CResultsScreen>;

TEST_F(GroupCupResults, TheValdoriaCupChosenOnItsFirstQualifyingRoundShowsItsFirstRound)
{
    StartFull(316);
    // The cast gives null both for an id that isn't registered and for a competition of another
    // class, so the one assert below covers both.
    auto* cup = dynamic_cast<CValdoriaCup*>(gRegistry->Find(5002));
    ASSERT_NE(cup, nullptr);
    // An entry's value holds the competition id above its low 16 bits: 5002 matches values from
    // 5002 * 65536 = 327811072 up to 327876607.
    auto listed = [](const CResultsScreen& s) {
        for (CPxlButtonControl* e : s.listEntries)
            if ((e->Value() >> 16) == 5002)
                return e;
        // The cast keeps both returns of one type; a bare nullptr would break the lambda's return
        // type deduction.
        return static_cast<CPxlButtonControl*>(nullptr);
    };
    // The cup must have left this stage before its entry is clicked: one not yet started brings up
    // a message box and leaves the view as it was.
    while (cup->GetStage() == kValdoriaNotStarted)
        run.RunDay();
    EXPECT_EQ(gCurrentDate, CGameDate(29, 7, 1999));
    CResultsScreen& s = OpenScreen(CResultsScreen::kScreenId);
    CPxlButtonControl* entry = listed(s);
    ASSERT_NE(entry, nullptr);
    // The entry is already in the list, but its control is clicked only once the list button has
    // opened the panel.
    s.CallMap(kNcClick, s.listButton);
    ASSERT_TRUE(entry->Created());
    s.CallMap(kNcClick, *entry);
    auto* view = dynamic_cast<CValdoriaCupScreen*>(s.view);
    ASSERT_NE(view, nullptr);
    EXPECT_EQ(view->dialog->caption.GetText(), std::string("1st Round"));
    EXPECT_TRUE(view->tieList->Created());
}

} // namespace
