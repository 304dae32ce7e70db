/*
 * Declares the base class of everything on the screen. Each window is a node in a tree and keeps
 * its rectangle in its parent's client coordinates, together with its style, font, image rows and
 * cached message handlers. Constructing one just prepares it: Create links it into the tree and
 * Close takes it out, after which Create may be called again. Mouse, focus, capture and modal
 * state are static, so all windows of the process share one set, held as plain pointers that Close
 * clears when they name the closing window.
 */
#pragma once
#include <cstdint>
#include <string>

#include "platform/NativeHandles.h"
#include "pxlkit/core/Lista.h"
#include "pxlkit/core/Punto.h"
#include "pxlkit/core/Rectangulo.h"
#include "pxlkit/graphics2d/Color.h"
#include "pxlkit/gui/WindowNode.h"
#include "pxlkit/gui/WndImgInfo.h"

class CPxlDrawContext;
class CPxlDialog;
class CPxlFontInfo;
class CPxlCursorInfo;
class CPxlSurface;
class CPxlSurfaceList;
struct CPxlTimerEntry;
struct CPxlTimerAccel;

// A message-map handler: a member of the dialog class, called with the
// notifying window.
using PxlwHandler = int (CPxlDialog::*)(CPxlWindow&);

// What the modal loop throws when a run ends with the result -1 (the quit
// message, or a window ended with -1) or when RunModal is asked of a window
// already in the modal chain. The application object catches it.
struct CPxlModalQuit {};

// The window kinds.
enum : int32_t { kWndMain = 0, kWndDialog = 1, kWndPlain = 2, kWndButton = 3 };

// Style bits shared by several families of windows.
enum : uint32_t {
    // Takes 6 pixels off the right and bottom of the hot box that Create sets up.
    kWsFramed = 0x1,
    // The window keeps a buffer of its own, which Move marks stale and destroys when the size
    // changes.
    kWsOwnBuffer = 0x2,
    kWsOwnSurface = 0x4,
    kWsAntiAlias = 0x8,
    // Ties the window to the sibling just before it in the list; Enable passes from the owner
    // along the whole run of dependents.
    kWsDependent = 0x10,
    // Kept in step with disableCount by Enable. Setting it through AddStyle leaves the count
    // behind.
    kWsDisabled = 0x80,
    // SetDragBox sets or clears this bit by whether the box it is given is empty.
    kWsDraggable = 0x400,
    kWsTransparent = 0x800,
    kWsDarken = 0x1000,
    kWsLighten = 0x2000,
    kWsTranslucent = 0x4000,
    kWsBorder = 0x8000,
    kWsImageLeft = 0x800000,
    kWsImageRight = 0x1000000,
    // Create and MoveToTop keep a sibling with this bit last in its list, above the others.
    kWsTopmost = 0x10000000,
};

// The left button's bit in the key flags of mouse events.
inline constexpr uint16_t kMkLButton = 0x1;

// Timer identifiers of the library.
enum : uint32_t {
    // The library's identifiers have the highest bit set; a program's own timers should stay below
    // 0x80000000 to keep apart from them.
    kTimerAnimation = 0x80000000u,
    kTimerScrollRepeat = 0x80000001u,
    kTimerEdit = 0x80000002u,
    kTimerToolTip = 0x80000003u,
    kTimerEndModal = 0x80000004u,
};

// The base of everything on the screen: a node of the retained window tree
// that the library paints itself into its top-level dialog's buffer.
class CPxlWindow : public CPxlWindowNode {
public:
    // Sizes both images and transpFactors. The latter lists a default for each row, so a change
    // here needs that list changed as well.
    static constexpr int kRows = 5;
    // Notification codes index the handler arrays, so a code has to be below 24.
    static constexpr int kHandlerSlots = 24;
    static constexpr uint32_t kNoTime = 0xFFFFFFFFu;

    CPxlWindow();
    virtual ~CPxlWindow();
    // A copy would share the raw tree links and the owned buffer, which both windows would then
    // unlink and delete.
    CPxlWindow(const CPxlWindow&) = delete;
    CPxlWindow& operator=(const CPxlWindow&) = delete;

