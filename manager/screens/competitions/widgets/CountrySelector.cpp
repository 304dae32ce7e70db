/*
 * Runs the country ring and the league tabs of a screen. CreateWidgets has to come first, since it
 * stores the screen, offset and rules that the later steps read; CreateFlags then builds the ring.
 * SelectCountry is the centre: it swaps the big flag, rebuilds the tabs from the competition
 * registry, picks a competition and hands its group to the `show` callback. Clicks come back
 * through OnFlag, which selects a country again, and OnTab, which calls `show` directly. Flags and
 * tabs are heap objects owned by the selector, paired by index with the label arrays.
 */
#include "manager/screens/competitions/widgets/CountrySelector.h"

#include <algorithm>
#include <cstring>
#include <string>

#include "manager/app/frame/ManagerScreen.h"
#include "manager/club/HumanManager.h"
#include "manager/competitions/engine/CompetitionBase.h"
#include "manager/competitions/engine/CompetitionRegistry.h"
#include "manager/database/Country.h"
#include "manager/database/GameConfig.h"
#include "manager/database/Team.h"
#include "manager/screens/competitions/season/SortByCallbacks.h"
#include "manager/screens/competitions/widgets/PaintedText.h"
#include "platform/Text.h"
#include "pxlkit/core/NewOrThrow.h"
#include "pxlkit/gui/ScreenDepth.h"

