/*
 * Shows the best eleven of a league division as shirts with name and club labels, beside a card
 * for one player. ShowCompetition has the league compute its eleven and then rebuilds the controls
 * for the division. Each shirt carries its player's id as its value, and moving the mouse onto it
 * passes that id to the card, which looks the player up and repaints. An id of 0 stands for an
 * empty place throughout and leaves the card blank.
 */
#include "manager/screens/competitions/awards/TeamOfTheMonthScreen.h"

#include <cstdio>
#include <cstring>

#include "manager/app/program/ManagerMainWindow.h"
#include "manager/app/frame/SharedPictures.h"
#include "manager/competitions/engine/CompetitionBase.h"
#include "manager/competitions/engine/CompetitionRegistry.h"
#include "manager/database/Country.h"
#include "manager/database/Player.h"
#include "manager/database/PlayerTable.h"
#include "manager/database/Team.h"
#include "manager/screens/competitions/awards/AwardCountries.h"
#include "manager/screens/competitions/widgets/PaintedText.h"
#include "platform/Text.h"
#include "pxlkit/graphics2d/DrawContext.h"
#include "pxlkit/gui/ScreenDepth.h"

#define EQUIPOMES "Graficos\\comps\\equipomes\\"

namespace {

const CColor kYellow(255, 255, 0);
const CColor kEnergy(110, 0, 0);
const CColor kAverage(0, 42, 127);
const CColor kCountry(42, 85, 127);
constexpr uint32_t kTeamOfTheMonthScreenCentred = kWsTransparent, kTeamOfTheMonthScreenLeft = kWsTransparent | 0x20, kTeamOfTheMonthScreenRight = kWsTransparent | 0x40;

// A place of the eleven: the name and club labels and the shirt.
struct Place {
    CRectangulo name, club, shirt;
};
// Indexed by the same place number as GetBestElevenPlayer, with the keeper at 0. The edges are
// left, top, right and bottom; each club label starts 15 pixels below its name label, so the two
// 20 pixel boxes overlap by 5.
const Place kEleven[CTeamOfTheMonthScreen::kPlaces] = {
    {{141, 445, 234, 465}, {141, 460, 234, 480}, {158, 400, 206, 445}},
    {{54, 353, 147, 373}, {54, 368, 147, 388}, {72, 305, 125, 355}},
    {{282, 423, 375, 443}, {282, 438, 375, 458}, {300, 375, 353, 425}},
    {{139, 363, 232, 383}, {139, 378, 232, 398}, {157, 315, 210, 365}},
    {{212, 385, 305, 405}, {212, 400, 305, 420}, {230, 337, 283, 387}},
    {{115, 256, 208, 276}, {115, 271, 208, 291}, {133, 208, 186, 258}},
    {{315, 319, 408, 339}, {315, 334, 408, 354}, {333, 271, 386, 321}},
    {{190, 255, 283, 275}, {190, 270, 283, 290}, {208, 207, 261, 257}},
    {{260, 278, 353, 298}, {260, 293, 353, 313}, {278, 230, 331, 280}},
    {{225, 165, 318, 185}, {225, 180, 318, 200}, {243, 117, 296, 167}},
    {{321, 196, 414, 216}, {321, 211, 414, 231}, {339, 148, 392, 198}},
};

// The card's columns: the label and its left and right edges.
struct Column {
    const char* label;
    int left, right;
};
// The order must match the values array in Texts, which is read with the same index.
constexpr Column kTeamOfTheMonthColumns[8] = {{"EN", 0, 18},   {"SP", 18, 39},   {"ST", 39, 60},   {"AG", 60, 81},
                                {"QU", 81, 102}, {"MO", 102, 123}, {"FI", 123, 144}, {"AV", 144, 165}};

// Works on a copy with its terminating zero, because the conversion changes the text in place. The
// text must not be null; the caller passes an empty one instead.
std::string UpperName(const char* text)
{
    std::vector<char> buffer(text, text + std::strlen(text) + 1);
    plat::CharUpperText(buffer.data());
    return buffer.data();
}

} // namespace

// ---- the player card -------------------------------------------------------------------

void CPlayerInfoPanel::ShowPlayer(uint32_t playerId) { player = playerId ? gPlayerTable.FindById(playerId) : nullptr; }

