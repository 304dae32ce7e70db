/*
 * Keeps the job market of staff candidates and draws each candidate's level, wage and effect from
 * fixed tables. A refresh resizes a list per job kind and fills every entry with a name and a
 * level; the wage then follows from kind and level. Each employee owns his name as a heap string,
 * and the copy operations are deleted, so removing a candidate shifts raw records and has to keep
 * one owner per name.
 */
#include "manager/club/Staff.h"

#include <cstring>
#include <new>

#include "manager/club/HumanClub.h"
#include "manager/club/HumanManager.h"
#include "manager/database/Country.h"
#include "manager/database/Format.h"
#include "pxlkit/core/PxlException.h"

CStaffMarket gStaffMarket;

namespace {

constexpr uint32_t kNameCountry = 30;

// The extra last entry is what JobName gives for kinds that have no post.
constexpr const char* kJobNames[kJobKinds + 1] = {
    "TACTICAL COACH", "TECNICAL COACH", "FITNESS COACH",      "GOALKEEPING COACH", "CLUB DOCTOR",  "PSYCHOLOGIST",
    "CHIEF SCOUT",    "SCOUT",          "YOUTH TEAM MANAGER", "YOUTH TEAM SCOUT",  "GROUNDSMAN",   "TRAINING STAFF",
};

struct CWageRange {
    uint8_t low, high;
};

// Yearly wage ranges by job kind; columns are levels 0-1, 2, ..., 9, 10.
// A range of one value is fixed and takes no draw.
constexpr CWageRange kWageRanges[kJobKinds][10] = {
    /* 0 */ {{1, 2}, {3, 4}, {5, 6}, {7, 9}, {10, 14}, {15, 20}, {21, 25}, {26, 30}, {31, 42}, {43, 55}},
    /* 1 */ {{1, 2}, {3, 4}, {5, 6}, {7, 9}, {10, 14}, {15, 20}, {21, 25}, {26, 30}, {31, 42}, {43, 55}},
    /* 2 */ {{1, 2}, {3, 4}, {5, 6}, {7, 9}, {10, 14}, {15, 20}, {21, 25}, {26, 30}, {31, 42}, {43, 55}},
    /* 3 */ {{1, 2}, {3, 4}, {5, 6}, {7, 9}, {10, 14}, {15, 20}, {21, 25}, {26, 30}, {31, 42}, {43, 55}},
    /* 4 */ {{1, 2}, {3, 4}, {5, 6}, {7, 9}, {10, 14}, {15, 20}, {21, 25}, {26, 30}, {31, 42}, {43, 55}},
    /* 5 */ {{1, 2}, {3, 3}, {4, 5}, {6, 6}, {7, 8}, {10, 10}, {10, 11}, {12, 13}, {14, 15}, {16, 18}},
    /* 6 */ {{1, 2}, {3, 3}, {4, 5}, {6, 7}, {8, 9}, {10, 12}, {13, 14}, {15, 16}, {17, 19}, {20, 22}},
    /* 7 */ {{3, 3}, {4, 4}, {5, 7}, {8, 12}, {13, 16}, {17, 20}, {21, 30}, {31, 40}, {41, 50}, {51, 60}},
    /* 8 */ {{1, 2}, {3, 5}, {6, 7}, {8, 10}, {11, 15}, {16, 20}, {21, 25}, {26, 30}, {31, 35}, {36, 40}},
    /* 9 */ {{1, 2}, {3, 5}, {6, 7}, {8, 10}, {11, 15}, {16, 20}, {21, 25}, {26, 30}, {31, 35}, {36, 40}},
    /* 10 */ {{1, 1}, {1, 1}, {2, 2}, {2, 2}, {2, 2}, {2, 2}, {3, 3}, {3, 3}, {4, 4}, {4, 4}},
};

// Effects by job kind; columns are levels 0-2, 3-4, 5-6, 7-8, 9-10.
// Scouting jobs (6, 7, 9) are unlimited; kinds without a row have none.
constexpr uint16_t kCoachEffects[5] = {1, 2, 3, 4, 5};
constexpr uint16_t kPsychologistEffects[5] = {2, 6, 10, 14, 18};
constexpr uint16_t kYouthManagerEffects[5] = {1, 2, 2, 3, 4};
constexpr uint16_t kGroundsmanEffects[5] = {70, 90, 100, 115, 255};

// Levels 0 and 1 share column 0, and from there each level has its own: level 2 gives 1, level 10
// gives 9, the last column.
uint32_t WageColumn(uint32_t level) { return level == 0 ? 0 : level - 1; }

// Integer division pairs the levels above 2: 3 and 4 give column 1, 9 and 10 give column 4.
uint32_t EffectColumn(uint32_t level) { return level <= 2 ? 0 : (level - 1) / 2; }

} // namespace

