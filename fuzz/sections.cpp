// Feeds arbitrary bytes to the readers of competition state sections: each
// must either read a whole stretch or answer false with the cursor back where
// it began, and never read past the data.
#include <cstddef>
#include <cstdint>
#include <cstdlib>

#include "manager/competitions/engine/CupDraw.h"
#include "manager/competitions/engine/CupGroupList.h"
#include "manager/competitions/engine/IdByteTable.h"
#include "manager/competitions/engine/Sections.h"
#include "manager/competitions/engine/StubLeague.h"
#include "manager/competitions/england_italy/EnglishCup.h"
#include "manager/competitions/england_italy/EnglishDivision.h"
#include "manager/competitions/england_italy/EnglishLeagueTrophy.h"
#include "manager/competitions/england_italy/EnglishSupercup.h"
#include "manager/competitions/england_italy/ItalianCup.h"
#include "manager/competitions/england_italy/ItalianSupercup.h"
#include "manager/competitions/england_italy/PremierLeague.h"
#include "manager/competitions/england_italy/SerieA.h"
#include "manager/competitions/england_italy/SerieB.h"
#include "manager/competitions/england_italy/SerieC1.h"
#include "manager/competitions/europe_special/DatedMatchLog.h"
#include "manager/competitions/europe_special/InterClubCup.h"
#include "manager/competitions/europe_special/Preseason.h"
#include "manager/competitions/europe_special/Prizes.h"
#include "manager/competitions/europe_special/VirtualLeague.h"
#include "manager/competitions/europe_special/VirtualRounds.h"
#include "manager/competitions/europe_special/ValdoriaCup.h"
#include "manager/competitions/europe_special/ValdoriaSuperTrophy.h"
#include "manager/competitions/europe_special/ValdoriaTrophy.h"
#include "manager/competitions/europe_special/WorldChallengeShield.h"
#include "manager/competitions/spain_france_germany/france_germany/ChampionsTrophy.h"
#include "manager/competitions/spain_france_germany/france_germany/FirstLevelLeague.h"
#include "manager/competitions/spain_france_germany/france_germany/GermanLeagueCup.h"
#include "manager/competitions/spain_france_germany/france_germany/NationalCup.h"
#include "manager/competitions/spain_france_germany/france_germany/SecondLevelLeague.h"
#include "manager/competitions/spain_france_germany/spain/CopaDelRey.h"
#include "manager/competitions/spain_france_germany/spain/PrimeraDivision.h"
#include "manager/competitions/spain_france_germany/spain/SegundaDivision.h"
#include "manager/competitions/spain_france_germany/spain/SegundaDivisionB.h"
#include "manager/competitions/spain_france_germany/spain/SpanishSupercup.h"
#include "pxlkit/core/BinaryFile.h"

namespace {

// Runs one reader over the input from a start that the input itself picks, and aborts when the
// reader breaks the cursor rule. Each call opens a file reader of its own, so the cursor one check
// leaves does not reach the next. Refusing is as good as accepting here; the answer only decides
// where the cursor may stand.
template <class ReadFn>
void Check(const uint8_t* data, size_t size, ReadFn read)
{
    CMvReadBinaryFile reader;
    // Input that cannot be opened ends this check alone; the checks after it still run.
    if (!reader.OpenMemory(data, uint32_t(size)))
        return;
    // The first byte picks where the stretch starts.
    const uint32_t start = size > 1 ? data[0] % uint32_t(size) : 0;
    // The start is below the size, so at least one byte lies ahead: a first byte of 23 in an input
    // of 10 bytes starts at 3. With a single byte the start is 0. The first byte is not set aside,
    // so a start of 0 makes it the first byte of the stretch too. In longer inputs the start goes
    // no further than 255.
    reader.Seek(start);
    // The reader has to run before Tell is asked, and the left side of the && sees to that. After
    // a refusal the cursor must be at the start again, even if several fields were read before the
    // bad one. After a success the place is left to the next test.
    if (!read(reader) && reader.Tell() != start)
        std::abort();
    // This holds for both answers. A cursor equal to the size passes, since a stretch may end with
    // the last byte.
    if (reader.Tell() > size)
        std::abort();
}

} // namespace

