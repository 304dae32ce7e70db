#include "manager/app/savegame/CareerSave.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <utility>

#include "manager/app/program/Career.h"
#include "manager/app/savegame/SaveStream.h"
#include "manager/club/FinanceWeek.h"
#include "manager/club/MarketList.h"
#include "manager/competitions/engine/CompetitionFactory.h"
#include "manager/competitions/engine/SeasonDate.h"
#include "manager/competitions/engine/StubLeague.h"
#include "manager/competitions/europe_special/VirtualLeague.h"
#include "manager/competitions/europe_special/VirtualRounds.h"
#include "manager/database/GameConfig.h"
#include "manager/database/Team.h"
#include "platform/Random.h"
#include "pxlkit/core/BinaryFile.h"

// The career's private loop position, for the saved game alone.
struct CCareerSaveAccess {
    static void Write(CSaveWriter& out, const CCareer& c)
    {
        out.Bool(c.m_inSeason);
        out.Date(c.m_seasonStart);
        out.Date(c.m_firstSeasonEarliest);
        out.I32(c.m_seasonsStarted);
        out.I32(c.m_seasonChanges);
    }
    static void Apply(const CSavedCareerState& s, CCareer& c)
    {
        c.m_prepared = true;
        c.m_inSeason = s.inSeason;
        c.m_seasonStart = s.seasonStart;
        c.m_firstSeasonEarliest = s.firstSeasonEarliest;
        c.m_seasonsStarted = s.seasonsStarted;
        c.m_seasonChanges = s.seasonChanges;
        c.m_inDay = false;
        c.m_dayStartSave.clear();
        c.m_dayStartSaveFailed = false;
    }
};

