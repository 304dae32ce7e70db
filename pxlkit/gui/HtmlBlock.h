#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "pxlkit/core/Punto.h"
#include "pxlkit/core/Rectangulo.h"
#include "pxlkit/graphics2d/Color.h"

class CPxlDrawContext;
class CPxlFontInfo;
class CPxlWindow;

// Paragraph alignments.
enum THtmlParaAlign : int32_t { htmlLeft = 0, htmlRight = 1, htmlJustify = 2, htmlCenter = 3 };

// The character attributes in force from a position on.
struct CHtmlStyle {
    bool bold = false;
    bool italic = false;
    bool underline = false;
    bool link = false;
    int32_t heading = -1;  // 0-5 picks a heading font set
    bool faceSet = false;
    char face[11] = {};
};

// A link (its target text) or a named anchor ("#" and its name).
struct CHtmlLink {
    std::string target;
    bool isAnchor = false;
    long anchorPos = 0;
};

// One laid-out line.
struct CHtmlLineInfo {
    long first = 0;
    long last = 0;
    bool bold = false, italic = false, underline = false, link = false;
    bool wrapped = false;
    bool faceSet = false;
    THtmlParaAlign align = htmlLeft;
    int height = 0;
    int ascent = 0;
    int lineWidth = 0;      // trailing spaces included
    int trailingWidth = 0;
    int wordChars = 0;
    int spaces = 0;
    int trailingSpaces = 0;
    int leadingSpaces = 0;
    int leadingWidth = 0;
    int heading = -1;
};

class CHtmlElem {
public:
    virtual ~CHtmlElem() = default;
};

class CHtmlCharAttribElem : public CHtmlElem {
public:
    int32_t attribute = 0;
};

class CHtmlVisualElem : public CHtmlElem {
public:
    virtual long Width() const = 0;
    virtual long Height() const = 0;
};

enum TAlignH : int32_t { alignHNone = 0 };
enum TAlignV : int32_t { alignVNone = 0 };

// A picture or a table cell placed in a line; the window that shows it is
// not owned.
class CHtmlImgElem : public CHtmlVisualElem {
public:
    CHtmlImgElem() = default;
    explicit CHtmlImgElem(CPxlWindow* window) : img(window) {}

    long Width() const override;
    long Height() const override;

    CPxlWindow* Img() const { return img; }
    void SetImg(CPxlWindow* w) { img = w; }
    bool GetIsTable() const { return isTable; }
    void SetIsTable(bool v) { isTable = v; }
    bool GetBorderTable() const { return borderTable; }
    void SetBorderTable(bool v) { borderTable = v; }
    long GetAnchura() const { return anchura; }
    void SetAnchura(long v) { anchura = v; }
    long GetAltura() const { return altura; }
    void SetAltura(long v) { altura = v; }
    int GetnTable() const { return nTable; }
    void SetnTable(int v) { nTable = v; }
    int GetnTD() const { return nTD; }
    void SetnTD(int v) { nTD = v; }
    int GetnTR() const { return nTR; }
    void SetnTR(int v) { nTR = v; }
    const std::string& GetTableLine() const { return tableLine; }
    void SetTableLine(const std::string& v) { tableLine = v; }
    TAlignH AlignH() const { return alignH; }
    void SetAlignH(TAlignH v) { alignH = v; }
    TAlignV AlignV() const { return alignV; }
    void SetAlignV(TAlignV v) { alignV = v; }

private:
    bool isTable = false;
    bool borderTable = false;
    long anchura = 0;
    long altura = 0;
    int nTable = 0;
    int nTD = 0;
    int nTR = 0;
    std::string tableLine;
    CPxlWindow* img = nullptr;
    TAlignH alignH = alignHNone;
    TAlignV alignV = alignVNone;
};

// The hypertext model: a flat text with sorted lists of positions where
// styles, alignments, pictures, rules and links take effect; it breaks the
// text into lines for a width, answers position queries and paints a line.
//
// Every layout, query and paint goes through one line routine. x runs in
// 16.16 fixed point so that a justified line spreads its extra width over the
// spaces without drift. Positions out of range give neutral answers (0, -1 or
// null) and edits out of range do nothing.
class CHtmlBlock {
public:
    static constexpr int kRunCapacity = 255;

    CHtmlBlock();
    CHtmlBlock(const CRectangulo& rect, THtmlParaAlign align);

    // ---- settings ----
    void SetFont(const char* normal, const char* bold, const char* italic, const char* boldItalic);
    void SetHeadingFont(int level, const char* normal, const char* bold, const char* italic, const char* boldItalic);
    void SetHighlightColor(const CColor& c) { highlightColor = c; }
    void SetColorTexto(const CColor& c) { textColor = c; }
    void SetColorFondo(const CColor& c) { backColor = c; }
    void SetPassword(bool on) { password = on; }
    void SetNoText(bool on) { noText = on; }
    bool GetNoText() const { return noText; }
    void SetAlign(THtmlParaAlign a);
    void Resize(int newWidth);
    int Width() const { return width; }
    const CRectangulo& Rect() const { return rect; }
    void SetTipoDeLetra(const char* name);

