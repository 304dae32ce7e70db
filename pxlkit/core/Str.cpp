/*
 * Edits zero-terminated text inside a buffer of fixed capacity; text that does not fit is cut
 * without an error. Assignments, appends and the front-dropping edits go through SetText and
 * AppendText, which hold that limit, while the other edits write the terminator themselves.
 * Methods that return a new string build it in a CStr<256>, so a longer source is cut there as
 * well. The separators used by the number formatting are shared by the whole process.
 */
#include "pxlkit/core/Str.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>

#include "platform/Text.h"
#include "pxlkit/core/PxlException.h"

namespace {
char gThousands = '.';
char gDecimal = ',';
} // namespace

char& CStrBase::At(int64_t i)
{
    // The limit is the capacity, not the text length, so characters behind the terminator can be
    // reached too.
    if (i < 0 || i >= m_capacity)
        throw CPxlException("", kPxlErrorGeneral);
    return Buf()[i];
}

CStrBase& CStrBase::Empty()
{
    Buf()[0] = '\0';
    return *this;
}

void CStrBase::SetText(const char* s)
{
    SetText(s, s ? std::strlen(s) : 0);
}

void CStrBase::SetText(const char* s, size_t n)
{
    size_t room = static_cast<size_t>(Room());
    if (n > room)
        n = room;
    // DropFront, GetSetFrom and RemSpFS rely on this overlap to shift the text towards the front.
    // A null source arrives with length 0 and skips the copy.
    if (n)
        std::memmove(Buf(), s, n);   // the source may lie inside this buffer
    Buf()[n] = '\0';
}

void CStrBase::AppendText(const char* s)
{
    AppendText(s, s ? std::strlen(s) : 0);
}

void CStrBase::AppendText(const char* s, size_t n)
{
    // Assumes terminated text no longer than Room(); otherwise the unsigned subtraction below
    // would wrap to a huge value.
    size_t len = static_cast<size_t>(Length());
    size_t room = static_cast<size_t>(Room()) - len;
    if (n > room)
        n = room;
    if (n)
        std::memmove(Buf() + len, s, n);
    Buf()[len + n] = '\0';
}

bool CStrBase::operator==(const char* s) const { return plat::CompareText(Buf(), s) == 0; }
bool CStrBase::operator<(const char* s) const { return plat::CompareText(Buf(), s) < 0; }
bool CStrBase::operator>(const char* s) const { return plat::CompareText(Buf(), s) > 0; }
bool CStrBase::operator<=(const char* s) const { return plat::CompareText(Buf(), s) <= 0; }
bool CStrBase::operator>=(const char* s) const { return plat::CompareText(Buf(), s) >= 0; }

int CStrBase::Int() const
{
    return static_cast<int>(std::strtol(Buf(), nullptr, 10));
}

double CStrBase::Double() const
{
    return std::atof(Buf());
}

int CStrBase::HexInt() const
{
    // Parsed wide and then reduced to the low 32 bits, so "FFFFFFFF" gives -1 instead of being
    // limited to the largest signed value.
    return static_cast<int>(static_cast<uint32_t>(std::strtoull(Buf(), nullptr, 16)));
}

CStrBase& CStrBase::operator=(const CStrBase& s)
{
    if (this != &s)
        SetText(s.Buf());
    return *this;
}

CStrBase& CStrBase::operator=(const char* s)
{
    SetText(s ? s : "");
    return *this;
}

CStrBase& CStrBase::operator+=(const char* s)
{
    AppendText(s ? s : "");
    return *this;
}

CStr<256> CStrBase::operator+(const char* s) const
{
    CStr<256> r(*this);
    r += s;
    return r;
}

CStr<256> CStrBase::operator+(const CStrBase& s) const
{
    return *this + s.Buf();
}

CStrBase::Number CStrBase::LongText(long v)
{
    Number n;
    std::snprintf(n.text, sizeof n.text, "%ld", v);
    return n;
}

CStrBase::Number CStrBase::DoubleText(double v)
{
    Number n;
    // Gives six decimals, so assigning or appending 1.5 writes "1.500000"; FormatNumber is the way
    // to choose the count.
    std::snprintf(n.text, sizeof n.text, "%f", v);
    return n;
}

CStrBase& CStrBase::operator=(double v)
{
    SetText(DoubleText(v).text);
    return *this;
}

CStrBase& CStrBase::operator+=(double v)
{
    AppendText(DoubleText(v).text);
    return *this;
}

CStr<256> CStrBase::operator+(double v) const
{
    CStr<256> r(*this);
    r += v;
    return r;
}

CStrBase& CStrBase::AddHex(uint32_t v)
{
    char text[16];
    std::snprintf(text, sizeof text, "%X", static_cast<unsigned>(v));
    AppendText(text);
    return *this;
}

