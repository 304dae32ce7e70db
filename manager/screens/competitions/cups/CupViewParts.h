#pragma once
// What the European and virtual cup views share: a record of a round by
// index (null past the list, whose size comes from the cup's own data), the
// legs as the tie list and the bracket take them, the side that a decided
// record names, and the strip of rounds numbered from 0.
#include <cstdint>
#include <vector>

#include "manager/competitions/engine/MatchRecord.h"
#include "manager/screens/competitions/cups/CupRoundScreen.h"
#include "pxlkit/core/Lista.h"

inline const CMatchRecord* RecordAt(const CLista<CMatchRecord>& list, int i)
{
    return i >= 0 && i < list.count ? &list.items[i] : nullptr;
}

inline const CMatchRecord* RecordAt(const std::vector<CMatchRecord>& list, int i)
{
    return i >= 0 && static_cast<size_t>(i) < list.size() ? &list[static_cast<size_t>(i)] : nullptr;
}

// Records from..from + n - 1; null past the list.
template <class List> std::vector<CMatchRecord*> LegPointers(const List& list, int from, int n)
{
    std::vector<CMatchRecord*> out;
    for (int i = 0; i < n; ++i)
        out.push_back(const_cast<CMatchRecord*>(RecordAt(list, from + i)));
    return out;
}

// Whether records from..from + n - 1 are all there and played.
template <class List> bool RecordsPlayed(const List& list, int from, int n)
{
    for (int i = from; i < from + n; ++i) {
        const CMatchRecord* m = RecordAt(list, i);
        if (!m || !m->played)
            return false;
    }
    return true;
}

// The club that a record's result sends through: its home side when it
// answers 1, its away side when 2; nobody while undecided (0, or 3).
inline uint16_t DecidedWinner(const CMatchRecord* m)
{
    if (!m)
        return 0;
    const int winner = m->GetWinner();
    return winner == 1 ? m->homeTeam : winner == 2 ? m->awayTeam : 0;
}

// Puts a strip's caption and arrows where a cup's own strip has them (the
// shared strip places them for the Spanish cup).
inline void PlaceStripParts(CCupRoundDialog& strip, const CRectangulo& caption, CPunto prev, CPunto next)
{
    strip.caption.Move(caption, 0);
    strip.prevArrow.Move(CRectangulo(prev.x, prev.y, prev.x + 19, prev.y + 19), 0);
    strip.nextArrow.Move(CRectangulo(next.x, next.y, next.x + 19, next.y + 19), 0);
}

// A strip whose rounds run from 0 to a final round: the left arrow on round 0
// and the right arrow on the final only disable themselves, any other round
// outside them does nothing.
class CZeroBasedRoundDialog : public CCupRoundDialog {
public:
    CZeroBasedRoundDialog(const CCupStrip& strip, int32_t constructedRound, int32_t createdRound, int32_t finalRound)
        : CCupRoundDialog(strip, constructedRound, createdRound), finalRound_(finalRound)
    {
    }

protected:
    void StepBack() override
    {
        if (shownRound == 0)
            prevArrow.EnableIfNecessary(false);
        else if (shownRound >= 1 && shownRound <= finalRound_)
            SetRound(shownRound - 1);
    }
    void StepForward() override
    {
        if (shownRound >= 0 && shownRound < finalRound_)
            SetRound(shownRound + 1);
        else if (shownRound == finalRound_)
            nextArrow.EnableIfNecessary(false);
    }
    // Each arrow changed only when its state differs: disabling is counted.
    void EnableArrows()
    {
        prevArrow.EnableIfNecessary(true);
        nextArrow.EnableIfNecessary(true);
    }
    // Disables the arrows asked for (each only when enabled).
    void DisableArrows(bool previous, bool next)
    {
        if (previous)
            prevArrow.EnableIfNecessary(false);
        if (next)
            nextArrow.EnableIfNecessary(false);
    }

private:
    int32_t finalRound_;
};
