#pragma once
#include <cstdint>

#include "pxlkit/core/Lista.h"
#include "pxlkit/core/Str.h"

class CTeam;

// A person playing the career.
class CHumanManager {
public:
    CStr<16> name;
    uint32_t teamId = 65535;
    uint32_t levelValue = 0;
    uint32_t directorsConfidence = 50;
    uint32_t supportersConfidence = 50;
    float transferSpending = 0;
    float transferIncome = 0;

    void Init();
    void AdjustDirectorsConfidence(int32_t delta);
    void AdjustSupportersConfidence(int32_t delta);
};

constexpr uint32_t kManagerNameLength = 14;

uint32_t RemainingOfTwelve(uint32_t n);

// The single list of the career's managers; an entry's index is the manager
// index its club stores.
class CHumanManagerList {
public:
    CLista<CHumanManager> entries;

    uint32_t Count() const { return static_cast<uint32_t>(entries.count); }
    CHumanManager* Get(uint32_t index) { return index < Count() ? &entries.items[index] : nullptr; }
    void Resize(uint32_t n);
    void StartSeason();
    void SeasonChange();
    void Remove(uint32_t index);
    void Clear() { entries.RemoveAll(); }

private:
    void Erase(uint32_t index);
};

extern CHumanManagerList gHumanManagers;
