#include "manager/screens/competitions/season/LeagueTableScreen.h"

#include <algorithm>
#include <cstring>
#include <string>

#include "manager/app/ManagerMainWindow.h"
#include "manager/app/SharedPictures.h"
#include "manager/club/HumanManager.h"
#include "manager/competitions/engine/CompetitionBase.h"
#include "manager/competitions/engine/CompetitionRegistry.h"
#include "manager/database/Country.h"
#include "manager/database/GameConfig.h"
#include "manager/database/Team.h"
#include "manager/screens/competitions/season/SortByCallbacks.h"
#include "manager/screens/competitions/widgets/CountrySelector.h"
#include "pxlkit/core/NewOrThrow.h"
#include "pxlkit/graphics2d/DrawContext.h"
#include "pxlkit/gui/ScreenDepth.h"

namespace {

constexpr uint32_t kVirtualLeague = 6004;
constexpr uint16_t kGermany = 2, kSpain = 22, kFrance = 24, kEngland = 30, kItaly = 36;
constexpr uint32_t kScorersId = 938, kLeagueGraphId = 968;
constexpr uint32_t kFirstInGroup = 0x30000, kInGroup = 0x20000;
const CColor kUnset(0xFFFFFFFFu);

const CRectangulo kFlagRects[CLeagueTableScreen::kFlags] = {
    {634, 217, 661, 244}, {579, 160, 606, 187}, {611, 182, 638, 209}, {625, 260, 652, 287}, {581, 291, 608, 318},
};
const CRectangulo kCountryLabelRects[CLeagueTableScreen::kFlags] = {
    {631, 243, 665, 255}, {574, 186, 607, 194}, {610, 208, 638, 219}, {623, 286, 654, 295}, {579, 317, 613, 325},
};
const CRectangulo kBallRects[CLeagueTableScreen::kBalls] = {
    {545, 173, 566, 195}, {520, 192, 541, 214}, {512, 218, 533, 240},
    {513, 245, 534, 267}, {523, 270, 544, 292}, {544, 293, 565, 315},
};
const CRectangulo kLeagueLabelRects[CLeagueTableScreen::kBalls] = {
    {483, 177, 547, 188}, {463, 196, 524, 207}, {446, 222, 514, 233},
    {451, 250, 517, 261}, {478, 275, 530, 286}, {496, 299, 548, 310},
};

CCompetition* Find(uint32_t id) { return gRegistry && gRegistry->Exists(id) ? gRegistry->Find(id) : nullptr; }

uint16_t CountryOf(CCompetition* c)
{
    const CCompetitionTypeRecord* type = c ? c->GetTypeRecord() : nullptr;
    return type ? type->country : 0;
}

int TierOf(uint32_t ballValue)
{
    CCompetition* c = Find(ballValue >> 16);
    const CCompetitionTypeRecord* type = c ? c->GetTypeRecord() : nullptr;
    return type ? type->level : 0;
}

bool IsNoCountry(uint16_t country) { return country == 0 || country == 65535; }

std::string UpperName(uint16_t country)
{
    std::string s = gCountryTable.GetName(country);
    for (char& c : s)
        if (c >= 'a' && c <= 'z')
            c = static_cast<char>(c - 'a' + 'A');
    return s;
}

// Tier 1, 2, 3... then tier 0; by group within a tier.
bool CompareLeagueBalls(CIconButton* const* a, CIconButton* const* b)
{
    const int ta = TierOf(static_cast<uint32_t>((*a)->Value())), tb = TierOf(static_cast<uint32_t>((*b)->Value()));
    const uint32_t ga = (*a)->Value() & 0xFFFF, gb = (*b)->Value() & 0xFFFF;
    if (ta != 0 && tb == 0)
        return true;
    if (ta != 0 && tb != 0 && ta < tb)
        return true;
    return ta == tb && ga < gb;
}

bool IsSameLeagueLevel(CIconButton* const* a, CIconButton* const* b)
{
    return TierOf(static_cast<uint32_t>((*a)->Value())) == TierOf(static_cast<uint32_t>((*b)->Value())) &&
           ((*a)->Value() & 0xFFFF) == ((*b)->Value() & 0xFFFF);
}

void Labelled(CPxlStaticControl& label, CPxlWindow* parent, const CRectangulo& at, const char* text, uint32_t style,
              const char* font)
{
    label.Create(parent, at, text, style, 0, kUnset, kUnset);
    label.SetFont(font);
    label.MoveToBottom(true);
    label.SetStepShadowText(16);
    label.SetMaxShadowText(128);
}

} // namespace