    // ---- content ----
    void AddChar(char c);
    void AddText(const char* text);
    char GetChar(long pos) const;
    long NChars() const { return static_cast<long>(text.size()); }
    const std::string& Text() const { return text; }
    void AddStyle(const CHtmlStyle& style);
    CHtmlStyle GetStyle() const;
    void AddParaAlignment(THtmlParaAlign a);
    THtmlParaAlign GetParaAlignment() const;

    void InsertImageAfterChar(long p, CHtmlImgElem* e);
    void InsertImageBeforeChar(long p, CHtmlImgElem* e);
    void InsertImageAfter(long i, CHtmlImgElem* e);
    void InsertImageBefore(long i, CHtmlImgElem* e);
    CHtmlImgElem* GetImage(long i) const;
    long ImagePos(long i) const;
    void UpdateImage(long i, CHtmlImgElem* e);
    void DelImage(long i);
    long NImages() const { return static_cast<long>(images.size()); }

    void InsertHRAfterChar(long p);
    void InsertHRBeforeChar(long p);
    void InsertHRBefore(long i);
    void InsertHRAfter(long i) { InsertHRBefore(i); }
    long NHR() const { return static_cast<long>(rules.size()); }

    void AddLink(long a, long b, const CHtmlLink& link);
    int NLinks() const { return static_cast<int>(links.size()); }
    CHtmlLink* GetLink(int i);
    const CHtmlLink* GetLinkFromPos(long pos) const;
    CHtmlLink* GetLinkFromPos(long pos);

    void NoSel() { selStart = selEnd = -1; }
    bool HaveSel() const { return selStart != -1 && selEnd != -1; }

    // ---- editing: only pictures follow the text ----
    void InsertCharBefore(long pos, char c);
    void InsertCharAfter(long pos, char c);
    void DelChar(long pos);

    // ---- layout and queries ----
    void Recalc();
    int NLines() const { return static_cast<int>(lines.size()); }
    const CHtmlLineInfo* Line(int i) const;
    int LineHeight(int i) const;
    long LineFirstPos(int i) const;
    long LineLastPos(int i) const;
    long LineTop(int i) const;
    int LineFromPos(long pos) const;
    plat::SIZE RealSize() const;
    int MaxLineWidth() const;
    int XFromPos(long pos) const;
    long PosFromX(int line, long x) const;
    long PosFromPt(int line, CPunto origin, CPunto pt) const;
    // False when no font at all can be found: the block then has no lines.
    bool HaveFont() const;

    // ---- painting ----
    void PaintLine(CPxlDrawContext& ctx, int line, const CRectangulo& area, const CPunto& origin, long cursorPos,
                   bool inBackColour, bool caret, bool onlyCursorCell);

    bool password = false;
    bool noText = false;
    THtmlParaAlign align = htmlLeft;
    long selStart = -1, selEnd = -1;
    CColor highlightColor{255u};
    CColor textColor{0u};
    CColor backColor{0xFFFFFFu};
    std::string fontLists[2];

private:
    struct FontSet {
        const char* names[4] = {};
    };
    struct Pass;
    struct Run;

    CHtmlLineInfo DoLine(long first, int w, CPunto origin, THtmlParaAlign lineAlign, Pass& pass) const;
    CPxlFontInfo* FontFor(const CHtmlStyle& s) const;
    bool ImageAt(long pos) const;
    void IncElems(long pos);
    void DecElems(long pos);
    void PaintChar(Pass& pass, Run& run, long i, char shown, int n, int64_t x, int64_t extra, CPxlFontInfo* font,
                   const CHtmlStyle& s, CPunto origin) const;
    void PaintImage(Pass& pass, const CHtmlImgElem& e, int x, int w, int h, int b, CPunto origin) const;
    static void PaintTextIfNecessary(Pass& pass, Run& run);

    std::string text;
    std::vector<CHtmlImgElem*> images;
    std::vector<long> imagePositions;
    std::vector<long> rules;
    std::vector<CHtmlLink> links;
    std::vector<long> linkStarts, linkEnds;
    std::vector<CHtmlStyle> styles;
    std::vector<long> stylePositions;
    std::vector<THtmlParaAlign> alignments;
    std::vector<long> alignmentPositions;
    std::vector<CHtmlLineInfo> lines;
    CRectangulo rect;
    int width = 0;
    FontSet fonts;
    FontSet headingFonts[6];
};
