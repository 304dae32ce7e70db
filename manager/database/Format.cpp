/*
 * Turns peseta amounts, counts, ages and measures into display text, written into a buffer the
 * caller supplies, and empties or removes folders. Most money routines convert with ToDisplay,
 * then build the text piece by piece with Append and its number helpers, which need a string
 * already ended by a zero. The simpler texts go through Print in one step. Both ways cut the text
 * at kFormatBufferSize, so a smaller buffer can be overrun. The currency is read from optEuro on
 * each call, so a change of option shows at the next formatting.
 */
#include "manager/database/Format.h"

#include <cmath>
#include <cstdarg>
#include <cstdio>
#include <cstring>

#include "manager/database/GameConfig.h"
#include "platform/FileSystem.h"
#include "platform/Random.h"
#include "pxlkit/core/Str.h"

namespace {

// Single-precision factors for FormatMoneyPlain alone; the other money routines use the double
// constants, so last digits may differ between them.
constexpr float kPesetasToPoundsSingle = 0.005f;
constexpr float kPesetasToEurosSingle = 0.006010121f;
// Both signs are single bytes of the Windows Western code page, not UTF-8, so the text must be
// drawn with a font in that encoding.
constexpr const char* kPoundSign = "\xA3";
constexpr const char* kEuroSign = "\x80";

enum class Suffix { Millions, M, Mill };

bool Euro() { return optEuro != 0; }
const char* CurrencySign() { return Euro() ? kEuroSign : kPoundSign; }
// For example, 200,000,000 pesetas become 1,000,000 pounds, the amount at which FormatMillions
// changes its form.
double ToDisplay(double pesetas) { return pesetas * (Euro() ? kPesetasToEuros : kPesetasToPounds); }

// Truncates toward zero; pinned to the 64-bit range so no amount is undefined.
long long Truncate(double v)
{
    // Only NaN differs from itself; it has no whole value and becomes 0.
    if (!(v == v))
        return 0;
    // The largest 64-bit integer is about 9.22e18, and converting a double beyond it is undefined,
    // so the limit sits just inside.
    if (v >= 9.2e18)
        return 9200000000000000000LL;
    if (v <= -9.2e18)
        return -9200000000000000000LL;
    return static_cast<long long>(v);
}

bool HasFraction(double v) { return std::floor(v) < v; }

// The write starts at the terminator, so a caller must set buffer[0] to 0 before its first Append.
// Text that doesn't fit is cut, still terminated.
char* Append(char* buffer, const char* text)
{
    size_t used = std::strlen(buffer);
    std::snprintf(buffer + used, kFormatBufferSize - used, "%s", text);
    return buffer;
}

char* AppendNumber(char* buffer, long long v)
{
    CStr<256> s;
    s.FormatNumber(static_cast<long>(v));
    return Append(buffer, s);
}

char* AppendDecimals(char* buffer, double v, int decimals)
{
    CStr<256> s;
    s.FormatNumber(v, decimals);
    return Append(buffer, s);
}

// Two decimals below 1000 when there is a fraction, else whole with separators.
char* AppendDisplayNumber(char* buffer, double v)
{
    // 12.5 keeps two decimals, while 1234.5 is cut to 1234.
    if (v < 1000 && HasFraction(v))
        return AppendDecimals(buffer, v, 2);
    return AppendNumber(buffer, Truncate(v));
}

const char* SuffixText(Suffix suffix, double millions)
{
    switch (suffix) {
    case Suffix::M:
        return " M";
    case Suffix::Mill:
        return Euro() ? " mill." : " mil.";
    case Suffix::Millions:
        break;
    }
    if (!Euro())
        return " mil.";
    // The test uses the unrounded figure: 1.001 million takes the plural although two decimals
    // can't show the difference.
    return millions == 1.0 ? " million" : " millions";
}

char* FormatMillions(char* buffer, double pesetas, Suffix suffix)
{
    double v = ToDisplay(pesetas);
    buffer[0] = 0;
    // The absolute value is tested so that a large debt is put in millions just as a large income
    // is.
    if (std::fabs(v) < 1000000) {
        Append(buffer, CurrencySign());
        return AppendDisplayNumber(buffer, v);
    }
    double m = v * 0.000001;
    if (Euro()) {
        Append(buffer, kEuroSign);
        AppendDecimals(buffer, m, (m < 1000 && HasFraction(m)) ? 2 : 0);
    } else {
        AppendDecimals(buffer, m, std::floor(m) != m ? 2 : 0);
    }
    return Append(buffer, SuffixText(suffix, m));
}

// The attribute lets the compiler check the arguments against the format: the format is parameter
// 2 and the values start at 3. No argument may point into the buffer, as printing over its own
// source is undefined.
__attribute__((format(printf, 2, 3))) char* Print(char* buffer, const char* format, ...)
{
    va_list args;
    va_start(args, format);
    std::vsnprintf(buffer, kFormatBufferSize, format, args);
    va_end(args);
    return buffer;
}

} // namespace

