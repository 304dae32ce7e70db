#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "pxlkit/gui/Control.h"
#include "pxlkit/gui/HtmlBlock.h"
#include "pxlkit/gui/Window.h"

class CPxlScrollBarControl;

// The window of a picture inside a link: it keeps the index of its link in
// the block's link list.
class CHtmlLinkButton : public CPxlButtonControl {
public:
    int linkIndex = -1;
};

// The library's hypertext window: one CHtmlBlock, filled from a document of
// the library's HTML subset (SetHTML) or a plain text (SetText), scrolled by
// a scroll bar that sits beside it in its parent, edited with a blinking
// caret, and following links into the control `paren`. Pictures and table
// cells of a document are child windows the block places while painting.
class CPxlHyperControl : public CPxlWindow {
public:
    static constexpr uint32_t kPasswordStyle = 0x02000000;
    static constexpr uint32_t kCaretTimer = 1;
    static constexpr uint32_t kScrollBarId = 1;
    static constexpr uint32_t kPictureId = 100;
    // Nested table cells are read by nested controls: deeper ones show empty.
    static constexpr int kMaxCellDepth = 2;

    CPxlHyperControl();
    ~CPxlHyperControl() override;

    using CPxlWindow::Create;
    virtual int Create(CPxlWindow* parent, const CRectangulo& rect, const char* text, uint32_t style, uint32_t id,
                       CColor fg, CColor bg, bool scrollBarLeft, bool tableCell);
    void ChangeScrollBar(CPxlScrollBarControl* bar);

    // ---- content ----
    // A document from memory (NUL-terminated) or a data file (loose or packed);
    // false when the file cannot be opened.
    bool SetHTML(const char* text, bool fromMemory, const char* homeArg);
    using CPxlWindow::SetText;
    void SetText(const char* text, THtmlParaAlign align, bool editable, bool flag, CColor textColor, CColor backColor);
    using CPxlWindow::GetText;
    long GetText(char* buffer, long size) override;
    long TextLen() const;
    unsigned GetLen() const;
    bool TextChanged() const { return textChanged; }
    void SetMaxText(long max);

    // ---- settings ----
    void SetFont(const char* normal, const char* bold, const char* italic, const char* boldItalic);
    void SetHeadingFont(int level, const char* normal, const char* bold, const char* italic, const char* boldItalic);
    void SetLeftMargin(int m);
    void SetRightMargin(int m);
    void SetTopMargin(int m) { topMargin = m; }
    void SetBottomMargin(int m) { bottomMargin = m; }
    void SetBorderColor(CColor c);
    void SetHighlightColor(CColor c);
    void SetColorTexto(CColor c);
    void SetColorFondo(CColor c);
    void SetLineStep(int step);
    void SetPgStep(int step);
    void SetScrollBarDist(int d);
    void SetScrollBarWidth(int w);
    void SetScrollBarMove(const CRectangulo& r);
    void SetScrollBarColors(CColor fg, CColor bg);
    void SetEditable(bool on);
    bool Editable() const { return editable; }
    void EnableLinks(bool on) { linksEnabled = on; }
    bool LinksEnabled() const { return linksEnabled; }
    void SetTop(long pos, bool paint);
    long Top() const { return top; }
    CPxlScrollBarControl& ScrollBar() { return *scrollBar; }
    CHtmlBlock& Block() { return block; }
    void SetDirHome(const char* path) { homePath = path ? path : ""; }
    const char* GetDirHome() const { return homePath.c_str(); }
    void SetOneTime(bool on) { oneTime = on; }
    bool GetOneTime() const { return oneTime; }
    void SetControlTable(bool on) { controlTable = on; }
    bool GetControlTable() const { return controlTable; }
    void SetSinFONT(bool on) { noFont = on; }
    bool GetSinFONT() const { return noFont; }
    void SetAnteriorLink(const std::string& s) { previousLink = s; }
    const std::string& GetAnteriorLink() const { return previousLink; }
    void SetSiguienteLink(const std::string& s) { nextLink = s; }
    const std::string& GetSiguienteLink() const { return nextLink; }
    void SetHeight(long v) { heightValue = v; }
    long GetHeight() const { return heightValue; }
    void SetWidth(long v) { widthValue = v; }
    long GetWidth() const { return widthValue; }
    long CaretPos() const { return caretPos; }
    int TextWidthForLines() const { return textWidth; }

