#pragma once
#include <cstdint>

#include "pxlkit/gui/Window.h"

// A keyboard accelerator: a typed key that clicks a control. Tables end with
// key 0.
struct CPxlAccelerator {
    uint32_t key;
    uint32_t id;
    operator unsigned long() const { return key; }
};

struct PXLW_MSGENTRY {
    uint32_t code;  // 0 ends a table
    uint32_t firstId;
    uint32_t lastId;
    PxlwHandler handler;
};

struct PXLW_MSGMAP {
    const PXLW_MSGMAP* base;  // CPxlDialog's own map points to itself
    const PXLW_MSGENTRY* entries;
};

// A handler of a derived dialog class as an entry of its message map.
template <class D>
constexpr PxlwHandler PxlwOn(int (D::*handler)(CPxlWindow&)) {
    return static_cast<PxlwHandler>(handler);
}

// Notification codes.
enum : uint32_t {
    kNcClick = 1,
    kNcDblClick = 2,
    kNcRClick = 3,
    kNcRDblClick = 4,
    kNcMouseIn = 5,
    kNcMouseOut = 6,
    kNcLDown = 7,
    kNcLUp = 8,
    kNcRDown = 9,
    kNcRUp = 10,
    kNcScrollBack = 12,
    kNcScrollForward = 13,
    kNcPageBack = 14,
    kNcPageForward = 15,
    kNcScrollDrag = 16,
    kNcDragStep = 17,
    kNcDragEnd = 18,
    kNcTextChanged = 19,
    kNcListSelChanged = 20,
    kNcListSelDblClicked = 21,
};

// The characters that answer a dialog from the keyboard: Enter for its OK,
// Escape for its CANCEL.
inline constexpr uint32_t kPxlKeyEnter = 13, kPxlKeyEscape = 27;

// The window that owns controls: it hears their notifications through its
// message map, turns typed keys into clicks, owns groups of controls and,
// when top-level, composes its frame in its buffer.
class CPxlDialog : public CPxlWindow {
public:
    CPxlDialog();
    ~CPxlDialog() override;

    int Create(CPxlWindow* parent, const CRectangulo& rect, const char* text, uint32_t style, uint32_t id, CColor fg,
               CColor bg) override;
    void Close() override;
    void Move(const CRectangulo& r, int paint) override;
    void PxlEvKeyDown(uint16_t key, uint16_t repeat, uint16_t virtualKey) override;
    void PxlEvChar(uint16_t character, uint16_t repeat) override;

    int CallMap(uint32_t code, CPxlWindow& window);
    int CallMapR(uint32_t code, CPxlWindow& window);
    int BtnClicked(CPxlWindow& w) { return CallMap(kNcClick, w); }
    int BtnDblClicked(CPxlWindow& w) { return CallMap(kNcDblClick, w); }
    int BtnRClicked(CPxlWindow& w) { return CallMap(kNcRClick, w); }
    int BtnRDblClicked(CPxlWindow& w) { return CallMap(kNcRDblClick, w); }
    int BtnMouseIn(CPxlWindow& w) { return CallMap(kNcMouseIn, w); }
    int BtnMouseOut(CPxlWindow& w) { return CallMap(kNcMouseOut, w); }
    int LstSelChanged(CPxlWindow& w) { return CallMap(kNcListSelChanged, w); }
    int LstSelDblClicked(CPxlWindow& w) { return CallMap(kNcListSelDblClicked, w); }

    void MarkUpdate() { updatePending = 1; }

    void AddAccelerator(uint32_t key, uint32_t id);
    void AddAccelerators(const CPxlAccelerator* table);
    void RemoveAccelerator(uint32_t key);
    void RemoveAccelerators() { accelerators.RemoveAll(); }
    bool CheckAccelerators(uint16_t character, bool recursive);
    uint32_t AcceleratorId(uint16_t character, bool recursive);
    uint16_t AcceleratorAsc(uint32_t id, bool recursive);
    const CLista<CPxlAccelerator>& Accelerators() const { return accelerators; }
    // Ctrl+Shift+Insert writes the dialog's picture to the next free
    // "screenNN.bmp": true when the key was that one. A modal control that
    // is no dialog hands its keys here for its screen.
    bool TakeScreenshotKey(uint16_t key);

    void AddCtrlToGroup(CPxlWindow* window, int16_t group);
    void CloseCtrlGroup(int16_t group);
    void InvalidateGroup(int16_t group, bool paint);
    int GroupCount() const { return ctrlGroups.count; }
    int GroupSize(int16_t group) const { return group < ctrlGroups.count ? ctrlGroups.items[group].count : 0; }

    // One frame: paints the invalid area into the buffer and presents it.
    void DoUpdate();

    // Whether the buffer is the dialog's own (neither screen nor screenBack).
    bool OwnsBuffer() const;

    static const PXLW_MSGENTRY pxlwMsgEntry[];
    static const PXLW_MSGMAP pxlwMsgMap;

    struct GroupEntry {
        CPxlWindow* window;
        uint32_t owned;
    };

    CPxlDrawContext* buffer = nullptr;
    void* browser = nullptr;
    CRectangulo paintRect;
    CRectangulo updateRect;
    CLista<CLista<GroupEntry>, int16_t> ctrlGroups;
    CLista<CPxlAccelerator> accelerators;
    uint32_t updatePending = 0;

protected:
    virtual const PXLW_MSGMAP* GetPxlWMsgMap() const { return &pxlwMsgMap; }

private:
    // The sorted search: found, or the insertion point.
    bool FindAccelerator(uint32_t key, int& at) const;
    void InsertAccelerator(const CPxlAccelerator& entry);
    void SaveScreenshot();
    void ReleaseBuffer();
    void RunOpeningEffect(int mode);
};

// A derived dialog declares its map with these two statics and overrides
// GetPxlWMsgMap to return it.
#define PXLW_DECLARE_MSGMAP()                                   \
protected:                                                      \
    const PXLW_MSGMAP* GetPxlWMsgMap() const override { return &pxlwMsgMap; } \
public:                                                         \
    static const PXLW_MSGENTRY pxlwMsgEntry[];                  \
    static const PXLW_MSGMAP pxlwMsgMap
