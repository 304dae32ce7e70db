/*
 * Holds where the eleven players of a tactic stand for each ball zone, and moves that data between
 * three sources: preset files, the team record and a generated formation. Preset files store pitch
 * units and anchors directly, while the team record uses a smaller pitch without anchors, so
 * ReadInline converts the points and derives the anchors. The anchors then decide who counts as
 * defender, midfielder or forward, which the two scores add up. LoadTacticPreset reads into a
 * local array first and changes the tactic only after a complete read.
 */
#include "manager/database/Tactic.h"

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <iterator>

#include "manager/database/RecordReader.h"
#include "pxlkit/core/BinaryFile.h"

namespace {

constexpr const char* kPresetNames[kTacticPresets] = {
    "3-4-3", "3-5-2", "4-3-3", "4-4-2", "5-3-2", "5-4-1", "4-2-4", "5-2-3", "4-5-1", "3-3-3-1"};

// The team record's tactic: eleven blocks of twenty groups of four u16.
constexpr uint32_t kInlineTacticBytes = kTacticSlots * kTacticZones * 4 * 2;

// File numbers start at 1 while presets start at 0, so preset 0 is predef.001 and preset 9 is
// predef.010.
constexpr const char* kPresetFileFormat = "tactics\\predef.%.3u";

// The team record's smaller pitch: each coordinate has an origin offset and
// spans 398 x 228 units.
constexpr int kRecordWidth = 398;
constexpr int kRecordHeight = 228;
// One record coordinate's scale: origin is the raw value that means 0, span the raw range above
// it, and pitch the range it maps to.
struct RecordAxis {
    int origin;
    int span;
    int pitch;
};
constexpr RecordAxis kRecordAxes[4] = {
    {14, kRecordWidth, kPitchWidth}, // first zone x
    {12, kRecordHeight, kPitchHeight}, // first zone y
    {8, kRecordWidth, kPitchWidth},  // second zone x
    {9, kRecordHeight, kPitchHeight}, // second zone y
};

// Raw values outside the record's pitch are clamped first. On the first axis 213 becomes 199 after
// the origin, then 454 * 199 / 398 = 227; anything up to 14 gives 0.
int16_t FromRecord(uint16_t raw, const RecordAxis& axis)
{
    int v = std::clamp(static_cast<int>(raw) - axis.origin, 0, axis.span);
    return static_cast<int16_t>(axis.pitch * v / axis.span);
}

uint16_t ToRecord(int16_t value, const RecordAxis& axis)
{
    int v = std::clamp(static_cast<int>(value), 0, axis.pitch);
    // Rounds up because FromRecord rounds down. On the first axis 100 becomes 88 + 14 = 102, which
    // reads back as 100; rounding down here would store 101 and read back as 99.
    return static_cast<uint16_t>(axis.origin + (v * axis.span + axis.pitch - 1) / axis.pitch);
}

// Moves twenty coordinates by d within 0..limit. What the points pinned at a
// limit could not take is shared out among the free ones, so the block keeps
// its shape as far as the pitch allows.
void ShiftAxis(int16_t (&values)[kTacticZones], int d, int limit)
{
    if (d == 0)
        return;
    const int dir = d > 0 ? 1 : -1;
    bool pinned[kTacticZones] = {};
    int remainder = 0; // units still to be moved, in the direction of d

    // Here by is a distance along d, so it is positive for either direction. With a limit of 454,
    // moving 440 by 30 stops at 454, pins the point and leaves 16 units in remainder.
    auto move = [&](int i, int by) {
        int target = values[i] + dir * by;
        if (target > limit) {
            remainder += target - limit;
            target = limit;
            pinned[i] = true;
        } else if (target < 0) {
            remainder += -target;
            target = 0;
            pinned[i] = true;
        }
        values[i] = static_cast<int16_t>(target);
    };
    auto freeCount = [&] { return static_cast<int>(std::count(pinned, pinned + kTacticZones, false)); };

    for (int i = 0; i < kTacticZones; ++i)
        move(i, dir * d);
    // Each round spends an equal whole share on the free points. Only a point that gets pinned
    // puts units back, so the loop ends: either the remainder falls below the number of free
    // points or none are free. With 50 units and 17 free points the share is 2 and 16 units stay
    // over.
    for (int free = freeCount(); remainder != 0 && free != 0 && remainder / free > 0; free = freeCount()) {
        const int share = remainder / free;
        remainder -= share * free;
        for (int i = 0; i < kTacticZones; ++i)
            if (!pinned[i])
                move(i, share);
    }
    // What is left is less than one unit per free point, so each free point takes one step; what
    // this last step cannot place is dropped.
    if (remainder != 0)
        for (int i = 0; i < kTacticZones; ++i)
            if (!pinned[i])
                move(i, 1);
}

void MoveSide(int16_t (&xs)[kTacticZones], int16_t (&ys)[kTacticZones], CTacticAnchor& anchor, int x, int y)
{
    // The distances must be taken before the anchor is overwritten. The anchor takes x and y as
    // given; only the twenty points are held to the pitch.
    const int dx = x - anchor.x;
    const int dy = y - anchor.y;
    anchor.x = static_cast<int16_t>(x);
    anchor.y = static_cast<int16_t>(y);
    ShiftAxis(xs, dx, kPitchWidth);
    ShiftAxis(ys, dy, kPitchHeight);
}

// Read and Write both walk the fields through here, so the order of these calls is the file
// layout. Changing it makes existing preset files unreadable.
template <class F>
void ForEachField(CTacticPosition& p, F f)
{
    for (auto* array : {p.attackX, p.attackY, p.defenceX, p.defenceY})
        for (int i = 0; i < kTacticZones; ++i)
            f(array[i]);
    f(p.attackAnchor.x);
    f(p.attackAnchor.y);
    f(p.defenceAnchor.x);
    f(p.defenceAnchor.y);
}

} // namespace

