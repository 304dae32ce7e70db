#include "platform/Text.h"

#include <array>
#include <cstdlib>

namespace plat {
namespace {

struct CaseTables {
    std::array<unsigned char, 256> upper{};
    std::array<unsigned char, 256> lower{};
};

constexpr CaseTables MakeCaseTables()
{
    CaseTables t;
    for (int i = 0; i < 256; ++i) {
        t.upper[i] = static_cast<unsigned char>(i);
        t.lower[i] = static_cast<unsigned char>(i);
    }
    auto pair = [&t](int lo, int up) {
        t.upper[lo] = static_cast<unsigned char>(up);
        t.lower[up] = static_cast<unsigned char>(lo);
    };
    for (int c = 'a'; c <= 'z'; ++c)
        pair(c, c - 0x20);
    for (int c = 0xE0; c <= 0xFE; ++c)
        if (c != 0xF7)   // the division sign pairs with the multiplication sign, not a letter
            pair(c, c - 0x20);
    pair(0x9A, 0x8A);
    pair(0x9C, 0x8C);
    pair(0x9E, 0x8E);
    pair(0xFF, 0x9F);
    return t;   // 0xDF (sharp s) has no capital and stays itself
}

constexpr CaseTables kCase = MakeCaseTables();

// The collation order, in one place. Each byte gets a primary weight (the base
// letter, digit or symbol), a secondary one (which accented form) and a
// tertiary one (the case). Symbols and control bytes sort by value, before
// digits, which sort before letters.
struct Weight {
    uint16_t primary;
    uint8_t secondary;
    uint8_t tertiary;
};

// Base letter of each Windows-1252 letter from 0x80 on (0 when not a letter).
constexpr char BaseLetterHigh(int lowerByte)
{
    switch (lowerByte) {
    case 0x83: return 'f';
    case 0x9A: return 's';
    case 0x9C: return 'o';
    case 0x9E: return 'z';
    case 0xFF: return 'y';
    case 0xDF: return 's';
    case 0xF0: return 'd';
    case 0xF1: return 'n';
    case 0xF8: return 'o';
    case 0xFD: return 'y';
    case 0xFE: return '{';   // thorn sorts after z
    default: break;
    }
    if (lowerByte >= 0xE0 && lowerByte <= 0xE6) return 'a';
    if (lowerByte == 0xE7) return 'c';
    if (lowerByte >= 0xE8 && lowerByte <= 0xEB) return 'e';
    if (lowerByte >= 0xEC && lowerByte <= 0xEF) return 'i';
    if (lowerByte >= 0xF2 && lowerByte <= 0xF6) return 'o';
    if (lowerByte >= 0xF9 && lowerByte <= 0xFC) return 'u';
    return 0;
}

constexpr std::array<Weight, 256> MakeWeights()
{
    std::array<Weight, 256> w{};
    for (int b = 0; b < 256; ++b) {
        int lowerByte = kCase.lower[b];
        char base = 0;
        if (lowerByte >= 'a' && lowerByte <= 'z')
            base = static_cast<char>(lowerByte);
        else if (lowerByte >= 0x80)
            base = BaseLetterHigh(lowerByte);
        if (base) {
            w[b].primary = static_cast<uint16_t>(0x200 + (base - 'a') * 2);
            w[b].secondary = static_cast<uint8_t>(lowerByte < 0x80 ? 0 : lowerByte);
            w[b].tertiary = static_cast<uint8_t>(lowerByte != b ? 1 : 0);
        } else if (b >= '0' && b <= '9') {
            w[b].primary = static_cast<uint16_t>(0x100 + (b - '0'));
        } else {
            w[b].primary = static_cast<uint16_t>(b);
        }
    }
    return w;
}

constexpr std::array<Weight, 256> kWeights = MakeWeights();

template <class Key>
int CompareLevel(const unsigned char* a, const unsigned char* b, Key key)
{
    for (; *a && *b; ++a, ++b) {
        int ka = key(kWeights[*a]);
        int kb = key(kWeights[*b]);
        if (ka != kb)
            return ka < kb ? -1 : 1;
    }
    if (*a == *b)
        return 0;
    return *a ? 1 : -1;
}

} // namespace

unsigned char CharUpper(unsigned char c) { return kCase.upper[c]; }
unsigned char CharLower(unsigned char c) { return kCase.lower[c]; }

void CharUpperText(char* text)
{
    for (; *text; ++text)
        *text = static_cast<char>(kCase.upper[static_cast<unsigned char>(*text)]);
}

void CharLowerText(char* text)
{
    for (; *text; ++text)
        *text = static_cast<char>(kCase.lower[static_cast<unsigned char>(*text)]);
}

int CompareText(const char* a, const char* b)
{
    auto* ua = reinterpret_cast<const unsigned char*>(a ? a : "");
    auto* ub = reinterpret_cast<const unsigned char*>(b ? b : "");
    if (int r = CompareLevel(ua, ub, [](const Weight& w) { return int(w.primary); }))
        return r;
    if (int r = CompareLevel(ua, ub, [](const Weight& w) { return int(w.secondary); }))
        return r;
    if (int r = CompareLevel(ua, ub, [](const Weight& w) { return int(w.tertiary); }))
        return r;
    // Different bytes of equal weight (none today) still get a fixed order.
    for (; *ua && *ua == *ub; ++ua, ++ub) {
    }
    return *ua == *ub ? 0 : (*ua < *ub ? -1 : 1);
}

int32_t MulDiv(int32_t a, int32_t b, int32_t c)
{
    if (c == 0)
        return -1;
    int64_t num = static_cast<int64_t>(a) * b;
    int64_t den = c;
    bool negative = (num < 0) != (den < 0);
    uint64_t un = num < 0 ? 0 - static_cast<uint64_t>(num) : static_cast<uint64_t>(num);
    uint64_t ud = den < 0 ? 0 - static_cast<uint64_t>(den) : static_cast<uint64_t>(den);
    uint64_t q = (un + ud / 2) / ud;
    if (negative) {
        if (q > 0x80000000ull)
            return -1;
        return static_cast<int32_t>(0 - static_cast<int64_t>(q));
    }
    if (q > 0x7FFFFFFFull)
        return -1;
    return static_cast<int32_t>(q);
}

} // namespace plat
