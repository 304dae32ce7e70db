#pragma once
#include <cstddef>
#include <cstdint>
#include <functional>

class CMvWriteBinaryFile;
class CMvReadBinaryFile;

// A competition's swap file: its state section moved out to
// "<drive>:actliga\<prefix><number>.CPT" while its round data are freed, and
// read back (and the file deleted) when it is needed again.
//
// Several competitions share a prefix, and every number starts at 0, so two of
// them may meet on one name. A swap file therefore belongs to the object that
// wrote it: another object neither overwrites it nor reads it.
class CSwapFile {
public:
    using WriteFn = std::function<bool(CMvWriteBinaryFile*)>;
    using ReadFn = std::function<bool(CMvReadBinaryFile*)>;
    // The class's round-data routine: free set releases, clear allocates.
    using RoundsFn = std::function<bool(bool free)>;

    // digits: 3 for every competition but the pre-season friendlies (4).
    explicit CSwapFile(const char* prefix, int digits = 3) : m_prefix(prefix), m_digits(digits) {}

    uint16_t Number() const { return m_number; }
    // Stores the new number and answers the old one.
    uint16_t SetNumber(uint16_t number);
    // The system name of the file, such as "C:actliga\PREMI000.CPT".
    void Name(char* buffer, size_t size) const;
    bool HoldsFile() const { return m_holds; }

    bool SwapOut(const WriteFn& write, const RoundsFn& rounds);
    // True when there is nothing of this object's to bring back.
    bool SwapIn(const RoundsFn& rounds, const ReadFn& read);

private:
    const char* m_prefix;
    int m_digits;
    uint16_t m_number = 0;
    bool m_holds = false;
};

// Empties (or creates) the swap folder, so that a new career never reads the
// state of an earlier one. Answers false when a file could not be removed.
bool ClearSwapFiles();