bool CTacticPosition::Read(CMvReadBinaryFile& stream)
{
    if (stream.EndOfFile())
        return false;
    ForEachField(*this, [&](int16_t& v) { v = static_cast<int16_t>(stream.ReadWORD()); });
    return !stream.Error();
}

bool CTacticPosition::Write(CMvWriteBinaryFile& file) const
{
    // ForEachField hands out mutable references, so a const position is walked through a copy.
    CTacticPosition copy = *this;
    ForEachField(copy, [&](int16_t& v) { file.WriteWORD(static_cast<uint16_t>(v)); });
    return !file.Error();
}

void CTacticPosition::Rescale(int w1, int h1, int w2, int h2)
{
    if (w1 == 0 || h1 == 0)
        return;
    // From 454 x 275 to 800 x 600, x 227 becomes 0 and x 454 becomes 400; y 0, the top, becomes
    // 300 and y 275 becomes -300.
    auto scaleX = [&](int16_t& x) { x = static_cast<int16_t>(x * w2 / w1 - w2 / 2); };
    auto scaleY = [&](int16_t& y) { y = static_cast<int16_t>(h2 / 2 - y * h2 / h1); };
    for (int i = 0; i < kTacticZones; ++i) {
        scaleX(attackX[i]);
        scaleY(attackY[i]);
        scaleX(defenceX[i]);
        scaleY(defenceY[i]);
    }
    scaleX(attackAnchor.x);
    scaleY(attackAnchor.y);
    scaleX(defenceAnchor.x);
    scaleY(defenceAnchor.y);
}

int16_t MeanOfZones(const int16_t (&values)[kTacticZones])
{
    int sum = 0;
    for (int16_t v : values)
        sum += v;
    return static_cast<int16_t>(sum / kTacticZones);
}

void CTacticPosition::MoveAttackAnchor(int x, int y) { MoveSide(attackX, attackY, attackAnchor, x, y); }

void CTacticPosition::MoveDefenceAnchor(int x, int y) { MoveSide(defenceX, defenceY, defenceAnchor, x, y); }

