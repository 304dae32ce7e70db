/*
 * Turns HTML text into the contents of a CPxlHyperControl: styled text in its CHtmlBlock, windows
 * for pictures and nested controls for table cells. SetHTML settles the home path and gets the
 * bytes; ReadDocument resets the control and its block, runs a short-lived CHtmlReader over the
 * bytes, then sets the block's width and resets the view. In the reader, Read gathers characters
 * in one pending buffer that leaves as plain text, an entity or a tag, and HandleTag passes known
 * tags through Dispatch to the handlers. Skipped text, list counters, children and elements live
 * in the control, so they have to be reset before a run. A table cell recurses: its source goes to
 * a nested control that runs its own reader.
 */
#include <algorithm>
#include <cstdio>
#include <cstring>
#include <new>
#include <string>
#include <string_view>
#include <vector>

#include "platform/Text.h"
#include "pxlkit/core/BinaryFile.h"
#include "pxlkit/core/NewOrThrow.h"
#include "pxlkit/core/PxlException.h"
#include "pxlkit/gui/Control.h"
#include "pxlkit/gui/HyperControl.h"
#include "pxlkit/gui/ScrollBar.h"

// The reader of the library's HTML subset: one pass over the document,
// character by character, with no tree. Tags change a current style, an
// alignment stack and a few list flags, and emit characters, rules, pictures
// and table cells into the control's block as they come. Malformed input is
// never an error; every read stays inside the document.

namespace {

// Names include the leading "&" and the closing ";", because the pending buffer is compared whole.
// The match is case-sensitive, which keeps "&Agrave;" (192) apart from "&agrave;" (224).
struct Entity {
    const char* name;
    uint8_t code;
};

// The named entities; the numeric ones are worked out from their digits.
constexpr Entity kNamedEntities[] = {
    {"&amp;", 38},     {"&lt;", 60},      {"&gt;", 62},      {"&nbsp;", 8},     {"&iexcl;", 161},  {"&cent;", 162},
    {"&pound;", 163},  {"&curren;", 164}, {"&yen;", 165},    {"&brkbar;", 166}, {"&sect;", 167},   {"&um;", 168},
    {"&die;", 168},    {"&copy;", 169},   {"&ordf;", 170},   {"&laquo;", 171},  {"&not;", 172},    {"&shy;", 173},
    {"&reg;", 174},    {"&hibar;", 175},  {"&deg;", 176},    {"&plusmn;", 177}, {"&sup2;", 178},   {"&sup3;", 179},
    {"&acute;", 180},  {"&micro;", 181},  {"&para;", 182},   {"&middot;", 183}, {"&cedil;", 184},  {"&sup1;", 185},
    {"&ordm;", 186},   {"&raquo;", 187},  {"&frac14;", 188}, {"&frac12;", 189}, {"&frac34;", 190}, {"&iquest;", 191},
    {"&times;", 215},  {"&divide;", 247}, {"&uml;", 34},
    {"&Agrave;", 192}, {"&Aacute;", 193}, {"&Acirc;", 194},  {"&Atilde;", 195}, {"&Auml;", 196},   {"&Aring;", 197},
    {"&AElig;", 198},  {"&Ccedil;", 199}, {"&Egrave;", 200}, {"&Eacute;", 201}, {"&Ecirc;", 202},  {"&Euml;", 203},
    {"&Igrave;", 204}, {"&Iacute;", 205}, {"&Icirc;", 206},  {"&Iuml;", 207},   {"&ETH;", 208},    {"&Ntilde;", 209},
    {"&Ograve;", 210}, {"&Oacute;", 211}, {"&Ocirc;", 212},  {"&Otilde;", 213}, {"&Ouml;", 214},   {"&Oslash;", 216},
    {"&Ugrave;", 217}, {"&Uacute;", 218}, {"&Ucirc;", 219},  {"&Uuml;", 220},   {"&Yacute;", 221}, {"&THORN;", 222},
    {"&szlig;", 223},
    {"&agrave;", 224}, {"&aacute;", 225}, {"&acirc;", 226},  {"&atilde;", 227}, {"&auml;", 228},   {"&aring;", 229},
    {"&aelig;", 230},  {"&ccedil;", 231}, {"&egrave;", 232}, {"&eacute;", 233}, {"&ecirc;", 234},  {"&euml;", 235},
    {"&igrave;", 236}, {"&iacute;", 237}, {"&icirc;", 238},  {"&iuml;", 239},   {"&eth;", 240},    {"&ntilde;", 241},
    {"&ograve;", 242}, {"&oacute;", 243}, {"&ocirc;", 244},  {"&otilde;", 245}, {"&ouml;", 246},   {"&oslash;", 248},
    {"&ugrave;", 249}, {"&uacute;", 250}, {"&ucirc;", 251},  {"&uuml;", 252},   {"&yacute;", 253}, {"&thorn;", 254},
    {"&yuml;", 255},
};

// The numeric forms: "&#" the code in decimal without leading zeros ";",
// plus four written forms of their own. -1 when unknown.
int NumericEntity(std::string_view e) {
    // Four characters is the shortest possible form: "&#", one digit and ";". The check also keeps
    // the length subtraction on the next line from wrapping.
    if (e.size() < 4 || e.substr(0, 2) != "&#") return -1;
    const std::string_view digits = e.substr(2, e.size() - 3);
    if (digits == "09") return 9;
    // At most three digits are accepted, so the sum below cannot exceed 999. "&#064;" is refused
    // for its leading zero and ends up in the text as it was typed.
    if (digits.empty() || digits.size() > 3 || digits[0] == '0') return -1;
    int v = 0;
    for (char c : digits) {
        if (c < '0' || c > '9') return -1;
        v = v * 10 + (c - '0');
    }
    // Only printable codes map to themselves: "&#65;" gives 65. Of the rest, 13 becomes the
    // newline that NewLine also writes, and 160 gives the same code 8 as "&nbsp;".
    if ((v >= 33 && v <= 126) || (v >= 161 && v <= 255)) return v;
    if (v == 13) return 10;
    if (v == 32) return 32;
    if (v == 160) return 8;
    return -1;
}

int EntityCode(std::string_view e) {
    if (const int n = NumericEntity(e); n >= 0) return n;
    for (const Entity& entity : kNamedEntities)
        if (e == entity.name) return entity.code;
    return -1;
}

bool Blank(char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; }

// The directory part of a path without its drive, with its last separator.
std::string DirectoryPart(const std::string& path) {
    // "C:\docs\a.htm" gives "\docs\", and a bare "a.htm" gives an empty string, so a file name can
    // be appended directly in either case.
    const std::string p = path.size() >= 2 && path[1] == ':' ? path.substr(2) : path;
    const size_t cut = p.find_last_of("\\/");
    return cut == std::string::npos ? std::string() : p.substr(0, cut + 1);
}

// Longest attribute value taken from a tag; Quoted and Plain cut longer ones at this length.
constexpr size_t kMaxValue = 255;
// Width and height a table cell starts from before its attributes or a measurement replace them.
constexpr int kPresetCellSize = 100;


} // namespace