// A count from zero up keeps that many leading characters, a negative one keeps that many trailing
// ones: "abcdef" with 2 becomes "ab", with -2 "ef". Text already short enough stays unchanged.
CStrBase& CStrBase::DivideInPlace(int64_t n)
{
    int64_t len = Length();
    if (n >= 0) {
        if (n < len)
            Buf()[n] = '\0';
        return *this;
    }
    int64_t keep = -n;
    if (keep < len)
        SetText(Buf() + (len - keep), static_cast<size_t>(keep));
    return *this;
}

CStrBase& CStrBase::DropFront(int64_t n)
{
    int64_t len = Length();
    if (n <= 0)
        return *this;
    if (n >= len)
        return Empty();
    SetText(Buf() + n, static_cast<size_t>(len - n));
    return *this;
}

CStrBase& CStrBase::DropBack(int64_t n)
{
    int64_t len = Length();
    if (n <= 0)
        return *this;
    Buf()[n >= len ? 0 : len - n] = '\0';
    return *this;
}

int CStrBase::FindCharPos(char c) const
{
    int len = Length();
    const void* hit = std::memchr(Buf(), c, static_cast<size_t>(len));
    // A miss returns the length, unlike the -1 of FindCharPosBW. GetSetTo depends on this: it then
    // writes a zero over the terminator and leaves the text whole.
    return hit ? static_cast<int>(static_cast<const char*>(hit) - Buf()) : len;
}

int CStrBase::FindCharPosBW(char c) const
{
    for (int i = Length() - 1; i >= 0; --i)
        if (Buf()[i] == c)
            return i;
    return -1;
}

CStr<256> CStrBase::GetTo(char c) const
{
    CStr<256> r(*this);
    r.GetSetTo(c);
    return r;
}

CStrBase& CStrBase::GetSetTo(char c)
{
    Buf()[FindCharPos(c)] = '\0';
    return *this;
}

CStr<256> CStrBase::GetFrom(char c) const
{
    CStr<256> r(*this);
    r.GetSetFrom(c);
    return r;
}

CStrBase& CStrBase::GetSetFrom(char c)
{
    int len = Length();
    int pos = FindCharPos(c);
    // Without the separator nothing follows it, so the result is empty rather than the whole text.
    if (pos >= len)
        return Empty();
    SetText(Buf() + pos + 1, static_cast<size_t>(len - pos - 1));
    return *this;
}

CStr<256> CStrBase::GetToSetFrom(char c)
{
    // The front part has to be copied before GetSetFrom removes it. With ';', "a;b;c" returns "a"
    // and leaves "b;c"; the last piece comes back whole and leaves the text empty, which lets a
    // loop take a list apart.
    CStr<256> before = GetTo(c);
    GetSetFrom(c);
    return before;
}

CStr<256> CStrBase::GetFromSetTo(char c)
{
    // Splits at the first separator as well, but returns the rest: "a;b;c" gives "b;c" and keeps
    // "a".
    CStr<256> after = GetFrom(c);
    GetSetTo(c);
    return after;
}

CStr<256> CStrBase::Upper() const
{
    CStr<256> r(*this);
    r.ToUpper();
    return r;
}

CStr<256> CStrBase::Lower() const
{
    CStr<256> r(*this);
    r.ToLower();
    return r;
}

CStrBase& CStrBase::ToUpper()
{
    plat::CharUpperText(Buf());
    return *this;
}

CStrBase& CStrBase::ToLower()
{
    plat::CharLowerText(Buf());
    return *this;
}

CStrBase& CStrBase::RemSp()
{
    int len = Length();
    while (len > 0 && Buf()[len - 1] == ' ')
        --len;
    Buf()[len] = '\0';
    return *this;
}

CStrBase& CStrBase::RemSpFS()
{
    int len = Length();
    int skip = 0;
    while (skip < len && Buf()[skip] == ' ')
        ++skip;
    if (skip)
        SetText(Buf() + skip, static_cast<size_t>(len - skip));
    return *this;
}

CStrBase& CStrBase::SetLength(int n)
{
    // One of the two steps at most changes the text: padding when it is shorter than n, cutting
    // when it is longer. Padding stops at Room().
    GrowRight(' ', n);
    return DivideInPlace(n < 0 ? 0 : n);
}

// Fits the text to a width aligned right: "42" at 5 gets three leading spaces, while "12345" at 2
// keeps its end, "45".
CStrBase& CStrBase::SetLengthFE(int n)
{
    if (n < 0)
        n = 0;
    if (n == 0)
        return Empty();
    if (Length() > n)
        return DivideInPlace(-static_cast<int64_t>(n));
    return GrowLeft(' ', n);
}

