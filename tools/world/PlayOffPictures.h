#pragma once
// The play-off views' big trophies: the English divisions' and the Serie C1's.
#include "tools/world/GroupStagePictures.h"

namespace world {

inline bool WritePlayOffPictures()
{
    bool ok = plat::DirectoryExists("Graficos\\copas\\big") || plat::CreateDirectory("Graficos\\copas\\big");
    ok = groupstage::BigTrophy("league big", 0xB8BCC8) && ok;
    ok = groupstage::BigTrophy("escudetto big", 0x2E6FC0) && ok;
    return ok;
}

} // namespace world