const char* JobName(uint32_t kind)
{
    return kJobNames[kind < kJobKinds ? kind : kJobKinds];
}

void CEmployee::Clear()
{
    delete[] name;
    name = nullptr;
    level = 0;
    wage = 0;
}

void CEmployee::SetName(const char* text)
{
    // The old name is freed before the text is read, so text must not point into this employee's
    // own name. Null just leaves him without one.
    delete[] name;
    name = nullptr;
    if (!text)
        return;
    const size_t n = std::strlen(text) + 1;
    name = new (std::nothrow) char[n];
    if (!name)
        throw CPxlException("", kPxlErrorOutOfMemory);
    std::memcpy(name, text, n);
}

void CEmployee::Init(const char* text, uint32_t newLevel)
{
    SetName(text);
    // The cap keeps WageColumn and EffectColumn inside their tables.
    level = static_cast<uint8_t>(newLevel < kEmployeeMaxLevel ? newLevel : kEmployeeMaxLevel);
    // The kind must be set before this call, as it picks the wage row. Kinds without a row get
    // wage 0.
    if (kind >= kJobKinds) {
        wage = 0;
        return;
    }
    const CWageRange range = kWageRanges[kind][WageColumn(level)];
    // Both ends can be drawn: kind 0 at level 5 has the range 10 to 14, so the spread is 4 and the
    // draw of 0-4 gives 10-14.
    const uint32_t spread = range.high - range.low;
    wage = static_cast<uint16_t>(range.low + (spread ? RandomBelow(spread + 1) : 0));
}

uint32_t CEmployee::GetEffect() const
{
    const uint32_t column = EffectColumn(level);
    switch (kind) {
    case 0: case 1: case 2: case 3: case 4:
        return kCoachEffects[column];
    case 5:
        return kPsychologistEffects[column];
    case 8:
        return kYouthManagerEffects[column];
    case 10:
        return kGroundsmanEffects[column];
    case 6: case 7: case 9:
        return kEffectUnlimited;
    default:
        return 0;
    }
}

void CStaffMarket::Refresh()
{
    Refresh(gHumanManagers.Count());
}

void CStaffMarket::Refresh(uint32_t humanManagers)
{
    const int32_t candidates = static_cast<int32_t>(humanManagers + 2);
    jobs.SetSize(static_cast<int32_t>(kJobKinds));
    for (int32_t job = 0; job < jobs.count; ++job) {
        CLista<CEmployee>& list = jobs.items[job];
        list.SetSize(candidates);
        for (int32_t i = 0; i < candidates; ++i) {
            CEmployee& e = list.items[i];
            CNameSet* names = gCountryTable.RandomName(kNameCountry);
            // A draw of 0-8 plus 2 gives levels 2-10.
            const uint32_t newLevel = RandomBelow(9) + 2;
            char text[256] = "";
            if (names)
                names->RandomShortName(text, sizeof text);
            // Init reads the kind to choose the wage range, so it is set first.
            e.kind = static_cast<uint8_t>(job);
            e.Init(text, newLevel);
        }
    }
}

void CStaffMarket::Free()
{
    jobs.RemoveAll();
}

void CStaffMarket::RemoveCandidate(uint32_t kind, uint32_t index)
{
    if (kind >= static_cast<uint32_t>(jobs.count))
        return;
    CLista<CEmployee>& list = jobs.items[kind];
    if (index >= static_cast<uint32_t>(list.count))
        return;
    list.items[index].~CEmployee();
    // The records behind him move up bitwise (each owns only its name).
    std::memmove(static_cast<void*>(list.items + index), list.items + index + 1,
                 sizeof(CEmployee) * static_cast<size_t>(list.count - 1 - static_cast<int32_t>(index)));
    // After the move the last slot still holds the name pointer of the record before it. A fresh
    // object is built over it without a destructor call, so shrinking the list cannot free a name
    // that is still in use.
    new (&list.items[list.count - 1]) CEmployee();
    list.SetSize(list.count - 1);
}
