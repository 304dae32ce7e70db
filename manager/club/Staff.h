#pragma once
#include <cstdint>

#include "pxlkit/core/Lista.h"

constexpr uint8_t kEmployeeJobNone = 11;
constexpr uint32_t kEmployeeMaxLevel = 10;
constexpr uint32_t kStaffWageUnit = 200000; // pesetas a year per wage unit
constexpr uint32_t kEffectUnlimited = 65535;

// The shown name of a job kind 0-11 ("TRAINING STAFF" for 11 and above).
const char* JobName(uint32_t kind);

// A member of a human club's staff, or a candidate on the job market.
class CEmployee {
public:
    uint8_t kind = kEmployeeJobNone; // job kind 0-10
    uint8_t level = 0;               // 0-10
    uint16_t wage = 0;               // a year, in units of kStaffWageUnit
    char* name = nullptr;            // owned

    CEmployee() = default;
    ~CEmployee() { Clear(); }
    CEmployee(const CEmployee&) = delete;
    CEmployee& operator=(const CEmployee&) = delete;

    // Frees the name; level and wage 0, the job kind stays.
    void Clear();
    void SetName(const char* text);
    // Names him, takes the level (at most 10) and draws the wage of his job and level.
    void Init(const char* text, uint32_t newLevel);
    uint32_t GetEffect() const;
};

// The weekly job market: a list of candidates per job kind.
class CStaffMarket {
public:
    CLista<CLista<CEmployee>> jobs;

    ~CStaffMarket() { Free(); }
    // Fresh candidates: human managers + 2 per job, levels 2-10.
    void Refresh();
    void Refresh(uint32_t humanManagers);
    // Takes a signed candidate off his job's list: the later ones move up.
    void RemoveCandidate(uint32_t kind, uint32_t index);
    void Free();
};

extern CStaffMarket gStaffMarket;
