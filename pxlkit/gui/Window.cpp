/*
 * Keeps the window tree and the state that hangs on it. Siblings form a doubly linked list from
 * bottom to top, which Create, Close and the z-order methods edit through the CPxlWindowNode
 * helpers. Create links a window and inherits looks from its parent; Close undoes this, clears the
 * shared pointers that name the window and closes its children. Coordinate conversions climb the
 * parent chain to the main window and leave the last step to the host. Enabling is counted, so
 * nested requests have to be paired.
 */
#include "pxlkit/gui/Window.h"

#include <algorithm>
#include <cstring>

#include "platform/Cursors.h"
#include "pxlkit/graphics2d/DrawContext.h"
#include "pxlkit/graphics2d/FontInfo.h"
#include "pxlkit/graphics2d/FontRegistry.h"
#include "pxlkit/gui/HostBridge.h"
#include "pxlkit/gui/MainWindow.h"
#include "pxlkit/gui/Timers.h"

// Windows without a parent are its children, so top-level windows have a z-order list like any
// other siblings.
CPxlWindowNode CPxlWindowNode::rootOfWindows;

CPxlDrawContext CPxlWindow::screen;
CPxlDrawContext CPxlWindow::screenBack;
CPxlWindow* CPxlWindow::mouseWindow = nullptr;
CPxlWindow* CPxlWindow::lastPointWindow = nullptr;
CPxlWindow* CPxlWindow::captureWindow = nullptr;
CPxlWindow* CPxlWindow::focusWindow = nullptr;
CPxlWindow* CPxlWindow::modalWindow = nullptr;
CPxlWindow* CPxlWindow::openingWindow = nullptr;
CPxlDrawContext* CPxlWindow::openingBuffer = nullptr;
CPxlWindow* CPxlWindow::toolTipCtrl = nullptr;
bool CPxlWindow::m_bToolTipFijo = false;
int CPxlWindow::nOutOfParentWindows = 0;
bool CPxlWindow::paused = true;
bool CPxlWindow::fullScreen = true;
bool CPxlWindow::startFull = false;
bool CPxlWindow::want3D = false;
bool CPxlWindow::mouseMoveInternal = true;
bool CPxlWindow::openModesOn = true;
bool CPxlWindow::constantUpdate = false;
bool CPxlWindow::isScrOff = false;
bool CPxlWindow::isPaletteDark = false;
uint16_t CPxlWindow::lastMouseKeys = 0;
int8_t CPxlWindow::keyboardMap[512] = {};
int CPxlWindow::language = 1;
int CPxlWindow::progId = 0;
char CPxlWindow::toolTipFontName[32] = {};
CPxlFontInfo* CPxlWindow::toolTipFontInfo = nullptr;

// ---- the tree node ------------------------------------------------------------------------

CPxlWindow* CPxlWindowNode::Self() { return static_cast<CPxlWindow*>(this); }

// The list is found through parent, so parent must still name the old owner when a window is
// unlinked.
CPxlWindowNode* CPxlWindowNode::ParentNode() const { return parent ? parent : &rootOfWindows; }

// The end of the list is the top of the z-order. The window must already be out of its old list,
// since its links are overwritten here.
void CPxlWindowNode::AppendNode(CPxlWindow& w) {
    w.prevWnd = lastChild;
    w.nextWnd = nullptr;
    if (lastChild) lastChild->nextWnd = &w;
    else firstChild = &w;
    lastChild = &w;
}

void CPxlWindowNode::AddNode(CPxlWindow& w) {
    w.nextWnd = firstChild;
    w.prevWnd = nullptr;
    if (firstChild) firstChild->prevWnd = &w;
    else lastChild = &w;
    firstChild = &w;
}