    // ---- events ----
    void PxlEvMouseMove(CPunto point, uint16_t keys) override;
    void PxlEvMouseLDown(CPunto point, uint16_t keys) override;
    void PxlEvMouseRDown(CPunto point, uint16_t keys) override;
    void PxlEvMouseIn(CPunto point, uint16_t keys) override;
    void PxlEvMouseOut(CPunto point, uint16_t keys) override;
    void PxlEvTimer(uint32_t id, long count) override;
    void PxlEvKeyDown(uint16_t key, uint16_t repeat, uint16_t virtualKey) override;
    void PxlEvKeyUp(uint16_t key) override;
    void PxlEvChar(uint16_t character, uint16_t repeat) override;
    int PxlEvLooseKeyboardFocus(CPxlWindow* next) override;
    void PaintWindow(CPxlDrawContext& ctx) override;
    // A linked picture was clicked.
    void OnButton(CPxlButtonControl& button);

    // The control in which followed links open; the hypertext dialog sets it.
    static CPxlHyperControl* paren;
    // The base paths remembered from the first control that needed each.
    static std::string mouseLinkBase, pictureLinkBase, imageBase, bodyBase;
    static bool mouseLinkBaseSet, pictureLinkBaseSet, imageBaseSet, bodyBaseSet;

private:
    friend class CHtmlReader;

    void UpdatePos();
    void UpdateCursor(CPunto point);
    void UpdateChangeAdd(long pos);
    void UpdateChangeDel(long pos);
    void RecomputeTextWidth();
    void ClearDocument();
    void HidePictures();
    void ResetView();
    bool ReadDocument(const char* data, size_t length);
    int Border() const { return (style & kWsBorder) ? 1 : 0; }
    int VisibleTop() const { return topMargin + Border(); }
    int VisibleBottom() const { return Height() - Border() - bottomMargin; }
    int LineAt(int y) const;
    long PositionAt(CPunto point, int& line) const;
    CRectangulo CaretLineRect() const;
    void CaretMoved();
    void EditClick(CPunto point, bool right);
    // Named anchors of this control equal to `name` (in upper case) scroll
    // it; true when one did.
    bool ScrollToAnchor(const std::string& name);
    // Anchors of `anchorsOf` first, then the target as a page read into paren.
    void FollowLink(const std::string& target, const std::string& base, CPxlHyperControl& anchorsOf);
public:
    // Reads a page, or "page#name" and scrolls to the anchor; a page not found
    // under its name is looked for under the directory part of `base`.
    bool OpenLinkTarget(const std::string& target, const std::string& base);

protected:
    // A page was read by OpenLinkTarget: the path read, with its "#name".
    virtual void OnPageOpened(const std::string&) {}

private:

    long heightValue = 0, widthValue = 0;
    std::string previousLink, nextLink;
    std::string homePath;
    bool oneTime = false;
    bool controlTable = false;
    long maxText = 0;
    CHtmlBlock block;
    std::vector<CHtmlImgElem*> elements;
    std::vector<CPxlWindow*> children;
    // Windows of the previous document, closed; deleted with the next one, as
    // a linked picture's click may still be running in one of them.
    std::vector<CPxlWindow*> retired;
    bool editable = false;
    bool skipText = false;
    bool orderedList = false;
    char itemText[5] = {'0', '0', '0', '0', '\0'};
    int itemNumber = 1;
    bool linksEnabled = true;
    bool textChanged = false;
    long caretPos = 0;
    CPxlScrollBarControl* scrollBar = nullptr;
    int lineStep = 5, pageStep = 350;
    bool scrollBarLeft = false;
    CColor borderColor{0u};
    CColor linkColor{255u};
    CColor textColor{0u};
    CColor backColor{0xFFFFFFu};
    const char* fonts[4] = {};
    const char* headingFonts[6][4] = {};
    CRectangulo fullRect;
    long top = 0, lastTop = 0;
    int paintLine = -1;
    bool onlyCaretCell = false;
    bool caretVisible = false;
    bool keyUp = true;
    int leftMargin = 0, rightMargin = 0, topMargin = 0, bottomMargin = 0;
    int textWidth = 0;
    int scrollBarDist = 0;
    int scrollBarWidth = 15;
    bool noFont = false;
    int cellDepth = 0;  // how deep this control sits in nested table cells
};