// Lives for one document. It keeps references to the control and its block and a bare pointer to
// the bytes, so all three must outlive Read. The bytes need no terminating zero, as the length
// bounds every access.
class CHtmlReader {
public:
    CHtmlReader(CPxlHyperControl& control, const char* data, size_t length)
        : c(control), b(control.block), data(data), length(length) {}
    void Read();

private:
    // kH1 to kH6 must stay consecutive and in this order, because Dispatch gets the heading number
    // by subtracting kH1: H3 gives 2.
    enum TagKind {
        kTitle, kP, kBr, kImg, kHr, kB, kH1, kH2, kH3, kH4, kH5, kH6, kTab, kA, kLeft, kCenter, kRight, kJustify,
        kLi, kOl, kUl, kTr, kTd, kTable, kComment, kBig, kSmall, kFont, kU, kBody, kBang,
    };
    struct TagName {
        const char* name;
        TagKind kind;
    };
    // The order of the entries does not matter: HandleTag wants a space or '>' right after the
    // name, so "B" cannot match the start of "BR" or "BODY".
    static constexpr TagName kTags[] = {
        {"TITLE", kTitle}, {"P", kP},         {"BR", kBr},           {"IMG", kImg},     {"HR", kHr},
        {"B", kB},         {"H1", kH1},       {"H2", kH2},           {"H3", kH3},       {"H4", kH4},
        {"H5", kH5},       {"H6", kH6},       {"TAB", kTab},         {"A", kA},         {"LEFT", kLeft},
        {"CENTER", kCenter}, {"RIGHT", kRight}, {"JUSTIFY", kJustify}, {"LI", kLi},     {"OL", kOl},
        {"UL", kUl},       {"TR", kTr},       {"TD", kTd},           {"TABLE", kTable}, {"COMMENT", kComment},
        {"BIG", kBig},     {"SMALL", kSmall}, {"FONT", kFont},       {"U", kU},         {"BODY", kBody},
        {"!--", kBang},
    };