// The ends of the list change only if they name this window, so a second call on an unlinked
// window does nothing. parent is kept.
void CPxlWindowNode::RemoveNode() {
    CPxlWindowNode* list = ParentNode();
    if (prevWnd) prevWnd->nextWnd = nextWnd;
    else if (list->firstChild == Self()) list->firstChild = nextWnd;
    if (nextWnd) nextWnd->prevWnd = prevWnd;
    else if (list->lastChild == Self()) list->lastChild = prevWnd;
    prevWnd = nextWnd = nullptr;
}

// Swaps the window with its next sibling. For A, B, C with B moving, next is C and after is null:
// the list becomes A, C, B and lastChild becomes B.
void CPxlWindowNode::MoveNodeUp() {
    CPxlWindow* next = nextWnd;
    if (!next) return;
    CPxlWindowNode* list = ParentNode();
    CPxlWindow* prev = prevWnd;
    CPxlWindow* after = next->nextWnd;
    if (prev) prev->nextWnd = next;
    else list->firstChild = next;
    next->prevWnd = prev;
    next->nextWnd = Self();
    prevWnd = next;
    nextWnd = after;
    if (after) after->prevWnd = Self();
    else list->lastChild = Self();
}

// Going down one place is the same swap, seen from the sibling below.
void CPxlWindowNode::MoveNodeDown() {
    if (prevWnd) prevWnd->MoveNodeUp();
}

// ---- construction ------------------------------------------------------------------------

CPxlWindow::CPxlWindow() {
    CPxlCursorInfo& normal = PxlGetCursorInfo("normal");
    cursor = cursorMD = &normal;
}

CPxlWindow::~CPxlWindow() {
    // Close is virtual, but a derived part is already gone here: the base
    // closing is what a destroyed window needs.
    CPxlWindow::Close();
    delete stoppedTimers;
    delete stoppedAccelTimers;
}

int CPxlWindow::Create(CPxlWindow* par, const CRectangulo& r, const char* t, uint32_t st, uint32_t id, CColor fg,
                       CColor bg) {
    // An open window is closed first, while parent and the links still describe its old place in
    // the tree.
    if (created) Close();
    style = st;
    ClearNode();
    // A window born disabled starts at 1, so a single Enable(true) brings it to 0 and clears the
    // bit.
    disableCount = (st & kWsDisabled) ? 1 : 0;
    actFrame = actRow = timesAnimated = 0;
    surfOwner = nullptr;
    prevModal = nullptr;
    paintPending = 1;
    ownBufferStale = true;
    openMode = 0;
    std::fill(std::begin(handlerState), std::end(handlerState), int8_t(0));
    std::fill(std::begin(handlerCache), std::end(handlerCache), PxlwHandler(nullptr));
    text = t ? t : "";

    // 0xFFFFFFFF stands for no colour given: the parent's is taken or, without a parent, grey
    // C0C0C0 behind black.
    if (bg.Value() == 0xFFFFFFFFu) colorBG = par ? par->colorBG : CColor(0xC0C0C0u);
    else colorBG = bg;
    if (fg.Value() == 0xFFFFFFFFu) colorFG = par ? par->colorFG : CColor(0u);
    else colorFG = fg;

    rect = r;
    ctlId = id;
    hotBox = CRectangulo(0, 0, Width(), Height());
    // A frame takes 6 pixels off the right and bottom. A framed, draggable window of 200 by 100
    // gets the hot box 0,0,194,94 and the drag box 0,0,194,28.
    if (st & kWsFramed) {
        hotBox.right -= 6;
        hotBox.bottom -= 6;
    }
    if (st & kWsDraggable) dragBox = (st & kWsFramed) ? CRectangulo(0, 0, Width() - 6, 28) : CliRect();
    else dragBox = CRectangulo();

    parent = par;
    CPxlWindowNode* list = ParentNode();
    CPxlWindow* top = list->LastChild();
    if (st & kWsTopmost) {
        // The newcomer takes the topmost bit from the sibling that had it, so two siblings do not
        // compete for the end of the list.
        if (top && (top->style & kWsTopmost)) top->style &= ~kWsTopmost;
        list->AppendNode(*this);
    } else {
        list->AppendNode(*this);
        // The topmost sibling goes back to the end: A, T plus the new W is first A, T, W and then
        // A, W, T.
        if (top && (top->style & kWsTopmost)) {
            top->RemoveNode();
            list->AppendNode(*top);
        }
    }

    if (par) {
        surfOwner = par->surfOwner;
        stepShadow = par->stepShadow;
        stepShadowText = par->stepShadowText;
        maxShadow = par->maxShadow;
        maxShadowText = par->maxShadowText;
        std::copy(std::begin(par->transpFactors), std::end(par->transpFactors), transpFactors);
        textDir = par->textDir;
        // The font goes by name through SetFont, which leaves the present font alone if the name
        // is not found.
        SetFont(par->Font());
        UpdateOutOfParent();
    }

    // A window that opens under the pointer gets no mouse movement of its own, so the old mouse
    // window is told here that the pointer left and the new one is looked up.
    if (mouseWindow) {
        CPunto p(0, 0);
        if (pxlhost::CursorPos(p)) {
            AbsToCli(p);
            if (p.x >= hotBox.left && p.x < hotBox.right && p.y >= hotBox.top && p.y < hotBox.bottom) {
                mouseWindow->PxlEvMouseOut(p, lastMouseKeys);
                mouseWindow = MousePointWindow(p);
            }
        }
    }

    created = true;
    Invalidate(false);
    SetKeyboardFocus();
    modalExcluded = false;
    return 1;
}