namespace {

// The first button of a row gets 0x10000 on top of the 0x20000 that the rest of the row carries;
// flags and tabs form separate rows.
constexpr uint32_t kFirstInGroup = 0x30000, kCountrySelectorInGroup = 0x20000;

const CRectangulo kFlagPlaces[CCountrySelector::kFlags] = {
    {634, 217, 661, 244}, {579, 160, 606, 187}, {611, 182, 638, 209}, {625, 260, 652, 287}, {581, 291, 608, 318},
};
const CRectangulo kTabPlaces[CCountrySelector::kTabs] = {
    {545, 173, 566, 195}, {520, 192, 541, 214}, {512, 218, 533, 240},
    {513, 245, 534, 267}, {523, 270, 544, 292}, {544, 293, 565, 315},
};
// The country tabs' own places of the abbreviations and labels.
const CRectangulo kCountrySelectorAbbreviationPlaces[CCountrySelector::kFlags] = {
    {629, 244, 663, 256}, {573, 189, 606, 197}, {608, 210, 642, 221}, {621, 288, 652, 297}, {577, 319, 611, 327},
};
const CRectangulo kCountrySelectorLabelPlaces[CCountrySelector::kTabs] = {
    {483, 177, 547, 188}, {463, 196, 524, 207}, {446, 222, 514, 233},
    {451, 250, 517, 261}, {478, 275, 530, 286}, {498, 299, 550, 310},
};

struct CountryBigFlag {
    uint16_t country;
    const char* file;
};
constexpr CountryBigFlag kBigFlags[] = {
    {kCountryGermany, "Graficos\\comps\\bandbig_ale.bmp"}, {kCountrySpain, "Graficos\\comps\\bandbig_esp.bmp"},
    {kCountryFrance, "Graficos\\comps\\bandbig_fra.bmp"},  {kCountryEngland, "Graficos\\comps\\bandbig_ing.bmp"},
    {kCountryItaly, "Graficos\\comps\\bandbig_ita.bmp"},
};

// 65535 in a pattern field matches any value, which is why callers may pass it as the country too.
// Without a registry the list is empty, so loops over it simply do nothing.
CLista<uint32_t> LeaguesOf(uint16_t country)
{
    CLista<uint32_t> keys;
    const CCompetitionTypeRecord pattern = {65535, 65535, country, 1, 0, 0};
    if (gRegistry)
        gRegistry->SelectByType(keys, &pattern);
    return keys;
}

// Gives 0 for a null competition or one without a type record, so a failed registry lookup can be
// passed straight in.
uint16_t CountrySelectorCountryOf(const CCompetition* c)
{
    const CCompetitionTypeRecord* type = c ? c->GetTypeRecord() : nullptr;
    return type ? type->country : 0;
}

// The competition id sits above the low 16 bits of a tab's value: 0x50002 is competition 5, group
// 2. A competition that is not registered or has no type record counts as tier 0 and therefore
// sorts last.
int TierOf(uintptr_t tabValue)
{
    const CCompetition* c = RegisteredById(static_cast<uint32_t>(tabValue >> 16));
    const CCompetitionTypeRecord* type = c ? c->GetTypeRecord() : nullptr;
    return type ? type->level : 0;
}

std::string UpperCountryText(const char* text)
{
    std::string s = text ? text : "";
    // CharUpperText is given a plain char pointer to change in place, so the text goes into a
    // writable copy that ends in a zero. A null text becomes an empty string.
    std::vector<char> buffer(s.begin(), s.end());
    buffer.push_back(0);
    plat::CharUpperText(buffer.data());
    return buffer.data();
}

// Tiers ascending with tier 0 last; by group within a tier.
bool TabBefore(CIconButton* const* a, CIconButton* const* b)
{
    // Tiers 0, 2, 1 come out as 1, 2, 0. The competition id takes no part: group 0 of two leagues
    // in one tier comes before group 1 of either, and TabEqual calls those two group 0 tabs equal.
    const int ta = TierOf((*a)->Value()), tb = TierOf((*b)->Value());
    const uint32_t ga = (*a)->Value() & 0xFFFF, gb = (*b)->Value() & 0xFFFF;
    if (ta != 0 && (tb == 0 || ta < tb))
        return true;
    return ta == tb && ga < gb;
}

bool TabEqual(CIconButton* const* a, CIconButton* const* b)
{
    return TierOf((*a)->Value()) == TierOf((*b)->Value()) && ((*a)->Value() & 0xFFFF) == ((*b)->Value() & 0xFFFF);
}

void ShadowedLabel(CPxlWindow& label, CPxlWindow* parent, const CRectangulo& at, const char* text, uint32_t style,
                   const char* font)
{
    label.Create(parent, at, text, style, 0, kUnset, kUnset);
    // The font has to be set before TextHeight is asked, because the growth below depends on that
    // font's line height.
    label.SetFont(font);
    // A place lower than the font's line is grown about its middle, so that
    // a descender is not cut; the text stays where it was.
    const int need = static_cast<int>(label.TextHeight(text));
    if (need > label.Height()) {
        CRectangulo grown = label.rect;
        // A place 8 high with a line of 13 grows by 5: 2 upwards and 3 downwards. The second half
        // is taken by subtraction so that an odd pixel is not lost.
        const int grow = need - label.Height();
        grown.top -= grow / 2;
        grown.bottom += grow - grow / 2;
        label.Move(grown, 0);
    }
    label.MoveToBottom(true);
    label.SetStepShadowText(16);
    label.SetMaxShadowText(128);
}

} // namespace

bool CountryNameBefore(const uint16_t* a, const uint16_t* b)
{
    const std::string na = UpperCountryText(gCountryTable.GetName(*a)), nb = UpperCountryText(gCountryTable.GetName(*b));
    // Compared as unsigned bytes: where char is signed, an accented letter above 127 would be
    // negative and sort ahead of A.
    return std::lexicographical_compare(na.begin(), na.end(), nb.begin(), nb.end(), [](char x, char y) {
        return static_cast<unsigned char>(x) < static_cast<unsigned char>(y);
    });
}

bool CountryNameEqual(const uint16_t* a, const uint16_t* b)
{
    return UpperCountryText(gCountryTable.GetName(*a)) == UpperCountryText(gCountryTable.GetName(*b));
}

void LeagueTabLabel(CCompetition& league, int group, char* out, size_t size)
{
    // Leaves an empty label if the name call writes nothing, so the buffer must hold at least one
    // character.
    out[0] = 0;
    if (league.GetGroupCount() == 1)
        league.GetShortName(out, static_cast<uint32_t>(size));
    else
        league.GetGroupName(static_cast<uint16_t>(group), out, static_cast<uint32_t>(size));
}