    // ---- virtual operations, in slot order ----
    virtual int Create(CPxlWindow* parent, const CRectangulo& rect, const char* text, uint32_t style, uint32_t id,
                       CColor fg, CColor bg);
    // An override should call the base version, which does the unlinking and the clean-up. The
    // destructor reaches just the base one.
    virtual void Close();
    virtual void ModalIdle() {}
    virtual void SetText(const char* text, bool paint);
    // Answers the characters copied without the terminator; the buffer must hold max + 1 bytes. A
    // null buffer or a negative max gives 0.
    virtual long GetText(char* buffer, long max);
    // Before Create this merely stores the rectangle. The new position is in the parent's client
    // coordinates.
    virtual void Move(const CRectangulo& r, int paint);
    virtual void PxlEvMouseMove(CPunto point, uint16_t keys);
    virtual void PxlEvMouseLDown(CPunto point, uint16_t keys);
    virtual void PxlEvMouseLUp(CPunto point, uint16_t keys);
    virtual void PxlEvMouseLDblClick(CPunto, uint16_t) {}
    // The modal window hears a left press on a window outside it, which the
    // press does not reach.
    virtual void PxlEvPressOutside(CPxlWindow&) {}
    virtual void PxlEvMouseRDown(CPunto point, uint16_t keys);
    virtual void PxlEvMouseRUp(CPunto point, uint16_t keys);
    virtual void PxlEvMouseRDblClick(CPunto, uint16_t) {}
    virtual void PxlEvMouseIn(CPunto point, uint16_t keys);
    virtual void PxlEvMouseOut(CPunto point, uint16_t keys);
    virtual void PxlEvTimer(uint32_t, long) {}
    virtual void PxlEvKeyDown(uint16_t key, uint16_t repeat, uint16_t virtualKey);
    virtual void PxlEvKeyUp(uint16_t key);
    virtual void PxlEvChar(uint16_t character, uint16_t repeat);
    virtual void PxlEvKeyboardFocus(CPxlWindow*) {}
    virtual int PxlEvLooseKeyboardFocus(CPxlWindow*) { return 1; }
    virtual void PaintWindow(CPxlDrawContext& ctx);

    // ---- tree and z-order ----
    void MoveToTop(bool paint);
    void MoveToBottom(bool paint);
    void MoveWndUp();
    void MoveWndDown();
    // Looks at direct children alone, from the bottom of the z-order up, and answers the first
    // match or null.
    CPxlWindow* WindowById(uint32_t id) const;
    CPxlWindow* RecursiveWindowById(uint32_t id) const;
    CPxlWindow* DepOwner();
    // Null when the next sibling is not a dependent; calling it on each result walks the run.
    CPxlWindow* Dependent() const;

    // ---- state ----
    bool Created() const { return created; }
    int32_t GetWndType() const { return wndType; }
    uint32_t CtlId() const { return ctlId; }
    void SetCtlId(uint32_t id) { ctlId = id; }
    // The owner's word for what the window stands for (a list header's key,
    // the player of a row); the library never reads it.
    uintptr_t Value() const { return value; }
    void SetValue(uintptr_t v) { value = v; }
    uint32_t Style() const { return style; }
    // Answers the masked bits themselves, not 0 or 1, so compare with the mask when several bits
    // are asked for.
    uint32_t Style(uint32_t mask) const { return style & mask; }
    // Changes the bits and nothing else: kWsTopmost added here does not move the window in its
    // list.
    void AddStyle(uint32_t bits) { style |= bits; }
    void RemoveStyle(uint32_t bits) { style &= ~bits; }
    bool AntiAlias() const { return (style & kWsAntiAlias) != 0; }
    void SetAntiAlias(bool on) { on ? AddStyle(kWsAntiAlias) : RemoveStyle(kWsAntiAlias); }
    bool Enabled() const { return (style & kWsDisabled) == 0; }
    void Enable(bool enable, bool paint);
    // Acts only on a real change of state, which keeps disableCount from drifting when the same
    // request is repeated.
    void EnableIfNecessary(bool enable) {
        if (enable != Enabled()) Enable(enable, true);
    }
    bool IsDragging() const { return dragging; }
    // Wrap-around arithmetic: the empty rectangle's sentinels are far apart.
    int Width() const { return static_cast<int>(static_cast<uint32_t>(rect.right) - static_cast<uint32_t>(rect.left)); }
    int Height() const { return static_cast<int>(static_cast<uint32_t>(rect.bottom) - static_cast<uint32_t>(rect.top)); }

