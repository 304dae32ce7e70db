#pragma once
#include <cstdint>

#include "manager/app/savegame/SaveStream.h"
#include "pxlkit/core/Lista.h"

// What the club layer's two source files share: the references between
// objects written as ids, and the sections of the clubs' own parts.

class CEmployee;
class CManagerMessage;
class CPlayer;
class CTeam;
struct CSavedClubs;
struct CSavedDatabase;

namespace clubsave {

constexpr uint32_t kNoId = 0xFFFFFFFFu;

uint32_t TeamRef(const CTeam* team);
uint32_t PlayerRef(const CPlayer* player);
// Null for kNoId; an id the fresh tables lack fails the read.
CTeam* ReadTeamRef(CSaveReader& in, CSavedDatabase& fresh);
CPlayer* ReadPlayerRef(CSaveReader& in, CSavedDatabase& fresh);
CTeam& ReadTeam(CSaveReader& in, CSavedDatabase& fresh);

void WriteMessage(CSaveWriter& out, const CManagerMessage& m);
void ReadMessage(CSaveReader& in, CManagerMessage& m);

void WriteEmployeeFields(CSaveWriter& out, const CEmployee& e);
void ReadEmployeeFields(CSaveReader& in, CEmployee& e);

// A fixed char array, checked for its terminator on reading.
void WriteChars(CSaveWriter& out, const char* text, size_t size);
void ReadChars(CSaveReader& in, char* text, size_t size);

// A list of n elements, each at least minSize bytes in the file.
template <class T, class F>
void WriteList(CSaveWriter& out, const CLista<T>& list, F&& one)
{
    out.U32(static_cast<uint32_t>(list.count));
    for (int i = 0; i < list.count; ++i)
        one(list.items[i]);
}

template <class T, class F>
void ReadList(CSaveReader& in, CLista<T>& list, uint32_t minSize, F&& one)
{
    const uint32_t n = in.Count(minSize, 0x7FFFFFF);
    list.RemoveAll();
    list.SetSize(static_cast<int>(n));
    for (uint32_t i = 0; i < n; ++i)
        one(list.items[i]);
}

// The human clubs, stadium works and correspondence threads of the teams.
void WriteTeamParts(CSaveWriter& out);
void ReadTeamParts(CSaveReader& in, CSavedDatabase& fresh, CSavedClubs& clubs);

} // namespace clubsave
