#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "CompetitionWidgetsFixture.h"
#include "manager/app/frame/CompetitionScreen.h"
#include "manager/app/frame/ManagerScreen.h"
#include "manager/competitions/engine/CompetitionRegistry.h"
#include "manager/competitions/engine/CompetitionScreens.h"
#include "manager/competitions/engine/GroupCompetition.h"
#include "manager/competitions/engine/StubLeague.h"
#include "pxlkit/gui/Dialog.h"

namespace {

// A view that puts one label of its own on the parent; what each creation
// was asked for is noted.
class LabelView : public CCompetitionScreen {
public:
    LabelView(CCompetition& c, uint32_t i) : competition(&c), index(i) {}
    ~LabelView() override { CloseShownGroup(); }
    bool Show(CPxlDialog* parent, CCompetition*, uint16_t group, uint16_t) override
    {
        SetShownIn(parent, group);
        return label.Create(parent, CRectangulo(10, 10, 60, 30), "VIEW", 0, 0, CColor(0u), CColor(0u)) != 0;
    }
    CCompetition* GetCompetition() override { return competition; }

    CCompetition* competition;
    uint32_t index;
    CPxlStaticControl label;
};

CCompetitionScreen* MakeLabelView(CCompetition& competition, uint32_t index)
{
    return new LabelView(competition, index);
}

constexpr uint32_t kLeague = 1003;

// A league whose one group holds its listed teams.
class ListedLeague : public CStubLeague {
public:
    ListedLeague() : CStubLeague(kLeague) {}
    bool IsTeamInGroup(uint16_t group, uint16_t team) const override
    {
        for (int i = 0; group == 0 && i < teams.count; ++i)
            if (teams.items[i] == team)
                return true;
        return false;
    }
};

class ScreenObjects : public CompetitionWidgetsFixture {
protected:
    void TearDown() override
    {
        SetCompetitionScreenCreator(kLeague, nullptr);
        SetCompetitionScreenCreator(1, nullptr);
        SetCompetitionScreenCreator(2, nullptr);
        gRegistry->Clear();
        *gCurrentCompetitionId = kNoCompetition;
        CompetitionWidgetsFixture::TearDown();
    }

    static int ChildCount(CPxlWindow& w)
    {
        int n = 0;
        for (CPxlWindow* c = w.FirstChild(); c; c = c->NextWnd())
            ++n;
        return n;
    }

    // The browse menu's entries of a framed screen for the team.
    static std::vector<std::string> BrowseMenu(CManagerMainWindow* main, CTeam& team)
    {
        FramedScreen screen(966);
        EXPECT_TRUE(screen.Setup(main, &team, 0));
        std::vector<std::string> texts;
        for (uint32_t i = 0; i < screen.tabMenuCount; ++i)
            if (screen.tabMenu[i].Created())
                texts.push_back(screen.tabMenu[i].GetText());
        return texts;
    }
};

// A competition hands out the view its id's creator makes, none without a
// creator, and the browse menu offers RESULTS exactly when there is one.
TEST_F(ScreenObjects, ACompetitionsViewComesFromItsCreator)
{
    auto* league = new ListedLeague;
    gRegistry->Adopt(league);
    *gCurrentCompetitionId = kLeague;
    gCompetitionBrowse = true;
    CTeam& team = Club(0);
    league->teams.Add(static_cast<uint16_t>(team.id));

    EXPECT_EQ(league->CreateScreen(0), nullptr);
    const std::vector<std::string> without = BrowseMenu(main, team);
    EXPECT_EQ(std::count(without.begin(), without.end(), "Results"), 0);

    SetCompetitionScreenCreator(kLeague, &MakeLabelView);
    CCompetitionScreen* view = league->CreateScreen(0);
    ASSERT_NE(view, nullptr);
    EXPECT_EQ(view->GetCompetition(), league);
    EXPECT_TRUE(view->IsAvailable(0xDEAD, league));
    CCompetitionScreen::Release(view);
    const std::vector<std::string> with = BrowseMenu(main, team);
    EXPECT_EQ(std::count(with.begin(), with.end(), "Results"), 1);

    CCompetitionScreen::Release(nullptr);
}

// Released unshown, a view closes nothing of its host; released after Show
// it closes its group and leaves no window of its own.
TEST_F(ScreenObjects, AViewClosesItsGroupOnlyOnceShown)
{
    CStubLeague league(kLeague);
    auto putInGroup = [&] {
        auto* control = new CPxlStaticControl;
        control->Create(host, CRectangulo(0, 0, 5, 5), "", 0, 0, CColor(0u), CColor(0u));
        host->AddCtrlToGroup(control, 1);
    };
    putInGroup();
    CCompetitionScreen::Release(MakeLabelView(league, 0));
    EXPECT_EQ(host->GroupSize(1), 1);

    const int before = ChildCount(*host);
    CCompetitionScreen* view = MakeLabelView(league, 0);
    ASSERT_TRUE(view->Show(host, &league, 1, 0));
    EXPECT_EQ(ChildCount(*host), before + 1);
    CCompetitionScreen::Release(view);
    EXPECT_EQ(host->GroupSize(1), 0);
    EXPECT_EQ(ChildCount(*host), before - 1);
}

// A competition of two one-group parts forwards an index past its parts to
// part 0 with index 0.
class TwoParts : public CGroupCompetition {
public:
    TwoParts() : CGroupCompetition(1009)
    {
        AddGroup(new CStubLeague(1));
        AddGroup(new CStubLeague(2));
    }
    ~TwoParts() override { DeleteGroups(); }
    uint16_t SetFileNumber(uint16_t) override { return 0; }
    uint16_t GetChampion() override { return 0; }
    uint16_t GetRunnerUp() override { return 0; }
};

TEST_F(ScreenObjects, APartedCompetitionForwardsTheIndexToItsPart)
{
    SetCompetitionScreenCreator(1, &MakeLabelView);
    SetCompetitionScreenCreator(2, &MakeLabelView);
    TwoParts parted;
    struct Case {
        uint32_t index;
        uint32_t part, local;
    };
    for (const Case& c : {Case{0, 1, 0}, Case{1, 2, 0}, Case{5, 1, 0}}) {
        SCOPED_TRACE(c.index);
        auto* view = static_cast<LabelView*>(parted.CreateScreen(c.index));
        ASSERT_NE(view, nullptr);
        EXPECT_EQ(view->competition->GetId(), c.part);
        EXPECT_EQ(view->index, c.local);
        CCompetitionScreen::Release(view);
    }
}

} // namespace