    void Flush();
    void Emit(char ch);
    void ResolveEntity();
    void HandleTag();
    void Dispatch(TagKind kind, size_t at);
    void NewLine() { b.AddChar('\n'); }
    void AddStyle() { b.AddStyle(style); }
    long Last() const { return b.NChars() - 1; }
    // Past the tag name at `at` and the spaces after it; how many characters remain.
    size_t SkipName(size_t at, size_t nameLength);
    // "KEY=" values: quoted ones skip one character after the key and run to
    // the next double quote; plain ones run to the next space or '>'.
    bool Quoted(const char* key, size_t from, std::string& value, size_t& end) const;
    bool Plain(const char* key, size_t from, std::string& value) const;
    static long Decimal(const std::string& s);
    static uint32_t Hex(const std::string& s);
    std::string FindFile(const std::string& name, std::string& base, bool& baseSet) const;

    void CaseAlign(THtmlParaAlign value);
    void CaseLI();
    void CaseIMG(size_t at);
    void CaseA(size_t at);
    void CaseTD(size_t at);
    void CaseTABLE(size_t at);
    void CaseFONT(size_t at);
    void CaseBODY(size_t at);
    std::string ReadCell();
    CPxlHyperControl* NestedControl(int w, int h, const std::string& source);
    void MakeTables();

    CPxlHyperControl& c;
    CHtmlBlock& b;
    const char* data;
    size_t length;
    size_t pos = 0;
    // Characters read but not yet sent on: plain text, an entity from its '&', or a tag from its
    // '<'. Each of these starts with an emptied buffer.
    std::string pending;
    std::string tag;  // the tag text in upper case while it is handled
    std::string title;
    bool inTag = false, inEntity = false, inTitle = false;
    // keepSpace tells whether a blank may be written at all, and lastWasBlank reduces a run of
    // blanks to one. savedKeepSpace holds keepSpace while a tag is read, since the tag's own
    // letters set it to true.
    bool keepSpace = false, lastWasBlank = false, savedKeepSpace = false, closing = false;
    CHtmlStyle style;
    // The bottom entry is never popped, so back() is valid even after more closing tags than
    // opening ones.
    std::vector<THtmlParaAlign> alignStack{htmlLeft};
    CHtmlLink link;
    long linkStart = -1;
    bool linkOpen = false;
    // Table, row and column numbers stamped on each cell, by which CaseTD finds the cells that
    // must share a width or a height. Columns count from 1 within a row.
    int tableCounter = 0, rowCounter = 0, cellIndex = 0;
    bool tableBorder = false, widthGiven = false, heightGiven = false;
};

// ---- the character loop ---------------------------------------------------------------------

void CHtmlReader::Read() {
    for (; pos < length; ++pos) {
        const char ch = data[pos];
        if (ch == '<' && !inTag) {
            // The order matters: the text before the tag must be flushed while skipText still has
            // the value that applied to it. Clearing the flag afterwards means that hidden text
            // ends at the next tag.
            Flush();
            c.skipText = false;
            savedKeepSpace = keepSpace;
            pending.assign(1, '<');
            inTag = true;
        } else if (ch == '>' && inTag) {
            pending += '>';
            // Restored before the tag is handled, so that a handler can still override it, as BR
            // does to drop the blanks at the start of the new line.
            keepSpace = savedKeepSpace;
            // A TD tag moves pos forward to the end of its "</TD>", so the loop then goes on
            // behind the whole cell.
            HandleTag();
            pending.clear();
            inTag = false;
        } else if (ch == '&') {
            Flush();
            pending.assign(1, '&');
            inEntity = true;
        } else if (ch == ';' && inEntity) {
            pending += ';';
            ResolveEntity();
        } else if (Blank(ch)) {
            if (keepSpace && !lastWasBlank) pending += ' ';
            lastWasBlank = true;
        } else {
            pending += ch;
            keepSpace = true;
            lastWasBlank = false;
        }
    }
    // What is left at the end, such as a tag that was never closed, is written out as ordinary
    // text.
    for (char ch : pending) Emit(ch);
    pending.clear();
    // Has to wait for the end of the document, because a later cell can still widen its column or
    // raise its row.
    MakeTables();
}

