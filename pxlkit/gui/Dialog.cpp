/*
 * Runs a dialog window: it passes its controls' events to handler methods, turns typed characters
 * into clicks, and manages control groups and an optional buffer of its own. A character goes from
 * PxlEvChar through the accelerator table to a control id; CallMap then finds the click handler in
 * the message maps and remembers the answer in the control. The accelerator table has to stay
 * sorted by key, because lookups by key are binary searches.
 */
#include "pxlkit/gui/Dialog.h"

#include <algorithm>
#include <cctype>
#include <cstdio>
#include <string>

#include "pxlkit/core/PxlFile.h"
#include "pxlkit/graphics2d/DrawContext.h"
#include "pxlkit/gui/ScreenDepth.h"

const PXLW_MSGENTRY CPxlDialog::pxlwMsgEntry[] = {{0, 0, 0, nullptr}};
// A base pointing to itself ends the chain. CallMapR stops on it before reading its entries, so a
// handler listed here would not be found.
const PXLW_MSGMAP CPxlDialog::pxlwMsgMap = {&CPxlDialog::pxlwMsgMap, CPxlDialog::pxlwMsgEntry};

namespace {

// Raises the low byte alone and keeps the higher bits: 0x161 becomes 0x141. The mask also holds
// toupper's argument within 0 to 255, as it requires.
uint32_t Upper(uint32_t key) { return static_cast<uint32_t>(std::toupper(static_cast<int>(key & 0xFF))) | (key & ~0xFFu); }

// Scan codes of the keys the screenshot looks at.
constexpr int kKeyInsertExtended = 0x152;
constexpr int kKeyCtrl = 0x1D, kKeyRightCtrl = 0x11D, kKeyShift = 0x2A, kKeyRightShift = 0x36;

} // namespace

// Child searches cast to CPxlDialog on the strength of this type, so a window marked kWndDialog or
// kWndMain has to be one.
CPxlDialog::CPxlDialog() { wndType = kWndDialog; }

CPxlDialog::~CPxlDialog() {
    ReleaseBuffer();
    browser = nullptr;
    accelerators.RemoveAll();
    for (int16_t g = static_cast<int16_t>(ctrlGroups.count - 1); g >= 0; --g) CloseCtrlGroup(g);
    ctrlGroups.RemoveAll();
    // Close here, while the dialog part still exists, so that closing the
    // children does not reach a half-destroyed dialog.
    CPxlWindow::Close();
}

// The buffer may also point at screen or screenBack, which must not be deleted or resized through
// this dialog.
bool CPxlDialog::OwnsBuffer() const { return buffer && buffer != &screen && buffer != &screenBack; }

void CPxlDialog::ReleaseBuffer() {
    if (OwnsBuffer()) {
        delete buffer;
        // Clearing the pointer lets a second release, as in Close followed by the destructor, do
        // nothing.
        buffer = nullptr;
    }
}

int CPxlDialog::Create(CPxlWindow* par, const CRectangulo& r, const char* t, uint32_t st, uint32_t id, CColor fg,
                       CColor bg) {
    // The window under the mouse gets its out event, with a point outside it, before the new
    // dialog exists.
    if (mouseWindow && (st & (kWsDarken | kWsLighten))) {
        mouseWindow->PxlEvMouseOut(CPunto(-1, -1), 0);
        mouseWindow = nullptr;
    }
    const int result = CPxlWindow::Create(par, r, t, st, id, fg, bg);
    if (result && (st & kWsOwnSurface)) {
        surfOwner = this;
        paintRect = updateRect = CliRect();
    }
    return result;
}

void CPxlDialog::Close() {
    ReleaseBuffer();
    // The web browser object belongs to the platform layer's host, which
    // releases it; here the reference is only dropped.
    browser = nullptr;
    CPxlWindow::Close();
}

void CPxlDialog::Move(const CRectangulo& r, int paint) {
    CPxlWindow::Move(r, paint);
    if (!OwnsBuffer()) return;
    // The base has already moved the window, so Width and Height are the new ones. A move that
    // keeps the size keeps the buffer; a failed re-creation drops it.
    if (buffer->Width() != Width() || buffer->Height() != Height() || !buffer->Created()) {
        if (!buffer->Create(Width(), Height(), PxlGetDepth(), 0, kNoColorKey)) ReleaseBuffer();
    }
}

// ---- message maps ------------------------------------------------------------------------