void CPxlWindow::UpdateOutOfParent() {
    bool out = false;
    if (parent)
        out = rect.left < 0 || rect.top < 0 || rect.right > parent->Width() || rect.bottom > parent->Height();
    // The shared count moves only when the flag changes, so repeated calls do not count a window
    // twice. Touching the edge is still inside: in a parent 640 wide, a right side of 640 is in
    // and 641 is out.
    if (out != outOfParent) nOutOfParentWindows += out ? 1 : -1;
    outOfParent = out;
}

void CPxlWindow::Close() {
    if (!created) return;
    if (outOfParent) {
        outOfParent = false;
        --nOutOfParentWindows;
    }
    // A closing parent has already cleared its created flag when it closes its children. They skip
    // the effect and the repaint, which the parent has done for the whole area.
    if (!(parent && !parent->created)) {
        if (surfOwner) {
            CRectangulo owner = surfOwner->CliRect();
            surfOwner->CliToAbs(owner);
            screen.SetRelClipBox(owner & CRectangulo(0, 0, screen.Width(), screen.Height()));
        }
        RunClosingEffect();
        // Darkening and lightening windows change pixels they do not own, so the whole surface
        // owner is repainted.
        if (surfOwner && (style & (kWsDarken | kWsLighten))) surfOwner->Invalidate(false);
        else Invalidate(false);
    }

    EndCaptureMouse();
    KillTimers();
    if (mouseWindow == this) mouseWindow = nullptr;
    if (lastPointWindow == this) lastPointWindow = nullptr;
    // 0xFFFFFFFF is the result -1, with which a modal run ends in CPxlModalQuit.
    if (modalWindow == this) EndModal(0xFFFFFFFFu);
    if (openingWindow == this) openingWindow = nullptr;

    RemoveNode();
    delete ownBuffer;
    ownBuffer = nullptr;
    // Cleared before the children close, since their Close tests it; it also makes a second Close
    // of this window return at once.
    created = false;

    while (firstChild) {
        CPxlWindow* child = firstChild;
        child->Close();
        // A child whose Close did not unlink it would stall the loop.
        if (firstChild == child) child->RemoveNode();
    }

    // Focus is dealt with after the children are gone, and the pointer is cleared before
    // SetKeyboardFocus looks for a successor.
    if (focusWindow == this) {
        focusWindow = nullptr;
        SetKeyboardFocus();
    }
    for (int row = 0; row < kRows; ++row) FreeImage(row, -1);
}