// Unlike Emit, this leaves skipText alone, so the flag hides the whole buffer and not just its
// first character.
void CHtmlReader::Flush() {
    for (char ch : pending) {
        if (inTitle) title += ch;
        else if (!c.skipText) b.AddChar(ch);
    }
    pending.clear();
}

// One character of an entity towards the block: only the first one is hidden.
void CHtmlReader::Emit(char ch) {
    if (inTitle) {
        title += ch;
        return;
    }
    if (!c.skipText) b.AddChar(ch);
    c.skipText = false;
}

void CHtmlReader::ResolveEntity() {
    const int code = EntityCode(pending);
    if (code >= 0) Emit(static_cast<char>(code));
    else
        for (char ch : pending) Emit(ch);
    pending.clear();
    inEntity = false;
}

// ---- tags -----------------------------------------------------------------------------------

void CHtmlReader::HandleTag() {
    tag = pending;
    // The whole tag is raised, attribute values included, so file names, link targets and font
    // faces reach the handlers in upper case. The unsigned cast keeps accented characters from
    // turning into negative numbers.
    for (char& ch : tag) ch = static_cast<char>(plat::CharUpper(static_cast<unsigned char>(ch)));
    size_t at = 1;
    while (at < tag.size() && tag[at] == ' ') ++at;
    closing = at < tag.size() && tag[at] == '/';
    if (closing) {
        ++at;
        while (at < tag.size() && tag[at] == ' ') ++at;
    }
    for (const TagName& t : kTags) {
        const size_t n = std::strlen(t.name);
        if (tag.compare(at, n, t.name) == 0 && at + n < tag.size() && (tag[at + n] == ' ' || tag[at + n] == '>'))
            return Dispatch(t.kind, at);
    }
    // Reached only for unknown tags, such as HTML or HEAD: the tag is dropped and so are the
    // blanks right after it.
    keepSpace = false;
}

size_t CHtmlReader::SkipName(size_t at, size_t nameLength) {
    size_t p = std::min(at + nameLength, tag.size());
    while (p < tag.size() && tag[p] == ' ') ++p;
    return p;
}

void CHtmlReader::Dispatch(TagKind kind, size_t at) {
    switch (kind) {
    case kTitle: inTitle = !closing; break;
    case kP:
        if (!closing) {
            NewLine();
            NewLine();
        }
        keepSpace = true;
        break;
    case kBr:
        NewLine();
        keepSpace = false;
        break;
    case kImg: CaseIMG(at); break;
    case kHr:
        NewLine();
        NewLine();
        // The rule is tied to the second of the two newlines just written, so both must be in the
        // text before Last() is asked.
        b.InsertHRBeforeChar(Last());
        keepSpace = false;
        break;
    case kB:
        style.bold = !closing;
        AddStyle();
        break;
    case kH1: case kH2: case kH3: case kH4: case kH5: case kH6:
        // The newline goes in before the style is recorded, so the new font set takes effect
        // behind the line break, both on opening and on closing.
        style.heading = closing ? -1 : kind - kH1;
        keepSpace = false;
        NewLine();
        AddStyle();
        break;
    case kTab: b.AddChar('\t'); break;
    case kA: CaseA(at); break;
    case kLeft: CaseAlign(htmlLeft); break;
    case kCenter: CaseAlign(htmlCenter); break;
    case kRight: CaseAlign(htmlRight); break;
    case kJustify: CaseAlign(htmlJustify); break;
    case kLi:
        if (closing) NewLine();
        else CaseLI();
        break;
    case kOl:
        c.orderedList = !closing;
        c.itemNumber = 1;
        if (!closing) NewLine();
        break;
    case kUl:
        c.orderedList = false;
        NewLine();
        break;
    case kTr:
        // Rows are counted when they close, so all cells of a row carry the number that held while
        // the row was read.
        if (!closing) break;
        ++rowCounter;
        cellIndex = 0;
        NewLine();
        break;
    case kTd:
        if (!closing) CaseTD(at);
        break;
    case kTable:
        if (closing) tableCounter = 0;
        else CaseTABLE(at);
        break;
    case kComment: c.skipText = !closing; break;
    case kBig:
        // From plain text (-1) one BIG gives 0, the first heading set, and its closing tag steps
        // back to -1. Nested BIG tags climb one set at a time.
        style.heading += closing ? -1 : 1;
        AddStyle();
        break;
    case kSmall:
        style.heading += closing ? 1 : -1;
        AddStyle();
        break;
    case kFont: CaseFONT(at); break;
    case kU:
        style.underline = !closing;
        AddStyle();
        break;
    case kBody: CaseBODY(at); break;
    // The text of such a comment was gathered as part of the tag, so ignoring the tag drops it
    // too.
    case kBang: break;
    }
}

