#pragma once
#include <cstdint>

#include "platform/Random.h"

// Money is kept in pesetas and shown in pounds, or in euros with
// optEuro. Every formatter writes into the caller's buffer
// (kFormatBufferSize bytes are always enough) and returns it.
constexpr int kFormatBufferSize = 256;

constexpr double kPesetasToPounds = 0.005;
constexpr double kPesetasToEuros = 0.00601012098651602;

char* FormatMoneyPlain(char* buffer, uint32_t pesetas);  // no sign in pounds; "€" in euros
char* FormatMoneySigned(char* buffer, double pesetas);
char* FormatMoneyValue(char* buffer, double pesetas);
char* FormatMoneyMillions(char* buffer, double pesetas); // " mil." / " million(s)" from a million
char* FormatMoneyM(char* buffer, double pesetas);        // " M" from a million
char* FormatMoneyMill(char* buffer, double pesetas);     // " mil." / " mill." from a million
char* FormatMoneyInt(char* buffer, uint32_t pesetas);    // FormatMoneyMill
char* FormatMoneyNumber(char* buffer, double pesetas);   // whole display units, no sign
// The finance and commercial screens' money: pounds always in millions with one
// decimal and " mil."; euros whole (two decimals below 1000), or in millions
// with " mill." above a million.
char* FormatMoney(char* buffer, double pesetas);

char* UIntToText(char* buffer, uint32_t n);
char* IntToText(char* buffer, int32_t n);
char* FormatUnsigned(char* buffer, uint32_t n);
char* FormatWeeks(char* buffer, uint32_t n);
char* FormatInjuredWeeks(char* buffer, int32_t n);
char* FormatSeats(char* buffer, int32_t n);
char* FormatSeatsStanding(char* buffer, int32_t seats, int32_t standing);
char* FormatSpaces(char* buffer, int32_t n);
char* FormatGroup(char* buffer, int32_t n);
char* FormatCurrentLabel(char* buffer, const char* text);
char* FormatAvailableLabel(char* buffer, const char* text);
char* FormatMatchesToRenewal(char* buffer, int32_t n);
char* FormatScoringBonus(char* buffer, int32_t pesetas);
char* FormatAge(char* buffer, const char* text, int32_t age);
const char* PluralSuffix(uint32_t n); // "s" from 2 on
char* FormatOrdinal(char* buffer, uint32_t n);
char* FormatWeight(char* buffer, uint32_t kilograms); // "stones pounds"
char* FormatHeight(char* buffer, uint32_t centimetres); // "feet inches"

// A random whole number 0..n-1 (0 for n = 0) from the platform generator;
// the product is 32-bit, so n stays at or below 131072. Inline: the match and
// the weekly steps draw millions of them a season.
inline uint32_t RandomBelow(uint32_t n)
{
    return (static_cast<uint32_t>(plat::Rand()) * n) >> 15;
}

// Deletes the files of a folder (not its subfolders, nor names beginning with
// '.'); the success of the last deletion, true when there was nothing to delete.
bool DeleteFolderFiles(const char* folder);
// DeleteFolderFiles, then the folder itself; false when either fails.
bool RemoveFolder(const char* folder);
