#include "manager/screens/competitions/leagues/StandingsPanel.h"

#include <string>

#include "manager/screens/competitions/widgets/PaintedText.h"
#include "pxlkit/gui/ScreenDepth.h"

namespace {

constexpr const char* kFolder = "Graficos\\comps\\clasificacion primera division\\";
constexpr uint32_t kMarkStyle = 0x920;
constexpr int kMarkLeft = 5, kMarkStep = 17, kMarkWidth = 81, kMarkHeight = 18;

struct IconFiles {
    const char* picture;
    const char* mask;
};
// By EMarkIcon.
constexpr IconFiles kIcons[] = {
    {"ico_ceuropa.bmp", "ico_ceuropa_alpha.bmp"},
    {"ico_uefa.bmp", "ico_uefa_alpha.bmp"},
    {"ico_desciende.bmp", "ico_desciende_alpha.bmp"},
    {"ico_ascenso.bmp", "ico_ascenso_alpha.bmp"},
};

std::string Path(const char* file) { return std::string(kFolder) + file; }

} // namespace

void LoadTablesPicture(CPxlSurface& surface, const char* file)
{
    surface.Create(Path(file).c_str(), 0, kNoColorKey, PxlGetDepth());
}

void LoadTablesMask(CPxlSurface& surface, const char* file) { surface.CreateAlpha(Path(file).c_str(), 0, kNoColorKey); }

bool CStandingsCaptions::Create(CPxlWindow& panel, const CStandingsCaption (&places)[kCount])
{
    for (int i = 0; i < kCount; ++i)
        LoadTablesPicture(bars[i], places[i].bar);
    LoadTablesMask(firstMask, "bot_barr04_alpha.bmp");
    LoadTablesMask(lastMask, "bot_barr08_alpha.bmp");
    for (int i = 0; i < kCount; ++i) {
        const CStandingsCaption& place = places[i];
        const CRectangulo at(place.x, 0, place.x + bars[i].Width(), bars[i].Height());
        if (!labels[i].Create(&panel, at, place.text, 0x800, 0, CColor(255, 255, 255), CColor(kUnsetColour)))
            return false;
        if (i == 0)
            labels[i].SetImage(bars[i], firstMask, 0, 0, 50, 0);
        else if (i == kCount - 1)
            labels[i].SetImage(bars[i], lastMask, 0, 0, 50, 0);
        else
            labels[i].SetImage(bars[i], 0, 0, 50, 0);
        if (!place.defaultMargin)
            labels[i].SetMargin(0);
    }
    return true;
}

void CStandingsCaptions::Close()
{
    for (CPxlStaticControl& label : labels)
        label.Close();
}

void CMarkIcons::Load(EMarkIcon icon)
{
    const int i = static_cast<int>(icon);
    LoadTablesPicture(pictures[i], kIcons[i].picture);
    LoadTablesMask(masks[i], kIcons[i].mask);
}

int PlaceMarkTop(int place) { return kMarkStep * place; }

bool CreatePlaceMark(CPxlControl& mark, CPxlWindow& panel, int place, const char* text, const CColor& colour,
                     CMarkIcons& icons, EMarkIcon icon, bool noMargin)
{
    const int top = PlaceMarkTop(place);
    if (!mark.Create(&panel, CRectangulo(kMarkLeft, top, kMarkLeft + kMarkWidth, top + kMarkHeight), text, kMarkStyle,
                     0, colour, CColor(kUnsetColour)))
        return false;
    const int i = static_cast<int>(icon);
    mark.SetImage(icons.pictures[i], icons.masks[i], 0, 0, 50, 0);
    mark.SetFont("helcb11");
    if (noMargin)
        mark.SetMargin(0);
    return true;
}