bool CHtmlReader::Quoted(const char* key, size_t from, std::string& value, size_t& end) const {
    const size_t k = tag.find(key, from);
    if (k == std::string::npos) return false;
    // Both limits keep substr inside the tag: the start is held to the tag's end when the key
    // comes last, and a missing closing quote makes the value run to that end.
    const size_t start = std::min(k + std::strlen(key) + 1, tag.size());
    size_t stop = tag.find('"', start);
    if (stop == std::string::npos) stop = tag.size();
    stop = std::min(stop, start + kMaxValue);
    value = tag.substr(start, stop - start);
    // Lets the caller go on searching behind this value. When the key is missing, neither output
    // is touched.
    end = stop;
    return true;
}

// For "<TD WIDTH=50 HEIGHT=20>" the key "WIDTH=" gives "50". A key with nothing after it still
// returns true, with an empty value.
bool CHtmlReader::Plain(const char* key, size_t from, std::string& value) const {
    const size_t k = tag.find(key, from);
    if (k == std::string::npos) return false;
    const size_t start = k + std::strlen(key);
    size_t stop = start;
    while (stop < tag.size() && tag[stop] != ' ' && tag[stop] != '>' && stop - start < kMaxValue) ++stop;
    value = tag.substr(start, stop - start);
    return true;
}

long CHtmlReader::Decimal(const std::string& s) {
    long v = 0;
    size_t i = 0;
    const bool negative = !s.empty() && s[0] == '-';
    if (negative || (!s.empty() && s[0] == '+')) ++i;
    // The cap of 1048576 is applied after every digit, so the next multiplication by ten still
    // fits a 32-bit long. Reading stops at the first other character: "12PX" gives 12 and "PX"
    // gives 0.
    for (; i < s.size() && s[i] >= '0' && s[i] <= '9'; ++i) v = std::min(v * 10 + (s[i] - '0'), 1L << 20);
    return negative ? -v : v;
}

uint32_t CHtmlReader::Hex(const std::string& s) {
    uint32_t v = 0;
    // Eight digits fill 32 bits exactly, and the mask then keeps the low 24. Only capital letters
    // count, which suits the upper-case tag text. Short forms are not expanded: "F00" gives
    // 0x000F00.
    for (size_t i = 0; i < s.size() && i < 8; ++i) {
        const char ch = s[i];
        const int d = ch >= '0' && ch <= '9' ? ch - '0' : ch >= 'A' && ch <= 'F' ? ch - 'A' + 10 : -1;
        if (d < 0) break;
        v = v << 4 | static_cast<uint32_t>(d);
    }
    return v & 0xFFFFFFu;
}

// The file under its own name, else under the directory part of a base path
// taken once from the first control that needed it; empty when neither exists.
std::string CHtmlReader::FindFile(const std::string& name, std::string& base, bool& baseSet) const {
    // The base string and its flag are static members of the control class, one pair for pictures
    // and another for page backgrounds, so all controls share the directory that was taken first.
    if (CMvFile::ExisteFichero(name.c_str())) return name;
    if (!baseSet) {
        base = c.homePath;
        baseSet = true;
    }
    const std::string other = DirectoryPart(base) + name;
    return CMvFile::ExisteFichero(other.c_str()) ? other : std::string();
}

// ---- the handlers ---------------------------------------------------------------------------

void CHtmlReader::CaseAlign(THtmlParaAlign value) {
    // An alignment needs a line of its own, but no break is added when the text is empty or
    // already ends in one.
    if (b.NChars() > 0 && b.GetChar(Last()) != '\n') NewLine();
    keepSpace = false;
    if (closing) {
        // The closing tag goes back to the enclosing alignment: after CENTER, RIGHT and
        // "</RIGHT>", text is centred again. With only the bottom entry left there is nothing to
        // undo.
        if (alignStack.size() <= 1) return;
        alignStack.pop_back();
    } else {
        alignStack.push_back(value);
    }
    b.AddParaAlignment(alignStack.back());
}