void CPxlWindow::Move(const CRectangulo& r, int paint) {
    if (!created) {
        rect = r;
        return;
    }
    // Compared before rect changes: a box that covered the whole window grows or shrinks with it,
    // while one set by hand, or reduced by a frame, keeps its numbers.
    const bool dragWhole = dragBox == CliRect();
    const bool hotWhole = hotBox == CliRect();
    // Invalidated here at the old place and again below at the new one, so that what the window
    // uncovers is repainted too.
    if (paint) Invalidate(false);
    const bool sizeChanges = r.right - r.left != Width() || r.bottom - r.top != Height();
    if ((style & kWsOwnBuffer) && ownBuffer) {
        ownBufferStale = true;
        // A buffer of the old size cannot be reused; after a plain move it stays allocated and is
        // just marked stale.
        if (sizeChanges) ownBuffer->Destroy();
    }
    rect = r;
    if (dragWhole) dragBox = CliRect();
    if (hotWhole) hotBox = CliRect();
    if (paint) Invalidate(ownBuffer != nullptr && ownBuffer->Created());
    UpdateOutOfParent();
}

// ---- z-order -----------------------------------------------------------------------------

void CPxlWindow::MoveToTop(bool paint) {
    if (!created) return;
    CPxlWindowNode* list = ParentNode();
    // Taken before the unlinking, since this window may itself be the last one. A different
    // topmost sibling is put back above it.
    CPxlWindow* top = list->LastChild();
    RemoveNode();
    list->AppendNode(*this);
    if (top && top != this && (top->style & kWsTopmost)) {
        top->RemoveNode();
        list->AppendNode(*top);
    }
    SetKeyboardFocus();
    if (paint) Invalidate(false);
}

void CPxlWindow::MoveToBottom(bool paint) {
    // A topmost window has to stay last in its list, so it cannot be sent down.
    if (!created || (style & kWsTopmost)) return;
    CPxlWindowNode* list = ParentNode();
    RemoveNode();
    list->AddNode(*this);
    SetKeyboardFocus();
    if (paint) Invalidate(false);
}

void CPxlWindow::MoveWndUp() {
    // Stops below a topmost sibling. Nothing is invalidated here, so the caller repaints.
    if (!nextWnd || (nextWnd->style & kWsTopmost)) return;
    MoveNodeUp();
}

void CPxlWindow::MoveWndDown() {
    if (style & kWsTopmost) return;
    MoveNodeDown();
}

// ---- lookups -----------------------------------------------------------------------------

CPxlWindow* CPxlWindow::WindowById(uint32_t id) const {
    for (CPxlWindow* w = firstChild; w; w = w->nextWnd)
        if (w->ctlId == id) return w;
    return nullptr;
}

CPxlWindow* CPxlWindow::RecursiveWindowById(uint32_t id) const {
    CPxlWindow* deeper = nullptr;
    for (CPxlWindow* w = firstChild; w; w = w->nextWnd) {
        if (w->ctlId == id) return w;
        // A deeper match is only remembered. If the first child holds id 7 inside it and the
        // second child is itself 7, the second child is the answer.
        if (!deeper) deeper = w->RecursiveWindowById(id);
    }
    return deeper;
}

// Dependents stand right after their owner among the siblings, so walking back over them finds it.
// If the walk runs off the start of the list, the window itself is returned.
CPxlWindow* CPxlWindow::DepOwner() {
    CPxlWindow* w = this;
    while (w && (w->style & kWsDependent)) w = w->prevWnd;
    return w ? w : this;
}

CPxlWindow* CPxlWindow::Dependent() const {
    return nextWnd && (nextWnd->style & kWsDependent) ? nextWnd : nullptr;
}

CPxlDialog* CPxlWindow::NotifyDialog() const {
    // Starts at the parent, so a dialog notifies the one around it and not itself.
    for (CPxlWindow* w = parent; w; w = w->parent)
        if (w->wndType == kWndMain || w->wndType == kWndDialog) return static_cast<CPxlDialog*>(w);
    return nullptr;
}