    // ---- texts, font and colours ----
    const char* GetText() const { return text.c_str(); }
    void SetToolTipText(const char* t) { toolTipText = t ? t : ""; }
    const char* ToolTipText() const { return toolTipText.c_str(); }
    void SetFont(const char* name);
    // An empty string, not null, when the window has no font, so the result can be handed to
    // SetFont of a child.
    const char* Font() const;
    // Null until a SetFont has found its font.
    CPxlFontInfo* FontInfo() const { return font; }
    // Measures in the window's font; without a font everything measures 0.
    plat::SIZE TextSize(const char* t) const;
    long TextWidth(const char* t) const { return TextSize(t).cx; }
    long TextHeight(const char* t) const { return TextSize(t).cy; }
    long CharWidth(char c) const;
    // The character does not matter: the height belongs to the font as a whole.
    long CharHeight(char) const { return CharHeight(); }
    long CharHeight() const;
    long FontAscent() const;
    static void SetToolTipFont(const char* name);
    static const char* ToolTipFont() { return toolTipFontName; }
    const CColor& ColorFG() const { return colorFG; }
    const CColor& ColorBG() const { return colorBG; }
    // 0xFFFFFFFF is the mark for no colour, as in Create, and leaves the present one in place. The
    // window is not repainted.
    void SetColorFG(CColor c) {
        if (c.Value() != 0xFFFFFFFFu) colorFG = c;
    }
    void SetColorBG(CColor c) {
        if (c.Value() != 0xFFFFFFFFu) colorBG = c;
    }
    uint8_t StepShadow() const { return stepShadow; }
    void SetStepShadow(uint8_t v) { stepShadow = v; }
    uint8_t StepShadowText() const { return stepShadowText; }
    void SetStepShadowText(uint8_t v) { stepShadowText = v; }
    uint8_t MaxShadow() const { return maxShadow; }
    void SetMaxShadow(uint8_t v) { maxShadow = v; }
    uint8_t MaxShadowText() const { return maxShadowText; }
    void SetMaxShadowText(uint8_t v) { maxShadowText = v; }
    uint8_t TextDir() const { return textDir; }
    void SetTextDir(uint8_t v) { textDir = v; }

    // ---- boxes and coordinates ----
    const CRectangulo& DragBox() const { return dragBox; }
    void SetDragBox(const CRectangulo& r);
    // Gives the empty rectangle, which switches dragging off.
    void SetDragBox() { SetDragBox(CRectangulo()); }
    const CRectangulo& HotBox() const { return hotBox; }
    // Clipped to the window's present size, so set it after the size is final.
    void SetHotBox(const CRectangulo& r);
    CRectangulo CliRect() const { return CRectangulo(0, 0, Width(), Height()); }
    CRectangulo AbsRect() const;
    void CliToAbs(CPunto& p) const;
    void CliToAbs(CRectangulo& r) const;
    void AbsToCli(CPunto& p) const;
    void AbsToCli(CRectangulo& r) const;
    // Client to parent coordinates: in a window at 10,20 the point 5,5 becomes 15,25. RelToCli
    // takes the same offset away.
    void CliToRel(CPunto& p) const { p += CPunto(rect.left, rect.top); }
    void CliToRel(CRectangulo& r) const { r += CPunto(rect.left, rect.top); }
    void RelToCli(CPunto& p) const { p -= CPunto(rect.left, rect.top); }
    void RelToCli(CRectangulo& r) const { r -= CPunto(rect.left, rect.top); }
    void RelToAbs(CPunto& p) const;
    void RelToAbs(CRectangulo& r) const;
    void AbsToRel(CPunto& p) const;
    void AbsToRel(CRectangulo& r) const;
    void CliToMain(CPunto& p) const;
    void CliToMain(CRectangulo& r) const;
    void MainToCli(CPunto& p) const;
    void MainToCli(CRectangulo& r) const;
    // The window's area in the client coordinates of its surface owner, the dialog into whose
    // buffer it is painted.
    CRectangulo SurfOwnerRect() const;
    CPxlDialog* SurfOwner() const { return surfOwner; }

    // ---- invalidation and painting ----
    void Invalidate(bool paint);
    void Invalidate(const CRectangulo& r, bool paint);
    void SetOpenMode(uint8_t mode);
    uint8_t OpenMode() const { return openMode; }
    bool OpenModeIsIn() const;
    bool OpenModeIsOut() const;
    // Modes 1 to 3 are the palette ones. Mode 0, no effect at all, also answers true.
    bool OpenModeIsNoPalette() const { return openMode < 1 || openMode > 3; }
    static void EnableOpenModes(bool on) { openModesOn = on; }
    static bool OpenModesEnabled() { return openModesOn; }
    static void SetConstantUpdateMode(bool on) { constantUpdate = on; }