// Each abbreviation is closed together with the flag of the same index; the flags were allocated
// in CreateFlags and are freed here.
CCountrySelector::~CCountrySelector()
{
    for (size_t i = 0; i < flags.size(); ++i) {
        abbreviations[i].Close();
        flags[i]->Close();
        delete flags[i];
    }
    RemoveTabs();
}

CRectangulo CCountrySelector::At(const CRectangulo& place) const
{
    CRectangulo moved = place;
    moved += offset;
    return moved;
}

// The labels are array members, so they are closed for reuse, while the tabs are deleted. Clearing
// the list keeps later loops off the freed pointers.
void CCountrySelector::RemoveTabs()
{
    for (size_t i = 0; i < tabs.size(); ++i) {
        labels[i].Close();
        tabs[i]->Close();
        delete tabs[i];
    }
    tabs.clear();
}

void CCountrySelector::CreateWidgets(CManagerScreen& owner, int x, int y, const Rules& given)
{
    screen = &owner;
    offset = CPunto(x, y);
    rules = given;
    // An empty std::function throws when called, so the missing label rule is filled in before
    // SelectCountry can reach it. The two place tables are defaulted for the same reason: they are
    // indexed without a null test.
    if (!rules.label)
        rules.label = &LeagueTabLabel;
    if (!rules.abbreviationPlaces)
        rules.abbreviationPlaces = kCountrySelectorAbbreviationPlaces;
    if (!rules.labelPlaces)
        rules.labelPlaces = kCountrySelectorLabelPlaces;
    bigFlag.Create(screen, At(CRectangulo(541, 205, 611, 272)), "", 0x800, 0, kUnset, kUnset);
    caption.Create(screen, At(CRectangulo(531, 270, 621, 293)), "", 0x800, 0, kUnset, kUnset);
    if (rules.captionFont)
        caption.SetFont(rules.captionFont);
    tabOff.Create("Graficos\\comps\\bola_off.bmp", 0, kNoColorKey, PxlGetDepth());
    tabOn.Create("Graficos\\comps\\bola_on.bmp", 0, kNoColorKey, PxlGetDepth());
    tabMask.CreateAlpha("Graficos\\comps\\bola_alpha.bmp", 0, kNoColorKey);
}

std::vector<uint16_t> CCountrySelector::CollectCountries()
{
    std::vector<uint16_t> countries;
    const CLista<uint32_t> leagues = LeaguesOf(65535);
    for (int i = 0; i < leagues.count; ++i) {
        const uint16_t c = CountrySelectorCountryOf(RegisteredById(leagues.items[i]));
        if (!IsNoCountry(c) && std::find(countries.begin(), countries.end(), c) == countries.end())
            countries.push_back(c);
    }
    return countries;
}

std::vector<uint16_t> CCountrySelector::RingOrder(std::vector<uint16_t> countries)
{
    // The sorted order stands for two to four countries, and for more than five before the cut.
    // With one or exactly five the list is replaced below. The position in the result picks the
    // place on the ring.
    SortByCallbacks(countries.data(), static_cast<int>(countries.size()), &CountryNameBefore, &CountryNameEqual);
    if (countries.size() == 1)
        countries = {kCountryEngland};
    else if (countries.size() == kFlags)
        countries = {kCountryGermany, kCountryItaly, kCountrySpain, kCountryEngland, kCountryFrance};
    // Five places: a longer list is cut, never written past them.
    countries.resize(std::min<size_t>(countries.size(), kFlags));
    return countries;
}

// Meant to run once per selector: flags are appended to the list, and a second run would break the
// match between flags[i] and abbreviations[i].
void CCountrySelector::CreateFlags(const std::vector<uint16_t>& countries)
{
    for (size_t i = 0; i < countries.size() && i < kFlags; ++i) {
        const uint16_t c = countries[i];
        const std::string name = gCountryTable.GetName(c);
        ShadowedLabel(abbreviations[i], screen, At(rules.abbreviationPlaces[i]), name.substr(0, 3).c_str(),
                      0x800, "helncb12");
        auto* flag = NewOrThrow<CCountryFlagButton>();
        flags.push_back(flag);
        flag->SetValue(c);
        flag->Create(screen, At(kFlagPlaces[i]), i == 0 ? kFirstInGroup : kCountrySelectorInGroup, kFlagId);
        flag->SetCountry(c);
        // Without full leagues England's flag is the one that can be clicked; the others are shown
        // disabled.
        flag->EnableIfNecessary(optFullLeagues || c == kCountryEngland);
        flag->MoveToTop(true);
    }
}