int CPxlDialog::CallMap(uint32_t code, CPxlWindow& window) {
    if (code < kHandlerSlots) {
        // Negative means a search found no handler, positive that one is cached, and 0 leads to
        // the search.
        if (window.handlerState[code] < 0) return 0;
        if (window.handlerState[code] > 0) {
            (this->*window.handlerCache[code])(window);
            return 1;
        }
    }
    return CallMapR(code, window);
}

int CPxlDialog::CallMapR(uint32_t code, CPxlWindow& window) {
    // Assume no handler until one matches, so a failed search is not repeated by CallMap.
    if (code < kHandlerSlots) window.handlerState[code] = -1;
    // Goes from the dialog's own map towards its bases and stops at the first match, so a nearer
    // entry hides one further down.
    for (const PXLW_MSGMAP* map = GetPxlWMsgMap(); map && map->base != map; map = map->base) {
        for (const PXLW_MSGENTRY* e = map->entries; e->code != 0; ++e) {
            if (e->code != code || window.ctlId < e->firstId || window.ctlId > e->lastId) continue;
            if (code < kHandlerSlots) {
                // Cached before the handler runs, since the window is not touched after that call.
                window.handlerState[code] = 1;
                window.handlerCache[code] = e->handler;
            }
            (this->*e->handler)(window);
            return 1;
        }
    }
    return 0;
}

// ---- accelerators ------------------------------------------------------------------------

bool CPxlDialog::FindAccelerator(uint32_t key, int& at) const {
    // Leaves in at the match or the place to insert. With keys 10, 20, 30, looking for 25 moves lo
    // to 2, then hi to 1, and at ends as 2; an empty table gives 0.
    const int n = accelerators.count;
    int mid = n / 2, hi = n - 1, lo = 0;
    while (hi >= lo && hi < n) {
        if (accelerators.items[mid].key == key) break;
        if (accelerators.items[mid].key < key) lo = mid + 1;
        else hi = mid - 1;
        mid = (hi + lo + 1) / 2;
    }
    at = mid;
    return mid < n && accelerators.items[mid].key == key;
}

void CPxlDialog::AddAccelerator(uint32_t key, uint32_t id) {
    InsertAccelerator(CPxlAccelerator{Upper(key), id});
}

void CPxlDialog::InsertAccelerator(const CPxlAccelerator& entry) {
    int at = 0;
    if (FindAccelerator(entry.key, at)) return;  // an existing key keeps its id
    accelerators.SetSize(accelerators.count + 1);
    // Shifts the tail up from its end because the ranges overlap. Growing from 3 to 4 with at 1
    // moves entries 1 and 2 to 2 and 3.
    std::copy_backward(accelerators.items + at, accelerators.items + accelerators.count - 1,
                       accelerators.items + accelerators.count);
    accelerators.items[at] = entry;
}

// Keys go in as they stand, while lookups raise the character, so a letter must be listed as 'A',
// not 'a'. A zero key ends the table.
void CPxlDialog::AddAccelerators(const CPxlAccelerator* table) {
    for (; table && table->key != 0; ++table) InsertAccelerator(*table);
}

void CPxlDialog::RemoveAccelerator(uint32_t key) {
    int at = 0;
    if (!FindAccelerator(Upper(key), at)) return;
    std::copy(accelerators.items + at + 1, accelerators.items + accelerators.count, accelerators.items + at);
    accelerators.SetSize(accelerators.count - 1);
}

namespace {

// Calls f on direct child dialogs until one gives a nonzero result; deeper levels are reached when
// f itself recurses.
template <class F>
auto ForChildDialogs(CPxlWindow* w, F f) -> decltype(f(static_cast<CPxlDialog*>(nullptr))) {
    for (CPxlWindow* c = w->FirstChild(); c; c = c->NextWnd()) {
        if (c->GetWndType() != kWndDialog && c->GetWndType() != kWndMain) continue;
        if (auto r = f(static_cast<CPxlDialog*>(c))) return r;
    }
    return {};
}

} // namespace

bool CPxlDialog::CheckAccelerators(uint16_t character, bool recursive) {
    int at = 0;
    if (FindAccelerator(Upper(character), at)) {
        CPxlWindow* w = RecursiveWindowById(accelerators.items[at].id);
        // A missing or disabled control does not use up the character; the search can still go on
        // in child dialogs.
        if (w && w->Enabled()) {
            CallMap(kNcClick, *w);
            return true;
        }
    }
    if (!recursive) return false;
    return ForChildDialogs(this, [&](CPxlDialog* d) { return d->CheckAccelerators(character, true); });
}