bool CTactic::ReadInline(CMvReadBinaryFile& stream)
{
    // Every team record carries one: read in place, it is most of a team's load.
    const auto read = [this](auto next) {
        for (CTacticPosition& p : positions) {
            for (int k = 0; k < kTacticZones; ++k) {
                p.attackX[k] = FromRecord(next(), kRecordAxes[0]);
                p.attackY[k] = FromRecord(next(), kRecordAxes[1]);
                p.defenceX[k] = FromRecord(next(), kRecordAxes[2]);
                p.defenceY[k] = FromRecord(next(), kRecordAxes[3]);
            }
            // The record carries no anchors, so they are worked out from the converted points. The
            // player's role depends on them, hence they must follow the zone loop.
            p.attackAnchor = {MeanOfZones(p.attackX), MeanOfZones(p.attackY)};
            p.defenceAnchor = {MeanOfZones(p.defenceX), MeanOfZones(p.defenceY)};
        }
    };
    if (CRecordReader whole(stream); whole.Need(kInlineTacticBytes)) {
        // The block is all there: no check per field.
        const uint8_t* at = stream.cursor;
        stream.cursor += kInlineTacticBytes;
        read([&at] {
            const uint16_t v = static_cast<uint16_t>(at[0] | at[1] << 8);
            at += 2;
            return v;
        });
        return whole.Good();
    }
    // Reached only when fewer bytes are left than the block needs. Some U16 then turns the reader
    // bad, the remaining fields read as 0, and the answer is false with the positions already
    // overwritten.
    CRecordReader in(stream);
    read([&in] { return in.U16(); });
    return in.Good();
}

bool CTactic::WriteInline(CMvWriteBinaryFile& file) const
{
    // Every team record carries one: the block is written at once.
    uint8_t block[kInlineTacticBytes];
    // The loops below put exactly 11 * 20 * 4 values of two bytes, 1,760 bytes, which fills the
    // block. Another field here needs a larger kInlineTacticBytes.
    uint8_t* at = block;
    const auto put = [&at](uint16_t v) {
        *at++ = static_cast<uint8_t>(v);
        *at++ = static_cast<uint8_t>(v >> 8);
    };
    for (const CTacticPosition& p : positions) {
        for (int k = 0; k < kTacticZones; ++k) {
            put(ToRecord(p.attackX[k], kRecordAxes[0]));
            put(ToRecord(p.attackY[k], kRecordAxes[1]));
            put(ToRecord(p.defenceX[k], kRecordAxes[2]));
            put(ToRecord(p.defenceY[k], kRecordAxes[3]));
        }
    }
    file.Write(block, sizeof block);
    return !file.Error();
}

void CTactic::SetName(const char* text)
{
    // Clearing the whole array first supplies the terminator: strncpy adds none when the text has
    // 24 characters or more.
    std::memset(name, 0, sizeof name);
    if (text)
        std::strncpy(name, text, kTacticNameLength);
}

void CTactic::CopyFrom(const CTactic& other)
{
    std::copy(std::begin(other.positions), std::end(other.positions), std::begin(positions));
    slotMark = other.slotMark;
    SetName(other.name);
}

int CTactic::AttackingScore() const
{
    int score = 0;
    // Slot 0 is the goalkeeper and is left out. A 4-4-2 scores 4 + 2 * 2 = 8 here and 2 * 4 + 4 =
    // 12 in DefensiveScore.
    for (int s = 1; s < kTacticSlots; ++s)
        score += positions[s].IsForward() ? 2 : positions[s].IsMidfielder() ? 1 : 0;
    return score;
}

int CTactic::DefensiveScore() const
{
    int score = 0;
    for (int s = 1; s < kTacticSlots; ++s)
        score += positions[s].IsDefender() ? 2 : positions[s].IsMidfielder() ? 1 : 0;
    return score;
}

const char* TacticPresetName(int preset)
{
    return preset >= 0 && preset < kTacticPresets ? kPresetNames[preset] : nullptr;
}

namespace {

struct PresetFileName {
    char text[32];
    explicit PresetFileName(int preset)
    {
        std::snprintf(text, sizeof text, kPresetFileFormat, static_cast<unsigned>(preset + 1));
    }
};

// Read whole before anything is stored: a short file must not leave the slot
// half-written under its old name. Null when the file was good, else why not.
const char* ReadPresetFile(const char* fileName, CTacticPosition (&read)[kTacticSlots])
{
    CMvReadBinaryFile file;
    if (!file.OpenEx(fileName, kMvDefaultRead))
        return WhyNotOpened(fileName);
    for (CTacticPosition& p : read)
        if (!p.Read(file))
            return "the file ends before its eleven positions";
    return nullptr;
}

} // namespace

