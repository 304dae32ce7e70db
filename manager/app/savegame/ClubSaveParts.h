#pragma once
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <memory>
#include <string>
#include <unordered_set>

#include "manager/app/savegame/SaveStream.h"
#include "manager/database/GameDate.h"
#include "pxlkit/core/Lista.h"

// What the club layer's two source files share. Each object's fields are
// listed once, in a function template over the direction: CClubOut writes
// them, CClubIn reads them back into a fresh object and checks them.

class CCompetitionRegistry;
class CEmployee;
class CHumanClub;
class CManagerMessage;
class CPlayer;
class CTeam;
struct CSavedClubs;
struct CSavedDatabase;

namespace clubsave {

constexpr uint32_t kNoId = 0xFFFFFFFFu;

class CClubOut {
public:
    static constexpr bool kReading = false;
    explicit CClubOut(CSaveWriter& out) : m_out(out) {}

    void Begin(const char tag[5]) { m_out.Begin(tag); }
    void End() { m_out.End(); }

    void V(const uint8_t& v) { m_out.U8(v); }
    void V(const uint16_t& v) { m_out.U16(v); }
    void V(const uint32_t& v) { m_out.U32(v); }
    void V(const int32_t& v) { m_out.I32(v); }
    void V(const float& v) { m_out.F32(v); }
    void V(const double& v) { m_out.F64(v); }
    void V(const bool& v) { m_out.Bool(v); }
    void V(const CGameDate& v) { m_out.Date(v); }
    template <class... T>
    void All(const T&... v) { (V(v), ...); }
    template <class T, size_t N>
    void Array(const T (&a)[N]) { for (const T& x : a) V(x); }
    // A value that the reader checks against [low, high]: checked here too,
    // as a file that would not load must not be written.
    void Range(const uint32_t& v, uint32_t low, uint32_t high, const char* what)
    {
        if (v < low || v > high)
            Fail(std::string(what) + " of " + std::to_string(v));
        m_out.U32(v);
    }
    // A fixed char array: its bytes, with its terminator.
    template <size_t N>
    void Chars(const char (&text)[N])
    {
        if (!std::memchr(text, 0, N))
            Fail("a text runs past its field");
        m_out.Bytes(text, N);
    }
    // A text or null; reading answers whether there was one.
    bool Text(const char* text, std::string&) { m_out.Text(text); return text != nullptr; }
    // Whether an optional part follows.
    bool Has(bool present) { m_out.Bool(present); return present; }
    // A count of elements of at least minSize bytes each in the file.
    uint32_t Count(uint32_t n, uint32_t) { m_out.U32(n); return n; }
    template <class T, class F>
    void List(const CLista<T>& list, uint32_t, F&& one)
    {
        m_out.U32(static_cast<uint32_t>(list.count));
        for (int i = 0; i < list.count; ++i)
            one(const_cast<T&>(list.items[i]));
    }
    // A reference by id; one that is not in the tables fails the save, as
    // it would fail the load.
    void Team(CTeam* const& team);
    void Player(CPlayer* const& player);
    bool TeamIdKnown(uint32_t id) const;
    [[noreturn]] void Fail(const std::string&);

private:
    CSaveWriter& m_out;
    std::unordered_set<const CPlayer*> m_players; // the player table's, made on first use
};

// The reading direction's values alone: enough for fields that name no
// team or player.
class CFieldsIn {
public:
    static constexpr bool kReading = true;
    // `finite`: a real number must be one (a turn's record of the club's
    // parts, whose real numbers are sums of money and shares).
    explicit CFieldsIn(CSaveReader& in, bool finite = false) : m_in(in), m_finite(finite) {}

    void Begin(const char tag[5]) { m_in.Begin(tag); }
    void End() { m_in.End(); }

    void V(uint8_t& v) { v = m_in.U8(); }
    void V(uint16_t& v) { v = m_in.U16(); }
    void V(uint32_t& v) { v = m_in.U32(); }
    void V(int32_t& v) { v = m_in.I32(); }
    void V(float& v)
    {
        const size_t at = m_in.Offset();
        v = m_in.F32();
        Finite(std::isfinite(v), at);
    }
    void V(double& v)
    {
        const size_t at = m_in.Offset();
        v = m_in.F64();
        Finite(std::isfinite(v), at);
    }
    void V(bool& v) { v = m_in.Bool(); }
    void V(CGameDate& v) { v = m_in.Date(); }
    template <class... T>
    void All(T&... v) { (V(v), ...); }
    template <class T, size_t N>
    void Array(T (&a)[N]) { for (T& x : a) V(x); }
    void Range(uint32_t& v, uint32_t low, uint32_t high, const char* what) { v = m_in.Ranged(low, high, what); }
    template <size_t N>
    void Chars(char (&text)[N])
    {
        m_in.Bytes(text, N);
        if (!std::memchr(text, 0, N))
            m_in.Fail("a text runs past its field");
    }
    bool Text(const char*, std::string& out) { return m_in.TextOrNull(out); }
    bool Has(bool) { return m_in.Bool(); }
    uint32_t Count(uint32_t, uint32_t minSize) { return m_in.Count(minSize, 0x7FFFFFF); }
    template <class T, class F>
    void List(CLista<T>& list, uint32_t minSize, F&& one)
    {
        const uint32_t n = Count(0, minSize);
        list.RemoveAll();
        list.SetSize(static_cast<int>(n));
        for (uint32_t i = 0; i < n; ++i)
            one(list.items[i]);
    }
    [[noreturn]] void Fail(const std::string& what) { m_in.Fail(what); }
    [[noreturn]] void FailAt(size_t offset, const std::string& what) { m_in.FailAt(offset, what); }
    size_t Offset() const { return m_in.Offset(); }

protected:
    CSaveReader& m_in;

private:
    void Finite(bool finite, size_t at) const
    {
        if (m_finite && !finite)
            m_in.FailAt(at, "an amount that is no finite number");
    }
    bool m_finite;
};

class CClubIn : public CFieldsIn {
public:
    CClubIn(CSaveReader& in, CSavedDatabase& fresh, const CCompetitionRegistry& competitions)
        : CFieldsIn(in), m_fresh(fresh), m_competitions(competitions)
    {
    }

    // Null for kNoId; an id the fresh tables lack fails the read.
    void Team(CTeam*& team);
    void Player(CPlayer*& player);
    bool TeamIdKnown(uint32_t id) const;

    CSavedDatabase& Fresh() { return m_fresh; }
    // The competitions read before the clubs, which the history lines name.
    const CCompetitionRegistry& Competitions() const { return m_competitions; }

private:
    CSavedDatabase& m_fresh;
    const CCompetitionRegistry& m_competitions;
};

// The human clubs, stadium works and correspondence threads of the teams.
void WriteTeamParts(CClubOut& io);
void ReadTeamParts(CClubIn& io, CSavedClubs& clubs);

// One team's parts (its human club, stadium works and correspondence) on
// their own, for the turn list. Reading makes them on `team`, which has none
// yet; the human club goes to `club`, which owns it (a team never frees its
// human club). `managers`: how many managers a human club may name.
void WriteOwnParts(CClubOut& io, CTeam& team);
void ReadOwnParts(CFieldsIn& io, CTeam& team, std::unique_ptr<CHumanClub>& club, uint32_t managers);

// Staff members (of a club or the job market) and messages.
template <class IO>
void EmployeeFields(IO& io, CEmployee& e);
template <class IO>
void MessageFields(IO& io, CManagerMessage& m);

} // namespace clubsave