// Goes from club to league to the league's country, so the club's own country field plays no part.
// No club, no league or a country outside the current mode all end in 0, which callers read as no
// choice.
uint16_t CCountrySelector::CountryOfTeamLeague(uint32_t teamId)
{
    const CTeam* t = teamId != 0 && teamId != kNone ? gTeamTable.FindById(teamId) : nullptr;
    const uint16_t c = t && t->leagueId != kNone ? CountrySelectorCountryOf(RegisteredById(t->leagueId)) : 0;
    const bool known = c == kCountrySpain || c == kCountryGermany || c == kCountryItaly || c == kCountryFrance || c == kCountryEngland;
    return (optFullLeagues ? known : c == kCountryEngland) ? c : 0;
}

// Sets one check mark and clears none, so it suits a fresh ring; OnFlag is the one that moves the
// mark. A country without a flag in the ring changes nothing.
void CCountrySelector::CheckFlag(uint16_t country)
{
    for (CCountryFlagButton* f : flags)
        if (f->Value() == country) {
            f->SetCheck(true);
            break;
        }
}

void CCountrySelector::SetCountry(uint16_t country)
{
    flagMask.CreateAlpha("Graficos\\comps\\banbig_alpha.bmp", 0, kNoColorKey);
    // A country without a big flag file keeps the picture loaded before, while the caption below
    // still changes to its name.
    if (const char* file = BigFlagFile(country))
        flagPicture.Create(file, 0, kNoColorKey, PxlGetDepth());
    if (bigFlag.Created()) {
        bigFlag.SetImage(flagPicture, flagMask, 0, 0, 50, 0);
        bigFlag.Invalidate(false);
        bigFlag.MoveToBottom(true);
    }
    if (caption.Created())
        caption.SetText(gCountryTable.GetName(country), true);
}

