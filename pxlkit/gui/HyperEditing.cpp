/*
 * Turns mouse points into lines and text positions, and keys into caret moves, edits or scrolling.
 * LineAt and the block's layout do the conversion, with the scroll offset top taken into account.
 * An edit changes the block first, then recalculates the layout, then invalidates the caret's
 * line. A link's target is looked up first as an anchor and then as a page, which loads into the
 * control that the shared paren points to. The blink timer reads keyUp, which the key and click
 * handlers lower while they work.
 */
#include <algorithm>
#include <cctype>

#include "platform/Text.h"
#include "pxlkit/core/BinaryFile.h"
#include "pxlkit/gui/HyperControl.h"
#include "pxlkit/gui/MainWindow.h"
#include "pxlkit/gui/MessageBox.h"
#include "pxlkit/gui/ScrollBar.h"

// The control's keyboard, timer and mouse handlers: editing with a caret,
// scrolling by keys, the link cursor and link following.

namespace {

enum : uint16_t {
    kVkPageUp = 33,
    kVkPageDown = 34,
    kVkEnd = 35,
    kVkHome = 36,
    kVkLeft = 37,
    kVkUp = 38,
    kVkRight = 39,
    kVkDown = 40,
    kVkDelete = 46,
};
constexpr uint16_t kBackspace = 8;
constexpr const char* kLinkCursor = "curbot1";
constexpr const char* kNormalCursor = "normal";
constexpr const char* kFollowCursor = "Online";
constexpr const char* kLinkNotFoundCaption = "\xA1\xA1" "Atenci\xF3n, mensaje!!";
constexpr const char* kLinkNotFoundText = "Vinculo no ha sido encontrado";

std::string Upper(std::string s) {
    // The cast to unsigned char keeps accented letters, whose codes lie above 127, from becoming
    // negative where char is signed.
    for (char& c : s) c = static_cast<char>(plat::CharUpper(static_cast<unsigned char>(c)));
    return s;
}

// The directory part of a path without its drive, with its last separator.
std::string DirectoryPart(const std::string& path) {
    // "C:\help\index.htm" gives "\help\", and "index.htm" gives an empty string, so a page name
    // put after it stays as it is.
    std::string p = path.size() >= 2 && path[1] == ':' ? path.substr(2) : path;
    const size_t cut = p.find_last_of("\\/");
    return cut == std::string::npos ? std::string() : p.substr(0, cut + 1);
}

} // namespace

// ---- positions under the mouse -------------------------------------------------------------

int CPxlHyperControl::LineAt(int y) const {
    const int n = block.NLines();
    if (n == 0) return -1;
    const long rel = y - VisibleTop();
    long lineTop = -top;
    if (rel < lineTop) return 0;
    for (int i = 0; i < n; ++i) {
        lineTop += block.LineHeight(i);
        if (rel < lineTop) return i;
    }
    return n - 1;
}

long CPxlHyperControl::PositionAt(CPunto point, int& line) const {
    line = LineAt(point.y);
    if (line < 0) return -1;
    // Both the origin and the point are measured from the visible top, so the line's place in the
    // text has the scroll offset taken off.
    const CPunto origin(leftMargin, static_cast<int>(block.LineTop(line) - top));
    return block.PosFromPt(line, origin, CPunto(point.x, point.y - VisibleTop()));
}

CRectangulo CPxlHyperControl::CaretLineRect() const {
    const int line = block.LineFromPos(caretPos);
    // A caret that belongs to no line has no rectangle of its own, so the whole client area is
    // given instead.
    if (line < 0) return CliRect();
    const int y = static_cast<int>(VisibleTop() - top + block.LineTop(line));
    return CRectangulo(0, y, Width(), y + block.LineHeight(line));
}

// ---- editing --------------------------------------------------------------------------------

void CPxlHyperControl::PxlEvTimer(uint32_t id, long) {
    // Blinking stops while a key is held down, so the caret stays visible as it moves.
    if (id != kCaretTimer || !editable || !keyUp) return;
    if (HaveKeyboardFocus()) {
        caretVisible = !caretVisible;
        // The caret's own line: the block's rectangle is not where it shows.
        Invalidate(CaretLineRect(), true);
    } else {
        caretVisible = false;
    }
}