bool IsCountryNameBefore(const uint16_t* a, const uint16_t* b) { return UpperName(*a) < UpperName(*b); }
bool IsCountryNameEqual(const uint16_t* a, const uint16_t* b) { return UpperName(*a) == UpperName(*b); }

void CCountryNameLabel::PaintWindow(CPxlDrawContext& ctx)
{
    ctx.SetFont(Font());
    ctx.SetColorFG(CColor(255, 255, 255));
    ctx.SetStepShadowText(16);
    ctx.SetMaxShadowText(128);
    ctx.SetAntiAlias(true);
    ctx.Text(GetText(), CliRect(), 256, 0);
}

const PXLW_MSGENTRY CLeagueTableScreen::pxlwMsgEntry[] = {
    {kNcClick, kReturnId, kReturnId, PxlwOn(&CLeagueTableScreen::OnReturnResetParam)},
    {kNcClick, kBallId, kBallId, PxlwOn(&CLeagueTableScreen::OnLeagueBall)},
    {kNcClick, kFlagId, kFlagId, PxlwOn(&CLeagueTableScreen::OnCountryFlag)},
    {kNcClick, kScorersId, kScorersId, PxlwOn(&CLeagueTableScreen::OnScorers)},
    {kNcClick, kLeagueGraphId, kLeagueGraphId, PxlwOn(&CLeagueTableScreen::OnLeagueGraph)},
    {0, 0, 0, nullptr},
};
const PXLW_MSGMAP CLeagueTableScreen::pxlwMsgMap = {&CManagerScreen::pxlwMsgMap, CLeagueTableScreen::pxlwMsgEntry};

CManagerScreen* CreateLeagueTableScreen() { return NewOrThrow<CLeagueTableScreen>(); }

CLeagueTableScreen::~CLeagueTableScreen()
{
    for (CCountryFlagButton* f : flags) {
        f->Close();
        delete f;
    }
    RemoveBalls();
    CLeagueTablesScreen::Release(tables);
}

void CLeagueTableScreen::RemoveBalls()
{
    for (CPxlStaticControl& label : leagueLabels)
        label.Close();
    for (CIconButton* b : balls) {
        b->Close();
        delete b;
    }
    balls.clear();
}

bool CLeagueTableScreen::Setup(CManagerMainWindow* main, CTeam* screenTeam, uint32_t)
{
    if (!CreateFrame(main, kScreenId, screenTeam))
        return false;
    const bool virtualLeague = gRegistry && gRegistry->Exists(kVirtualLeague);
    helpPage = virtualLeague ? "ayuda\\clasificacion.competicion.virtual.htm" : "ayuda\\clasificacion.htm";
    SetFont("Dock8");
    background.Create("Graficos\\comps\\fondo_001.jpg", 0, kNoColorKey, PxlGetDepth());
    teamId = screenTeam ? static_cast<uint16_t>(screenTeam->id) : 0;
    CManagerPlate::Create(managerPlate, this, teamId);
    competitionCaption.Create(this, teamId);
    CDateCaption::Create(dateCaption, this);
    SetTitle("LEAGUE TABLE");
    if (virtualLeague) {
        ShowTables(kVirtualLeague, 0);
    } else {
        bigFlag.Create(this, CRectangulo(541, 205, 611, 272), "", 0x800, 0, kUnset, kUnset);
        ballOff.Create("Graficos\\comps\\bola_off.bmp", 0, kNoColorKey, PxlGetDepth());
        ballOn.Create("Graficos\\comps\\bola_on.bmp", 0, kNoColorKey, PxlGetDepth());
        ballMask.CreateAlpha("Graficos\\comps\\bola_alpha.bmp", 0, kNoColorKey);
        BuildCountrySelector();
    }
    Invalidate(false);
    return true;
}

