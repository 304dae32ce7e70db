#pragma once
// The cups with group stages (the Valdoria Cup, the Italian cup): a cup
// round screen whose strip has a second pair of arrows for the matchdays of
// a group stage, and whose group view shows four group tables beside their
// matches of the chosen matchday, with a switch between groups A to D and
// E to H where a stage has eight groups.
#include <cstdint>
#include <span>

#include "manager/screens/competitions/cups/CupRoundScreen.h"
#include "manager/screens/competitions/widgets/GroupTables.h"
#include "pxlkit/core/Lista.h"

class CCupGroups;
class CGroupCupScreen;

// Where one layout of a group cup's strip puts its windows.
struct CGroupCupBar {
    CPunto roundCaption;
    CPunto matchdayCaption;
    CRectangulo prevRound, nextRound;
    CRectangulo prevMatchday, nextMatchday; // empty: not created
    const char* bar;
    const char* barMask;
    bool arrowsOnTop; // the round arrows brought over the caption
};

// A group cup's strip values beside the shared ones of CCupStrip.
struct CGroupCupStrip {
    CCupStrip strip;
    const char* const* roundNames; // rounds 0 to finalRound
    int32_t finalRound;
    uint32_t prevRoundId, nextRoundId, prevMatchdayId, nextMatchdayId;
    CGroupCupBar knockout, groups;
};

// Where the group switch puts its letters and in which fonts.
struct CGroupLetters {
    int firstColumn;           // x of A to D (E to H at 29)
    int top, step;             // y of the first letter of a column, and between two
    const char* shownFont;     // the shown half's letters
};

// The strip of a group cup: title, round caption and arrows, and in a group
// stage the matchday caption and arrows. Each change of round lays the
// strip out again, for the knock-out rounds or for a group stage.
class CGroupCupDialog : public CCupRoundDialog {
public:
    explicit CGroupCupDialog(const CGroupCupStrip& values);

    using CPxlDialog::Create;
    // Creates the strip in its knock-out layout with the emblem beside it.
    bool CreateStrip(CPxlWindow* parent, int x, int y, CCupRoundScreen* owner);
    // Lays the strip out afresh; false at the first window refused.
    bool CreateKnockoutStrip();
    bool CreateGroupStrip();
    // "Round n", the arrows and the screen's tables of matchday n (1 to 6;
    // anything else is ignored).
    void SetMatchday(int32_t n);
    // The strip laid out for the round, its arrows set, its caption ("ERROR"
    // past the final) and view; a group stage opens on the last matchday
    // that every group has completed (1 when none has).
    void ShowRoundAs(int32_t round, bool groupRound, bool previous, bool next);

    int OnPrevMatchday(CPxlWindow& arrow);
    int OnNextMatchday(CPxlWindow& arrow);

    CPxlSurface groupBar, groupBarMask;
    int32_t matchday = 1;
    CPxlStaticControl matchdayCaption;
    CPxlButtonControl prevMatchday;
    CPxlButtonControl nextMatchday;

protected:
    // The round arrows, then the matchday arrows, each to the rule of its value.
    void SetRoundArrows(bool previous, bool next);
    void SetMatchdayArrows();
    CGroupCupScreen* GroupScreen() const;

private:
    bool LayOut(const CGroupCupBar& bar, CPxlSurface& picture, CPxlSurface& mask);
    const CGroupCupStrip& values_;
};

// The switch at the left of a group view with eight groups: a toggle and the
// group letters.
class CGroupSwitch : public CPxlDialog {
    PXLW_DECLARE_MSGMAP();

public:
    static constexpr uint32_t kToggleId = 6;

    int OnSwitch(CPxlWindow& toggle);

    bool showingFirst = true; // groups A to D
    CGroupCupScreen* screen = nullptr;
};

// A group cup's screen object: the knock-out views of the cup round screen
// and the group view.
class CGroupCupScreen : public CCupRoundScreen {
public:
    static constexpr int kTables = 4, kLines = 8, kMatchdays = 6;

    // The parent's group is emptied before the group view's windows go.
    ~CGroupCupScreen() override { CloseShownGroup(); }
    bool Show(CPxlDialog* host, CCompetition* cup, uint16_t group, uint16_t team) override;
    // Replaces the view, the group view included (the same round twice does nothing).
    void ShowView(int32_t round);
    // Tables and match lines of matchday n for the groups shown.
    void FillGroups(int32_t n);
    // The half of eight groups shown: A to D (0) or E to H (1).
    void ShowHalf(uint8_t half);
    // Matchdays from 1 on that every group of the round's stage has played (0-6).
    int CompleteMatchdays(int32_t round) const;

    int32_t matchday = 1;
    uint8_t groupHalf = 0;
    CGroupSwitch groupSwitch;
    CGroupTablePanel groupTables[kTables];
    CGroupMatchLine matchLines[kLines];
    CPxlButtonControl switchButton;
    CPxlSurface switchOn, switchOff, switchMask, boxPicture, boxMask;
    CPxlStaticControl selectionBox;
    CPxlStaticControl letters[8]; // A to H

    CGroupCupDialog* Strip() const { return static_cast<CGroupCupDialog*>(dialog); }

protected:
    // views: the knock-out view of each round from 0 (None for a group stage).
    CGroupCupScreen(CGroupCupDialog* ownDialog, const CGroupLetters& letterLayout, std::span<const ECupView> views);

    ECupView ViewOf(int32_t round) const final;

    // Whether the round is a group stage.
    virtual bool IsGroupRound(int32_t round) const = 0;
    // Whether the cup has reached the round (its view is built).
    virtual bool Reached(int32_t round) const = 0;
    // The groups and the records of the round's stage (null: none).
    virtual const CCupGroups* GroupsOf(int32_t round) const = 0;
    virtual const CLista<CMatchRecord>* RecordsOf(int32_t round) const = 0;
    // The value that separates clubs level on everything, the larger first.
    virtual uint16_t OrderKey(uint16_t team) const = 0;
    // Whether the round's group view has the switch between its halves.
    virtual bool HasSwitch(int32_t round) const = 0;

    // Record i of the list, or null past its records.
    static CMatchRecord* RecordAt(const CLista<CMatchRecord>& list, int i);
    // A round of two-legged ties as a tie list under its header: tie t's
    // legs are first[t] and second[secondFrom + t].
    void ShowTieList(const CRectangulo& header, const char* headerFont, const CRectangulo& list, int ties,
                     const CLista<CMatchRecord>& first, const CLista<CMatchRecord>& second, int secondFrom);
    // Four tie boxes, each leg's results once every tie has played it.
    void ShowQuarterFinals(const CLista<CMatchRecord>& first, const CLista<CMatchRecord>& second, int secondFrom);
    // Two ties' legs in four boxes, and the finalists once both legs of both are played.
    void ShowSemiFinals(const CLista<CMatchRecord>& first, const CLista<CMatchRecord>& second, int secondFrom);
    // Winner box (once played), trophy and match box of the final.
    void ShowFinal(const CMatchRecord* final, uint16_t winner, uint32_t competitionId);

private:
    void BuildGroupView(int32_t round);
    void CloseGroupView();
    void CreateSwitch();
    int GroupCount(int32_t round) const;
    // Record i (0 or 1) of group g's matchday m, or null past the records.
    CMatchRecord* Record(int32_t round, int g, int m, int i) const;

    const CGroupLetters& letters_;
    std::span<const ECupView> views_;
};