int CPxlHyperControl::PxlEvLooseKeyboardFocus(CPxlWindow*) {
    caretVisible = false;
    return 1;
}

void CPxlHyperControl::PxlEvKeyUp(uint16_t) { keyUp = true; }

void CPxlHyperControl::CaretMoved() {
    caretVisible = true;
    // Drops any limit left on painting, so the next one is not confined to a single line or to the
    // caret's cell.
    paintLine = -1;
    onlyCaretCell = false;
    UpdatePos();
}

void CPxlHyperControl::PxlEvKeyDown(uint16_t, uint16_t, uint16_t virtualKey) {
    keyUp = false;
    if (!editable) {
        if (!scrollBar) return;
        long pos = scrollBar->Pos();
        switch (virtualKey) {
        case kVkPageUp: pos -= pageStep; break;
        case kVkPageDown: pos += pageStep; break;
        case kVkUp: pos -= lineStep; break;
        case kVkDown: pos += lineStep; break;
        default: return;
        }
        scrollBar->SetPos(pos);
        // The position is read back from the bar instead of using pos, so text and bar agree even
        // if the bar did not take the value as given.
        SetTop(scrollBar->Pos(), true);
        return;
    }
    const long n = block.NChars();
    // After typing at the end the caret stands at n, one past the last character, so the line is
    // looked up from the character before it.
    const int line = block.LineFromPos(caretPos == n ? caretPos - 1 : caretPos);
    // Keeps the column by its horizontal distance and not by its character count, which matters
    // where characters differ in width.
    auto toLine = [&](int to) { caretPos = block.PosFromX(to, block.XFromPos(caretPos)); };
    switch (virtualKey) {
    case kVkLeft:
        if (caretPos > 0) --caretPos;
        break;
    case kVkRight:
        // The right arrow stops on the last character: with n = 10 it goes no further than 9.
        if (caretPos < n - 1) ++caretPos;
        break;
    case kVkHome:
        if (line >= 0) caretPos = block.LineFirstPos(line);
        break;
    case kVkEnd:
        if (line >= 0) caretPos = block.LineLastPos(line);
        break;
    case kVkUp:
        if (line > 0) toLine(line - 1);
        break;
    case kVkDown:
        if (line >= 0 && line < block.NLines() - 1) toLine(line + 1);
        break;
    case kVkPageUp:
    case kVkPageDown: {
        if (line < 0) break;
        const int step = virtualKey == kVkPageUp ? -1 : 1;
        int to = line;
        for (long left = pageStep; left > 0 && to + step >= 0 && to + step < block.NLines();) {
            to += step;
            left -= block.LineHeight(to);
        }
        toLine(to);
        break;
    }
    case kVkDelete:
        // The last character, at n - 1, cannot be deleted with this key. The caret's index stays
        // the same, so the branch returns without calling CaretMoved.
        if (n > 0 && caretPos >= 0 && caretPos < n - 1) {
            block.DelChar(caretPos);
            UpdateChangeDel(caretPos);
            UpdatePos();
        }
        return;
    default: return;
    }
    CaretMoved();
}