    // ---- modal loop and timers ----
    uint32_t RunModal(long passes);
    // 0xFFFFFFFF, the result -1, makes the run end by throwing CPxlModalQuit instead of returning;
    // Close passes it when the modal window goes away.
    void EndModal(uint32_t result);
    // True for the current modal window alone; one that waits further down the chain answers
    // false.
    bool RunningModal() const { return modalWindow == this; }
    static CPxlWindow* ModalWindow() { return modalWindow; }
    int DisabledForModal() const;
    int RDisabledForModal() const;
    // Call it after Create, which clears the exclusion as its last step.
    void EnableForModal(bool enable) { modalExcluded = !enable; }
    bool SetTimer(uint32_t id, uint32_t period);
    bool SetTimerAccel(uint32_t id, uint32_t period, uint32_t target, int steps, bool kill);
    bool KillTimer(uint32_t id);
    bool KillTimer(uint32_t id, int steps, uint32_t finalPeriod);
    // Close calls this, so timers have to be set again after a new Create.
    void KillTimers();
    void StopTimers();
    void PlayTimers();
    static void SetMouseMoveInternal(bool on) { mouseMoveInternal = on; }
    // The running timers, fired once per idle pass of the modal loop.
    static void StepTimers();
    // Milliseconds until the next timer is due (0 when one is due now).
    static uint32_t TimeToNextTimer();
    static void ClearTimers();

    // ---- pointer entries: the point in this window's client coordinates ----
    void Pxl_OnLButtonDown(CPunto point, uint16_t keys);
    void Pxl_OnLButtonUp(CPunto point, uint16_t keys);
    void Pxl_OnLButtonDblClk(CPunto point, uint16_t keys);
    void Pxl_OnRButtonDown(CPunto point, uint16_t keys);
    void Pxl_OnRButtonUp(CPunto point, uint16_t keys);
    void Pxl_OnRButtonDblClk(CPunto point, uint16_t keys);
    void Pxl_OnMouseMove(CPunto point, uint16_t keys);

    // ---- keyboard focus, the mouse windows, cursors and tooltips ----
    void CaptureMouse() { captureWindow = this; }
    void SetCursor(const char* name);
    void SetCursorMD(const char* name);
    static void ChangeCursor(const char* name);
    static void ChangeCursor(const CPxlCursorInfo& info);
    static void SetToolTipFijo(CPxlWindow* window);
    int SetKeyboardFocus();
    bool HaveKeyboardFocus() const { return focusWindow == this; }
    bool CapturingMouse() const { return captureWindow == this; }
    bool HaveMouse() const { return mouseWindow == this; }
    static CPxlWindow* KeyboardFocusWindow() { return focusWindow; }
    static CPxlWindow* MouseCaptureWindow() { return captureWindow; }
    static CPxlWindow* MouseWindow() { return mouseWindow; }
    // Lets go only if this window holds the capture, so a closing window cannot take it from
    // another.
    void EndCaptureMouse() {
        if (captureWindow == this) captureWindow = nullptr;
    }
    CPxlWindow* PointWindow(CPunto& point);
    CPxlWindow* MousePointWindow(CPunto& point);
    void OnMouseMove(uint32_t keys, CPunto point);