// Runs in two passes over the new tabs: the first creates them and settles on a competition, the
// second shows its group and sets the check marks. It does not check the country's flag; callers
// do that.
void CCountrySelector::SelectCountry(uint16_t country, uint32_t preferred, int group)
{
    const CLista<uint32_t> leagues = LeaguesOf(country);
    SetCountry(country);
    // Every flag is set again here, so the one disabled for the previous country becomes clickable
    // once more.
    if (optFullLeagues && rules.disableShownCountry)
        for (CCountryFlagButton* f : flags)
            f->EnableIfNecessary(f->Value() != country);
    // A country without leagues has already changed the big flag and caption, but the tabs of the
    // previous country stay.
    if (leagues.count == 0)
        return;
    // Has to come before the labels are created again and before `tabs` is overwritten, or the old
    // buttons would be lost without being freed.
    RemoveTabs();
    std::vector<CIconButton*> made;
    for (int i = 0; i < leagues.count; ++i) {
        CCompetition* league = RegisteredById(leagues.items[i]);
        for (int g = 0; league && g < league->GetGroupCount(); ++g)
            if (rules.offered(leagues.items[i], g)) {
                auto* tab = NewOrThrow<CIconButton>();
                // Set before sorting, because the comparison reads tier and group out of it.
                // Competition 12, group 3 gives 12 * 65536 + 3 = 786435.
                tab->SetValue((static_cast<uintptr_t>(leagues.items[i]) << 16) | static_cast<uint32_t>(g));
                made.push_back(tab);
            }
    }
    // Sorting before the cut means that the tabs dropped beyond six are those of the lowest
    // divisions or of tier 0.
    SortByCallbacks(made.data(), static_cast<int>(made.size()), &TabBefore, &TabEqual);
    // Six places: further groups get no tab.
    for (size_t i = kTabs; i < made.size(); ++i)
        delete made[i];
    made.resize(std::min<size_t>(made.size(), kTabs));
    tabs = made;

    uint32_t chosen = kNone;
    int chosenTier = -1;
    bool preferredFound = false;
    for (size_t i = 0; i < tabs.size(); ++i) {
        CIconButton& tab = *tabs[i];
        const uint32_t id = static_cast<uint32_t>(tab.Value() >> 16);
        const int g = static_cast<int>(tab.Value() & 0xFFFF);
        const int tier = TierOf(tab.Value());
        CCompetition* league = RegisteredById(id);
        // The first available tab is taken at once, and thanks to the sort it has the best tier. A
        // later tab replaces it when it holds the focus team or is the preferred competition; the
        // latter ends the search. With competitions 10 and 11 in tiers 1 and 2 and the focus team
        // in 11, 11 wins, unless 10 is preferred and locks the choice first. An unavailable tab is
        // still created below.
        if (rules.available(id, g) && !preferredFound) {
            const bool isPreferred = id == preferred;
            const bool focus = focusTeam != 0 && focusTeam != kNone &&
                               league->IsTeamInGroup(static_cast<uint16_t>(g), static_cast<uint16_t>(focusTeam));
            if (chosen == kNone || isPreferred || focus || chosenTier == -1 || (chosenTier == 0 && tier != 0) ||
                (tier != 0 && tier < chosenTier)) {
                chosen = id;
                chosenTier = tier;
                preferredFound = isPreferred;
            }
        }
        char text[500] = "";
        // Tabs were made from leagues found in the registry, so the pointer is used without a null
        // test.
        rules.label(*league, g, text, sizeof text);
        ShadowedLabel(labels[i], screen, At(rules.labelPlaces[i]), UpperCountryText(text).c_str(), 0x840, "helcb11");
        tab.Create(screen, At(kTabPlaces[i]), "", (i == 0 ? kFirstInGroup : kCountrySelectorInGroup) | 0x800, kTabId, kUnset,
                   kUnset);
        tab.SetImage(tabOff, tabMask, 0, 0, 50, 0);
        tab.SetImage(tabOn, tabMask, 2, 0, 50, 0);
        tab.MoveToTop(true);
    }
    for (CIconButton* tab : tabs) {
        const uint32_t id = static_cast<uint32_t>(tab->Value() >> 16);
        const int g = static_cast<int>(tab->Value() & 0xFFFF);
        // The first pass kept just the competition, so the group is matched here. With groups 0, 1
        // and 2 and `group` -1, all three are shown in turn and 2 stays, or 0 alone with
        // showFirstOnly. A group that no tab of the competition carries shows and checks nothing.
        if (chosen == kNone || id != chosen || (group != -1 && g != group))
            continue;
        if (show)
            show(id, static_cast<uint32_t>(g));
        for (CIconButton* other : tabs)
            other->SetCheck(other == tab);
        if (rules.showFirstOnly)
            break;
    }
}

void CCountrySelector::OnFlag(CPxlWindow& flag)
{
    for (CCountryFlagButton* f : flags)
        f->SetCheck(f == &flag);
    // No preferred competition and any group: a click leaves the choice to the focus team and then
    // to the tier.
    SelectCountry(static_cast<uint16_t>(flag.Value()), kNone, -1);
}

bool CCountrySelector::OnTab(CPxlWindow& tab)
{
    for (CIconButton* t : tabs)
        t->SetCheck(t == &tab);
    // Splits the tab's value back into competition and group. The result is false when no callback
    // has been set.
    return show && show(static_cast<uint32_t>(tab.Value() >> 16), static_cast<uint32_t>(tab.Value() & 0xFFFF));
}

CLista<uint32_t> NationalLeagues(uint16_t country) { return LeaguesOf(country); }

const char* BigFlagFile(uint16_t country)
{
    for (const CountryBigFlag& f : kBigFlags)
        if (f.country == country)
            return f.file;
    return nullptr;
}