void CPxlHyperControl::PxlEvChar(uint16_t ch, uint16_t repeat) {
    if (!editable) return CPxlWindow::PxlEvChar(ch, repeat);
    const long n = block.NChars();
    // The text may have become shorter since the caret was last placed, so its index is brought
    // into 0..n before it is used.
    caretPos = std::clamp(caretPos, 0L, n);
    // Of the control codes only 8, 10 and 13 get through. Codes above 255 would not fit in the
    // single char stored below.
    if (ch <= 7 || ch == 9 || ch == 11 || ch == 12 || (ch >= 14 && ch <= 31) || ch > 255) return;
    if (ch == kBackspace) {
        if (caretPos > 0 && n > 0) {
            --caretPos;
            // The caret has already stepped back, so it now indexes the character to remove, and
            // it stays there afterwards.
            block.DelChar(caretPos);
            UpdateChangeDel(caretPos);
            UpdatePos();
            textChanged = true;
        }
        return;
    }
    // Carriage return and line feed are stored alike, as 10.
    if (ch == 13) ch = 10;
    // A maxText of 0 means no limit.
    if (maxText > 0 && n >= maxText) return;
    if (ch == 10) caretVisible = false;
    const long old = caretPos;
    block.InsertCharBefore(caretPos, static_cast<char>(ch));
    // The caret moves on only if the block really grew by one; otherwise it would pass over a
    // character that was not added.
    if (block.NChars() == n + 1) {
        ++caretPos;
        UpdateChangeAdd(old);
    }
    UpdatePos();
    textChanged = true;
}

void CPxlHyperControl::UpdateChangeAdd(long) {
    // The layout must be current before CaretLineRect reads line tops and heights from it.
    block.Recalc();
    paintLine = -1;
    Invalidate(CaretLineRect(), true);
}

void CPxlHyperControl::UpdateChangeDel(long pos) { UpdateChangeAdd(pos); }

void CPxlHyperControl::SetMaxText(long max) {
    if (max < 0) return;
    // The stored limit is one more than the one given: SetMaxText(10) keeps 11, and PxlEvChar
    // refuses characters once the block holds 11.
    maxText = max + 1;
    bool cut = false;
    // Surplus text is removed from the end, so the beginning survives. The caret may then lie
    // beyond the new end and is pulled back below.
    while (block.NChars() > maxText) {
        block.DelChar(block.NChars() - 1);
        cut = true;
    }
    if (!cut) return;
    block.Recalc();
    caretPos = std::min(caretPos, block.NChars());
    SetTop(0, false);
    Invalidate(false);
}

// Shared by both mouse buttons. A right click moves the caret as well but does not take the
// keyboard focus.
void CPxlHyperControl::EditClick(CPunto point, bool right) {
    keyUp = false;
    if (!right) SetKeyboardFocus();
    const int line = LineAt(point.y);
    if (line >= 0) {
        caretPos = block.PosFromX(line, point.x - leftMargin);
        if (right) {
            // These two fields narrow the painting asked for by this one Invalidate call. They are
            // reset right after it, so later paintings are not narrowed.
            paintLine = line;
            onlyCaretCell = true;
            Invalidate(true);
            paintLine = -1;
            onlyCaretCell = false;
        }
        caretVisible = true;
        UpdatePos();
    }
    keyUp = true;
}

void CPxlHyperControl::PxlEvMouseRDown(CPunto point, uint16_t) {
    if (editable) EditClick(point, true);
}

// ---- links ----------------------------------------------------------------------------------

void CPxlHyperControl::UpdateCursor(CPunto point) {
    if (editable || !linksEnabled) return;
    int line = 0;
    const long pos = PositionAt(point, line);
    // A position of -1 comes from an empty block and must not reach the link lookup.
    ChangeCursor(pos >= 0 && block.GetLinkFromPos(pos) ? kLinkCursor : kNormalCursor);
}

void CPxlHyperControl::PxlEvMouseMove(CPunto point, uint16_t) { UpdateCursor(point); }
void CPxlHyperControl::PxlEvMouseIn(CPunto point, uint16_t) { UpdateCursor(point); }
void CPxlHyperControl::PxlEvMouseOut(CPunto point, uint16_t) { UpdateCursor(point); }

// The name must already be in upper case. Link targets are converted in place as they are
// compared, so case does not matter. The loop does not stop at a match: with two anchors of the
// same name, the view ends at the later one.
bool CPxlHyperControl::ScrollToAnchor(const std::string& name) {
    bool matched = false;
    for (int i = 0; i < block.NLinks(); ++i) {
        CHtmlLink* link = block.GetLink(i);
        link->target = Upper(link->target);
        if (!link->isAnchor || link->target != name) continue;
        const long at = block.LineTop(block.LineFromPos(link->anchorPos));
        if (scrollBar) scrollBar->SetPos(at);
        SetTop(at, true);
        matched = true;
    }
    return matched;
}