// A float holds whole numbers exactly only up to 16,777,216, so larger amounts may be rounded
// before they are converted.
char* FormatMoneyPlain(char* buffer, uint32_t pesetas)
{
    float v = static_cast<float>(pesetas) * (Euro() ? kPesetasToEurosSingle : kPesetasToPoundsSingle);
    buffer[0] = 0;
    if (Euro())
        Append(buffer, kEuroSign);
    return AppendDisplayNumber(buffer, v);
}

char* FormatMoneySigned(char* buffer, double pesetas)
{
    buffer[0] = 0;
    Append(buffer, CurrencySign());
    return AppendDisplayNumber(buffer, ToDisplay(pesetas));
}

char* FormatMoneyValue(char* buffer, double pesetas) { return FormatMoneySigned(buffer, pesetas); }

char* FormatMoneyMillions(char* buffer, double pesetas)
{
    return FormatMillions(buffer, pesetas, Suffix::Millions);
}

char* FormatMoneyM(char* buffer, double pesetas) { return FormatMillions(buffer, pesetas, Suffix::M); }

char* FormatMoneyMill(char* buffer, double pesetas) { return FormatMillions(buffer, pesetas, Suffix::Mill); }

char* FormatMoneyInt(char* buffer, uint32_t pesetas) { return FormatMoneyMill(buffer, pesetas); }

// The fraction is dropped, not rounded: 1,999 pesetas are 9.995 pounds and give 9.
char* FormatMoneyNumber(char* buffer, double pesetas)
{
    buffer[0] = 0;
    return AppendNumber(buffer, Truncate(ToDisplay(pesetas)));
}

char* FormatMoney(char* buffer, double pesetas)
{
    buffer[0] = 0;
    if (!Euro()) {
        Append(buffer, kPoundSign);
        // Small pound amounts stay in millions too: 20,000,000 pesetas are 100,000 pounds and show
        // as 0.1.
        AppendDecimals(buffer, pesetas * 0.000001 * kPesetasToPounds, 1);
        return Append(buffer, " mil.");
    }
    const double e = pesetas * kPesetasToEuros;
    Append(buffer, kEuroSign);
    // Exactly one million euros is still written out in full here, whereas FormatMillions already
    // shortens it.
    if (std::fabs(e) <= 1000000)
        return AppendDisplayNumber(buffer, e);
    const double m = e * 0.000001;
    AppendDecimals(buffer, m, (m < 1000 && HasFraction(m)) ? 2 : 0);
    return Append(buffer, " mill.");
}

char* UIntToText(char* buffer, uint32_t n) { return Print(buffer, "%u", n); }

char* IntToText(char* buffer, int32_t n) { return Print(buffer, "%d", n); }

char* FormatUnsigned(char* buffer, uint32_t n) { return UIntToText(buffer, n); }

char* FormatWeeks(char* buffer, uint32_t n) { return Print(buffer, "%u weeks", n); }

char* FormatInjuredWeeks(char* buffer, int32_t n)
{
    return Print(buffer, "INJURED: %d %s", n, n == 1 ? "week" : "weeks");
}

char* FormatSeats(char* buffer, int32_t n)
{
    buffer[0] = 0;
    AppendNumber(buffer, n);
    return Append(buffer, " seats");
}

