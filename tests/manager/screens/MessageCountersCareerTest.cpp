// The two counters under each staff member in a career's first manager menu:
// the upper one counts the news, the lower the messages that wait for one of
// their answers.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>

#include "manager/app/menus/ManagerMenuScreen.h"
#include "manager/club/HumanClub.h"
#include "manager/club/ManagerMessage.h"
#include "manager/database/Team.h"
#include "manager/screens/CareerScreenFixture.h"

namespace {

constexpr uint32_t kBoard = 3;

class MessageCountersCareer : public CareerScreenFixture {
protected:
    // A staff area's counters as the menu shows them, and its inbox split by
    // whether the message's template offers answers.
    struct Area {
        bool shown = false;
        std::string unread, waiting;
        uint32_t news = 0, answerable = 0;
    };

    // Plays the career's days until its first manager menu, whose counters
    // it reads; every screen of the turn is left at once.
    bool ReadFirstMenu(CTeam* club)
    {
        bool seen = false;
        EveryTick(
            *main,
            [&](CPxlWindow& modal) {
                auto* menu = dynamic_cast<CManagerMenuScreen*>(&modal);
                if (menu && !seen) {
                    seen = true;
                    for (uint32_t i = 0; i < kSenderCategories; ++i)
                        areas[i] = Read(*menu, i, club->humanClub->inboxes[i]);
                }
                modal.EndModal(dynamic_cast<CManagerScreen*>(&modal) ? 915 : 1);
            },
            [&] {
                for (int day = 0; day < 30 && !seen; ++day)
                    run.RunDay();
            });
        return seen;
    }
    static Area Read(CManagerMenuScreen& menu, uint32_t i, const CInbox& inbox)
    {
        Area a;
        a.shown = menu.unreadCounters[i].Created() && menu.answerCounters[i].Created();
        a.unread = menu.unreadCounters[i].GetText();
        a.waiting = menu.answerCounters[i].GetText();
        for (int m = 0; m < inbox.messages.count; ++m) {
            const CMessageTemplate* t = gMessageTemplates.Find(inbox.messages.items[m].id);
            (t && t->links.count > 0 ? a.answerable : a.news) += 1;
        }
        return a;
    }

    Area areas[kSenderCategories];
};

// The board greets a new manager with four messages, of which only the
// welcome offers answers: three news above, one below. Every staff member's
// counters split his inbox the same way.
TEST_F(MessageCountersCareer, TheFirstMenuCountsNewsAboveAndWhatWaitsForAnAnswerBelow)
{
    ASSERT_TRUE(run.Start(7, 301));
    CTeam* club = run.HumanTeam();
    ASSERT_NE(club, nullptr);
    // The player meets the program's own manager menu.
    script::UnplugAll();
    ASSERT_TRUE(ReadFirstMenu(club)) << "no manager menu in the first month";
    const Area& board = areas[kBoard];
    ASSERT_TRUE(board.shown);
    EXPECT_EQ(board.unread, "3");
    EXPECT_EQ(board.waiting, "1");
    int shown = 0;
    for (uint32_t i = 0; i < kSenderCategories; ++i) {
        const Area& a = areas[i];
        if (!a.shown)
            continue;
        ++shown;
        EXPECT_EQ(a.unread, std::to_string(a.news)) << MessageSenderName(i);
        EXPECT_EQ(a.waiting, std::to_string(a.answerable)) << MessageSenderName(i);
    }
    EXPECT_GE(shown, 5);
}

} // namespace
