#pragma once
#include <cstdint>

#include "manager/database/LoadResult.h"
#include "pxlkit/core/Lista.h"

class CMvReadBinaryFile;

// Coach names are stored with every byte XOR-ed with this; the players'
// extra texts use it too.
constexpr uint8_t kCoachNameMask = 0x5A;
class CMvWriteBinaryFile;

// A club's coach, shown to the user as its manager.
struct CCoach {
    uint32_t id;
    char* name; // owned

    // One record of the coach archive; false when it runs past its block.
    bool Read(CMvReadBinaryFile& reader);
    void FreeName();
};

// Every coach, in the archive's ascending id order.
class CCoachTable {
public:
    CLista<CCoach> coaches;

    ~CCoachTable() { Free(); }
    // Fails, with an empty table, when the archive is missing or a record is bad.
    CLoadResult Load();
    void Free();
    CCoach* FindById(uint32_t id) const;
};

extern CCoachTable gCoachTable;

// A coach record as the loader reads it (the latest version, no older fields).
constexpr uint16_t kCoachRecordVersion = 600;
bool WriteCoachRecord(CMvWriteBinaryFile& file, uint16_t id, const char* name);