void CHtmlReader::CaseLI() {
    if (c.orderedList) {
        // Numbers past four digits are shown whole.
        const std::string number = std::to_string(c.itemNumber);
        // itemText keeps at most the first four digits, while the text gets the whole number: item
        // 12 writes "12" and a blank.
        std::snprintf(c.itemText, sizeof c.itemText, "%.4s", number.c_str());
        for (char ch : number) b.AddChar(ch);
        b.AddChar(' ');
        ++c.itemNumber;
        return;
    }
    // Bold covers only the tab, the middle dot (0xB7) and the blank, so it is switched off again
    // before the item's own text.
    style.bold = true;
    AddStyle();
    b.AddChar('\t');
    b.AddChar(static_cast<char>(0xB7));
    b.AddChar(' ');
    style.bold = false;
    AddStyle();
}

void CHtmlReader::CaseIMG(size_t at) {
    style.link = false;
    AddStyle();
    const size_t p = SkipName(at, 3);
    if (tag.size() - p < 3) return;
    std::string name;
    size_t end = 0;
    if (!Quoted("SRC=", p, name, end)) name = tag.substr(p);
    CPxlWindow* window;
    if (linkOpen) {
        auto* button = NewOrThrow<CHtmlLinkButton>();
        // The open link is added to the block only at its "</A>", so the number of links so far is
        // the index it is expected to get.
        button->linkIndex = b.NLinks();
        window = button;
    } else {
        window = NewOrThrow<CPxlStaticControl>();
    }
    c.children.push_back(window);
    const std::string file = FindFile(name, CPxlHyperControl::imageBase, CPxlHyperControl::imageBaseSet);
    if (file.empty()) return;
    // On failure the window is still the last child, so pop_back removes exactly this one, and it
    // must leave the list before it is deleted.
    if (!window->Create(&c, CRectangulo(0, 0, 0, 0), "", 0, CPxlHyperControl::kPictureId, kNoColour, kNoColour)) {
        window->Close();
        c.children.pop_back();
        delete window;
        return;
    }
    window->SetCursor(linkOpen ? "curbot1" : "normal");
    window->SetImage(file.c_str(), 0, 0, 50, 0);
    auto* e = NewOrThrow<CHtmlImgElem>();
    e->SetImg(window);
    c.elements.push_back(e);
    // The element is shared by pointer between the control's list and the block. It is inserted
    // while Last() still names the character before the picture; the blank then gives the text a
    // character at the picture's place.
    b.InsertImageAfterChar(Last(), e);
    b.AddChar(' ');
}

void CHtmlReader::CaseA(size_t at) {
    if (closing) {
        linkOpen = false;
        // With 10 characters in the text at the opening tag the start is 9; after five more
        // characters the link is added with 9 and 14.
        b.AddLink(linkStart, Last(), link);
        style.link = false;
        AddStyle();
        linkStart = -1;
        link.target.clear();
        return;
    }
    const size_t p = SkipName(at, 1);
    if (tag.size() - p < 4) return;
    std::string value;
    size_t from = p;
    if (Quoted("HREF=", p, value, from)) {
        link.target = value;
        link.isAnchor = false;
        link.anchorPos = 0;
    }
    size_t end = 0;
    // The search starts behind the HREF value, so a "NAME=" inside an address is not taken for the
    // attribute. When both attributes are present, NAME wins and the link becomes an anchor.
    if (Quoted("NAME=", from, value, end)) {
        link.target = "#" + value;
        link.isAnchor = true;
        link.anchorPos = Last();
    }
    linkStart = b.NChars() ? Last() : 0;
    linkOpen = true;
    style.link = true;
    AddStyle();
}

void CHtmlReader::CaseTABLE(size_t at) {
    ++tableCounter;
    style.link = false;
    AddStyle();
    std::string value;
    // "BORDER=0", a value that is not a number and a missing attribute all mean no border.
    tableBorder = Plain("BORDER=", SkipName(at, 5), value) && Decimal(value) != 0;
    NewLine();
}

// The cell's source straight from the document, up to and with its "</TD>".
std::string CHtmlReader::ReadCell() {
    static constexpr char kClose[] = "</TD>";
    std::string source = "<html><body>";
    int matched = 0;
    // pos stands on the '>' of the TD tag, so the first step moves to the cell's first character.
    // On success it stops on the '>' of "</TD>", which therefore never reaches HandleTag. The
    // characters come from the document itself and keep their case, unlike the tag text.
    while (++pos < length) {
        const char ch = data[pos];
        source += ch;
        const char want = kClose[matched];
        const bool same = want == 'T' || want == 'D' ? (ch == want || ch == want + ('a' - 'A')) : ch == want;
        matched = same ? matched + 1 : 0;
        if (matched == 5) {
            source += "</body></html>";
            c.controlTable = true;
            return source;
        }
    }
    // A cell without its closing tag takes the rest of the document.
    pos = length - 1;
    return source;
}