CStrBase& CStrBase::GrowLeft(char fill, int n)
{
    int len = Length();
    int target = n < Room() ? n : Room();
    if (len >= target)
        return *this;
    int pad = target - len;
    // The extra byte carries the terminator along, and the ranges may overlap, hence memmove.
    std::memmove(Buf() + pad, Buf(), static_cast<size_t>(len) + 1);
    std::memset(Buf(), fill, static_cast<size_t>(pad));
    return *this;
}

CStrBase& CStrBase::GrowRight(char fill, int n)
{
    int len = Length();
    int target = n < Room() ? n : Room();
    if (len >= target)
        return *this;
    std::memset(Buf() + len, fill, static_cast<size_t>(target - len));
    Buf()[target] = '\0';
    return *this;
}

// Reads decimal digits only, with no sign or leading spaces, and removes them: "12abc" returns 12
// and leaves "abc". Without a digit it returns 0 and changes nothing. The sum is unsigned, so too
// many digits wrap around at 32 bits.
int32_t CStrBase::TakeLeadingNumber()
{
    uint32_t value = 0;
    int len = Length();
    int digits = 0;
    while (digits < len && Buf()[digits] >= '0' && Buf()[digits] <= '9')
        value = value * 10u + static_cast<uint32_t>(Buf()[digits++] - '0');
    DropFront(digits);
    return static_cast<int32_t>(value);
}

void CStrBase::SetSeparators(char thousands, char decimal)
{
    gThousands = thousands;
    gDecimal = decimal;
}

char CStrBase::ThousandsSeparator() { return gThousands; }
char CStrBase::DecimalSeparator() { return gDecimal; }

// Writes the low 32 bits of v in groups of three. For 1234567 group starts at 1000000 and writes
// "1", then the loop adds 234 and 567, giving "1.234.567" with the default separators.
CStrBase& CStrBase::FormatLong(long v)
{
    char text[32];
    size_t pos = 0;
    // Magnitude in unsigned arithmetic, so the most negative value is written too.
    uint32_t u = static_cast<uint32_t>(static_cast<int32_t>(v));
    if (static_cast<int32_t>(v) < 0) {
        text[pos++] = '-';
        u = 0u - u;
    }
    uint32_t group = 1;
    // Dividing u instead of multiplying group keeps the test from overflowing near the 32-bit
    // limit.
    while (group <= u / 1000u)
        group *= 1000u;
    pos += static_cast<size_t>(std::snprintf(text + pos, sizeof text - pos, "%u", u / group));
    u %= group;
    while (group > 1) {
        group /= 1000u;
        text[pos++] = gThousands;
        pos += static_cast<size_t>(std::snprintf(text + pos, sizeof text - pos, "%03u", u / group));
        u %= group;
    }
    text[pos] = '\0';
    SetText(text);
    return *this;
}

CStrBase& CStrBase::FormatNumber(double x, long decimals)
{
    // Infinity and NaN have no digits to write; they would never leave the
    // grouping loop.
    if (!std::isfinite(x))
        x = 0.0;
    Empty();
    char digits[8];
    if (x < 0) {
        AppendText("-");
        x = -x;
    }
    double c = 1;
    while (1000 * c <= x)
        c *= 1000;
    double e = std::trunc(x / c);
    std::snprintf(digits, sizeof digits, "%lu", static_cast<unsigned long>(e));
    AppendText(digits);
    double r = x - c * e;
    // The factor f is 1 for the last group, but repeated multiplication by 0.001 may land slightly
    // below it; the limit of 0.1 still lets that group through.
    for (double f = c * 0.001; f > 0.1; f *= 0.001) {
        double m = std::trunc(r / f);
        // Rounding errors left in r can push a group just outside 0..999; the limits keep it at
        // three digits.
        if (m < 0)
            m = 0;
        if (m > 999)
            m = 999;
        digits[0] = gThousands;
        std::snprintf(digits + 1, sizeof digits - 1, "%03lu", static_cast<unsigned long>(m));
        AppendText(digits);
        r -= f * m;
    }
    if (decimals > 0) {
        char sep[2] = {gDecimal, '\0'};
        AppendText(sep);
        // Stopping at a full buffer spares a large decimals count from looping with nothing left
        // to append.
        for (long i = 0; i < decimals && Length() < Room(); ++i) {
            r *= 10;
            int d = static_cast<int>(std::trunc(r));
            if (d < 0)
                d = 0;
            if (d > 9)
                d = 9;
            char one[2] = {static_cast<char>('0' + d), '\0'};
            AppendText(one);
            r -= d;
        }
    }
    return *this;
}