namespace {

// Every option of the game configuration, in the file's order. A new option
// goes at the end, with the format version raised.
struct OptionEntry {
    uint8_t* byte;
    uint32_t* word;
    uint32_t high; // the highest value read back
};
const OptionEntry kOptions[] = {
    {&optStadiumWorks, nullptr, 1},   {&optListDisplay, nullptr, 1},     {&optFixedAges, nullptr, 1},
    {&optCallUps, nullptr, 1},        {&optInitialStaff, nullptr, 1},    {&optFullLeagues, nullptr, 1},
    {&optScreenInfo, nullptr, 1},     {&gScreenInformation, nullptr, 1}, {nullptr, &optInfoLevel, 4},
    {&optStaffSpeech, nullptr, 1},    {&optSpeechVolume, nullptr, 100},  {&optAnimatedStaff, nullptr, 1},
    {&optProgressTexts, nullptr, 1},  {&optKeepDismissedManagers, nullptr, 1},
    {&optAssistTeam, nullptr, 1},     {&optAssistContracts, nullptr, 1}, {&optAssistMarket, nullptr, 1},
    {&optOffSeasonTurns, nullptr, 1}, {&optVirtualMode, nullptr, 1},     {&optExtraTeams, nullptr, 1},
    {&optAwards, nullptr, 1},         {&optEuro, nullptr, 1},            {&optPlayerHistory, nullptr, 1},
    {&optWeeklySave, nullptr, 1},     {&optSkipWeeklyNotice, nullptr, 1},
};
constexpr uint32_t kMaxPlanEntries = 256;
constexpr uint32_t kMaxCompetitions = 256;
constexpr uint32_t kMaxEntrantMarks = 0xFFFF;

uint32_t OptionValue(const OptionEntry& e) { return e.byte ? *e.byte : *e.word; }

// A competition's WriteSection bytes, taken from a stream in memory; false
// when it wrote nothing.
bool TrySectionBytes(CCompetition& competition, std::vector<uint8_t>& bytes)
{
    char* buffer = nullptr;
    size_t size = 0;
    CMvWriteBinaryFile file;
    file.stream = open_memstream(&buffer, &size);
    if (!file.stream)
        throw CSaveError("no memory for a competition's section");
    file.flags = kMvOpen;
    const bool ok = competition.WriteSection(&file);
    std::fclose(file.stream);
    file.Clear();
    bytes.clear();
    if (ok && buffer)
        bytes.assign(buffer, buffer + size);
    std::free(buffer);
    return ok && !bytes.empty();
}

// The section of a competition, or no bytes for one that has nothing to
// write yet (the pre-season friendlies before they are arranged): the reader
// makes it afresh. Any other refusal is an error.
std::vector<uint8_t> SectionBytes(CCompetition& competition)
{
    std::vector<uint8_t> bytes;
    if (TrySectionBytes(competition, bytes) || !competition.HasSavedState())
        return bytes;
    throw CSaveError(std::string("the competition ") + competition.GetNameText() + " could not write its state");
}

// The classes a competition is built of follow the configuration at its
// making: the loaded one's for the while of the reading.
struct ConfigScope {
    ConfigScope(bool full, bool virtualMode) : full(optFullLeagues), virt(optVirtualMode)
    {
        optFullLeagues = full ? 1 : 0;
        optVirtualMode = virtualMode ? 1 : 0;
    }
    ~ConfigScope()
    {
        optFullLeagues = full;
        optVirtualMode = virt;
    }
    uint8_t full, virt;
};

// The class of a competition: the simplified league or the full class. The
// career makes its competitions under the full leagues it begins with; the
// option may be switched later and changes no competition's class.
constexpr uint8_t kFullForm = 0, kSimplifiedForm = 1;
// Files of this version on name each competition's class.
constexpr uint32_t kFirstVersionWithForms = 5;

uint8_t FormOf(const CCompetition& competition)
{
    return dynamic_cast<const CStubLeague*>(&competition) ? kSimplifiedForm : kFullForm;
}

// A competition of the id in the class of the form; null for an id that
// does not exist.
std::unique_ptr<CCompetition> MakeCompetition(uint32_t id, uint8_t form)
{
    const uint8_t full = optFullLeagues;
    optFullLeagues = form == kFullForm ? 1 : 0;
    std::unique_ptr<CCompetition> made;
    try {
        made.reset(CreateCompetition(id));
    } catch (...) {
        optFullLeagues = full;
        throw;
    }
    optFullLeagues = full;
    if (made && made->id != id)
        made.reset();
    return made;
}

// The section read into the competition, whole; no bytes leave it as made.
bool ReadsBack(CCompetition& competition, const std::vector<uint8_t>& section)
{
    if (section.empty())
        return true;
    CMvReadBinaryFile reader;
    const auto length = static_cast<uint32_t>(section.size());
    return reader.OpenMemory(section.data(), length) && competition.ReadSection(&reader) && reader.Tell() == length;
}

// A season date of the career: not yet set, or a day that has come.
CGameDate SeasonDate(CSaveReader& in, const CGameDate& today)
{
    const CGameDate d = in.Date();
    const bool unset = d.day == 0 && d.month == 0 && d.year == 0;
    if (!unset && (!d.IsValid() || today < d))
        in.Fail("a season date of " + std::to_string(d.day) + "/" + std::to_string(d.month) + "/" +
                std::to_string(d.year));
    return d;
}

// Which clubs take part, as the competition marks them: a cup's own
// section may leave its marks out (the swap file keeps them in memory), yet
// the next season's draws ask for them. Bucket by bucket in list order, so
// that the table reads back as it was.
void WriteEntrantMarks(CSaveWriter& out, const CIdByteTable& marks)
{
    uint32_t count = 0;
    for (uint32_t b = 0; b < CIdByteTable::kBuckets; ++b)
        count += static_cast<uint32_t>(marks.Bucket(b).count);
    out.U32(count);
    for (uint32_t b = 0; b < CIdByteTable::kBuckets; ++b) {
        const CLista<CIdBytePair>& bucket = marks.Bucket(b);
        for (int i = 0; i < bucket.count; ++i) {
            out.U32(bucket.items[i].id);
            out.U8(bucket.items[i].value);
        }
    }
}

void ReadEntrantMarks(CSaveReader& in, CIdByteTable& marks)
{
    const uint32_t count = in.Count(5, kMaxEntrantMarks);
    marks.Clear();
    for (uint32_t i = 0; i < count; ++i) {
        const uint32_t id = in.U32();
        const uint8_t value = in.U8();
        if (id == 0 || id > 0xFFFF)
            in.Fail("a club id of " + std::to_string(id) + " among a competition's entrants");
        CLista<CIdBytePair>& bucket = marks.Bucket(id % CIdByteTable::kBuckets);
        for (int k = 0; k < bucket.count; ++k)
            if (bucket.items[k].id == id)
                in.Fail("the club " + std::to_string(id) + " twice among a competition's entrants");
        bucket.Add(CIdBytePair{id, value});
    }
}

} // namespace

