#pragma once
#include <gtest/gtest.h>

#include <cstdint>
#include <initializer_list>

#include "manager/app/frame/ListRowButton.h"
#include "manager/database/PlayerMatchSummary.h"
#include "manager/database/PlayerStatsStore.h"
#include "manager/screens/transfers/CardFixture.h"
#include "pxlkit/graphics2d/Surface.h"

// The card's world with matches recorded in the statistics store for the
// players a test chooses; the store is emptied after each test.
class HistoryFixture : public CardFixture {
protected:
    void TearDown() override
    {
        gPlayerStatsStore.Reset();
        CardFixture::TearDown();
    }

    // One match of the player for the club against the other club, recorded
    // as the store records it.
    static CPlayerMatchSummary* Record(const CPlayer* player, uint16_t flags, std::initializer_list<uint8_t> goals = {},
                                       uint8_t minutes = 90)
    {
        auto* m = new CPlayerMatchSummary;
        m->flags = flags;
        m->team = static_cast<uint16_t>(kClub);
        m->opponent = static_cast<uint16_t>(kOther);
        m->competition = kLeague;
        m->minutes = minutes;
        m->morale = 70;
        if (goals.size() > 0) {
            m->goalCount = static_cast<uint8_t>(goals.size());
            m->goalMinutes = new uint8_t[goals.size()];
            int i = 0;
            for (uint8_t g : goals)
                m->goalMinutes[i++] = g;
        }
        gPlayerStatsStore.AddMatchSummary(player->id, m);
        return m;
    }
    static void RecordMany(const CPlayer* player, int n, uint16_t flags)
    {
        for (int i = 0; i < n; ++i)
            Record(player, flags);
    }

    // An item of a selector chosen as the player does: open it, click the item.
    static void Choose(CListRowButton& selector, uint32_t id)
    {
        Click(selector);
        for (int i = 0; i < selector.ItemCount(); ++i)
            if (selector.Item(i)->itemId == id) {
                Click(*selector.Item(i));
                return;
            }
        ADD_FAILURE() << "no item " << id;
    }

    // The colour of a pixel, without the flag byte.
    static uint32_t Colour(CPxlSurface& s, int x, int y) { return s.GetPixel(x, y) & 0xFFFFFF; }
    static uint32_t Rgb(uint8_t r, uint8_t g, uint8_t b) { return CColor(r, g, b).Value() & 0xFFFFFF; }
};
