#include "sonvik/manager/NamePattern.h"

#include <cstdio>
#include <cstring>

namespace {

constexpr int kMaxConversions = 4;
// A width or precision this large can only give a name that is too long.
constexpr int kMaxField = 999;

struct TConversion {
    char format[40];   // the conversion, rebuilt from its checked parts
    char type;
    char modifier;
};

bool ReadNumber(const char*& p, int& value)
{
    value = 0;
    if (*p < '0' || *p > '9')
        return true;
    while (*p >= '0' && *p <= '9') {
        value = value * 10 + (*p - '0');
        if (value > kMaxField)
            return false;
        ++p;
    }
    return true;
}

// Reads one conversion after its '%'; p ends past it.
bool ReadConversion(const char*& p, TConversion& c)
{
    char flags[8];
    int nFlags = 0;
    while (*p && std::strchr("-+ #0", *p)) {
        if (nFlags == 5)
            return false;
        flags[nFlags++] = *p++;
    }
    flags[nFlags] = 0;
    int width = 0, precision = -1;
    if (!ReadNumber(p, width))
        return false;
    if (*p == '.') {
        ++p;
        if (!ReadNumber(p, precision))
            return false;
    }
    c.modifier = 0;
    if (*p == 'h' || *p == 'l')
        c.modifier = *p++;
    if (!*p || !std::strchr("diuxXo", *p))
        return false;
    c.type = *p++;
    char mod[2] = {c.modifier, 0};
    char prec[8] = "";
    if (precision >= 0)
        std::snprintf(prec, sizeof prec, ".%d", precision);
    char wide[8] = "";
    if (width > 0)
        std::snprintf(wide, sizeof wide, "%d", width);
    std::snprintf(c.format, sizeof c.format, "%%%s%s%s%s%c", flags, wide, prec, mod, c.type);
    return true;
}

template <class Emit>
bool Walk(const char* pattern, Emit&& emit)
{
    int conversions = 0;
    for (const char* p = pattern; *p;) {
        if (*p != '%') {
            emit(nullptr, *p++, conversions);
            continue;
        }
        ++p;
        if (*p == '%') {
            emit(nullptr, *p++, conversions);
            continue;
        }
        TConversion c;
        if (conversions == kMaxConversions || !ReadConversion(p, c))
            return false;
        emit(&c, 0, conversions);
        ++conversions;
    }
    return true;
}

} // namespace

bool _Sonvik_IsNamePattern(const char* pattern)
{
    return pattern && Walk(pattern, [](const TConversion*, char, int) {});
}

bool _Sonvik_FormatName(const char* pattern, const uint16_t (&indices)[4], std::string& out, size_t limit)
{
    out.clear();
    if (!pattern)
        return false;
    bool fits = true;
    const bool known = Walk(pattern, [&](const TConversion* c, char literal, int n) {
        if (!fits)
            return;
        if (!c) {
            out += literal;
        } else {
            char text[kMaxField * 2 + 32];
            const int v = indices[n];
            const bool isSigned = c->type == 'd' || c->type == 'i';
            int made = 0;
            if (c->modifier == 'l')
                made = isSigned ? std::snprintf(text, sizeof text, c->format, static_cast<long>(v))
                                : std::snprintf(text, sizeof text, c->format, static_cast<unsigned long>(v));
            else
                made = isSigned ? std::snprintf(text, sizeof text, c->format, v)
                                : std::snprintf(text, sizeof text, c->format, static_cast<unsigned>(v));
            if (made < 0 || static_cast<size_t>(made) >= sizeof text) {
                fits = false;
                return;
            }
            out.append(text, static_cast<size_t>(made));
        }
        fits = out.size() < limit;
    });
    return known && fits;
}