CPxlHyperControl* CHtmlReader::NestedControl(int w, int h, const std::string& source) {
    auto* nested = NewOrThrow<CPxlHyperControl>();
    nested->cellDepth = c.cellDepth + 1;
    nested->Create(&c, CRectangulo(0, 0, w, h), "", 0, 0, kBlack, kBlack, false, true);
    // Beyond the depth limit the control is created but stays empty, which ends the recursion. The
    // limit also bounds the work: a cell with no sizes is read up to three times, twice to measure
    // and once to show, so a cell inside it is read up to nine times.
    if (nested->cellDepth <= CPxlHyperControl::kMaxCellDepth) nested->SetHTML(source.c_str(), true, c.homePath.c_str());
    // The caller owns the result: CaseTD deletes its measuring controls, and MakeTables hands the
    // final ones to the children list.
    return nested;
}

void CHtmlReader::CaseTD(size_t at) {
    ++cellIndex;
    int w = kPresetCellSize, h = kPresetCellSize;
    c.controlTable = false;
    const size_t p = SkipName(at, 2);
    style.link = false;
    AddStyle();
    std::string value;
    if (Plain("WIDTH=", p, value)) {
        w = static_cast<int>(Decimal(value));
        widthGiven = true;
    }
    if (Plain("HEIGHT=", p, value)) {
        h = static_cast<int>(Decimal(value));
        heightGiven = true;
    }
    const std::string source = ReadCell();
    if (!heightGiven) {
        // Lays the cell out in a throwaway control of width w, so the height measured is the one
        // the text needs at that width. The width, if it is measured too, comes after and uses
        // this height.
        CPxlHyperControl* measure = NestedControl(w, h, source);
        h = measure->block.RealSize().cy + 3;
        delete measure;
    }
    if (!widthGiven) {
        CPxlHyperControl* measure = NestedControl(w, h, source);
        const bool pictures = source.find("IMG") != std::string::npos || source.find("img") != std::string::npos;
        w = pictures ? measure->block.MaxLineWidth() : measure->block.RealSize().cx;
        delete measure;
    }
    // Cells with the same table number and column always share one width, so one pass is enough.
    // In a column of 80, a new cell of 120 raises the others to 120, while a new cell of 50
    // becomes 80 itself. The next loop does the same for heights along the row.
    for (CHtmlImgElem* e : c.elements)
        if (e->GetnTable() == tableCounter && e->GetnTD() == cellIndex) {
            w = std::max<int>(w, static_cast<int>(e->GetAnchura()));
            e->SetAnchura(w);
        }
    for (CHtmlImgElem* e : c.elements)
        if (e->GetnTable() == tableCounter && e->GetnTR() == rowCounter) {
            h = std::max<int>(h, static_cast<int>(e->GetAltura()));
            e->SetAltura(h);
        }
    auto* e = NewOrThrow<CHtmlImgElem>();
    e->SetIsTable(true);
    e->SetBorderTable(tableBorder);
    e->SetAnchura(w);
    e->SetAltura(h);
    e->SetnTable(tableCounter);
    e->SetnTD(cellIndex);
    e->SetnTR(rowCounter);
    // The source is kept on the element because the control that shows the cell is made only in
    // MakeTables, from the final size.
    e->SetTableLine(source);
    c.elements.push_back(e);
    b.InsertImageAfterChar(Last(), e);
    b.AddChar(' ');
}

void CHtmlReader::CaseFONT(size_t at) {
    if (c.noFont) return AddStyle();
    style.faceSet = true;
    style.italic = style.underline = style.link = false;
    style.heading = -1;
    const size_t p = SkipName(at, 4);
    if (tag.size() - p < 4) return;
    std::string face;
    size_t end = 0;
    if (Quoted("FACE=", p, face, end)) {
        // The buffer holds ten characters and a zero. Clearing it first removes the rest of a
        // longer earlier name and guarantees the end: "TIMES NEW ROMAN" is stored as "TIMES NEW ".
        std::memset(style.face, 0, sizeof style.face);
        std::memcpy(style.face, face.data(), std::min(face.size(), sizeof style.face - 1));
    }
    AddStyle();
}

