// The single-final screens and the Spanish supercup's two legs inside a
// framed results screen (920) over a career of the sample world, before and
// after their matches.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "manager/competitions/engine/MatchRecord.h"
#include "manager/competitions/europe_special/SingleFinal.h"
#include "manager/competitions/europe_special/WorldChallengeShield.h"
#include "manager/competitions/spain_france_germany/spain/SpanishSupercup.h"
#include "manager/database/GameConfig.h"
#include "manager/database/Stadium.h"
#include "manager/database/Team.h"
#include "manager/screens/competitions/cups/CupCareerFixture.h"
#include "manager/screens/competitions/cups/SingleFinalScreens.h"

namespace {

using Finals = CupCareerFixture;

// Finals are held by two classes, so the casts are tried in turn; an id that leads to neither
// gives null. The pointer is to the competition's own record, so a field changed through it shows
// in the next screen opened.
CMatchRecord* FinalOf(uint32_t id)
{
    CCompetition* c = gRegistry->Find(id);
    if (auto* final = dynamic_cast<CSingleFinal*>(c))
        return final->Match();
    auto* shield = dynamic_cast<CWorldChallengeShield*>(c);
    return shield ? shield->Match() : nullptr;
}

// The texts are copied into strings, so the list stays usable whatever happens to the box
// afterwards.
std::vector<std::string> TextsOf(const CVenueLabel& box)
{
    std::vector<std::string> out;
    for (const CPaintedText& t : box.Texts())
        out.emplace_back(t.text);
    return out;
}

bool Has(const std::vector<std::string>& texts, const std::string& text)
{
    return std::find(texts.begin(), texts.end(), text) != texts.end();
}

// Both rectangles are absolute, and taking off the host's corner gives a position in the host
// however deeply w is nested. With the host at (10, 20), a window at (49, 109) comes out at (39,
// 89).
CRectangulo InHost(const CPxlWindow& w, const CPxlWindow& host)
{
    const CRectangulo a = w.AbsRect(), h = host.AbsRect();
    return CRectangulo(a.left - h.left, a.top - h.top, a.right - h.left, a.bottom - h.top);
}

// Follows the chain of siblings, so windows inside a child are not counted.
int Children(const CPxlWindow& w)
{
    int n = 0;
    for (const CPxlWindow* c = w.FirstChild(); c; c = c->NextWnd())
        ++n;
    return n;
}

// An emblem window that the library refuses.
class RefusedPicture : public CPictureWindow {
public:
    // Answers 0 without calling the base class, so no window is made and Show fails at its emblem
    // step, after the earlier windows have really been created.
    int Create(CPxlWindow*, const CRectangulo&, const char*, uint32_t, uint32_t, CColor, CColor) override { return 0; }
};

struct FinalCase {
    uint32_t id;
    const char* caption;
    CRectangulo captionBox; // in the host
    bool antiAliased;
    // The centre and not the corner, because the corner depends on the size of the picture.
    CPunto emblemCentre;
    CPunto winnerAt;
    // True means a trophy shadow with step 16 and maximum 128.
    bool shadow;
};

// In the third caption the escape \x92 ends before the s, which is not a hexadecimal digit, so the
// string needs no split there.
const FinalCase kFinals[] = {
    {4001, "ENGLISH SUPERCUP", CRectangulo(79, 89, 225, 108), false, CPunto(30, 90), CPunto(12, 424), true},
    {4002, "ITALIAN SUPERCUP", CRectangulo(41, 91, 264, 106), false, CPunto(39, 80), CPunto(22, 424), true},
    {4003, "Champion\x92s trophy", CRectangulo(41, 91, 264, 106), false, CPunto(30, 90), CPunto(22, 424), false},
    {5003, "VALDORIA SUPER TROPHY", CRectangulo(41, 91, 264, 106), true, CPunto(30, 90), CPunto(22, 424), false},
    {6001, "WORLD CHALLENGE SHIELD", CRectangulo(41, 91, 264, 106), false, CPunto(30, 90), CPunto(22, 424), false},
};

// What every final shows whether played or not: the title, the emblem
// centred where its layout says, the trophy and the match box with the
// record's clubs and ground; goals and the winner only once played.
void ExpectFinal(const FinalCase& c, const CSingleFinalScreen& s, const CPxlWindow& host)
{
    // One function checks five finals, so the id is added to the failure messages.
    SCOPED_TRACE(c.id);
    const CMatchRecord* final = FinalOf(c.id);
    // A failed ASSERT leaves this function only; the caller's loop goes on to the next final.
    ASSERT_NE(final, nullptr);
    EXPECT_STREQ(s.caption.GetText(), c.caption);
    EXPECT_EQ(InHost(s.caption, host), c.captionBox);
    EXPECT_EQ((s.caption.Style() & kWsAntiAlias) != 0, c.antiAliased);
    EXPECT_EQ(InHost(s.bar, host), CRectangulo(39, 89, 571, 108));
    // The sample world's emblems are 48 x 48 and its trophies 75 x 101.
    EXPECT_EQ(s.titlePicture.picture.Width(), 48);
    // Half of 48 is 24, so an emblem centred at (30, 90) has its corner at (6, 66).
    EXPECT_EQ(s.titlePicture.rect.left, c.emblemCentre.x - 24);
    EXPECT_EQ(s.titlePicture.rect.top, c.emblemCentre.y - 24);
    // The size fits the picture: 151 + 75 = 226 and 333 + 101 = 434. The place is the same in all
    // five layouts.
    EXPECT_EQ(s.trophyWindow.rect, CRectangulo(151, 333, 226, 434));
    // Both figures must match to count as a shadow, and the result is compared with the table, so
    // an unexpected shadow fails as well.
    EXPECT_EQ(s.trophyWindow.StepShadow() == 16 && s.trophyWindow.MaxShadow() == 128, c.shadow);
    EXPECT_EQ(s.winnerBox.rect.left, c.winnerAt.x);
    EXPECT_EQ(s.winnerBox.rect.top, c.winnerAt.y);

    ASSERT_TRUE(s.matchBox.Created());
    EXPECT_EQ(s.matchBox.rect, CRectangulo(279, 156, 472, 312));
    const std::vector<std::string> texts = TextsOf(s.matchBox);
    EXPECT_TRUE(Has(texts, gStadiumTable.GetName(final->venue)));
    // X is what the box shows for an unknown ground, so this makes sure that the venue check above
    // compared a real name.
    EXPECT_STRNE(gStadiumTable.GetName(final->venue), "X");
    EXPECT_TRUE(Has(texts, NameOf(final->homeTeam)));
    EXPECT_TRUE(Has(texts, NameOf(final->awayTeam)));
    EXPECT_EQ(s.matchBox.played, final->played);
    // Compares two truth values: the goals must be among the texts when the match is played and
    // absent when it is not.
    EXPECT_EQ(Has(texts, std::to_string(final->homeGoals)), final->played);
    if (final->played) {
        CCompetition* competition = gRegistry->Find(c.id);
        // The expected name comes from the competition's champion and not from the goals, so it
        // also fits a final level after play.
        EXPECT_EQ(s.winnerBox.teamName.GetText(), NameOf(competition->GetChampion()));
        EXPECT_NE(competition->GetChampion(), 0);
        EXPECT_TRUE(s.winnerBox.badge.Created());
        EXPECT_STREQ(s.winnerBox.caption.GetText(), final->shootoutTaken ? "WINNER (on penalties)" : "WINNER");
    } else {
        EXPECT_STREQ(s.winnerBox.teamName.GetText(), "");
        EXPECT_FALSE(s.winnerBox.badge.Created());
        EXPECT_STREQ(s.winnerBox.caption.GetText(), "WINNER");
    }
}

TEST_F(Finals, EachFinalBeforeAndAfterItsMatch)
{
    ASSERT_TRUE(run.Start(7, kSpanishClub, [] { optFullLeagues = 1; }));
    for (const FinalCase& c : kFinals) {
        // If a final were already over, the first half of the test would be checking the played
        // form.
        ASSERT_FALSE(FinalOf(c.id)->played) << c.id;
        // The unique_ptr deletes the screen at the end of each pass, before the next one is shown
        // on the same host.
        std::unique_ptr<CSingleFinalScreen> screen(ShowScreen<CSingleFinalScreen>(c.id));
        ASSERT_TRUE(screen);
        EXPECT_TRUE(screen->IsAvailable(0, gRegistry->Find(c.id)));
        EXPECT_EQ(screen->GetCompetition(), gRegistry->Find(c.id));
        ExpectFinal(c, *screen, *host);
    }
    // An unplayed final never says "on penalties".
    FinalOf(4002)->shootoutTaken = true;
    {
        std::unique_ptr<CSingleFinalScreen> screen(ShowScreen<CSingleFinalScreen>(4002));
        EXPECT_STREQ(screen->winnerBox.caption.GetText(), "WINNER");
    }
    // Cleared before the career runs on, so that the final is played from an unaltered record.
    FinalOf(4002)->shootoutTaken = false;

    // One unplayed final is enough to send the run on, so it stops once all five are over.
    ASSERT_TRUE(RunUntil([] {
        for (const FinalCase& c : kFinals)
            if (!FinalOf(c.id)->played)
                return false;
        return true;
    }));
    for (const FinalCase& c : kFinals) {
        std::unique_ptr<CSingleFinalScreen> screen(ShowScreen<CSingleFinalScreen>(c.id));
        ASSERT_TRUE(screen);
        ExpectFinal(c, *screen, *host);
    }
    // After a shoot-out; and a ground that no stadium has is "X".
    CMatchRecord* final = FinalOf(6001);
    // A copy of the whole record lets one assignment put back both fields changed here.
    const CMatchRecord kept = *final;
    final->shootoutTaken = true;
    final->venue = 0;
    {
        std::unique_ptr<CSingleFinalScreen> screen(ShowScreen<CSingleFinalScreen>(6001));
        EXPECT_STREQ(screen->winnerBox.caption.GetText(), "WINNER (on penalties)");
        // Setting the shoot-out flag afterwards changes the caption but not the club named.
        EXPECT_EQ(screen->winnerBox.teamName.GetText(), NameOf(gRegistry->Find(6001)->GetChampion()));
        EXPECT_TRUE(Has(TextsOf(screen->matchBox), "X"));
    }
    *final = kept;
}

// With the emblem's window refused Show says so; what it made before stays
// (the English layout makes its winner box first) until the object goes,
// which leaves nothing of it in the host.
TEST_F(Finals, ARefusedEmblemEndsTheShowAndTheReleaseLeavesNothing)
{
    ASSERT_TRUE(run.Start(7, kSpanishClub, [] { optFullLeagues = 1; }));
    // Three different layouts are tried: the English final, another single final and the
    // two-legged Spanish supercup. The cast below relies on all their screens sharing
    // CFinalScreenBase.
    for (uint32_t id : {4001u, 5003u, 4000u}) {
        SCOPED_TRACE(id);
        CCompetition* competition = gRegistry->Find(id);
        // Counted before anything is made, so that equality at the end means that Release removed
        // every window Show had added.
        const int before = Children(*host);
        // The screen is given only a pointer to this object, so it is declared outside the screen
        // and lives until after Release.
        RefusedPicture refused;
        CCompetitionScreen* made = competition->CreateScreen(0);
        ASSERT_NE(made, nullptr);
        auto* final = dynamic_cast<CFinalScreenBase*>(made);
        ASSERT_NE(final, nullptr);
        final->emblem = &refused;
        EXPECT_FALSE(made->Show(host, competition, 1, 0));
        // The bar and the caption are made before the emblem and the trophy after it, so a refusal
        // leaves the first two and no trophy.
        EXPECT_TRUE(final->bar.Created());
        EXPECT_TRUE(final->caption.Created());
        EXPECT_EQ(final->winnerBox.Created(), id == 4001);
        EXPECT_FALSE(final->trophyWindow.Created());
        EXPECT_GT(Children(*host), before);
        CCompetitionScreen::Release(made);
        EXPECT_EQ(Children(*host), before);
    }
}

// The Spanish supercup's legs: goals in a box once its leg is played, the
// winner once both are, never on penalties.
TEST_F(Finals, TheSpanishSupercupLegByLeg)
{
    ASSERT_TRUE(run.Start(7, kSpanishClub, [] { optFullLeagues = 1; }));
    auto* cup = dynamic_cast<CSpanishSupercup*>(gRegistry->Find(4000));
    ASSERT_NE(cup, nullptr);
    // The arguments say which legs should be played by now; a new screen is opened on each call,
    // so it reads the records as they stand.
    auto expect = [&](bool first, bool second) {
        // A bool converts to 0 or 1, so a trace of 10 means that only the first leg was played.
        SCOPED_TRACE(std::to_string(first) + std::to_string(second));
        std::unique_ptr<CSpanishSupercupScreen> screen(ShowScreen<CSpanishSupercupScreen>(4000));
        ASSERT_TRUE(screen);
        EXPECT_TRUE(screen->IsAvailable(0, cup));
        EXPECT_STREQ(screen->caption.GetText(), "SPANISH SUPERCUP");
        EXPECT_EQ(screen->legBoxes[0].rect, CRectangulo(269, 143, 476, 264));
        EXPECT_EQ(screen->legBoxes[1].rect, CRectangulo(303, 293, 510, 414));
        EXPECT_EQ(screen->trophyWindow.rect, CRectangulo(151, 333, 226, 434));
        EXPECT_EQ(screen->trophyWindow.MaxShadow(), 128);
        const bool played[2] = {first, second};
        const char* captions[2] = {"1ST LEG", "2ND LEG"};
        for (int i = 0; i < 2; ++i) {
            const CCupTieLabels& box = screen->legBoxes[i];
            const CMatchRecord& leg = *cup->Leg(i);
            EXPECT_STREQ(box.caption.GetText(), captions[i]);
            EXPECT_EQ(box.caption.ColorBG(), CColor(80, 110, 5));
            EXPECT_EQ(box.caption.ColorFG(), CColor(180, 210, 50));
            EXPECT_STREQ(box.venue.GetText(), gStadiumTable.GetName(leg.venue));
            EXPECT_EQ(box.homeName.GetText(), NameOf(leg.homeTeam));
            // An unplayed leg must show empty text, and a 0 there would fail.
            EXPECT_EQ(std::string(box.homeGoals.GetText()), played[i] ? std::to_string(leg.homeGoals) : "");
            EXPECT_EQ(std::string(box.awayGoals.GetText()), played[i] ? std::to_string(leg.awayGoals) : "");
        }
        EXPECT_STREQ(screen->winnerBox.caption.GetText(), "WINNER");
        // Only the second flag decides, as the second leg is played last: the state 10 still has
        // neither a name nor a badge.
        EXPECT_EQ(screen->winnerBox.teamName.GetText(), second ? NameOf(cup->GetChampion()) : "");
        EXPECT_EQ(screen->winnerBox.badge.Created(), second);
    };
    expect(false, false);
    ASSERT_TRUE(RunUntil([&] { return cup->Leg(0)->played; }));
    // Makes sure that the state between the legs exists before it is checked.
    ASSERT_FALSE(cup->Leg(1)->played);
    expect(true, false);
    ASSERT_TRUE(RunUntil([&] { return cup->Leg(1)->played; }));
    // Set by hand so that the last check meets a shoot-out whatever the career produced; the
    // caption must still read just WINNER.
    cup->Leg(1)->shootoutTaken = true;
    expect(true, true);
    cup->Leg(1)->shootoutTaken = false;
}

} // namespace