void CLeagueTableScreen::BuildCountrySelector()
{
    countryName.Create(this, CRectangulo(531, 270, 621, 293), "", 0x800, 0, kUnset, kUnset);
    std::vector<uint16_t> countries;
    const CLista<uint32_t> leagues = NationalLeagues(65535);
    for (int i = 0; i < leagues.count; ++i) {
        const uint16_t c = CountryOf(Find(leagues.items[i]));
        if (!IsNoCountry(c) && std::find(countries.begin(), countries.end(), c) == countries.end())
            countries.push_back(c);
    }
    uint16_t country = 0;
    int group = -1;
    if (CTeam* t = teamId ? gTeamTable.FindById(teamId) : nullptr) {
        country = optFullLeagues ? t->country : kEngland;
        if (std::find(countries.begin(), countries.end(), country) == countries.end())
            country = 0;
        if (CCompetition* playing = gCurrentCompetition) {
            int candidate = 0;
            if (playing->TakesPart(teamId)) {
                const int g = playing->FindTeamGroup(teamId);
                if (g != -1)
                    candidate = g;
            }
            if (IsLeagueTableOffered(playing->GetId(), candidate)) {
                group = candidate;
                if (!IsNoCountry(CountryOf(playing)))
                    country = CountryOf(playing);
            }
        }
    }
    if (countries.empty() || optVirtualMode) {
        ShowCountryLeagues(0, -1);
        return;
    }
    SortByCallbacks(countries.data(), static_cast<int>(countries.size()), &IsCountryNameBefore, &IsCountryNameEqual);
    // A lone country keeps its own place (the flag places hold five).
    if (countries.size() == kFlags)
        countries = {kGermany, kItaly, kSpain, kEngland, kFrance};
    countries.resize(std::min<size_t>(countries.size(), kFlags));
    for (size_t i = 0; i < countries.size(); ++i) {
        const uint16_t c = countries[i];
        const std::string name = gCountryTable.GetName(c);
        Labelled(countryLabels[i], this, kCountryLabelRects[i], name.substr(0, 3).c_str(), 0x800, "helncb12");
        auto* flag = NewOrThrow<CCountryFlagButton>();
        flags.push_back(flag);
        flag->SetValue(c);
        flag->Create(this, kFlagRects[i], i == 0 ? kFirstInGroup : kInGroup, kFlagId);
        flag->SetCountry(c);
        flag->EnableIfNecessary(optFullLeagues || c == kEngland);
        flag->MoveToTop(true);
    }
    if (country == 0) {
        CHumanManager* first = gHumanManagers.Get(0);
        CTeam* t = first ? gTeamTable.FindById(first->teamId) : nullptr;
        const uint16_t c = t ? CountryOf(Find(t->leagueId)) : 0;
        const bool known = c == kSpain || c == kGermany || c == kItaly || c == kFrance || c == kEngland;
        if (optFullLeagues ? known : c == kEngland)
            country = c;
        if (country == 0)
            return;
    }
    ShowCountryLeagues(country, group);
    for (CCountryFlagButton* f : flags)
        if (f->Value() == country) {
            f->SetCheck(true);
            break;
        }
}

void CLeagueTableScreen::ShowCountryFlag(uint16_t country)
{
    flagMask.CreateAlpha("Graficos\\comps\\banbig_alpha.bmp", 0, kNoColorKey);
    if (const char* file = BigFlagFile(country))
        flagPicture.Create(file, 0, kNoColorKey, PxlGetDepth());
    if (bigFlag.Created()) {
        bigFlag.SetImage(flagPicture, flagMask, 0, 0, 50, 0);
        bigFlag.Invalidate(false);
        bigFlag.MoveToBottom(true);
    }
    countryName.SetText(gCountryTable.GetName(country), true);
}