bool LoadTacticPreset(int preset, CTactic& tactic)
{
    if (!TacticPresetName(preset))
        return false;
    CTacticPosition read[kTacticSlots];
    // A non-null answer is the reason for failure, so this branch is the failing one.
    if (ReadPresetFile(PresetFileName(preset).text, read))
        return false;
    std::copy(std::begin(read), std::end(read), std::begin(tactic.positions));
    tactic.SetName(kPresetNames[preset]);
    return true;
}

CLoadResult CheckTacticPresets()
{
    for (int preset = 0; preset < kTacticPresets; ++preset) {
        const PresetFileName name(preset);
        CTacticPosition read[kTacticSlots];
        if (const char* problem = ReadPresetFile(name.text, read))
            return CLoadResult::Failed(name.text, problem);
    }
    return CLoadResult();
}

bool WriteTacticPreset(const char* fileName, const CTactic& tactic)
{
    CMvWriteBinaryFile file;
    if (!file.OpenEx(fileName, kMvDefaultWrite))
        return false;
    bool ok = true;
    // Write stands before ok so that the remaining positions are still written after one fails.
    for (const CTacticPosition& p : tactic.positions)
        ok = p.Write(file) && ok;
    file.Close();
    return ok;
}

void BuildFormationTactic(int preset, CTactic& tactic)
{
    const char* formation = TacticPresetName(preset);
    if (!formation)
        return;
    int lines[4] = {};
    int lineCount = 0;
    // Each digit is one line and the dashes are skipped: "3-3-3-1" gives 3, 3, 3, 1. The bound
    // keeps a longer name inside lines.
    for (const char* c = formation; *c && lineCount < 4; ++c)
        if (*c >= '0' && *c <= '9')
            lines[lineCount++] = *c - '0';

    // Base x of each line when defending and when attacking: the first line
    // defends deep, the last one attacks high; the others sit in midfield.
    auto place = [](CTacticPosition& p, int defendX, int attackX, int y) {
        for (int z = 0; z < kTacticZones; ++z) {
            // Ball zones form a 5 x 4 grid; players lean towards the ball.
            const int ballX = (z % 5) * kPitchWidth / 5 + kPitchWidth / 10;
            const int ballY = (z / 5) * kPitchHeight / 4 + kPitchHeight / 8;
            // The lean is a fifth of the ball's distance from the middle along the pitch and a
            // quarter across it. In zone 0 the ball is at 45, 34, which leans a player by -36 and
            // -25.
            const int leanX = (ballX - kPitchWidth / 2) / 5;
            const int leanY = (ballY - kPitchHeight / 2) / 4;
            p.attackX[z] = static_cast<int16_t>(std::clamp(attackX + leanX, 0, kPitchWidth));
            p.attackY[z] = static_cast<int16_t>(std::clamp(y + leanY, 0, kPitchHeight));
            p.defenceX[z] = static_cast<int16_t>(std::clamp(defendX + leanX, 0, kPitchWidth));
            p.defenceY[z] = static_cast<int16_t>(std::clamp(y + leanY, 0, kPitchHeight));
        }
        p.attackAnchor = {static_cast<int16_t>(attackX), static_cast<int16_t>(y)};
        p.defenceAnchor = {static_cast<int16_t>(defendX), static_cast<int16_t>(y)};
    };

    place(tactic.positions[0], 20, 40, kPitchHeight / 2);
    int slot = 1;
    for (int l = 0; l < lineCount; ++l) {
        const bool first = l == 0;
        const bool last = l == lineCount - 1;
        // These bases must agree with the anchor limits: 80 is below 128, so the first line
        // defends; middle lines attack from 220 or 260, below 290; the last line attacks from 370
        // and counts as forwards.
        const int defendX = first ? 80 : last ? 250 : 150 + 40 * (l - 1);
        const int attackX = first ? 160 : last ? 370 : 220 + 40 * (l - 1);
        for (int k = 0; k < lines[l] && slot < kTacticSlots; ++k, ++slot) {
            // Players stand in the middle of equal strips: a line of four gets y 34, 103, 171 and
            // 240.
            const int y = (2 * k + 1) * kPitchHeight / (2 * lines[l]);
            place(tactic.positions[slot], defendX, attackX, y);
        }
    }
    tactic.SetName(formation);
}
