/*
 * Loads the stadium archive into one array held by value and answers lookups by id over it. Load
 * sizes the array, then zeroes each slot and sets its id before CStadium::Read fills the rest from
 * the stream. The getters go through FindById and give a neutral answer for an unknown id.
 * WriteStadiumRecord puts out the field order that Read takes in, so the two must change together.
 */
#include "manager/database/Stadium.h"

#include <cstring>

#include "manager/database/Archive.h"
#include "manager/database/IdSearch.h"
#include "pxlkit/core/BinaryFile.h"

namespace {

constexpr uint8_t kStadiumPitchWidth = 70;
constexpr uint8_t kPitchLength = 105;
constexpr int8_t kDefaultLatitude = 40; // stands in for a latitude off the globe
constexpr uint32_t kClosedPerBlock = 500;
constexpr uint32_t kCapacityBlock = 10000;

auto StadiumId = [](const CStadium& s) { return s.id; };

} // namespace

CStadiumTable gStadiumTable;

bool CStadium::Read(CMvReadBinaryFile& reader)
{
    reader.Decode(name); // a longer name is cut to the field
    reader.SeekCur(2);
    const auto lat = static_cast<int8_t>(reader.ReadByte());
    // The byte is signed: 100 is off the globe and becomes 40, while 200 reads as -56 and is kept.
    latitude = (lat > 90 || lat < -90) ? kDefaultLatitude : lat;
    recordByte = reader.ReadByte();
    reader.SeekCur(2);
    const uint32_t seats = reader.ReadDWORD();
    const uint32_t standing = reader.ReadDWORD();
    capacity = seats + standing;
    extraCapacity = 0;
    pitchWidth = kStadiumPitchWidth;
    pitchLength = kPitchLength;
    return !reader.Error();
}

uint32_t CStadium::GetClosedSeats() const
{
    if (!works || !StadiumWorksUnderWay(*works))
        return 0;
    // The division comes first, so only full blocks count: 25,000 places close 1,000, and 9,999
    // close none.
    return capacity / kCapacityBlock * kClosedPerBlock;
}

CLoadResult CStadiumTable::Load()
{
    Free();
    CLoadResult result = LoadArchiveRecords(
        kStadiumArchiveFormat, [&](int count) { stadia.SetSize(count); },
        [&](int i, const CQvxEntry& entry, CMvReadBinaryFile& reader) {
            CStadium& s = stadia.items[i];
            // Read does not set works, so the null that GetClosedSeats tests for comes from here.
            std::memset(&s, 0, sizeof s);
            s.id = entry.id;
            return s.Read(reader);
        });
    if (!result)
        Free();
    return result;
}

void CStadiumTable::Free() { stadia.RemoveAll(); }

CStadium* CStadiumTable::FindById(uint32_t id) const
{
    return IdSearchFind(stadia.items, stadia.count, id, StadiumId);
}

const char* CStadiumTable::GetName(uint32_t id) const
{
    const CStadium* s = FindById(id);
    return s ? s->name : "X";
}

uint32_t CStadiumTable::GetCapacity(uint32_t id) const
{
    const CStadium* s = FindById(id);
    return s ? s->capacity : 0;
}

int CStadiumTable::GetLatitude(uint32_t id) const
{
    const CStadium* s = FindById(id);
    return s ? s->latitude : 0;
}

bool WriteStadiumRecord(CMvWriteBinaryFile& file, const char* name, int8_t latitude, uint8_t recordByte,
                        uint32_t seats, uint32_t standing)
{
    file.Encode(name);
    file.WriteWORD(0);
    file.WriteByte(static_cast<uint8_t>(latitude));
    file.WriteByte(recordByte);
    file.WriteWORD(0);
    file.WriteDWORD(seats);
    file.WriteDWORD(standing);
    return !file.Error();
}