    // ---- image rows (the parts the core paints with) ----
    void SetImage(CPxlSurface& image, int row, uint16_t flags, int16_t duration, int frame);
    void SetImage(CPxlSurface& image, CPxlSurface& mask, int row, uint16_t flags, int16_t duration, int frame);
    // The pointer is dereferenced at once and must not be null; the same goes for the mask in the
    // overload below.
    void SetImage(CPxlSurface* image, int row, uint16_t flags, int16_t duration, int frame) {
        SetImage(*image, row, flags, duration, frame);
    }
    void SetImage(CPxlSurface* image, CPxlSurface* mask, int row, uint16_t flags, int16_t duration, int frame) {
        SetImage(*image, *mask, row, flags, duration, frame);
    }
    void AddImage(CPxlSurface& image, int row, uint16_t flags, int16_t duration) {
        // Frame -1 asks for a new frame at the end of the row instead of a given place.
        SetImage(image, row, flags, duration, -1);
    }
    void AddImage(CPxlSurface& image, CPxlSurface& mask, int row, uint16_t flags, int16_t duration) {
        SetImage(image, mask, row, flags, duration, -1);
    }
    void SetImage(const char* file, int row, uint16_t flags, int16_t duration, int frame);
    void SetImage(CPxlSurfaceList& list, int row, uint16_t flags, int16_t duration, int frame);
    void SetImage(CPxlSurfaceList& list, CPxlSurfaceList& masks, int row, uint16_t flags, int16_t duration,
                  int frame);
    void AddImage(const char* file, int row, uint16_t flags, int16_t duration) {
        SetImage(file, row, flags, duration, -1);
    }
    void FreeImage(int row, int frame);
    bool Play();
    bool Pause();
    bool Stop();
    bool IsPlaying();
    int TimesAnimated();
    bool HaveImage(int row);
    CPxlSurface* Image(int row);
    CPxlSurface* Image(int r1, int r2, int r3, int r4);
    CPxlSurface* ImageMask(int row);
    CPxlSurface* ImageMask(int r1, int r2, int r3, int r4);
    CPxlWndImgInfo* ImageInfo(int row);
    CPxlWndImgInfo* ImageInfo(int r1, int r2, int r3, int r4);
    int ActFrame() const { return actFrame; }
    void SetActFrame(int frame);
    int NFrames() const;
    uint16_t ImageFlags(int row) const;
    uint16_t TranspFactor(int row) const;
    void SetTranspFactor(uint16_t factor, int row);

    // ---- statics of the window system ----
    static bool FullScreen() { return fullScreen; }
    static bool Paused() { return paused; }
    // The mask keeps any key within the 512 entries: 0x241 reads entry 0x41.
    static int KeyPressed(int key) { return keyboardMap[key & 0x1FF]; }
    static int Language() { return language; }
    // The library language and the number separators that go with it.
    static void SetLanguage(int newLanguage);

    // ---- palettes: load, rebuild the colour tables, hand to the device ----
    static void LoadPal(const char* name, void* table, bool flag, bool toDevice);
    static void LoadPal(const char* name, bool toDevice) { LoadPal(name, nullptr, false, toDevice); }
    static void LoadPal(const tagPALETTEENTRY* entries, void* table, bool flag, bool toDevice);
    static void LoadPalSection(const char* fileName, int first, int count, void* table, bool flag, bool toDevice);
    static void LoadPalSection(const char* fileName, int first, int count, bool toDevice) {
        LoadPalSection(fileName, first, count, nullptr, false, toDevice);
    }
    static void LoadPalSection(const tagPALETTEENTRY* entries, int first, int count, void* table, bool flag,
                               bool toDevice);
    static void LoadPalSection(const tagPALETTEENTRY* entries, int first, int count, bool toDevice) {
        LoadPalSection(entries, first, count, nullptr, false, toDevice);
    }
    static const tagPALETTEENTRY* Palette();
    // Called on a window, yet it clears a flag that all windows share.
    void PaletteLighten() { isPaletteDark = false; }
    static void SetProgId(int id) { progId = id; }
    static int ProgId() { return progId; }
    static void SetStartFull(bool on) { startFull = on; }
    static void SetWant3D(bool on) { want3D = on; }

    static CPxlDrawContext screen;
    static CPxlDrawContext screenBack;
    static CPxlSurface gfxFdr;   // fader pictures with alpha
    static CPxlSurface gfxFdrP;
    // These window pointers do not own what they name. Close drops each one that names the closing
    // window, so code that may close a window has to read them again afterwards.
    static CPxlWindow* mouseWindow;
    static CPxlWindow* lastPointWindow;
    static CPxlWindow* captureWindow;
    static CPxlWindow* focusWindow;
    static CPxlWindow* modalWindow;
    static CPxlWindow* openingWindow;
    static CPxlDrawContext* openingBuffer;
    static CPxlWindow* toolTipCtrl;
    static bool m_bToolTipFijo;
    // Equals the number of windows whose outOfParent is set. UpdateOutOfParent and Close change
    // flag and count together.
    static int nOutOfParentWindows;
    static bool paused;
    static bool fullScreen;
    static bool startFull;
    static bool want3D;
    static bool mouseMoveInternal;
    static bool openModesOn;
    static bool constantUpdate;
    static bool isScrOff;
    static bool isPaletteDark;
    static uint16_t lastMouseKeys;
    static int8_t keyboardMap[512];
    static int language;
    static int progId;
    // Holds 31 characters and the terminator; SetToolTipFont cuts longer names, and looks up the
    // name as cut.
    static char toolTipFontName[32];
    static CPxlFontInfo* toolTipFontInfo;

