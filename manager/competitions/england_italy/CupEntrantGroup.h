#pragma once
// One group of a cup's entrants: the clubs and, parallel to them, a draw key
// each (0 to 10000 drawn at random; a key already held becomes 10002). The
// keys are kept and saved with the group; the draws do not use them.
#include <cstdint>
#include <span>

#include "pxlkit/core/Lista.h"

class CMvWriteBinaryFile;
class CSectionReader;

class CCupEntrantGroup {
public:
    bool Fill(std::span<const uint16_t> ids);
    void Clear();
    bool Contains(uint16_t team) const;
    // The count, the ids, the keys; false (nothing written) when the lists
    // and the count disagree.
    bool Write(CMvWriteBinaryFile& file) const;
    bool Read(CSectionReader& in);

    uint16_t count = 0;
    CLista<uint16_t> teams;
    CLista<uint16_t> drawKeys;
};
