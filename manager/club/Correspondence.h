#pragma once
#include <cstdint>

#include "manager/club/ManagerMessage.h"
#include "pxlkit/core/Lista.h"

// The dated messages of one thread, oldest first.
class CDatedMessageList {
public:
    CLista<CDatedMessage> items;

    // Shrinking frees the dropped messages' texts; growing adds cleared entries.
    void Resize(int32_t n) { items.SetSize(n < 0 ? 0 : n); }
    int32_t Count() const { return items.count; }
    const CDatedMessage* Last() const { return items.count ? &items.items[items.count - 1] : nullptr; }
};

constexpr uint32_t kThreadSlots = 4;
constexpr int32_t kThreadMessages = 8;

// A club's correspondence about one player it is trying to sign.
class CCorrespondence {
public:
    uint32_t playerId = 0;
    CDatedMessageList messages;
    uint8_t flag = 0;

    CCorrespondence(uint32_t player, uint8_t openingFlag) : playerId(player), flag(openingFlag) {}

    // Dated today; the oldest drops out once eight are kept.
    void AddMessage(const CManagerMessage& message);
};
