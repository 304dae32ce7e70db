#pragma once
#include <cstdint>
#include <functional>

#include "manager/competitions/engine/ClubDirectory.h"
#include "manager/competitions/engine/TeamPair.h"
#include "pxlkit/core/Lista.h"

class CMvWriteBinaryFile;
class CMvReadBinaryFile;

// Random pairing of the n teams of a cup round into n / 2 ties, drawn side by
// side with the platform generator. The ids must be n distinct non-zero teams:
// anything else could never be paired, so it is refused (false) and `ties` is
// left as it was; so is an n of 0 or an odd n.
bool DrawCupPairs(uint16_t n, const uint16_t* ids, TeamPair* ties);

// Random draws of a ground or club stop after this many tries and take the
// first fitting candidate in order instead.
constexpr int kVenueDraws = 10000;

// The ground of a match between home and away, among `count` candidates
// (candidate(i) gives the i-th): drawn at random until one fits, at most
// kVenueDraws times, then the first that fits. The draw is made only when a
// candidate fits; without one it is the first candidate that is neither
// side, else the home side's own ground.
uint16_t DrawGround(int count, const std::function<uint16_t(int)>& candidate,
                    const std::function<bool(uint16_t)>& fits, uint16_t home, uint16_t away);

// Random reordering of n ids in place: n / 2 random tries pick ids into the
// front, the ids never picked follow in their old order.
void ShuffleIds(uint16_t* ids, int n);

// A set of team ids (or country codes) in insertion order, with an optional
// filter that AddFiltered asks.
class CTeamSet {
public:
    using Filter = bool (*)(uint16_t id);

    CTeamSet() = default;
    explicit CTeamSet(Filter filter) : m_filter(filter) {}
    CTeamSet(const CTeamSet& other) : m_ids(other.m_ids), m_filter(other.m_filter) {}
    CTeamSet& operator=(const CTeamSet& other);

    int Count() const { return m_ids.count; }
    uint16_t operator[](int i) const { return m_ids.items[i]; }
    const CLista<uint16_t>& Ids() const { return m_ids; }
    Filter GetFilter() const { return m_filter; }
    void SetFilter(Filter filter) { m_filter = filter; }

    bool Contains(uint16_t id) const;
    void Add(uint16_t id);
    void AddFiltered(uint16_t id);
    void Remove(uint16_t id);
    void RemoveAll() { m_ids.RemoveAll(); }

    // Every country code from 1 up for which IsCountryInGroupB holds, in
    // ascending order; the filter is not asked.
    void AddGroupBCountries();
    // Each country's clubs in the directory's order, through AddFiltered,
    // leaving out the exclusion set. Every caller passes mode 0; the career's
    // clubs unless a directory is given.
    void AddCountryClubs(const CLista<uint16_t>& countries, uint32_t mode, const CTeamSet& exclusion,
                         const CClubDirectory& clubs = CareerClubs());
    // n clubs, each from a different country of the list; nothing when fewer
    // than n countries have an eligible club. Every caller passes mode 0.
    void DrawFromCountries(const CLista<uint16_t>& countries, int32_t n, uint32_t mode, const CTeamSet& exclusion,
                           const CClubDirectory& clubs = CareerClubs());

    // u16 count, then the ids. Read empties the set and adds each stored id
    // through AddFiltered: an id refused or repeated makes it answer false.
    bool Write(CMvWriteBinaryFile& file) const;
    bool Read(CMvReadBinaryFile& reader);

private:
    bool IsEligible(uint16_t club, const CTeamSet& exclusion) const;

    CLista<uint16_t> m_ids;
    Filter m_filter = nullptr;
};

bool ContainsId(const CLista<uint16_t>& list, uint16_t id);
// The id-list form of ShuffleIds.
void ShuffleIds(CLista<uint16_t>& list);

class CMatchRecord;

// The pairing written into match records: out[0 .. n/2 - 1] get the ties
// (played cleared, venue at the home team); without singleLeg the return
// matches follow in out[n/2 .. n - 1]. False, records untouched, when the ids
// cannot be paired.
bool RandomCupDraw(uint16_t n, const uint16_t* ids, CMatchRecord* out, bool singleLeg);
bool RandomCupDrawSingleLeg(uint16_t n, const uint16_t* ids, CMatchRecord* out);
bool RandomCupDrawTwoLegs(uint16_t n, const uint16_t* ids, CMatchRecord* first, CMatchRecord* second);

// Registry questions asked before teams are entered. An international
// competition is a registered cup whose type record has bit 8 of its flags
// set, bits 1, 2, 4 and 16 clear and a country of 0 or 65535.
bool IsTeamInInternationalCompetition(uint16_t team);
// False when one international competition has not been started.
bool AreInternationalCompetitionsStarted();
// True for a club of the Segunda Division (1001) that is the rival-linked
// affiliate of a Primera (1000) club, and for a club of the Segunda B (1002)
// linked with a club of the Primera or the Segunda: the Spanish cup leaves
// such clubs out.
bool IsAffiliateOfHigherSpanishClub(uint16_t team);