// The value read for the option that lives in this variable; 0 when the
// table has no such option.
uint32_t CSavedCareerState::Option(const uint8_t& variable) const
{
    for (size_t i = 0; i < std::size(kOptions) && i < options.size(); ++i)
        if (kOptions[i].byte == &variable)
            return options[i];
    return 0;
}

bool CSavedCareerState::FullLeagues() const { return Option(optFullLeagues) != 0; }
bool CSavedCareerState::VirtualMode() const { return Option(optVirtualMode) != 0; }

void WriteCareerState(CSaveWriter& out, const CCareer& career)
{
    out.Begin("CARE");
    WriteOptions(out);
    out.U32(plat::GetRandState());
    out.Date(gCurrentDate);
    out.U32(gWeekCounter);
    CCareerSaveAccess::Write(out, career);
    out.I32(CurrentSeasonIndex());
    out.I32(CurrentSeasonOffset());
    out.Bool(gTransferWindowClosed);
    const std::optional<CVirtualCompetitionPlan>& plan = PendingVirtualCompetition();
    out.Bool(plan.has_value());
    if (plan)
        WriteVirtualPlan(out, *plan);
    out.End();
}

void WriteVirtualPlan(CSaveWriter& out, const CVirtualCompetitionPlan& plan)
{
    out.U32(plan.competition);
    out.Bool(plan.oneLegged);
    out.U32(static_cast<uint32_t>(plan.teams.size()));
    for (uint16_t team : plan.teams)
        out.U16(team);
    out.U32(static_cast<uint32_t>(plan.managers.size()));
    for (const CVirtualCompetitionPlan::Manager& m : plan.managers) {
        out.Text(m.name.c_str());
        out.U16(m.team);
    }
}

namespace {

// The clubs a virtual competition of the form can be played by: a league of
// two to twenty (its dates are those of a twenty-club league), a cup of a
// power of two.
bool FitsTheForm(uint32_t competition, uint32_t clubs)
{
    if (competition == kVirtualLeagueId)
        return clubs >= 2 && clubs <= 20 && clubs % 2 == 0;
    return clubs >= 2 && clubs <= 64 && (clubs & (clubs - 1)) == 0;
}

} // namespace

CVirtualCompetitionPlan ReadVirtualPlan(CSaveReader& in, const CTeamTable* teams)
{
    CVirtualCompetitionPlan plan;
    plan.competition = in.U32();
    if (plan.competition != kVirtualLeagueId && plan.competition != kVirtualRoundsId)
        in.Fail("a virtual competition " + std::to_string(plan.competition) + " that does not exist");
    plan.oneLegged = in.Bool();
    const size_t countAt = in.Offset();
    const uint32_t count = in.Count(2, kMaxPlanEntries);
    if (!FitsTheForm(plan.competition, count))
        in.FailAt(countAt, "a virtual competition " + std::to_string(plan.competition) + " of " +
                               std::to_string(count) + " clubs");
    for (uint32_t i = 0; i < count; ++i) {
        const size_t at = in.Offset();
        const uint16_t team = in.U16();
        if (std::find(plan.teams.begin(), plan.teams.end(), team) != plan.teams.end())
            in.FailAt(at, "the club " + std::to_string(team) + " twice in a virtual competition");
        if (teams && !teams->FindById(team))
            in.FailAt(at, "a virtual competition's club " + std::to_string(team) + ", which does not exist");
        if (teams && team >= kFirstNationalTeamId)
            in.FailAt(at, "a virtual competition's team " + std::to_string(team) + ", which is no club");
        plan.teams.push_back(team);
    }
    const size_t managersAt = in.Offset();
    const uint32_t managers = in.Count(4, kMaxPlanEntries);
    if (managers == 0 || managers > count)
        in.FailAt(managersAt, "a virtual competition of " + std::to_string(count) + " clubs and " +
                                  std::to_string(managers) + " managers");
    for (uint32_t i = 0; i < managers; ++i) {
        CVirtualCompetitionPlan::Manager m;
        m.name = in.Text();
        const size_t at = in.Offset();
        m.team = in.U16();
        if (std::find(plan.teams.begin(), plan.teams.end(), m.team) == plan.teams.end())
            in.FailAt(at, "a virtual competition's manager of the club " + std::to_string(m.team) +
                              ", which does not take part");
        for (const CVirtualCompetitionPlan::Manager& other : plan.managers)
            if (other.team == m.team)
                in.FailAt(at, "two managers of the club " + std::to_string(m.team) + " in a virtual competition");
        plan.managers.push_back(std::move(m));
    }
    return plan;
}

