/*
 * Checks how the player table files players by id and finds them again. Players are spread over
 * buckets by the low byte of the id, and Add returns the slot, gives a new id where the player's
 * own is 0 or taken, and files a player again when his id has changed. Several tests put ids 256
 * apart into one bucket, because insertions and removals there shift the entries that look-ups
 * depend on. The last one picks a country's best players from the whole table.
 */
#include <gtest/gtest.h>

#include "manager/database/Player.h"
#include "manager/database/PlayerTable.h"

namespace {

// An id of 0 asks the table for a fresh one. The one attribute value fills the first four
// attributes, so their sum is four times the argument.
CPlayer* NewPlayer(uint32_t id, uint8_t nationality = 0, uint8_t attribute = 0)
{
    CPlayer* p = new CPlayer;
    p->id = id;
    p->recordId = static_cast<uint16_t>(id);
    p->nationality = nationality;
    for (int i = 0; i < 4; ++i)
        p->attributes[i] = attribute;
    return p;
}

TEST(PlayerTable, AddGivesFreshIdsFrom40000)
{
    CPlayerTable table;
    EXPECT_EQ(table.Add(NewPlayer(0))->id, 40000u);
    EXPECT_EQ(table.Add(NewPlayer(0))->id, 40001u);
    EXPECT_EQ(table.nextId, 40002u);
    EXPECT_EQ(table.Add(nullptr), nullptr);
}

// An id given from outside above the counter must push it on, or a later fresh id could collide
// with 45000.
TEST(PlayerTable, AddRaisesNextIdPastAHighId)
{
    CPlayerTable table;
    table.Add(NewPlayer(45000));
    EXPECT_EQ(table.nextId, 45001u);
    EXPECT_NE(table.FindById(45000), nullptr);
}

// The newcomer gives way: the first player keeps 300, and the second has both id and recordId
// rewritten to 40000. Adding the first again must see that the slot is already his, so the count
// stays 2.
TEST(PlayerTable, AddOfATakenIdGivesTheNextIdAndAddingAgainKeepsTheSlot)
{
    CPlayerTable table;
    CPlayer* first = NewPlayer(300);
    CPlayer* second = NewPlayer(300);
    table.Add(first);
    CPlayerSlot* slot = table.Add(second);
    EXPECT_EQ(slot->id, 40000u);
    EXPECT_EQ(second->id, 40000u);
    EXPECT_EQ(second->recordId, 40000);
    EXPECT_EQ(table.FindById(300), first);
    EXPECT_EQ(table.FindById(40000), second);

    table.Add(first);
    EXPECT_EQ(table.GetCount(), 2u);
    EXPECT_EQ(table.FindById(300), first);
}

TEST(PlayerTable, AddMovesAPlayerEnteredUnderAnotherRecordId)
{
    CPlayerTable table;
    CPlayer* p = NewPlayer(50);
    table.Add(p);
    // Changing the id directly leaves the table with the old entry, and only the next Add puts it
    // right. It must drop the entry for 50, or one player would be counted twice.
    p->id = 306; // same bucket as 50 (low byte 50)
    table.Add(p);
    EXPECT_EQ(table.FindById(50), nullptr);
    EXPECT_EQ(table.FindById(306), p);
    EXPECT_EQ(table.GetCount(), 1u);
}

TEST(PlayerTable, LookupsOfAbsentIds)
{
    CPlayerTable table;
    EXPECT_EQ(table.FindById(7), nullptr);
    EXPECT_EQ(table.GetTeamId(7), 0);
    CPlayer* p = NewPlayer(7 + 256);
    p->teamId = 12;
    table.Add(p);
    EXPECT_EQ(table.FindById(7), nullptr); // same bucket, other id
    EXPECT_EQ(table.GetTeamId(7 + 256), 12);
}

// Ids 5, 261, 517 and 773 share a bucket: each insertion or removal moves the
// later ones, and every look-up after it must still find them.
TEST(PlayerTable, LookupsStayRightThroughInsertionsAndRemovalsInABucket)
{
    CPlayerTable table;
    CPlayer* five = NewPlayer(5);
    CPlayer* late = NewPlayer(517);
    CPlayer* last = NewPlayer(773);
    for (CPlayer* p : {five, late, last})
        table.Add(p);
    EXPECT_EQ(table.FindById(517), late);

    CPlayer* middle = NewPlayer(261);
    table.Add(middle); // goes in before 517 and 773
    EXPECT_EQ(table.FindById(261), middle);
    EXPECT_EQ(table.FindById(517), late);
    EXPECT_EQ(table.FindById(773), last);

    // 40256 has low byte 64, so the player leaves bucket 5 and the three others each move one
    // place forward.
    five->id = 40000 + 256; // filed again in another bucket: the others move down
    table.Add(five);
    EXPECT_EQ(table.FindById(5), nullptr);
    EXPECT_EQ(table.FindById(40256), five);
    EXPECT_EQ(table.FindById(261), middle);
    EXPECT_EQ(table.FindById(517), late);
    EXPECT_EQ(table.FindById(773), last);

    // A bucket emptied from outside the table answers absent, never a slot it had.
    table.buckets[5].RemoveAll();
    EXPECT_EQ(table.FindById(517), nullptr);
    // These three went out with the emptied bucket, which did not delete them, so the test does.
    // The first player is still filed under 40256 and must not be deleted here.
    for (CPlayer* p : {middle, late, last})
        delete p;
}

// Five candidates compete for three places, and the result is sorted from the highest sum down.
// The injured player and the one of nationality 30 would lead with 4 x 99 = 396, so their absence
// shows that both filters work.
TEST(PlayerTable, BestOfCountryKeepsTheTopSumsUninjured)
{
    CPlayerTable table;
    const uint8_t means[] = {75, 70, 80, 62, 77}; // sums 300, 280, 320, 248, 308
    uint32_t id = 1;
    for (uint8_t m : means)
        table.Add(NewPlayer(id++, 22, m));
    CPlayer* injured = NewPlayer(id++, 22, 99);
    injured->injury.weeksLeft = 2;
    table.Add(injured);
    table.Add(NewPlayer(id++, 30, 99)); // another nationality

    CLista<CPlayer*> best;
    table.CollectBestOfCountry(22, best, 3);
    // Stops the test on a wrong count, since the lines below index three entries.
    ASSERT_EQ(best.count, 3);
    EXPECT_EQ(best.items[0]->SumFirstFourAttributes(), 320u);
    EXPECT_EQ(best.items[1]->SumFirstFourAttributes(), 308u);
    EXPECT_EQ(best.items[2]->SumFirstFourAttributes(), 300u);
}

} // namespace
