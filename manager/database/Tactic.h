#pragma once
#include <cstdint>

#include "manager/database/LoadResult.h"

class CMvReadBinaryFile;
class CMvWriteBinaryFile;

// Pitch units of every tactic.
constexpr int kPitchWidth = 454;
constexpr int kPitchHeight = 275;
constexpr int kTacticZones = 20;
constexpr int kTacticSlots = 11; // line-up slots 1-11, the goalkeeper first
constexpr int kTacticNameLength = 24;
constexpr int kTacticPresets = 10;
constexpr int kTacticPositionFileSize = 168;
constexpr int kTacticPresetFileSize = kTacticSlots * kTacticPositionFileSize; // 1,848

// Zone limits of the anchors: a defence anchor x below this is a defender...
constexpr int kDefenceAnchorLimit = 128;
// ...else an attack anchor x below this is a midfielder, else a forward.
constexpr int kAttackAnchorLimit = 290;

struct CTacticAnchor {
    int16_t x = 0;
    int16_t y = 0;
};

// One player's place in a tactic: where he stands for each of twenty ball
// zones when his team attacks and when it defends, and his two base positions.
// File form: the 84 fields in this order, little-endian i16 (168 bytes).
class CTacticPosition {
public:
    int16_t attackX[kTacticZones] = {};
    int16_t attackY[kTacticZones] = {};
    int16_t defenceX[kTacticZones] = {};
    int16_t defenceY[kTacticZones] = {};
    CTacticAnchor attackAnchor;
    CTacticAnchor defenceAnchor;

    // False when the stream ran past its end (the record is then undefined).
    bool Read(CMvReadBinaryFile& stream);
    bool Write(CMvWriteBinaryFile& file) const;
    void CopyFrom(const CTacticPosition& other) { *this = other; }
    // From a w1 x h1 pitch to a w2 x h2 system centred on the middle, y upwards.
    void Rescale(int w1, int h1, int w2, int h2);
    // Set the anchor and move that side's twenty points with it, inside the pitch.
    void MoveAttackAnchor(int x, int y);
    void MoveDefenceAnchor(int x, int y);

    bool IsDefender() const { return defenceAnchor.x < kDefenceAnchorLimit; }
    bool IsMidfielder() const { return !IsDefender() && attackAnchor.x < kAttackAnchorLimit; }
    bool IsForward() const { return !IsDefender() && !IsMidfielder(); }
};

// One tactic slot of a team.
class CTactic {
public:
    char name[kTacticNameLength + 1] = {};
    uint8_t reserved = 0;
    CTacticPosition positions[kTacticSlots];
    uint8_t slotMark = 2; // new slots get 2; copies carry it
    uint8_t spare = 0;

    // The team record's form: eleven blocks of twenty {x1, y1, x2, y2} u16
    // groups on a smaller pitch. False when the stream ran past its end.
    bool ReadInline(CMvReadBinaryFile& stream);
    // Writes the positions in the team record's form so that ReadInline gives
    // them back within a unit or two (the record's pitch is coarser).
    bool WriteInline(CMvWriteBinaryFile& file) const;
    void SetName(const char* text); // at most 24 characters; null empties it
    void CopyFrom(const CTactic& other);

    // Outfield counts scored as midfielders + 2 x forwards (attacking) or
    // midfielders + 2 x defenders (defensive).
    int AttackingScore() const;
    int DefensiveScore() const;
};

// The mean of a side's twenty zone values, truncated toward zero: the anchor
// they summarise.
int16_t MeanOfZones(const int16_t (&values)[kTacticZones]);

// Formation names of the presets 0-9.
const char* TacticPresetName(int preset);
// Reads "tactics\predef.%.3u" (preset + 1) into all eleven positions of the
// tactic and names it; a missing or short file leaves the tactic untouched
// and answers false.
bool LoadTacticPreset(int preset, CTactic& tactic);
// Reads every preset file once, for the start of a career: fails naming the
// first that is missing or short.
CLoadResult CheckTacticPresets();
// Writes the eleven positions as a preset file (1,848 bytes) at the given name.
bool WriteTacticPreset(const char* fileName, const CTactic& tactic);
// Lays the formation of a preset's name ("4-4-2", "3-3-3-1") out on the
// pitch: a goalkeeper, then its lines from defence to attack, spread evenly
// across. Used when a world is generated.
void BuildFormationTactic(int preset, CTactic& tactic);