CSavedCareerState ReadCareerState(CSaveReader& in)
{
    CSavedCareerState s;
    in.Begin("CARE");
    s.options = ReadOptions(in);
    s.randState = in.U32();
    s.date = in.Date();
    if (!s.date.IsValid())
        in.Fail("an impossible date");
    s.weekCounter = in.Ranged(0, kWeeksPerSeason - 1, "a week counter");
    s.inSeason = in.Bool();
    s.seasonStart = SeasonDate(in, s.date);
    s.firstSeasonEarliest = SeasonDate(in, s.date);
    s.seasonsStarted = static_cast<int32_t>(in.Ranged(0, 10000, "a season count"));
    s.seasonChanges = static_cast<int32_t>(in.Ranged(0, 10000, "a season count"));
    s.seasonIndex = static_cast<int32_t>(in.Ranged(0, 10000, "a season index"));
    s.seasonOffset = static_cast<int32_t>(in.Ranged(0, 10000 * 371, "a season offset"));
    s.transferWindowClosed = in.Bool();
    if (in.Bool()) {
        // Its clubs are checked once the teams are read (CheckPendingPlan).
        s.pendingVirtualAt = in.Offset();
        s.pendingVirtual = ReadVirtualPlan(in, nullptr);
    }
    in.End();
    return s;
}

void CheckPendingPlan(const CSavedCareerState& state, const uint8_t* body, size_t bodySize, size_t bodyStart,
                      const CTeamTable& teams)
{
    if (!state.pendingVirtual)
        return;
    const size_t at = state.pendingVirtualAt - bodyStart;
    CSaveReader plan(body + at, bodySize - at, state.pendingVirtualAt, "section CARE");
    ReadVirtualPlan(plan, &teams);
}

void WriteOptions(CSaveWriter& out)
{
    out.U32(static_cast<uint32_t>(std::size(kOptions)));
    for (const OptionEntry& e : kOptions)
        out.U32(OptionValue(e));
}

std::vector<uint32_t> ReadOptions(CSaveReader& in)
{
    const uint32_t count = in.U32();
    if (count != std::size(kOptions))
        in.Fail("a game configuration of " + std::to_string(count) + " options");
    std::vector<uint32_t> options;
    for (const OptionEntry& e : kOptions)
        options.push_back(in.Ranged(0, e.high, "an option"));
    return options;
}

void ApplyOptions(const std::vector<uint32_t>& options)
{
    for (size_t i = 0; i < std::size(kOptions) && i < options.size(); ++i) {
        if (kOptions[i].byte)
            *kOptions[i].byte = static_cast<uint8_t>(options[i]);
        else
            *kOptions[i].word = options[i];
    }
}

