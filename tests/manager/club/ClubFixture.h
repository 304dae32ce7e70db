#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "manager/club/FinanceWeek.h"
#include "manager/club/HumanClub.h"
#include "manager/club/HumanManager.h"
#include "manager/club/ManagerMessage.h"
#include "manager/database/GameConfig.h"
#include "manager/database/GameDate.h"
#include "manager/database/Team.h"
#include "pxlkit/core/BinaryFile.h"

// Bytes of a template file, built field by field.
struct TemplateBytes {
    std::vector<uint8_t> bytes;

    TemplateBytes& U8(uint32_t v)
    {
        bytes.push_back(static_cast<uint8_t>(v));
        return *this;
    }
    TemplateBytes& U16(uint32_t v) { return U8(v).U8(v >> 8); }
    TemplateBytes& U32(uint32_t v) { return U16(v).U16(v >> 16); }
    TemplateBytes& Text(const std::string& text)
    {
        U16(static_cast<uint32_t>(text.size()));
        for (char c : text)
            U8(static_cast<uint8_t>(c) ^ kTemplateTextKey);
        return *this;
    }
    // A version-3 record: attributes class, order, sender, kind, level.
    TemplateBytes& Record3(uint32_t id, std::vector<uint8_t> attributes, std::vector<std::string> texts)
    {
        U32(id);
        for (uint8_t a : attributes)
            U8(a);
        U8(static_cast<uint32_t>(texts.size()));
        for (const std::string& t : texts)
            Text(t);
        return U8(0);
    }
    bool LoadInto(CMessageTemplateTable& table) const
    {
        CMvReadBinaryFile file(bytes.data(), static_cast<uint32_t>(bytes.size()));
        return table.Read(file);
    }
};

// Templates of the tests: {id, sender, kind, level}, one text each.
struct TemplateRow {
    uint32_t id;
    uint8_t sender;
    uint8_t kind;
    uint8_t level;
};

inline void LoadTemplates(const std::vector<TemplateRow>& rows)
{
    TemplateBytes b;
    b.U32(3).U32(static_cast<uint32_t>(rows.size()));
    for (const TemplateRow& r : rows)
        b.Record3(r.id, {1, 1, r.sender, r.kind, r.level}, {"text " + std::to_string(r.id)});
    b.LoadInto(gMessageTemplates);
}

// One human-managed team with manager entry 0, on a Sunday in week 0 of 1999.
class HumanTeamFixture {
public:
    CTeam team{77};

    HumanTeamFixture()
    {
        ResetGameConfig();
        gCurrentDate = CGameDate(3, 1, 1999); // a Sunday
        gWeekCounter = 0;
        optInitialStaff = 0;
        gHumanManagers.Resize(1);
        gHumanManagers.entries.items[0].teamId = 77;
        team.cash = 1000000;
        team.cashCopy = 1000000;
        team.SetHumanManaged(0);
    }
    ~HumanTeamFixture()
    {
        team.SetHumanManaged(kComputerManaged);
        gHumanManagers.Clear();
        gMessageTemplates.Free();
        gWeekCounter = 0;
        ResetGameConfig();
    }
    CHumanClub& club() { return *team.humanClub; }
    CFinanceWeek& week() { return club().Week(); }
    CHumanManager& manager() { return gHumanManagers.entries.items[0]; }
};

// The first message of an id in any of the club's inboxes, or null.
inline const CManagerMessage* FindMessage(const CHumanClub& club, uint32_t id)
{
    for (const CInbox& box : club.inboxes.inboxes)
        for (int i = 0; i < box.messages.count; ++i)
            if (box.messages.items[i].id == id)
                return &box.messages.items[i];
    return nullptr;
}

// How many messages of an id the club's inboxes hold.
inline uint32_t CountFiled(const CHumanClub& club, uint32_t id)
{
    uint32_t n = 0;
    for (const CInbox& inbox : club.inboxes.inboxes)
        for (int i = 0; i < inbox.messages.count; ++i)
            n += inbox.messages.items[i].id == id;
    return n;
}