    // ---- the window record ----
    bool modalExcluded = false;
    bool timersStopped = false;
    // Owned by the window and deleted by the destructor, after Close.
    CLista<CPxlTimerEntry>* stoppedTimers = nullptr;
    CLista<CPxlTimerAccel>* stoppedAccelTimers = nullptr;
    // Belongs to the font registry, so several windows may share it and none deletes it.
    CPxlFontInfo* font = nullptr;
    uint32_t modalResult = 0;
    CColor colorFG{0u};
    CColor colorBG{0u};
    uint8_t stepShadow = 0;
    uint8_t stepShadowText = 0;
    uint8_t maxShadow = 255;
    uint8_t maxShadowText = 255;
    uint8_t textDir = 0;
    uint8_t openMode = 0;
    // Open disable requests. Children get one from their parent as well, so a child disabled by
    // itself stays so when the parent is enabled again.
    int32_t disableCount = 0;
    int32_t actRow = 0;
    int32_t actFrame = 0;
    // In the parent's client coordinates, with right and bottom just outside the window; hotBox
    // and dragBox are in its own client coordinates.
    CRectangulo rect;
    CRectangulo hotBox;
    CRectangulo dragBox;
    uint32_t ctlId = 0;
    uintptr_t value = 0;
    uint32_t style = 0;
    uint32_t nextFrameTime = kNoTime;
    // The main and dialog kinds may be given only to classes derived from CPxlDialog, because
    // NotifyDialog casts by this value. kWndMain also ends the climb in the coordinate
    // conversions.
    int32_t wndType = kWndPlain;
    std::string text;
    // Create replaces text but leaves this one as it was, so a tooltip may be set before or after
    // it.
    std::string toolTipText;
    // Message-map handlers by notification code: state 0 not looked up yet,
    // -1 none, 1 the handler beside it.
    int8_t handlerState[kHandlerSlots] = {};
    PxlwHandler handlerCache[kHandlerSlots] = {};
    CPxlWindow* prevModal = nullptr;
    // Copied from the parent during Create and not owned. A window without a parent starts with
    // null.
    CPxlDialog* surfOwner = nullptr;
    // Owned: Close deletes it and sets it to null, so a window created again starts without one.
    CPxlSurface* ownBuffer = nullptr;
    CLista<CPxlWndImgInfo> images[kRows];
    // The last row starts at 128, half the 256 of the others. With a parent, Create replaces all
    // five by the parent's values, so set them after it.
    uint16_t transpFactors[kRows] = {256, 256, 256, 256, 128};
    CPxlCursorInfo* cursor = nullptr;
    CPxlCursorInfo* cursorMD = nullptr;
    CPunto dragAnchor{0, 0};
    // True from the end of Create until Close has unlinked the window; a false value makes Close,
    // MoveToTop and MoveToBottom return without effect.
    bool created = false;
    bool dragging = false;
    bool ownBufferStale = true;
    bool outOfParent = false;
    uint8_t paintPending = 1;
    int32_t timesAnimated = 0;

protected:
    void RecursivePaint(bool intoOpening);
    // Timer dispatch: the library's own identifiers, then PxlEvTimer.
    void PxlTimer(uint32_t id, long count);
    // The nearest ancestor of kind 0 or 1, whose message map hears this window.
    CPxlDialog* NotifyDialog() const;
    // Tells the notify dialog's message map; its answer.
    int Notify(uint32_t code);

private:
    bool Filtered() const;
    void SendMouseOut(CPunto point, uint16_t keys) const;
    void HideToolTip();
    void ShowToolTip();
    // Close runs it while the window is still linked and its buffer exists, and skips it when the
    // parent is closing.
    void RunClosingEffect();
    // Has to follow each change of rect in an open window, or the shared count goes wrong.
    void UpdateOutOfParent();
    void AnimationTick();
    void PrepareFrame(int row, int& frame, uint16_t flags, int16_t duration);
    friend class CPxlDialog;
};
