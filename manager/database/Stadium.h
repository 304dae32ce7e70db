#pragma once
#include <cstdint>

#include "manager/database/LoadResult.h"
#include "pxlkit/core/Lista.h"

class CMvReadBinaryFile;
class CMvWriteBinaryFile;
class CStadiumWorks;

constexpr int kStadiumNameSize = 256;
// More places than any ground holds: a saved game's value above it is damage
// (a gate's places times its occupancy in percent must stay an int).
constexpr uint32_t kMostGroundPlaces = 1000000;

// A club's ground, kept by value in the stadium table.
struct CStadium {
    uint32_t id;
    uint32_t capacity;       // seats + standing
    uint32_t extraCapacity;  // 0 after reading; see the team's career set-up
    char name[kStadiumNameSize];
    uint8_t pitchWidth;
    uint8_t pitchLength;
    uint8_t recordByte;
    int8_t latitude;         // -90..90
    CStadiumWorks* works;    // a human club's works, when attached

    // One record of the stadium archive; the id is the entry's and is set by
    // the caller. False when the record runs past its block.
    bool Read(CMvReadBinaryFile& reader);
    uint32_t GetUsableCapacity() const { return capacity - GetClosedSeats(); }
    // 500 for every full 10,000 of capacity while works are under way.
    uint32_t GetClosedSeats() const;
};

// Answered by the club's stadium works; without them no works are under way.
bool StadiumWorksUnderWay(const CStadiumWorks& works);

// Every stadium, in ascending id order.
class CStadiumTable {
public:
    CLista<CStadium> stadia;

    ~CStadiumTable() { Free(); }
    // Fails, with an empty table, when the archive is missing or a record is bad.
    CLoadResult Load();
    void Free();
    CStadium* FindById(uint32_t id) const;
    const char* GetName(uint32_t id) const; // "X" for an unknown id
    uint32_t GetCapacity(uint32_t id) const; // 0 for an unknown id
    int GetLatitude(uint32_t id) const;      // 0 for an unknown id
};

extern CStadiumTable gStadiumTable;

// One stadium record as the loader reads it.
bool WriteStadiumRecord(CMvWriteBinaryFile& file, const char* name, int8_t latitude, uint8_t recordByte,
                        uint32_t seats, uint32_t standing);
