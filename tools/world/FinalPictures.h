#pragma once
// The pictures of the single finals and of the French and German cups' last
// rounds: the finals' title bar, the two-box semi-final background, the big
// trophies of the supercups and of the French and German cups, and the
// Italian supercup's own emblem.
#include <cstdint>
#include <string>

#include "platform/FileSystem.h"
#include "tools/world/CompetitionPictures.h"
#include "tools/world/CupRoundPictures.h"

namespace world {

namespace finals {

constexpr const char* kIntercontinental = "Graficos\\comps\\resultados copa intercontinental\\";

inline bool WriteTitleBar()
{
    const comps::CompPicture bar{comps::Art::Panel, 532, 19, comps::kBarTop, comps::kBarBottom, 0};
    const std::string stem = std::string(kIntercontinental) + "barra";
    bool ok = WriteShellFile((stem + ".bmp").c_str(), comps::RenderPicture(bar));
    ok = WriteShellFile((stem + "_alpha.bmp").c_str(), comps::RenderMask(bar, true)) && ok;
    return ok;
}

// The trophies at 75 x 101, each in its competition's metal.
inline bool WriteTrophies()
{
    const struct {
        const char* name;
        uint32_t metal;
    } trophies[] = {
        {"charity big", 0xC8C8D0},      {"supercopa_italia big", 0xD8B040}, {"super_copa spana big", 0xE0C060},
        {"supercopa_francia big", 0xB8C0D8}, {"supercopa alemana big", 0xC0A050}, {"supercopa_europa big", 0xD0D0E0},
        {"intercontinental big", 0xE0B840},  {"copa_francia big", 0xD8D8E0},     {"copa alemana big", 0xC8A848},
    };
    bool ok = true;
    for (const auto& t : trophies)
        ok = cuprounds::WriteTrophy(t.name, t.metal, 75, 101) && ok;
    return ok;
}

// The Italian supercup's emblem at its own path, beside the results emblems.
inline bool WriteItalianEmblem()
{
    const comps::CompPicture emblem{comps::Art::Emblem, 48, 48, 0x2A7040, 0, 0};
    bool ok = WriteShellFile("Graficos\\copas\\r_supercopa_italia.bmp", comps::RenderPicture(emblem));
    ok = WriteShellFile("Graficos\\copas\\r_supercopa_italia_ALPHA.bmp", comps::RenderMask(emblem, true)) && ok;
    return ok;
}

} // namespace finals

// After the cup round pictures, whose folders it uses.
inline bool WriteFinalPictures()
{
    bool ok = finals::WriteTitleBar();
    ok = finals::WriteTrophies() && ok;
    ok = finals::WriteItalianEmblem() && ok;
    return ok;
}

} // namespace world