// Lays out the card in its own coordinates: the name and club on top, eight labelled numbers
// below, then position and nationality. Without a player there are no texts. The role icon and the
// flag are pictures, so PaintWindow adds them in the gaps left here.
std::vector<CPaintedText> CPlayerInfoPanel::Texts() const
{
    std::vector<CPaintedText> out;
    if (!player)
        return out;
    const CPlayer& p = *player;
    out.emplace_back().Set(UpperName(p.firstName ? p.firstName : "").c_str(), CRectangulo(5, 0, 160, 18), kTeamOfTheMonthScreenLeft,
                           kYellow);
    out.emplace_back().Set(gTeamTable.GetTeamName(p.teamId), CRectangulo(120, 0, 230, 18), kTeamOfTheMonthScreenRight, kWhite);
    // The last value is the average of the first four attributes in whole numbers, rounded down: a
    // sum of 331 gives 82.
    const uint32_t values[8] = {p.byteC,          p.attributes[AttrSpeed], p.attributes[AttrStamina],
                                p.attributes[AttrAggression], p.attributes[AttrQuality], p.GetMorale(),
                                p.fitness,        p.SumFirstFourAttributes() / 4};
    for (int c = 0; c < 8; ++c) {
        const Column& col = kTeamOfTheMonthColumns[c];
        out.emplace_back().Set(col.label, CRectangulo(col.left, 19, col.right, 36), kTeamOfTheMonthScreenCentred, kWhite);
        char number[16];
        std::snprintf(number, sizeof number, "%u", values[c]);
        // Only the first and last columns, EN and AV, have a colour of their own.
        const CColor colour = c == 0 ? kEnergy : c == 7 ? kAverage : kBlack;
        out.emplace_back().Set(number, CRectangulo(col.left, 41, col.right, 58), kTeamOfTheMonthScreenCentred, colour);
    }
    out.emplace_back().Set("ROL.", CRectangulo(167, 19, 194, 36), kTeamOfTheMonthScreenCentred, kWhite);
    out.emplace_back().Set("POS", CRectangulo(189, 19, 237, 36), kTeamOfTheMonthScreenCentred, kWhite);
    // The mask keeps the index within 0 to 3, so a group of 5 would read entry 1.
    out.emplace_back().Set(kPositionGroupNames[p.positionGroup & 3], CRectangulo(189, 41, 237, 58), kTeamOfTheMonthScreenCentred,
                           kBlack);
    out.emplace_back().Set("NATIONALITY:", CRectangulo(5, 59, 88, 76), kTeamOfTheMonthScreenLeft, kBlack);
    out.emplace_back().Set(gCountryTable.GetName(p.nationality), CRectangulo(108, 59, 228, 76), kTeamOfTheMonthScreenLeft, kCountry);
    return out;
}

void CPlayerInfoPanel::PaintWindow(CPxlDrawContext& ctx)
{
    CPxlWindow::PaintWindow(ctx);
    if (!player)
        return;
    ctx.SetFont("helcb11");
    DrawTexts(ctx, Texts());
    const CPunto origin(0, 0);
    // The position is checked against the icon count before it is used as an index, and an icon
    // that was not loaded is skipped, leaving the space under ROL. empty.
    if (player->currentPosition < kRoleIcons)
        if (CPxlSurface& role = gRoleIcons[player->currentPosition]; role.Created())
            ctx.DrawBitmap(CRectangulo(167, 41, 167 + role.Width(), 41 + role.Height()), role, origin);
    // The flag starts at x 88, where the NATIONALITY label ends, and has 20 pixels before the
    // country name at 108. A country without a flag shows its name alone.
    if (CPxlSurface* flag = gCountryTable.GetMiniFlag(player->nationality))
        ctx.DrawBitmap(CRectangulo(88, 61, 88 + flag->Width(), 61 + flag->Height()), *flag, origin);
}

// ---- the screen ----------------------------------------------------------------------------

const PXLW_MSGENTRY CTeamOfTheMonthScreen::pxlwMsgEntry[] = {
    {kNcMouseIn, kFirstShirtId, kFirstShirtId + kPlaces - 1, PxlwOn(&CTeamOfTheMonthScreen::OnShirtMouseIn)},
    {0, 0, 0, nullptr},
};
// Messages not matched by the shirts' entry are left to the country selector's map.
const PXLW_MSGMAP CTeamOfTheMonthScreen::pxlwMsgMap = {&CCountrySelectorScreen::pxlwMsgMap,
                                                       CTeamOfTheMonthScreen::pxlwMsgEntry};

