#pragma once
#include <cstdint>
#include <cstring>
#include <initializer_list>
#include <memory>
#include <vector>

#include "manager/database/Player.h"
#include "manager/database/Team.h"

// Hand-made players of one squad, owned by the fixture (a team does not own them).
struct SquadPlayers {
    std::vector<std::unique_ptr<CPlayer>> owned;

    // sum4 is spread over the four main attributes (the remainder on the first).
    CPlayer* Make(CTeam& team, uint32_t id, uint8_t group, std::initializer_list<uint8_t> positions,
                  uint8_t secondSlot, uint32_t sum4, bool inSquad = true)
    {
        auto p = std::make_unique<CPlayer>();
        p->id = id;
        p->teamId = static_cast<uint16_t>(team.id);
        p->contract.teamId = static_cast<uint16_t>(team.id);
        p->positionGroup = group;
        std::memset(p->positions, kPositionNone, sizeof p->positions);
        int j = 0;
        for (uint8_t code : positions)
            p->positions[j++] = code;
        p->currentPosition = p->positions[0];
        p->secondSlot = p->lineupSlot = secondSlot;
        p->nationality = 30;
        p->byteC = 99;
        p->fitness = 80;
        SetSum4(*p, sum4);
        p->birthDate = CGameDate(1, 1, 1974);
        CPlayer* raw = p.get();
        owned.push_back(std::move(p));
        if (inSquad)
            team.squad.Add(raw);
        return raw;
    }
    static void SetSum4(CPlayer& p, uint32_t sum4)
    {
        for (int a = 0; a < 4; ++a)
            p.attributes[a] = p.ceilings[a] = static_cast<uint8_t>(sum4 / 4 + (a == 0 ? sum4 % 4 : 0));
    }
};