void CHtmlReader::CaseBODY(size_t at) {
    const size_t p = SkipName(at, 4);
    style.link = false;
    AddStyle();
    // A BODY tag without attributes stops here and leaves picture and colours alone. The
    // "<html><body>" that ReadCell puts before each cell takes this path.
    if (tag.size() - p < 4) return;
    std::string value;
    size_t end = 0;
    if (Quoted("BACKGROUND=", p, value, end)) {
        const std::string file = FindFile(value, CPxlHyperControl::bodyBase, CPxlHyperControl::bodyBaseSet);
        // The qualified call runs the base window's version even if the control overrides
        // SetImage.
        if (!file.empty()) c.CPxlWindow::SetImage(file.c_str(), 0, 0, 50, 0);
    } else {
        c.FreeImage(0, -1);
    }
    if (Plain("LINK=#", p, value)) {
        c.linkColor = CColor(Hex(value));
        b.SetHighlightColor(c.linkColor);
    }
    if (Plain("TEXT=#", p, value)) {
        c.textColor = CColor(Hex(value));
        b.SetColorTexto(c.textColor);
    }
    if (Plain("BGCOLOR=#", p, value)) c.backColor = CColor(Hex(value));
}

// Every cell is shown by a nested control of its size that reads its source.
void CHtmlReader::MakeTables() {
    for (CHtmlImgElem* e : c.elements) {
        if (!e->GetIsTable()) continue;
        CPxlHyperControl* nested = NestedControl(static_cast<int>(e->GetAnchura()), static_cast<int>(e->GetAltura()),
                                                 e->GetTableLine());
        c.children.push_back(nested);
        e->SetImg(nested);
    }
}

// ---- the control's side ---------------------------------------------------------------------

bool CPxlHyperControl::SetHTML(const char* t, bool fromMemory, const char* homeArg) {
    // A memory document always brings its own home path, with null taken as empty. A file sets the
    // path from its own name only while oneTime holds, so later files keep the first one. The path
    // is set even when t is null and the call then returns false.
    if (oneTime) {
        if (fromMemory) {
            homePath = homeArg ? homeArg : "";
        } else {
            homePath = t ? t : "";
            oneTime = false;
        }
    } else if (fromMemory) {
        homePath = homeArg ? homeArg : "";
    }
    if (!t) return false;
    if (fromMemory) return ReadDocument(t, std::strlen(t));
    CMvReadBinaryFile file;
    if (!file.OpenEx(t, kMvDefaultRead)) return false;
    // The reader works directly on the file object's buffer, so the file must stay in scope until
    // ReadDocument returns.
    return ReadDocument(reinterpret_cast<const char*>(file.start), file.size);
}

bool CPxlHyperControl::ReadDocument(const char* data, size_t length) {
    std::snprintf(itemText, sizeof itemText, "0000");
    orderedList = false;
    itemNumber = 1;
    skipText = false;
    if (scrollBar) scrollBar->SetPos(0);
    HidePictures();
    // A fresh block drops its pointers to the previous document's picture elements before
    // ClearDocument runs. The new block also starts without fonts, alignment or colours, so they
    // are all set again below.
    block = CHtmlBlock();
    ClearDocument();
    block.AddParaAlignment(htmlLeft);
    block.SetPassword((style & kPasswordStyle) != 0);
    block.SetFont(fonts[0], fonts[1], fonts[2], fonts[3]);
    for (int level = 0; level < 6; ++level)
        block.SetHeadingFont(level, headingFonts[level][0], headingFonts[level][1], headingFonts[level][2],
                             headingFonts[level][3]);
    // The defaults must be in place before the reader runs, since a BODY tag may replace them.
    textColor = CColor(0u);
    backColor = CColor(0xFFFFFFu);
    block.SetHighlightColor(linkColor);
    block.SetColorTexto(textColor);
    block.SetColorFondo(backColor);

    CHtmlReader(*this, data, length).Read();

    block.align = htmlLeft;
    // The width is given only now, when the text, the pictures and the final cell sizes are all in
    // the block.
    block.Resize(textWidth);
    ResetView();
    return true;
}

void CPxlHyperControl::ResetView() {
    paintLine = -1;
    onlyCaretCell = false;
    keyUp = true;
    lineStep = 5;
    pageStep = 350;
    editable = false;
    caretPos = 0;
    if (scrollBar) scrollBar->SetPos(0);
    SetTop(0, false);
    UpdatePos();
    // Comes last, so that the repaint finds the caret, the scroll bar and the top already at the
    // start of the new document.
    Invalidate(false);
}