bool CTeamOfTheMonthScreen::Setup(CManagerMainWindow* main, CTeam* team, uint32_t param)
{
    return Create(main, team ? team->id : 0, param);
}

// Gives up when the frame fails or SerieC1InSeptember answers true; in the second case the frame
// already exists, but no background or tabs have been made.
bool CTeamOfTheMonthScreen::Create(CManagerMainWindow* main, uint32_t teamId, uint32_t)
{
    if (!CreateFrame(main, kScreenId, nullptr))
        return false;
    helpPage = "ayuda\\equipo_del_mes.html";
    if (SerieC1InSeptember())
        return false;
    // Keeps the low 16 bits of the id, the width in which club ids are held elsewhere in these
    // screens.
    humanTeam = teamId & 0xFFFF;
    background.Create("Graficos\\comps\\equipomes\\fondo_equipo mes.jpg", 0, kNoColorKey, PxlGetDepth());
    SetTitle("TEAM OF THE MONTH");
    // Set before the tabs are created, so that the team is already known while they are being
    // built.
    focusTeam = humanTeam;
    CreateCountryTabs(0, 0);
    return true;
}

// Can run again for another division, which is why each control is closed before it is created
// anew. The key and group are stored even when the league is not found; in that case the controls
// of the previous division stay as they are.
bool CTeamOfTheMonthScreen::ShowCompetition(uint32_t& competition, uint32_t shownGroup)
{
    competitionKey = competition;
    group = shownGroup;
    CCompetition* league = gRegistry && gRegistry->Exists(competition) ? gRegistry->Find(competition) : nullptr;
    if (!league)
        return false;
    pitch.Close();
    // Must come before the loop, which reads the result place by place.
    league->ComputeBestEleven(static_cast<uint16_t>(group));
    for (int i = 0; i < kPlaces; ++i) {
        const Place& at = kEleven[i];
        const uint16_t id = league->GetBestElevenPlayer(group, static_cast<uint32_t>(i));
        // An id of 0 or one missing from the player table leaves the place with blank labels, but
        // its shirt is still drawn.
        const CPlayer* player = id ? gPlayerTable.FindById(id) : nullptr;
        const char* name = player && player->firstName ? player->firstName : "";
        const char* club = player ? gTeamTable.GetTeamName(player->teamId) : "";
        names[i].Close();
        names[i].Create(this, at.name, name, 0x800, 0, kUnset, kUnset);
        names[i].SetFont("helcb11");
        clubs[i].Close();
        clubs[i].Create(this, at.club, club ? club : "", 0x800, 0, kYellow, kUnset);
        clubs[i].SetFont("helcb11");
        shirts[i].Close();
        // Holds 0 unless the player was found, so OnShirtMouseIn blanks the card for an empty
        // place.
        shirts[i].SetValue(player ? id : 0);
        // The ids run on from kFirstShirtId in place order, which lets a single message map entry
        // cover the eleven shirts.
        shirts[i].Create(this, at.shirt, "", 0x800, kFirstShirtId + static_cast<uint32_t>(i), kUnset, kUnset);
        // The keeper's shirt for place 0, each with its "_ALPHA" mask; in
        // row 0 as well as row 1, so it shows before the mouse passes over it.
        const char* shirt = i == 0 ? EQUIPOMES "portero.bmp" : EQUIPOMES "jugador.bmp";
        shirts[i].SetImage(shirt, 0, 64, 50, 0);
        shirts[i].SetImage(shirt, 1, 64, 50, 0);
    }
    playerPanel.Close();
    // The card starts with the player of place 0, the keeper, and is given that player before it
    // is created, so it has content from its first paint.
    playerPanel.ShowPlayer(static_cast<uint32_t>(shirts[0].Value()));
    playerPanel.Create(this, CRectangulo(404, 357, 647, 434), "", 0x800, 0, kUnset, kUnset);
    playerPanel.Invalidate(false);
    Invalidate(false);
    return true;
}

int CTeamOfTheMonthScreen::OnShirtMouseIn(CPxlWindow& shirt)
{
    // The shirt's value is all that is needed here; the league is not asked again.
    playerPanel.ShowPlayer(static_cast<uint32_t>(shirt.Value()));
    // Only the card changes, so the pitch and shirts are not redrawn.
    playerPanel.Invalidate(false);
    return 1;
}

#undef EQUIPOMES
