/*
 * Keeps a club's threads about players it wants to sign, and links them to the human club's inbox.
 * The slot array is created by the first OpenThread, so every reader must allow for its absence.
 * AddToThread feeds an open thread or falls back to the inbox, and closing a thread files its last
 * message there.
 */
#include "manager/club/Correspondence.h"

#include <algorithm>

#include "manager/club/HumanClub.h"
#include "manager/database/Team.h"

void CCorrespondence::AddMessage(const CManagerMessage& message)
{
    CLista<CDatedMessage>& list = messages.items;
    // At eight messages the rest shift down by one and the new one takes the last place, so the
    // count stays at eight.
    if (list.count >= kThreadMessages) {
        std::move(list.items + 1, list.items + list.count, list.items);
        list.items[list.count - 1] = CDatedMessage(message);
        return;
    }
    list.Add(CDatedMessage(message));
}

CCorrespondence* CTeam::FindThread(uint32_t playerId) const
{
    if (!correspondence)
        return nullptr;
    for (uint32_t i = 0; i < kThreadSlots; ++i)
        if (correspondence[i] && correspondence[i]->playerId == playerId)
            return correspondence[i];
    return nullptr;
}

uint32_t CTeam::GetThreadPlayer(uint32_t slot) const
{
    if (!correspondence || slot >= kThreadSlots || !correspondence[slot])
        return 0;
    // Zero marks an empty slot, which is what CountThreads relies on.
    return correspondence[slot]->playerId;
}

uint32_t CTeam::CountThreads() const
{
    uint32_t n = 0;
    for (uint32_t i = 0; i < kThreadSlots; ++i)
        n += GetThreadPlayer(i) != 0;
    return n;
}

void CTeam::OpenThread(uint32_t playerId, uint8_t flag)
{
    if (FindThread(playerId))
        return;
    // The trailing parentheses set the slots to null, which the search for a free slot needs.
    if (!correspondence)
        correspondence = new CCorrespondence*[kThreadSlots]();
    // With all four slots taken nothing is opened, and later messages about the player go to the
    // inbox.
    for (uint32_t i = 0; i < kThreadSlots; ++i) {
        if (!correspondence[i]) {
            correspondence[i] = new CCorrespondence(playerId, flag);
            return;
        }
    }
}

void CTeam::CloseThreadSlot(uint32_t slot)
{
    // The slot must hold a thread; CloseThread checks this first. The last message is filed before
    // the delete that frees it.
    CCorrespondence*& thread = correspondence[slot];
    if (const CDatedMessage* last = thread->messages.Last())
        AddInboxMessage(*last);
    delete thread;
    thread = nullptr;
}

void CTeam::CloseThread(uint32_t playerId)
{
    if (!correspondence)
        return;
    for (uint32_t i = 0; i < kThreadSlots; ++i) {
        if (correspondence[i] && correspondence[i]->playerId == playerId) {
            CloseThreadSlot(i);
            return;
        }
    }
}

void CTeam::AddToThread(uint32_t playerId, const CManagerMessage& message, bool copyToInbox)
{
    if (message.id == 0)
        return;
    CCorrespondence* thread = FindThread(playerId);
    if (!thread) {
        PostMessage(message);
        return;
    }
    const CDatedMessage* last = thread->messages.Last();
    // Repeating the latest message adds nothing to the thread or the inbox.
    if (last && *last == message)
        return;
    if (copyToInbox && humanClub) {
        // A new outbidding notice replaces the one the inbox still shows.
        if (message.id == 1127 && last)
            humanClub->inboxes.Remove(*last);
        humanClub->PostMessage(message);
    }
    // Comes last because adding can shift or move the list that last points into.
    thread->AddMessage(message);
}

void CTeam::FreeCorrespondence()
{
    if (!correspondence)
        return;
    // Frees the threads without filing their last messages; empty slots are null and harmless to
    // delete.
    for (uint32_t i = 0; i < kThreadSlots; ++i)
        delete correspondence[i];
    delete[] correspondence;
    correspondence = nullptr;
}

void CTeam::ClearSearchEntries(uint32_t playerId)
{
    if (!humanClub)
        return;
    CLista<CScoutEntry>& list = humanClub->scoutList;
    // Entries are blanked in place, so the others keep their positions.
    for (int32_t i = 0; i < list.count; ++i)
        if (list.items[i].playerId == playerId)
            list.items[i].Init(nullptr);
}

void CTeam::AddInboxMessage(const CManagerMessage& message)
{
    PostMessage(message);
}

void CTeam::PurgeInboxKind(uint32_t playerId)
{
    if (humanClub)
        humanClub->inboxes.RemoveByParam(playerId);
}

void CTeam::PurgeInboxKindFor(uint32_t playerId, uint32_t teamId)
{
    if (humanClub)
        humanClub->inboxes.RemoveByParams(playerId, teamId);
}
