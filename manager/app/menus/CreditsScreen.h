#pragma once
#include <cstdint>

#include "manager/app/frame/ManagerScreen.h"
#include "pxlkit/core/Lista.h"
#include "pxlkit/graphics2d/Surface.h"

// One line of the credits table: what it is, a name, a photograph under
// "graficos\creditos\" and an alias ("" for none).
struct CCreditsEntry {
    uint32_t kind;
    const char* name;
    const char* picture;
    const char* alias;
};

enum : uint32_t {
    kCreditsPerson = 0,
    kCreditsHeading = 1,
    kCreditsGap = 2,
    kCreditsPageBreak = 3,
    kCreditsCentred = 4,
    kCreditsSmallLine = 5,
    kCreditsPhoto = 6,
    kCreditsSmallPhoto = 7,
};

inline constexpr uint32_t kCreditsEntries = 195;
extern const CCreditsEntry kCreditsTable[kCreditsEntries];
// The vertical space an entry takes on its page.
int32_t CreditsSpace(const CCreditsEntry& entry);

// One entry on the screen and its motion.
struct CCreditsItem {
    enum : uint32_t { kLeaving = 0, kMovingIn = 1, kFinished = 2, kSettled = 3 };

    uint32_t index = 0;
    bool rightSide = false;
    bool heading = false;
    int32_t textWidth = 0, textHeight = 0;
    char text[256] = {};
    int32_t offset = 0;
    int32_t speed = 0;
    uint32_t turns = 0;
    uint32_t ticks = 0;
    float phase = 0.0f;
    CPxlSurface photo;
    uint32_t state = kFinished;
    int32_t x = 0, y = 0;
    bool small = false;
};

// Screen 995: the credits page by page, entries swinging in from the sides
// and settling, each complete page shown for 3.2 s; any key leaves, the code
// word "VELQ" switches between names and aliases.
class CCreditsScreen : public CManagerScreen {
public:
    static constexpr uint32_t kScreenId = 995;
    static constexpr uint32_t kAnimationTimer = 0;
    static constexpr uint32_t kEntryTimer = 1;
    static constexpr uint32_t kAnimationPeriod = 60;
    static constexpr uint32_t kEntryPeriod = 200;
    static constexpr int32_t kPageTicks = 16;
    static constexpr uint32_t kReusedItems = 32;
    static constexpr const char* kCodeWord = "VELQ";

    ~CCreditsScreen() override;

    bool Setup(CManagerMainWindow* main, CTeam* team, uint32_t param) override;
    void PxlEvTimer(uint32_t id, long count) override;
    void PxlEvChar(uint16_t character, uint16_t repeat) override;
    void PaintWindow(CPxlDrawContext& ctx) override;

    // One tick of each timer.
    void NextEntry();
    void Animate();

    int32_t penY = 0;
    uint32_t entry = 0;
    uint32_t page = 0;
    uint32_t pageCount = 0;
    int32_t pause = -1;
    bool rightSide = false;
    uint32_t pageHeights[kCreditsEntries] = {};
    bool aliasMode = false;
    const char* codeCursor = kCodeWord;
    CPxlSurface photoMask;
    CPxlSurface titleBar, titleBarMask;
    int32_t limitX = 240;
    uint32_t textColour = 0xFFFFFF;
    CLista<CCreditsItem*> items;

private:
    CCreditsItem& AddItem(const CCreditsEntry& e, int32_t x, int32_t y, bool side, bool heading, bool small);
    void PaintItem(CPxlDrawContext& ctx, CCreditsItem& item);
    void DrawPhoto(CPxlDrawContext& ctx, CCreditsItem& item, int32_t x, int32_t y);
};

CManagerScreen* CreateCreditsScreen();
