#pragma once
// The board's judgement of a human manager, read as each of his turns opens:
// the first rule that holds dismisses him with its message.
#include <cstdint>

class CTeam;

// The smallest squad the board accepts. The season change lets a human
// club's run-out contract go only while the squad keeps this many of its own
// players (CPlayer::SeasonStartContract), and the player card releases none
// below it.
inline constexpr int kSmallestSquad = 16;

// The rules in the order the board reads them.
enum class EBoardRule : uint8_t {
    None,
    Debt,       // weeks opened in debt
    Squad,      // the squad below kSmallestSquad
    Results,    // the season's objective failed too often
    Supporters, // the supporters' confidence gone
    Directors,  // the directors' confidence gone
};

struct CBoardVerdict {
    EBoardRule rule = EBoardRule::None;
    uint32_t message = 0; // the dismissal's template
    explicit operator bool() const { return rule != EBoardRule::None; }
};

// The verdict on the team's manager: none for a computer club or with the
// virtual mode on, where the board does not judge.
CBoardVerdict JudgeManager(const CTeam& team);