bool CPxlHyperControl::OpenLinkTarget(const std::string& target, const std::string& base) {
    // The search starts at index 1, so "#TOP" is not split into an empty page and an anchor.
    // "PAGE.HTM#TOP" gives the page "PAGE.HTM" and the anchor "#TOP"; the anchor keeps its '#',
    // since that is how ScrollToAnchor compares it.
    const size_t hash = target.find('#', 1);
    const std::string page = hash == std::string::npos ? target : target.substr(0, hash);
    // The page under its own name, else beside the base page. A name that is
    // not there is not read when the second try finds the page: a link that
    // opens is no missing file.
    std::string path = page;
    const std::string beside = DirectoryPart(base) + page;
    const bool tryOwnName = CMvFile::ExisteFichero(page.c_str()) || !CMvFile::ExisteFichero(beside.c_str());
    if (!tryOwnName || !SetHTML(path.c_str(), false, "\\.\\")) {
        path = beside;
        if (!SetHTML(path.c_str(), false, "\\.\\")) return false;
    }
    if (hash != std::string::npos) {
        // Runs after SetHTML, so the anchor is sought in the new page. Its result is not used: a
        // page without that anchor still counts as opened.
        ScrollToAnchor(Upper(target.substr(hash)));
        path += target.substr(hash);
    }
    OnPageOpened(path);
    return true;
}

// Requires paren to be set, which the caller checks. A target that is neither an anchor in
// anchorsOf nor a page that opens ends in the message box.
void CPxlHyperControl::FollowLink(const std::string& target, const std::string& base, CPxlHyperControl& anchorsOf) {
    const std::string name = Upper(target);
    if (anchorsOf.ScrollToAnchor(name)) return;
    if (!paren->OpenLinkTarget(name, base))
        PxlMessageBox(CPxlMainWindow::MainWnd(), kLinkNotFoundCaption, kLinkNotFoundText, 1, 0, 0);
}

void CPxlHyperControl::PxlEvMouseLDown(CPunto point, uint16_t) {
    if (editable) return EditClick(point, false);
    SetKeyboardFocus();
    if (!linksEnabled) return;
    int line = 0;
    const long pos = PositionAt(point, line);
    const CHtmlLink* link = pos >= 0 ? block.GetLinkFromPos(pos) : nullptr;
    if (!link) return;
    ChangeCursor(kFollowCursor);
    // Without a control to open links in, a click changes only the cursor.
    if (!paren) return;
    // The base is taken from homePath at the first followed click and kept here for later ones.
    // Links on pictures keep a base of their own in pictureLinkBase.
    if (!mouseLinkBaseSet) {
        mouseLinkBase = homePath;
        mouseLinkBaseSet = true;
    }
    previousLink = mouseLinkBase;
    // A copy is taken because paren may be this very control: loading the page would then replace
    // the block that owns link.
    const std::string target = link->target;
    FollowLink(target, mouseLinkBase, *paren);
    Invalidate(false);
}

void CPxlHyperControl::OnButton(CPxlButtonControl& button) {
    const auto* linked = dynamic_cast<CHtmlLinkButton*>(&button);
    // A button that is not a link button gives no link, and the click is ignored.
    const CHtmlLink* link = linked ? block.GetLink(linked->linkIndex) : nullptr;
    if (!link) return;
    if (!pictureLinkBaseSet) {
        pictureLinkBase = homePath;
        pictureLinkBaseSet = true;
    }
    previousLink = pictureLinkBase;
    ChangeCursor(kFollowCursor);
    const std::string name = Upper(link->target);
    // Anchors are sought in this control, not in paren as for a click on text, so links within the
    // page work even without a control to open pages in.
    if (ScrollToAnchor(name) || !paren) return;
    if (!paren->OpenLinkTarget(name, pictureLinkBase))
        PxlMessageBox(CPxlMainWindow::MainWnd(), kLinkNotFoundCaption, kLinkNotFoundText, 1, 0, 0);
}