uint32_t CPxlDialog::AcceleratorId(uint16_t character, bool recursive) {
    int at = 0;
    if (FindAccelerator(Upper(character), at)) return accelerators.items[at].id;
    if (!recursive) return 0;
    return ForChildDialogs(this, [&](CPxlDialog* d) { return d->AcceleratorId(character, true); });
}

uint16_t CPxlDialog::AcceleratorAsc(uint32_t id, bool recursive) {
    for (int i = 0; i < accelerators.count; ++i)
        if (accelerators.items[i].id == id) return static_cast<uint16_t>(accelerators.items[i].key);
    if (!recursive) return 0xFFFF;
    // ForChildDialogs would not do here: 0xFFFF, the answer for no key, is nonzero and would stop
    // it at the first child.
    for (CPxlWindow* c = firstChild; c; c = c->NextWnd()) {
        if (c->GetWndType() != kWndDialog && c->GetWndType() != kWndMain) continue;
        const uint16_t key = static_cast<CPxlDialog*>(c)->AcceleratorAsc(id, true);
        if (key != 0xFFFF) return key;
    }
    return 0xFFFF;
}

// ---- keys --------------------------------------------------------------------------------

void CPxlDialog::PxlEvChar(uint16_t character, uint16_t repeat) {
    const bool modal = modalWindow == this;
    // A modal dialog searches its children too and keeps unmatched characters to itself; others
    // pass them to the parent.
    if (CheckAccelerators(static_cast<uint16_t>(Upper(character)), modal)) return;
    if (parent && !modal) parent->PxlEvChar(character, repeat);
}

void CPxlDialog::PxlEvKeyDown(uint16_t key, uint16_t repeat, uint16_t virtualKey) {
    // The result is ignored, so the key still reaches the base class.
    TakeScreenshotKey(key);
    CPxlWindow::PxlEvKeyDown(key, repeat, virtualKey);
}

bool CPxlDialog::TakeScreenshotKey(uint16_t key) {
    if (key != kKeyInsertExtended || !(keyboardMap[kKeyCtrl] || keyboardMap[kKeyRightCtrl]) ||
        !(keyboardMap[kKeyShift] || keyboardMap[kKeyRightShift]))
        return false;
    SaveScreenshot();
    return true;
}

void CPxlDialog::SaveScreenshot() {
    CPxlSurface& source = buffer && buffer->Created() ? static_cast<CPxlSurface&>(*buffer) : screen;
    char name[32] = {};
    // Takes the first free name from screen00.bmp on; if all hundred exist, the name stays
    // screen99.bmp.
    for (long n = 0; n < 100; ++n) {
        std::snprintf(name, sizeof name, "screen%02ld.bmp", n);
        if (!PxlExistsFile(name)) break;
    }
    source.SaveBMP(name);  // a failed write is not reported
}

// ---- control groups ----------------------------------------------------------------------

void CPxlDialog::AddCtrlToGroup(CPxlWindow* window, int16_t group) {
    if (group < 0) return;
    if (group >= ctrlGroups.count) ctrlGroups.SetSize(static_cast<int16_t>(group + 1));
    // The 1 marks the window as owned: CloseCtrlGroup deletes it, so it must come from new and not
    // be deleted elsewhere.
    ctrlGroups.items[group].Add(GroupEntry{window, 1});
}

void CPxlDialog::CloseCtrlGroup(int16_t group) {
    if (group < 0 || group >= ctrlGroups.count) return;
    CLista<GroupEntry>& g = ctrlGroups.items[group];
    while (g.count > 0) {
        // The entry is copied and taken off the list before the delete, so the list does not hold
        // a pointer to a deleted window.
        const GroupEntry e = g.items[g.count - 1];
        g.SetSize(g.count - 1);
        if (e.owned) delete e.window;
    }
    g.RemoveAll();
}

void CPxlDialog::InvalidateGroup(int16_t group, bool paint) {
    if (group < 0 || group >= ctrlGroups.count) return;
    CLista<GroupEntry>& g = ctrlGroups.items[group];
    for (int i = 0; i < g.count; ++i) g.items[i].window->Invalidate(paint);
}