void ApplyCareerState(const CSavedCareerState& s, CCareer& career)
{
    ApplyOptions(s.options);
    plat::SetRandState(s.randState);
    gCurrentDate = s.date;
    gWeekCounter = s.weekCounter;
    SetSeasonOffset(s.seasonIndex, s.seasonOffset);
    gTransferWindowClosed = s.transferWindowClosed;
    DropPendingVirtualCompetition();
    if (s.pendingVirtual)
        PlanVirtualCompetition(*s.pendingVirtual);
    CCareerSaveAccess::Apply(s, career);
}

void WriteCompetitions(CSaveWriter& out)
{
    out.Begin("REGY");
    out.U32(static_cast<uint32_t>(gRegistry->Count()));
    for (int i = 0; i < gRegistry->Count(); ++i) {
        CCompetition* competition = gRegistry->items.items[i];
        const std::vector<uint8_t> section = SectionBytes(*competition);
        out.Begin("COMP");
        out.U32(competition->id);
        out.U8(i < gRegistry->started.count ? gRegistry->started.items[i] : 0);
        out.U8(FormOf(*competition));
        out.U32(static_cast<uint32_t>(section.size()));
        out.Bytes(section.data(), section.size());
        WriteEntrantMarks(out, competition->teamBytes);
        out.End();
    }
    out.End();
}

std::unique_ptr<CCompetitionRegistry> ReadCompetitions(CSaveReader& in, const CSavedCareerState& state,
                                                       uint32_t formatVersion)
{
    auto fresh = std::make_unique<CCompetitionRegistry>();
    in.Begin("REGY");
    const uint32_t count = in.Count(13, kMaxCompetitions);
    ConfigScope config(state.FullLeagues(), state.VirtualMode());
    for (uint32_t i = 0; i < count; ++i) {
        in.Begin("COMP");
        const uint32_t id = in.U32();
        const uint8_t started = in.U8();
        if (started > 1)
            in.Fail("a competition's started flag of " + std::to_string(started));
        for (int k = 0; k < fresh->Count(); ++k)
            if (fresh->items.items[k]->id == id)
                in.Fail("the competition " + std::to_string(id) + " twice");
        // Earlier files name no class: the one the day's options pick, else
        // the other (a career whose full leagues were switched since it began).
        const CCompetitionCatalogueEntry* entry = FindCatalogueEntry(id);
        if (!entry)
            in.Fail("the competition " + std::to_string(id) + ", which does not exist");
        const bool twoForms = entry->hasSimplifiedForm;
        const bool named = formatVersion >= kFirstVersionWithForms;
        const uint8_t form = named ? in.U8() : state.FullLeagues() || !twoForms ? kFullForm : kSimplifiedForm;
        if (form > kSimplifiedForm)
            in.Fail("a competition's class of " + std::to_string(form));
        if (form == kSimplifiedForm && !twoForms)
            in.Fail("a simplified form of the competition " + std::to_string(id) + ", which has none");
        std::unique_ptr<CCompetition> competition = MakeCompetition(id, form);
        if (!competition)
            in.Fail("the competition " + std::to_string(id) + ", which does not exist");
        const uint32_t length = in.Count(1);
        std::vector<uint8_t> section(length);
        const size_t at = in.Offset();
        in.Bytes(section.data(), length);
        bool read = ReadsBack(*competition, section);
        if (!read && !named && twoForms) {
            competition = MakeCompetition(id, form == kFullForm ? kSimplifiedForm : kFullForm);
            read = competition && ReadsBack(*competition, section);
        }
        if (!read)
            throw CSaveError(std::string("the state of the competition ") +
                             (competition ? competition->GetNameText() : std::to_string(id).c_str()) +
                             " does not read (section COMP, byte " + std::to_string(at) + ")");
        ReadEntrantMarks(in, competition->teamBytes);
        fresh->Adopt(competition.release());
        fresh->started.Add(started);
        in.End();
    }
    in.End();
    return fresh;
}

void SwapInCompetitions(CCompetitionRegistry& fresh)
{
    SwapLists(gRegistry->items, fresh.items);
    SwapLists(gRegistry->started, fresh.started);
    // The id index was built for the list that went.
    gRegistry->Adopt(nullptr);
    fresh.Adopt(nullptr);
    gCurrentCompetition = nullptr;
    *gCurrentCompetitionId = 0;
}