// The checks share the bytes and the start, so one input may be accepted by one section and
// refused by another. Each object is made inside its lambda and destroyed when the lambda returns,
// before Check looks at the cursor, so the destructor also meets what a refused read left behind.
// A new section needs a Check with an object of its own: a reused one would carry over what an
// earlier read put in it.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    if (size == 0)
        return 0;
    Check(data, size, [](CMvReadBinaryFile& r) {
        // The list is thrown away after the read: its contents are compared with nothing, only the
        // answer and the cursor count.
        CLista<uint16_t> list;
        return ReadIdList(r, list);
    });
    Check(data, size, [](CMvReadBinaryFile& r) {
        // The predicate looks at nothing but the id, 0 giving false and 1 to 65535 giving true, so
        // no team table has to be loaded first.
        CTeamSet set([](uint16_t id) { return id != 0; });
        return set.Read(r);
    });
    Check(data, size, [](CMvReadBinaryFile& r) {
        CCupGroups groups;
        return groups.Read(r);
    });
    Check(data, size, [](CMvReadBinaryFile& r) {
        CIdByteTable table;
        return ReadIdByteTable(r, table);
    });
    Check(data, size, [](CMvReadBinaryFile& r) {
        // From here on most readers are members that take the file by pointer. The object is just
        // as its constructor leaves it, so a section must be readable without any setup before it.
        CStubLeague league(1000);
        return league.ReadSection(&r);
    });
    Check(data, size, [](CMvReadBinaryFile& r) {
        CStubGroupLeague league(1002, 4);
        return league.ReadSection(&r);
    });
    Check(data, size, [](CMvReadBinaryFile& r) {
        CValdoriaCup cup;
        return cup.ReadSection(&r);
    });
    // The Valdoria Trophy's dated match log alone, then its whole section;
    // the Super Trophy's section.
    Check(data, size, [](CMvReadBinaryFile& r) {
        CDatedMatchLog log;
        return log.Read(r);
    });
    Check(data, size, [](CMvReadBinaryFile& r) {
        CValdoriaTrophy trophy;
        return trophy.ReadSection(&r);
    });
    Check(data, size, [](CMvReadBinaryFile& r) {
        // Here final is an ordinary variable name; the word is special to C++ only in class and
        // virtual function declarations.
        CValdoriaSuperTrophy final;
        return final.ReadSection(&r);
    });
    Check(data, size, [](CMvReadBinaryFile& r) {
        CInterClubCup cup;
        return cup.ReadSection(&r);
    });
    Check(data, size, [](CMvReadBinaryFile& r) {
        CWorldChallengeShield shield;
        return shield.ReadSection(&r);
    });
    // The French and German leagues: the base block alone, then whole sections.
    Check(data, size, [](CMvReadBinaryFile& r) {
        CDivision1 league;
        // The qualified name fixes the call on the base class's reader, even where the league has
        // one of its own. Bytes that make a good base block but a bad rest are accepted here and
        // refused by the next check, which must then go back over the base block as well.
        return league.CRoundRobinLeague::ReadSection(&r);
    });
    Check(data, size, [](CMvReadBinaryFile& r) {
        CDivision1 league;
        return league.ReadSection(&r);
    });
    Check(data, size, [](CMvReadBinaryFile& r) {
        CBundesliga2 league;
        return league.ReadSection(&r);
    });
    // The French cup ("CFRANCE"), the Champion's trophy and the League Cup.
    Check(data, size, [](CMvReadBinaryFile& r) {
        CFrenchCup cup;
        return cup.ReadSection(&r);
    });
    Check(data, size, [](CMvReadBinaryFile& r) {
        CChampionsTrophy trophy;
        return trophy.ReadSection(&r);
    });
    Check(data, size, [](CMvReadBinaryFile& r) {
        CGermanLeagueCup cup;
        return cup.ReadSection(&r);
    });
    // The English leagues.
    Check(data, size, [](CMvReadBinaryFile& r) {
        CPremierLeague league;
        return league.ReadSection(&r);
    });
    Check(data, size, [](CMvReadBinaryFile& r) {
        CFirstDivision league;
        return league.ReadSection(&r);
    });
    Check(data, size, [](CMvReadBinaryFile& r) {
        CThirdDivision league;
        return league.ReadSection(&r);
    });
    // The Spanish leagues and cups begin here and run to the Supercup.
    Check(data, size, [](CMvReadBinaryFile& r) {
        CPrimeraDivision league;
        return league.ReadSection(&r);
    });
    Check(data, size, [](CMvReadBinaryFile& r) {
        CCopaDelRey cup;
        return cup.ReadSection(&r);
    });
    Check(data, size, [](CMvReadBinaryFile& r) {
        CSegundaDivision league;
        return league.ReadSection(&r);
    });
    Check(data, size, [](CMvReadBinaryFile& r) {
        CSegundaDivisionB league;
        return league.ReadSection(&r);
    });
    Check(data, size, [](CMvReadBinaryFile& r) {
        CSpanishSupercup cup;
        return cup.ReadSection(&r);
    });
    // The Italian leagues: the base block alone, then whole sections.
    Check(data, size, [](CMvReadBinaryFile& r) {
        CSerieA league;
        // Qualified for the same reason as the French league's: without it this check would repeat
        // the next one.
        return league.CRoundRobinLeague::ReadSection(&r);
    });
    Check(data, size, [](CMvReadBinaryFile& r) {
        CSerieA league;
        return league.ReadSection(&r);
    });
    Check(data, size, [](CMvReadBinaryFile& r) {
        CSerieB league;
        return league.ReadSection(&r);
    });
    Check(data, size, [](CMvReadBinaryFile& r) {
        CSerieC1 league;
        return league.ReadSection(&r);
    });
    Check(data, size, [](CMvReadBinaryFile& r) {
        CItalianCup cup;
        return cup.ReadSection(&r);
    });
    Check(data, size, [](CMvReadBinaryFile& r) {
        CItalianSupercup final;
        return final.ReadSection(&r);
    });
    // The English cups.
    Check(data, size, [](CMvReadBinaryFile& r) {
        CEnglishCup cup;
        return cup.ReadSection(&r);
    });
    Check(data, size, [](CMvReadBinaryFile& r) {
        CEnglishLeagueTrophy cup;
        return cup.ReadSection(&r);
    });
    Check(data, size, [](CMvReadBinaryFile& r) {
        CEnglishSupercup final;
        return final.ReadSection(&r);
    });
    // The pre-season friendlies and the Prizes.
    Check(data, size, [](CMvReadBinaryFile& r) {
        CPreseason friendlies;
        return friendlies.ReadSection(&r);
    });
    Check(data, size, [](CMvReadBinaryFile& r) {
        CPrizes prizes;
        return prizes.ReadSection(&r);
    });
    // The virtual competition's league and knock-out rounds.
    Check(data, size, [](CMvReadBinaryFile& r) {
        CVirtualLeague league;
        return league.ReadSection(&r);
    });
    Check(data, size, [](CMvReadBinaryFile& r) {
        CVirtualRounds rounds;
        return rounds.ReadSection(&r);
    });
    // Getting here means that no check aborted, whatever the readers answered.
    return 0;
}
