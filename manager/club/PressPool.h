#pragma once
#include <cstddef>
#include <cstdint>

#include "manager/database/GameDate.h"
#include "pxlkit/core/Lista.h"

// Kinds of press events.
enum : uint32_t {
    kPressFinalWon = 0,
    kPressResult = 2,
    kPressTransfer = 3,
    kPressInjury = 5,
    kPressSuspension = 6,
    kPressInterest = 9,
    kPressLoan = 11,
    kPressHeavyDefeat = 12,
    kPressEmpty = 13,
};

constexpr uint32_t kPressSlotEvents = 19;
constexpr uint32_t kPressInjuryTypes = 18;

struct CPressEvent {
    uint32_t kind = kPressEmpty;
    uint32_t competition = 0xFFFFFFFFu;
    CGameDate date;
    uint32_t team1 = 0;
    uint32_t team2 = 0;
    uint32_t player = 0;
    uint16_t a = 0;
    uint16_t b = 0;
    float value = 0; // a fee
    uint32_t aged = 0;
};

// The newspaper of one group of a league.
struct CPressSlot {
    uint32_t competition = 0;
    uint32_t group = 0;
    CPressEvent events[kPressSlotEvents];
    uint32_t count = 0;
};

// The career's newspapers, one per group of every league.
class CPressPool {
public:
    CLista<CPressSlot> slots;

    // One slot per group of the registry's leagues, in registry order.
    CPressPool();

    // Keeps the event when it makes news, in its league group's slot.
    void AddEvent(uint32_t competition, uint32_t kind, uint32_t team1, uint32_t team2, uint32_t player, float value,
                  uint32_t a, uint32_t b);
    // Events are shown the week they are filed and the next one.
    void WeekPassed();
    // The slot's index (-1 when none) and its event count (0 when none).
    int FindEvent(uint32_t competition, uint32_t group, uint32_t* count) const;
    const CPressEvent* GetEvent(uint32_t competition, uint32_t group, uint32_t n) const;
    void Free() { slots.RemoveAll(); }

    // False and an empty text for a kind without texts.
    static bool Headline(const CPressEvent& event, char* buffer, size_t size);
    static bool WriteArticle(const CPressEvent& event, char* buffer, size_t size);
};

// Whether the event makes the news as the given kind.
bool PressIsNews(uint32_t kind, uint32_t competition, uint32_t team1, uint32_t team2, uint32_t player, float value,
                 uint32_t a, uint32_t b);

char* PressInjuryName(char* buffer, size_t size, uint32_t type);
char* PressWeeksText(char* buffer, size_t size, int n);
char* PressMatchesText(char* buffer, size_t size, int n);
char* PressCompetitionName(char* buffer, size_t size, uint32_t competition);

// The career's press pool; null outside a career. Creating it also lets
// match play file its results.
extern CPressPool* gPressPool;
void CreatePressPool();
void FreePressPool();
// Puts the given pool (or none) in as the career's and answers the previous one,
// which the caller then owns; the match play hook follows.
CPressPool* ExchangePressPool(CPressPool* pool);