char* FormatSeatsStanding(char* buffer, int32_t seats, int32_t standing)
{
    // FormatSeats must come first: it clears the buffer, and the rest is appended to its text.
    FormatSeats(buffer, seats);
    Append(buffer, ", ");
    AppendNumber(buffer, standing);
    return Append(buffer, " standing");
}

char* FormatSpaces(char* buffer, int32_t n)
{
    buffer[0] = 0;
    AppendNumber(buffer, n);
    return Append(buffer, " spaces");
}

char* FormatGroup(char* buffer, int32_t n) { return Print(buffer, "GROUP %d", n); }

char* FormatCurrentLabel(char* buffer, const char* text) { return Print(buffer, "CURRENT %s", text); }

char* FormatAvailableLabel(char* buffer, const char* text) { return Print(buffer, "%s AVAILABLE", text); }

char* FormatMatchesToRenewal(char* buffer, int32_t n)
{
    if (n == 0)
        return Print(buffer, "Matches to renewal");
    return Print(buffer, "Matches to renewal (%d)", n);
}

char* FormatScoringBonus(char* buffer, int32_t pesetas)
{
    if (pesetas == 0)
        return Print(buffer, "Scoring bonus");
    // The amount needs a buffer of its own, because Print reads it while writing the caller's
    // buffer.
    char money[kFormatBufferSize];
    return Print(buffer, "Scoring bonus (%s)", FormatMoneyValue(money, pesetas));
}

char* FormatAge(char* buffer, const char* text, int32_t age) { return Print(buffer, "%s (age %d)", text, age); }

const char* PluralSuffix(uint32_t n) { return n >= 2 ? "s" : ""; }

char* FormatOrdinal(char* buffer, uint32_t n)
{
    const char* suffix = "th";
    if (n != 11 && n != 12 && n != 13) {
        switch (n % 10) {
        case 1: suffix = "st"; break;
        case 2: suffix = "nd"; break;
        case 3: suffix = "rd"; break;
        default: break;
        }
    }
    return Print(buffer, "%u%s", n, suffix);
}

char* FormatWeight(char* buffer, uint32_t kilograms)
{
    auto stones = static_cast<uint32_t>(kilograms * 0.15748031496062992);
    auto pounds = static_cast<int32_t>((kilograms - stones * 6.35) * 2.202643171806167);
    return Print(buffer, "%u %02u", stones, static_cast<uint32_t>(pounds < 0 ? 0 : pounds));
}

// Works as FormatWeight does: 180 cm gives 5 feet (152.4 cm), and the remaining 27.6 cm give 10
// whole inches, so "5 10".
char* FormatHeight(char* buffer, uint32_t centimetres)
{
    auto feet = static_cast<uint32_t>(centimetres * 0.03280839895013123);
    auto inches = static_cast<int32_t>((centimetres - feet * 30.48) * 0.39370078740157477);
    return Print(buffer, "%u %u", feet, static_cast<uint32_t>(inches < 0 ? 0 : inches));
}

bool DeleteFolderFiles(const char* folder)
{
    char pattern[512];
    std::snprintf(pattern, sizeof pattern, "%s\\*.*", folder);
    plat::FindData entry;
    plat::FindHandle search = plat::FindFirst(pattern, entry);
    // A search that can't start, whatever the reason, counts as nothing to delete.
    if (search == plat::kInvalidFind)
        return true;
    bool result = true;
    do {
        // The dot test also passes over the "." and ".." entries of a folder listing.
        if ((entry.attributes & plat::kAttrDirectory) || entry.name.empty() || entry.name[0] == '.')
            continue;
        char path[512];
        std::snprintf(path, sizeof path, "%s\\%s", folder, entry.name.c_str());
        result = plat::DeleteFile(path);
    } while (plat::FindNext(search, entry));
    // Closed before returning, so RemoveFolder doesn't try to remove a folder that this search
    // still holds open.
    plat::FindClose(search);
    return result;
}

bool RemoveFolder(const char* folder)
{
    const bool deleted = DeleteFolderFiles(folder);
    // The removal stands first in the condition so that it is tried even when a deletion failed.
    return plat::RemoveDirectory(folder) && deleted;
}