// ---- enabling ----------------------------------------------------------------------------

void CPxlWindow::Enable(bool enable, bool paint) {
    for (CPxlWindow* w = this; w; w = w->Dependent()) {
        // Two disables need two enables: the count goes 0, 1, 2, 1, 0 and the bit changes only at
        // the first and last step. Enabling an enabled window gives -1, and the next disable would
        // then just reach 0, so calls must pair.
        w->disableCount += enable ? -1 : 1;
        bool changed = false;
        if (!enable && w->disableCount == 1) {
            w->style |= kWsDisabled;
            changed = true;
        } else if (enable && w->disableCount == 0) {
            w->style &= ~kWsDisabled;
            changed = true;
        }
        if (!changed) continue;
        // Children get the change with paint off, as the Invalidate of this window below covers
        // their area.
        for (CPxlWindow* c = w->firstChild; c; c = c->nextWnd) c->Enable(enable, false);
        CPxlMainWindow* main = CPxlMainWindow::MainWnd();
        // The pointer may rest on a window whose state has just changed, so its last position is
        // played again as a mouse move.
        if (mouseWindow == w && main) {
            CPunto p(0, 0);
            if (pxlhost::CursorPos(p)) {
                main->AbsToCli(p);
                main->OnMouseMove(lastMouseKeys, p);
            }
        }
        if (paint) w->Invalidate(false);
    }
}

// ---- texts, fonts and boxes ---------------------------------------------------------------

void CPxlWindow::SetText(const char* t, bool paint) {
    text = t ? t : "";
    Invalidate(paint);
}

long CPxlWindow::GetText(char* buffer, long max) {
    if (!buffer || max < 0) return 0;
    const long n = std::min<long>(max, static_cast<long>(text.size()));
    std::memcpy(buffer, text.data(), static_cast<size_t>(n));
    // The terminator comes on top of max, so the buffer needs max + 1 bytes: "Options" with max 5
    // stores "Optio", puts the zero at index 5 and answers 5.
    buffer[n] = 0;
    return n;
}

void CPxlWindow::SetFont(const char* name) {
    if (CPxlFontInfo* f = PxlGetFontInfo(name)) font = f;
}

const char* CPxlWindow::Font() const { return font ? font->name : ""; }

plat::SIZE CPxlWindow::TextSize(const char* t) const { return font ? font->TextSize(t) : plat::SIZE{0, 0}; }
long CPxlWindow::CharWidth(char c) const { return font ? font->CharWidth(c) : 0; }
long CPxlWindow::CharHeight() const { return font ? font->FontHeight() : 0; }
long CPxlWindow::FontAscent() const { return font ? font->FontAscent() : 0; }

void CPxlWindow::SetToolTipFont(const char* name) {
    std::strncpy(toolTipFontName, name ? name : "", sizeof toolTipFontName - 1);
    toolTipFontName[sizeof toolTipFontName - 1] = 0;
    toolTipFontInfo = PxlGetFontInfo(toolTipFontName);
}

namespace {

// A rectangle wholly outside comes out with its left past its right, for example 700 to 640, and
// so contains no point.
CRectangulo ClipToSize(const CRectangulo& r, int w, int h) {
    return CRectangulo(std::max(r.left, 0), std::max(r.top, 0), std::min(r.right, w), std::min(r.bottom, h));
}

} // namespace

void CPxlWindow::SetDragBox(const CRectangulo& r) {
    dragBox = ClipToSize(r, Width(), Height());
    // The bit follows the rectangle as passed, before clipping; an empty one turns dragging off.
    if (r.left < r.right && r.top < r.bottom) style |= kWsDraggable;
    else style &= ~kWsDraggable;
}

void CPxlWindow::SetHotBox(const CRectangulo& r) { hotBox = ClipToSize(r, Width(), Height()); }

