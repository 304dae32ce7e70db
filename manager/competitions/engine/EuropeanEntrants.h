#pragma once
#include <cstdint>

#include "manager/competitions/engine/ClubDirectory.h"
#include "pxlkit/core/Lista.h"

class CCompetition;

// Entrants of the three European club cups from the countries without a full
// league, drawn under a quota per country and cup so that no club enters two
// of them. A kind names the cup: 0 Valdoria Cup, 1 Valdoria Trophy, 2 Inter
// Club Cup (any other value counts as 2).
class CEuropeanEntrants {
public:
    static constexpr int kKinds = 3;
    static constexpr int kFallbacks = 5;

    struct Quota {
        uint16_t country;
        uint32_t quota;
    };

    // The career's clubs unless a directory is given.
    explicit CEuropeanEntrants(const CClubDirectory& clubs = CareerClubs());

    void Init();
    void Clear();

    // One club for the cup of that kind from the country, else from the
    // fallback countries in order; 0 and false when none has room and clubs.
    bool DrawTeam(uint32_t kind, uint16_t country, uint16_t& team);
    // Up to n clubs into out, passing over the m countries at most 8 times.
    void DrawRound(uint32_t kind, uint32_t n, uint32_t m, const uint16_t* countries, uint16_t* out);

    bool IsDrawnInAny(uint16_t team) const;
    // A club entered outside the draw: it takes no place from its country.
    void AddExtraEntrant(uint16_t team);
    void RaiseQuota(uint16_t country);

    const CLista<uint16_t>& Drawn(uint32_t kind) const { return m_drawn[KindIndex(kind)]; }
    const CLista<Quota>& Quotas(uint32_t kind) const { return m_quotas[KindIndex(kind)]; }

private:
    static int KindIndex(uint32_t kind) { return kind < 2 ? int(kind) : 2; }
    bool HasRoom(int kind, uint16_t country) const;
    bool DrawFrom(int kind, uint16_t country, uint16_t& team);

    const CClubDirectory& m_clubs;
    uint16_t m_fallback[kFallbacks] = {};
    CLista<Quota> m_quotas[kKinds];
    CLista<uint16_t> m_drawn[kKinds];
};

// The clubs of the five full-league countries that the European cups take by
// slot, one list per country.
class CQualifiedTeams {
public:
    CQualifiedTeams();

    // Replaces the country's list; other country codes change nothing.
    void Set(uint16_t country, const CLista<uint16_t>& teams);
    // 0 for another country or a slot beyond the list.
    uint16_t Get(uint16_t country, uint32_t slot) const;
    // The European title holder, recorded at each season change.
    void SetHolder(uint16_t team) { m_holder = team; }
    uint16_t Holder() const { return m_holder; }

private:
    CLista<uint16_t>* ListOf(uint16_t country);
    const CLista<uint16_t>* ListOf(uint16_t country) const;

    CLista<uint16_t> m_lists[5]; // countries 2, 36, 24, 30, 22
    uint16_t m_holder = 0;
};

// The Valdoria Cup keeps the qualified teams; its class installs the reader
// through which the simplified leagues reach them.
using QualifiedTeamsReader = CQualifiedTeams* (*)(CCompetition* cup);
void SetValdoriaCupQualifiedTeamsReader(QualifiedTeamsReader reader);
// Null while no reader is installed.
CQualifiedTeams* GetValdoriaCupQualifiedTeams(CCompetition* cup);