void CLeagueTableScreen::ShowCountryLeagues(uint16_t country, int preferredGroup)
{
    const CLista<uint32_t> leagues = NationalLeagues(country);
    ShowCountryFlag(country);
    if (leagues.count == 0)
        return;
    RemoveBalls();
    for (int i = 0; i < leagues.count; ++i) {
        CCompetition* league = Find(leagues.items[i]);
        for (int g = 0; league && g < league->GetGroupCount(); ++g)
            if (HasLeagueTable(leagues.items[i], g)) {
                auto* ball = NewOrThrow<CIconButton>();
                ball->SetValue((leagues.items[i] << 16) | static_cast<uint32_t>(g));
                balls.push_back(ball);
            }
    }
    SortByCallbacks(balls.data(), static_cast<int>(balls.size()), &CompareLeagueBalls, &IsSameLeagueLevel);
    // Six places for balls: the rest of a longer list goes.
    while (balls.size() > kBalls) {
        delete balls.back();
        balls.pop_back();
    }
    uint32_t choice = 0;
    int choiceTier = 0;
    for (size_t i = 0; i < balls.size(); ++i) {
        CIconButton& ball = *balls[i];
        const uint32_t id = static_cast<uint32_t>(ball.Value() >> 16);
        const int g = static_cast<int>(ball.Value() & 0xFFFF);
        CCompetition* league = Find(id);
        char text[500] = "";
        if (league->GetGroupCount() == 1)
            league->GetShortName(text, sizeof text);
        else
            league->GetGroupName(static_cast<uint16_t>(g), text, sizeof text);
        if (IsLeagueTableOffered(id, g)) {
            const int tier = TierOf(static_cast<uint32_t>(ball.Value()));
            if (choice == 0 || (teamId != 0 && league->IsTeamInGroup(static_cast<uint16_t>(g), teamId)) ||
                (choiceTier == 0 && tier != 0) || (choiceTier != 0 && tier < choiceTier)) {
                choice = id;
                choiceTier = tier;
            }
        }
        std::string upper = text;
        for (char& c : upper)
            if (c >= 'a' && c <= 'z')
                c = static_cast<char>(c - 'a' + 'A');
        Labelled(leagueLabels[i], this, kLeagueLabelRects[i], upper.c_str(), 0x840, "helcb11");
        ball.Create(this, kBallRects[i], "", 0x800 | (i == 0 ? kFirstInGroup : kInGroup), kBallId, kUnset, kUnset);
        ball.SetImage(ballOff, ballMask, 0, 0, 50, 0);
        ball.SetImage(ballOn, ballMask, 2, 0, 50, 0);
        ball.MoveToTop(true);
    }
    for (CIconButton* ball : balls) {
        const uint32_t id = static_cast<uint32_t>(ball->Value() >> 16);
        const int g = static_cast<int>(ball->Value() & 0xFFFF);
        if (choice != 0 && id == choice && (preferredGroup == -1 || g == preferredGroup)) {
            ShowTables(id, g);
            ball->SetCheck(true);
            break;
        }
    }
}

bool CLeagueTableScreen::ShowTables(uint32_t competition, int group)
{
    CCompetition* league = Find(competition);
    if (!league || group < 0 || group >= league->GetGroupCount())
        return false;
    CLeagueTablesScreen* made = league->CreateTablesScreen(static_cast<uint32_t>(group));
    if (!made)
        return false;
    if (!made->ShowStandings(this, league, 0, teamId)) {
        CLeagueTablesScreen::Release(made);
        return false;
    }
    CLeagueTablesScreen::Release(tables);
    tables = made;
    SetNextScreenParam((competition << 16) | static_cast<uint32_t>(group));
    return true;
}

int CLeagueTableScreen::OnReturnResetParam(CPxlWindow&)
{
    SetNextScreenParam(0);
    EndModal(kReturnId);
    return 1;
}

int CLeagueTableScreen::OnCountryFlag(CPxlWindow& flag)
{
    for (CCountryFlagButton* f : flags)
        f->SetCheck(f == &flag);
    ShowCountryLeagues(static_cast<uint16_t>(flag.Value()), -1);
    return 1;
}

int CLeagueTableScreen::OnLeagueBall(CPxlWindow& ball)
{
    for (CIconButton* b : balls)
        b->SetCheck(b == &ball);
    ShowTables(static_cast<uint32_t>(ball.Value() >> 16), static_cast<int>(ball.Value() & 0xFFFF));
    return 1;
}

CIconButton* CLeagueTableScreen::CheckedBall() const
{
    for (CIconButton* b : balls)
        if (b->Checked())
            return b;
    return nullptr;
}

int CLeagueTableScreen::LeaveWithCheckedLeague(uint32_t screenId)
{
    if (CIconButton* ball = CheckedBall()) {
        SetNextScreenParam(static_cast<uint32_t>(ball->Value()));
        EndModal(screenId);
    }
    return 1;
}

int CLeagueTableScreen::OnScorers(CPxlWindow&) { return LeaveWithCheckedLeague(kScorersId); }
int CLeagueTableScreen::OnLeagueGraph(CPxlWindow&) { return LeaveWithCheckedLeague(kLeagueGraphId); }