// ---- coordinates -------------------------------------------------------------------------

void CPxlWindow::CliToAbs(CPunto& p) const {
    // The main window's own offset is left out, since the host conversion starts from its client
    // area. A button at 10,20 in a dialog at 100,50 turns its point 5,5 into 115,75 before that
    // step.
    for (const CPxlWindow* w = this; w && w->wndType != kWndMain; w = w->parent) p += CPunto(w->rect.left, w->rect.top);
    pxlhost::ClientToScreen(p);
}

void CPxlWindow::AbsToCli(CPunto& p) const {
    pxlhost::ScreenToClient(p);
    for (const CPxlWindow* w = this; w && w->wndType != kWndMain; w = w->parent) p -= CPunto(w->rect.left, w->rect.top);
}

void CPxlWindow::CliToAbs(CRectangulo& r) const {
    // Every step is a shift, so converting the origin gives the offset for the whole rectangle.
    CPunto at(0, 0);
    CliToAbs(at);
    r += at;
}

void CPxlWindow::AbsToCli(CRectangulo& r) const {
    CPunto at(0, 0);
    AbsToCli(at);
    r += at;
}

CRectangulo CPxlWindow::AbsRect() const {
    CRectangulo r = CliRect();
    CliToAbs(r);
    return r;
}

void CPxlWindow::RelToAbs(CPunto& p) const {
    // Rel means the parent's client coordinates, the system in which rect is stored.
    RelToCli(p);
    CliToAbs(p);
}

void CPxlWindow::RelToAbs(CRectangulo& r) const {
    RelToCli(r);
    CliToAbs(r);
}

void CPxlWindow::AbsToRel(CPunto& p) const {
    AbsToCli(p);
    CliToRel(p);
}

void CPxlWindow::AbsToRel(CRectangulo& r) const {
    AbsToCli(r);
    CliToRel(r);
}

void CPxlWindow::CliToMain(CPunto& p) const {
    CliToAbs(p);
    // The way leads through screen coordinates, and without a main window the result stays in
    // them.
    if (CPxlMainWindow* m = CPxlMainWindow::MainWnd()) m->AbsToCli(p);
}

void CPxlWindow::CliToMain(CRectangulo& r) const {
    CliToAbs(r);
    if (CPxlMainWindow* m = CPxlMainWindow::MainWnd()) m->AbsToCli(r);
}

void CPxlWindow::MainToCli(CPunto& p) const {
    if (CPxlMainWindow* m = CPxlMainWindow::MainWnd()) m->CliToAbs(p);
    AbsToCli(p);
}

void CPxlWindow::MainToCli(CRectangulo& r) const {
    if (CPxlMainWindow* m = CPxlMainWindow::MainWnd()) m->CliToAbs(r);
    AbsToCli(r);
}

CRectangulo CPxlWindow::SurfOwnerRect() const {
    CRectangulo r = CliRect();
    CliToAbs(r);
    // Without a surface owner the answer is in screen coordinates.
    if (surfOwner) surfOwner->AbsToCli(r);
    return r;
}

// ---- open modes --------------------------------------------------------------------------

bool CPxlWindow::OpenModeIsIn() const {
    // Modes 1, 4, 5, 8, 9, 10 and 13 act on opening alone, 3, 7, 12 and 15 on closing alone, and
    // 2, 6, 11, 14 and 16 to 20 on both. Mode 0 is in neither list.
    switch (openMode) {
    case 1: case 2: case 4: case 5: case 6: case 8: case 9: case 10: case 11: case 13: case 14:
        return true;
    default:
        return openMode >= 16 && openMode <= 20;
    }
}

bool CPxlWindow::OpenModeIsOut() const {
    switch (openMode) {
    case 2: case 3: case 6: case 7: case 11: case 12: case 14: case 15:
        return true;
    default:
        return openMode >= 16 && openMode <= 20;
    }
}
