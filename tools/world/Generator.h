#pragma once
// Writes a complete fictional football world in the formats the loaders
// read, through the project's own writers. Header-only so that the tool and
// the tests share it.
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <exception>
#include <filesystem>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "manager/database/Archive.h"
#include "manager/database/Coach.h"
#include "manager/database/Country.h"
#include "manager/database/Format.h"
#include "manager/database/Player.h"
#include "manager/database/Stadium.h"
#include "manager/database/Tactic.h"
#include "manager/database/Team.h"
#include "manager/database/TextTable.h"
#include "platform/FileSystem.h"
#include "platform/Random.h"
#include "pxlkit/core/BinaryFile.h"
#include "pxlkit/gui/MessageBox.h"
#include "tools/world/AdvancedTacticsPictures.h"
#include "tools/world/BspWorld.h"
#include "tools/world/CallUps.h"
#include "tools/world/ChampionPictures.h"
#include "tools/world/BoardInsurancePictures.h"
#include "tools/world/ClubPictures.h"
#include "tools/world/CommercialPictures.h"
#include "tools/world/CompetitionPictures.h"
#include "tools/world/CreditsPictures.h"
#include "tools/world/CupRoundPictures.h"
#include "tools/world/EuropeanCupPictures.h"
#include "tools/world/DrawPictures.h"
#include "tools/world/FixturesPictures.h"
#include "tools/world/FinalPictures.h"
#include "tools/world/FramePictures.h"
#include "tools/world/Fonts.h"
#include "tools/world/GalleryPictures.h"
#include "tools/world/GameArt.h"
#include "tools/world/GraphPictures.h"
#include "tools/world/VirtualSetupPictures.h"
#include "tools/world/GroundPictures.h"
#include "tools/world/GroupStagePictures.h"
#include "tools/world/PlayOffPictures.h"
#include "tools/world/RemodelPictures.h"
#include "tools/world/Skeletons.h"
#include "tools/world/StaffPictures.h"
#include "tools/world/StaffScreenPictures.h"
#include "tools/world/Clubs.h"
#include "tools/world/LeagueTablePictures.h"
#include "tools/world/MatchListPictures.h"
#include "tools/world/ListPictures.h"
#include "tools/world/ManagerMenuPictures.h"
#include "tools/world/MarkingPictures.h"
#include "tools/world/MatchDayPictures.h"
#include "tools/world/MatchConfigPictures.h"
#include "tools/world/MatchOptionsPictures.h"
#include "tools/world/MessagePictures.h"
#include "tools/world/HelpPages.h"
#include "tools/world/HistoryPictures.h"
#include "tools/world/Models3D.h"
#include "tools/world/Names.h"
#include "tools/world/NegotiationPictures.h"
#include "tools/world/NewsPictures.h"
#include "tools/world/OfferPictures.h"
#include "tools/world/OffersPictures.h"
#include "tools/world/PictureFiles.h"
#include "tools/world/PlayerCardPictures.h"
#include "tools/world/SeasonEndPictures.h"
#include "tools/world/AwardPictures.h"
#include "tools/world/SeasonScreenPictures.h"
#include "tools/world/ShellPictures.h"
#include "tools/world/SkinnedMeshes.h"
#include "tools/world/SoundEffects.h"
#include "tools/world/SpeakingAlongside.h"
#include "tools/world/StatisticsPictures.h"
#include "tools/world/TacticPitchPictures.h"
#include "tools/world/TeamScreenPictures.h"
#include "tools/world/Templates.h"
#include "tools/world/TrainingPictures.h"
#include "tools/world/CardStaffPictures.h"
#include "tools/world/Weather3D.h"
#include "tools/world/WidgetPictures.h"
#include "tools/world/YouthPictures.h"

namespace world {

struct Club {
    uint16_t id;
    uint8_t country;
    uint32_t capacityMin;
    uint32_t capacityMax;
    uint8_t strength;
};

// Every club of the world in ascending id order.
inline std::vector<Club> ListClubs()
{
    std::vector<Club> clubs;
    for (const ClubRange& r : kClubRanges)
        for (uint32_t id = r.first; id <= r.last; ++id)
            if (std::find(std::begin(kSkippedIds), std::end(kSkippedIds), id) == std::end(kSkippedIds))
                clubs.push_back({static_cast<uint16_t>(id), r.country, r.capacityMin, r.capacityMax, r.strength});
    for (const ForeignCountry& f : kForeignCountries)
        for (uint32_t n = 0; n < f.clubs; ++n)
            clubs.push_back({static_cast<uint16_t>(kFirstForeignId + kForeignIdStep * f.country + n), f.country,
                             kForeignCapacityMin, kForeignCapacityMax, kForeignStrength});
    const auto listed = [&clubs](uint16_t id) {
        return std::any_of(clubs.begin(), clubs.end(), [id](const Club& c) { return c.id == id; });
    };
    const auto addListed = [&](std::span<const std::span<const uint16_t>> lists, std::span<const IdBlock> blocks) {
        for (std::span<const uint16_t> list : lists)
            for (uint16_t id : list)
                for (const IdBlock& block : blocks)
                    if (id >= block.first && id < block.first + kIdBlockSize && !listed(id))
                        clubs.push_back(
                            {id, block.country, kEuropeanCapacityMin, kEuropeanCapacityMax, kEuropeanStrength});
    };
    addListed(kEuropeanIdLists, kEuropeanIdBlocks);
    addListed(kOverseasIdLists, kOverseasIdBlocks);
    std::sort(clubs.begin(), clubs.end(), [](const Club& a, const Club& b) { return a.id < b.id; });
    for (const LeagueSpread& league : LeagueSpreads()) {
        std::vector<uint16_t> ids(league.clubs.begin(), league.clubs.end());
        std::sort(ids.begin(), ids.end());
        for (size_t rank = 0; rank < ids.size(); ++rank)
            for (Club& club : clubs)
                if (club.id == ids[rank])
                    club.strength = SpreadStrength(league, rank, ids.size());
    }
    return clubs;
}

inline uint32_t Between(uint32_t low, uint32_t high)
{
    if (high <= low)
        return low;
    // Two draws so that ranges wider than one draw's reach stay even.
    const uint32_t span = high - low + 1;
    if (span <= 32768)
        return low + RandomBelow(span);
    const uint32_t upper = RandomBelow(32768);
    const uint32_t lower = RandomBelow(32768);
    return low + (upper * 32768u + lower) % span;
}

inline uint8_t Attribute(int strength)
{
    int v = strength - 12 + static_cast<int>(RandomBelow(25));
    return static_cast<uint8_t>(std::clamp(v, 1, 99));
}

struct PersonNames {
    std::vector<std::string> first;
    std::vector<std::string> surnames;
};
// Each country's lists: enough pairs of an initial and a surname for every
// player of the largest country's leagues to have one of his own.
constexpr size_t kFirstNamesPerCountry = 40;
constexpr size_t kSurnamesPerCountry = 400;

struct DrawnName {
    std::string first;
    std::string surname;
};

// The index of "dat\MANAGER.pal"'s colour cube of a colour whose channels
// are multiples of 51.
constexpr uint32_t BadgeCube(int r, int g, int b) { return static_cast<uint32_t>(r / 51 * 36 + g / 51 * 6 + b / 51); }

// The colours of the clubs' badges, as the palette's cube gives them.
constexpr uint32_t kClubColours[] = {
    BadgeCube(204, 0, 0),     BadgeCube(0, 51, 204),    BadgeCube(0, 153, 51),  BadgeCube(255, 204, 0),
    BadgeCube(255, 255, 255), BadgeCube(51, 51, 51),    BadgeCube(0, 0, 102),   BadgeCube(102, 204, 255),
    BadgeCube(255, 102, 0),   BadgeCube(102, 0, 153),   BadgeCube(153, 0, 51),  BadgeCube(153, 153, 153),
    BadgeCube(0, 102, 0),     BadgeCube(255, 102, 153)};
struct BadgeDesign {
    uint32_t first, second; // palette indices
    int pattern;            // halves, top and bottom, stripes, diagonal
};
// The n-th club of a country: the first 14 x 13 each get a pair of
// colours no other club of the country has.
inline BadgeDesign BadgeOf(size_t n)
{
    constexpr size_t kCount = std::size(kClubColours);
    const size_t first = n % kCount;
    const size_t second = (first + 1 + n / kCount % (kCount - 1)) % kCount;
    return {kClubColours[first], kClubColours[second], static_cast<int>(n / kCount % 4)};
}

class Generator {
public:
    explicit Generator(uint32_t seed) { plat::SRand(seed); }

    // Writes the world under the working directory; false when a file fails.
    // The staff's speech takes longest: spoken on a thread of its own while
    // the rest is written, and stored last.
    bool Run()
    {
        bool ok = WriteWhileSpeaking([] { sfx::SpokenSounds(); }, [this] {
            const bool tables = WriteTables();
            return WritePicturesAndModels() && tables;
        });
        ok = sfx::WriteSoundRepository() && ok;
        // Every text painted came from the list of the game's own texts.
        return art::PaintedAll() && ok;
    }

    // The tables alone: a career played without screens or sound (the
    // season tool) reads nothing else. Only the tables draw random numbers,
    // so the generator is left where Run() leaves it.
    bool RunTablesOnly() { return WriteTables(); }

private:
    // What the careers read: the database, the names, the tactics, the
    // messages and the call-ups.
    bool WriteTables()
    {
        m_clubs = ListClubs();
        m_towns = Towns(m_clubs);
        bool ok = MakeFolders();
        ok = WriteCountries() && ok;
        ok = WritePersonNames() && ok;
        ok = WriteTacticPresets() && ok;
        ok = WriteStadia() && ok;
        ok = WriteCoaches() && ok;
        ok = WritePlayersAndTeams() && ok;
        ok = WriteMessageTemplates() && ok;
        ok = WriteCallUpCalendar() && ok;
        return ok;
    }

    // What the screens and the match show: badges, 3D, help pages and every
    // screen's pictures. None may draw a random number: the season tool
    // writes the tables without them.
    bool WritePicturesAndModels()
    {
        bool ok = WriteFallbackBadges();
        ok = WriteSampleSkeletons() && ok;
        ok = WriteSample3D() && ok;
        ok = WriteSampleWeather() && ok;
        ok = mesh::WriteSampleMeshes() && ok;
        ok = bsp::WriteSampleBsp() && ok;
        ok = WriteLibraryPictures() && ok;
        ok = WriteHelpPages() && ok;
        ok = staff::WriteStaffPictures() && ok;
        ok = WriteShellPictures() && ok;
        ok = lists::WriteListPictures() && ok;
        ok = WriteWidgetPictures() && ok;
        ok = frame::WriteFramePictures() && ok;
        ok = WriteManagerMenuPictures() && ok;
        ok = credits::WriteCreditsPictures() && ok;
        ok = WriteMessagePictures() && ok;
        ok = WriteNewsPictures() && ok;
        ok = WriteMatchDayPictures() && ok;
        ok = WriteMatchOptionsPictures() && ok;
        ok = WriteMatchConfigPictures() && ok;
        ok = card::WritePlayerCardPictures() && ok;
        ok = staffscreen::WriteStaffScreenPictures() && ok;
        ok = offers::WriteOfferPictures() && ok;
        ok = WriteTeamScreenPictures() && ok;
        ok = WriteTacticPitchPictures() && ok;
        ok = WriteMarkingPictures() && ok;
        ok = WriteCompetitionPictures() && ok;
        ok = WriteStatisticsPictures() && ok;
        ok = club::WriteClubPictures() && ok;
        ok = board::WriteBoardInsurancePictures() && ok;
        ok = commercial::WriteCommercialPictures() && ok;
        ok = ground::WriteGroundPictures() && ok;
        ok = remodel::WriteRemodelPictures() && ok;
        ok = graphs::WriteGraphPictures() && ok;
        ok = virtualsetup::WriteVirtualSetupPictures() && ok;
        ok = gallery::WriteGalleryPictures() && ok;
        ok = WriteLeagueTablePictures() && ok;
        ok = WriteTrainingPictures() && ok;
        ok = WriteCardStaffPictures() && ok;
        ok = WriteFixturesPictures() && ok;
        ok = WriteDrawPictures() && ok;
        ok = WriteHistoryPictures() && ok;
        ok = WriteCupRoundPictures() && ok;
        ok = WriteGroupStagePictures() && ok;
        ok = WritePlayOffPictures() && ok;
        ok = WriteEuropeanCupPictures() && ok;
        ok = WriteFinalPictures() && ok;
        ok = WriteMatchListPictures() && ok;
        ok = WriteChampionPictures() && ok;
        ok = youth::WriteYouthPictures() && ok;
        ok = offerspics::WriteOffersPictures() && ok;
        ok = WriteSeasonScreenPictures() && ok;
        ok = WriteNegotiationPictures() && ok;
        ok = WriteSeasonEndPictures() && ok;
        ok = WriteAwardPictures() && ok;
        ok = WriteAdvancedTacticsPictures() && ok;
        return ok;
    }

    std::vector<Club> m_clubs;
    std::vector<std::string> m_towns; // by the clubs' order
    std::vector<PersonNames> m_names;
    std::set<std::string> m_coachNames;
    std::vector<std::set<std::string>> m_shortForms = std::vector<std::set<std::string>>(256); // by club country

    static bool MakeFolders()
    {
        for (const char* folder :
             {"dat", "dbdat", "dbdat\\textos", "tactics", "dbdat\\miniesc", "dbdat\\nanoesc", "dbdat\\ridiesc"})
            if (!plat::DirectoryExists(folder) && !plat::CreateDirectory(folder))
                return false;
        return true;
    }

    static bool WriteTable(const char* fileName, const std::vector<std::string>& texts)
    {
        std::vector<const char*> pointers;
        for (const std::string& t : texts)
            pointers.push_back(t.c_str());
        return WriteTextTable(fileName, pointers.data(), static_cast<uint32_t>(pointers.size()));
    }

    static bool WriteBytes(const char* fileName, const pic::Bytes& bytes)
    {
        CMvWriteBinaryFile file;
        if (!file.OpenEx(fileName, kMvDefaultWrite))
            return false;
        const bool written = file.Write(bytes.data(), bytes.size()) == bytes.size();
        file.Close();
        return written;
    }

    // The pictures the library's own windows show: the message box's warning
    // sign, a black exclamation mark on a yellow triangle over white.
    static bool WriteLibraryPictures()
    {
        constexpr int kSide = 32;
        std::vector<uint32_t> pixels(kSide * kSide, 0xFFFFFF);
        for (int y = 2; y < kSide - 2; ++y) {
            const int half = (y - 2) / 2;
            for (int x = kSide / 2 - 1 - half; x <= kSide / 2 + half; ++x) {
                const bool mark = x >= kSide / 2 - 2 && x <= kSide / 2 + 1 && ((y >= 10 && y < 22) || y >= 24);
                pixels[static_cast<size_t>(y * kSide + x)] = mark ? 0x000000 : 0xFFD000;
            }
        }
        bool ok = WriteBytes(kPxlMessageBoxIcon, pic::Bmp(kSide, kSide, 24, pixels));
        return WriteFadersAndPalette() && ok;
    }

    // The fader pictures (8-bit alpha ramps on a grey palette, index = level),
    // the alpha picture of opening effect 19 and the game's palette: a
    // 6 x 6 x 6 colour cube, then a grey ramp.
    static bool WriteFadersAndPalette()
    {
        std::vector<uint32_t> greys;
        for (uint32_t i = 0; i < 256; ++i) greys.push_back(i * 0x010101u);
        std::vector<uint32_t> across, diagonal;
        std::vector<uint8_t> levels;
        for (int y = 0; y < 64; ++y)
            for (int x = 0; x < 256; ++x) across.push_back(static_cast<uint32_t>(x));
        for (int y = 0; y < 64; ++y)
            for (int x = 0; x < 64; ++x) {
                diagonal.push_back(static_cast<uint32_t>((x + y) * 255 / 126));
                levels.push_back(static_cast<uint8_t>((x + y) * 255 / 126));
            }
        bool ok = WriteBytes("dat\\fader.bmp", pic::Bmp(256, 64, 8, across, greys));
        ok = WriteBytes("dat\\faderp.bmp", pic::Bmp(64, 64, 8, diagonal, greys)) && ok;
        ok = WriteBytes("b_alpha.gif", pic::Gif(64, 64, levels, greys, {}, 8)) && ok;
        // The sample of anti-aliased text, in grey levels, that the picture
        // library learns its aliasing table from while "dat\aliasing.dat" is
        // missing (the game's first start).
        const frame::Coverage text = frame::ScanLabel("VALDORIA FOOTBALL", 24, true);
        const int textW = text.width + 8, textH = text.height + 8;
        std::vector<uint32_t> letters(static_cast<size_t>(textW * textH), 0);
        for (int y = 0; y < text.height; ++y)
            for (int x = 0; x < text.width; ++x)
                letters[static_cast<size_t>((y + 4) * textW + x + 4)] = text.level[static_cast<size_t>(y * text.width + x)];
        ok = WriteBytes("letras.bmp", pic::Bmp(textW, textH, 8, letters, greys)) && ok;

        pic::Bytes pal = {'R', 'I', 'F', 'F'};
        pic::Put32(pal, 4 + 8 + 4 + 256 * 4);
        for (char c : {'P', 'A', 'L', ' ', 'd', 'a', 't', 'a'}) pal.push_back(static_cast<uint8_t>(c));
        pic::Put32(pal, 4 + 256 * 4);
        pic::Put16(pal, 0x300);
        pic::Put16(pal, 256);
        for (int i = 0; i < 256; ++i) {
            const uint32_t c = ManagerPaletteColour(i);
            for (uint32_t v : {c & 0xFF, c >> 8 & 0xFF, c >> 16 & 0xFF, 0u}) pal.push_back(static_cast<uint8_t>(v));  // blue, green, red, flags
        }
        return WriteBytes("dat\\MANAGER.pal", pal) && ok;
    }

    // The colour of an index of "dat\MANAGER.pal", the palette every 8-bit
    // picture is shown with: a 6 x 6 x 6 cube, then a grey ramp.
    static uint32_t ManagerPaletteColour(int i)
    {
        const int r = i < 216 ? i / 36 * 51 : (i - 216) * 255 / 39;
        const int g = i < 216 ? i / 6 % 6 * 51 : r;
        const int b = i < 216 ? i % 6 * 51 : r;
        return static_cast<uint32_t>(r << 16 | g << 8 | b);
    }
    // The cube's index of a colour whose channels are multiples of 51.
    static constexpr uint32_t CubeIndex(int r, int g, int b) { return static_cast<uint32_t>(r / 51 * 36 + g / 51 * 6 + b / 51); }

    // The shield of the badges: straight sides down to 55 % of the height,
    // then a point.
    static bool InShield(int s, int x, int y)
    {
        if (x < 1 || x > s - 2 || y < 1 || y > s - 2)
            return false;
        const int shoulder = s * 55 / 100;
        if (y <= shoulder)
            return true;
        const double half = (s - 2) / 2.0 * (s - 2 - y) / static_cast<double>(s - 2 - shoulder);
        return std::abs(x + 0.5 - s / 2.0) <= half + 0.5;
    }

    // A shield of side s framed in white and outlined, on the transparent
    // colour 0, its field painted by `field` (x, y -> palette index).
    template <typename Field>
    static std::vector<uint32_t> Shield(int s, Field field)
    {
        constexpr uint32_t kOutline = CubeIndex(51, 51, 51), kWhite = CubeIndex(255, 255, 255);
        const auto near = [s](int x, int y, int r) {
            for (int dy = -r; dy <= r; ++dy)
                for (int dx = -r; dx <= r; ++dx)
                    if (!InShield(s, x + dx, y + dy))
                        return true;
            return false;
        };
        const int frame = s >= 24 ? 2 : 1;
        std::vector<uint32_t> pixels;
        for (int y = 0; y < s; ++y)
            for (int x = 0; x < s; ++x)
                pixels.push_back(!InShield(s, x, y) ? 0u
                                 : near(x, y, 1)    ? kOutline
                                 : near(x, y, frame) ? kWhite
                                                     : field(x, y));
        return pixels;
    }

    // The badge files of a club in each size.
    static constexpr const char* kBadgeFolders[] = {"dbdat\\miniesc\\", "dbdat\\nanoesc\\", "dbdat\\ridiesc\\"};
    static constexpr int kBadgeSides[] = {32, 16, 24};

    // Team 0's badge in each size, which every club without its own shows: a
    // shield, blue over red with a gold band. Badges are shown with the
    // game's palette, so the pixels are indices of it.
    bool WriteFallbackBadges() const
    {
        constexpr uint32_t kBlue = CubeIndex(0, 102, 204), kRed = CubeIndex(204, 0, 0), kGold = CubeIndex(255, 204, 0);
        std::vector<uint32_t> palette;
        for (int i = 0; i < 256; ++i)
            palette.push_back(ManagerPaletteColour(i));
        bool ok = true;
        for (size_t k = 0; k < std::size(kBadgeSides); ++k) {
            const int s = kBadgeSides[k];
            const std::vector<uint32_t> pixels = Shield(s, [s](int, int y) {
                const int band = y * 100 / s;
                return band < 38 ? kBlue : band < 48 ? kGold : kRed;
            });
            ok = WriteBytes((std::string(kBadgeFolders[k]) + "eq980000.bmp").c_str(), pic::Bmp(s, s, 8, pixels, palette)) &&
                 ok;
        }
        return ok && WriteClubBadges(palette);
    }

    // Each club's own badge in each size, in its own colours.
    bool WriteClubBadges(const std::vector<uint32_t>& palette) const
    {
        std::vector<size_t> inCountry(256, 0);
        bool ok = true;
        char id[16];
        for (const Club& club : m_clubs) {
            const BadgeDesign d = BadgeOf(inCountry[club.country]++);
            for (size_t k = 0; k < std::size(kBadgeSides); ++k) {
                const int s = kBadgeSides[k];
                const std::vector<uint32_t> pixels = Shield(s, [&d, s](int x, int y) {
                    bool first = true;
                    switch (d.pattern) {
                    case 0: first = x < s / 2; break;
                    case 1: first = y < s * 45 / 100; break;
                    case 2: first = x * 6 / s % 2 == 0; break;
                    default: first = x + y < s; break;
                    }
                    return first ? d.first : d.second;
                });
                const std::string file = std::string(kBadgeFolders[k]) + FormatTeamFileId(club.id, id) + ".bmp";
                ok = WriteBytes(file.c_str(), pic::Bmp(s, s, 8, pixels, palette)) && ok;
            }
        }
        return ok;
    }

    static bool WriteCountries()
    {
        std::vector<std::string> names;
        for (int code = 0; code < offerspics::kNamedCountries; ++code)
            names.push_back(CountryNameOf(code));
        char file[64];
        std::snprintf(file, sizeof file, kCountryNamesFormat, kDatabaseSet);
        return WriteTable(file, names);
    }

    bool WritePersonNames()
    {
        bool ok = true;
        m_names.resize(kCountryCount);
        for (int code = 0; code < kCountryCount; ++code) {
            PersonNames& set = m_names[code];
            set.first = InventNames(code, kFirstNamesPerCountry, kFirstNameEndings);
            set.surnames = InventNames(code + kCountryCount, kSurnamesPerCountry, kSurnameEndings);
            char file[64];
            std::snprintf(file, sizeof file, kFirstNamesFormat, static_cast<unsigned>(code));
            ok = WriteTable(file, set.first) && ok;
            std::snprintf(file, sizeof file, kSurnamesFormat, static_cast<unsigned>(code));
            ok = WriteTable(file, set.surnames) && ok;
        }
        return ok;
    }

    static bool WriteTacticPresets()
    {
        bool ok = true;
        for (int preset = 0; preset < kTacticPresets; ++preset) {
            CTactic tactic;
            BuildFormationTactic(preset, tactic);
            char file[64];
            std::snprintf(file, sizeof file, "tactics\\predef.%.3u", static_cast<unsigned>(preset + 1));
            ok = WriteTacticPreset(file, tactic) && ok;
        }
        return ok;
    }

    // The clubs' towns, each narrow enough to serve as its club's name.
    static std::vector<std::string> Towns(const std::vector<Club>& clubs)
    {
        std::vector<uint8_t> countries;
        for (const Club& club : clubs)
            countries.push_back(club.country);
        return AssignTowns(countries, [](const std::string& town, uint8_t) { return FitsClubNameBoxes(town); });
    }

    const std::string& TownOf(size_t ordinal) const { return m_towns[ordinal]; }

    bool WriteStadia()
    {
        CQvxArchiveWriter archive;
        for (size_t i = 0; i < m_clubs.size(); ++i) {
            const Club& club = m_clubs[i];
            const uint32_t capacity = Between(club.capacityMin, club.capacityMax);
            const uint32_t seats = capacity - capacity / 5;
            const std::string name = TownOf(i) + " " + kGroundWords[RandomBelow(std::size(kGroundWords))];
            const int8_t latitude = static_cast<int8_t>(36 + RandomBelow(24));
            CMvWriteBinaryFile& file = archive.BeginRecord(club.id, nullptr);
            WriteStadiumRecord(file, name.c_str(), latitude, 0, seats, capacity - seats);
        }
        char fileName[64];
        std::snprintf(fileName, sizeof fileName, kStadiumArchiveFormat, kDatabaseSet);
        return archive.Finish(fileName);
    }

    // The name plate gives a manager's name 69 pixels of "Micro8", written
    // against its right edge with the text's pixel of margin, so 68 hold
    // the name; and no two clubs of the world have one manager's name: a
    // drawn name too wide or taken keeps its first name with the next
    // surname of the list that fits and is free, then the next first name
    // (no further draw, so the rest of the world stays).
    std::string CoachName(uint8_t country)
    {
        constexpr int kPlateWidth = 68;
        const PersonNames& set = m_names[country];
        const uint32_t first = RandomBelow(static_cast<uint32_t>(set.first.size()));
        const uint32_t surname = RandomBelow(static_cast<uint32_t>(set.surnames.size()));
        const size_t firsts = set.first.size(), surnames = set.surnames.size();
        for (size_t step = 0; step < firsts * surnames; ++step) {
            const std::string name = set.first[(first + step / surnames) % firsts] + " " +
                                     set.surnames[(surname + step) % surnames];
            if (TextWidth("Micro8", name) <= kPlateWidth && m_coachNames.insert(name).second)
                return name;
        }
        return set.first[first] + " " + set.surnames[surname];
    }

    bool WriteCoaches()
    {
        CQvxArchiveWriter archive;
        for (const Club& club : m_clubs) {
            const std::string name = CoachName(club.country);
            CMvWriteBinaryFile& file = archive.BeginRecord(club.id, nullptr);
            WriteCoachRecord(file, club.id, name.c_str());
        }
        char fileName[64];
        std::snprintf(fileName, sizeof fileName, kCoachArchiveFormat, kDatabaseSet);
        return archive.Finish(fileName);
    }

    // Position codes of each group, the first ones used for the starters.
    static constexpr uint8_t kDefenders[] = {1, 4, 5, 2, 3};
    static constexpr uint8_t kMidfielders[] = {6, 9, 14, 10, 7, 17};
    static constexpr uint8_t kForwards[] = {12, 8, 11, 13, 15, 16};

    uint8_t Nationality(uint8_t clubCountry)
    {
        if (RandomBelow(100) >= 15)
            return clubCountry;
        return kForeignCountries[RandomBelow(std::size(kForeignCountries))].country;
    }

    // One squad: line-up slot 1 and at least one more goalkeeper, four
    // defenders, four midfielders and two forwards in the starting eleven
    // (a 4-4-2), the rest on the bench and in reserve.
    void MakeSquad(const Club& club, uint32_t& nextPlayerId, std::vector<CPlayerRecordData>& players,
                   std::vector<DrawnName>& names)
    {
        const uint32_t size = 20 + RandomBelow(5);
        const uint32_t keepers = 2 + RandomBelow(2);
        const uint32_t outfield = size - keepers;
        const uint32_t defenders = outfield * 3 / 8 + RandomBelow(2);
        const uint32_t forwards = outfield / 4;
        uint32_t bench = 12;
        for (uint32_t n = 0; n < size; ++n) {
            CPlayerRecordData p = {};
            p.id = static_cast<uint16_t>(nextPlayerId++);
            uint8_t group;
            uint8_t code;
            uint8_t slot;
            if (n < keepers) {
                group = 0;
                code = 0;
                slot = n == 0 ? 1 : static_cast<uint8_t>(bench++);
            } else if (n < keepers + defenders) {
                const uint32_t k = n - keepers;
                group = 1;
                code = kDefenders[k % std::size(kDefenders)];
                slot = k < 4 ? static_cast<uint8_t>(2 + k) : static_cast<uint8_t>(bench++);
            } else if (n < size - forwards) {
                const uint32_t k = n - keepers - defenders;
                group = 2;
                code = kMidfielders[k % std::size(kMidfielders)];
                slot = k < 4 ? static_cast<uint8_t>(6 + k) : static_cast<uint8_t>(bench++);
            } else {
                const uint32_t k = n - (size - forwards);
                group = 3;
                code = kForwards[k % std::size(kForwards)];
                slot = k < 2 ? static_cast<uint8_t>(10 + k) : static_cast<uint8_t>(bench++);
            }
            p.positionGroup = group;
            std::fill(std::begin(p.positions), std::end(p.positions), kPositionNone);
            p.positions[0] = code;
            if (group != 0 && RandomBelow(2))
                p.positions[1] = group == 1 ? kDefenders[RandomBelow(std::size(kDefenders))]
                                 : group == 2 ? kMidfielders[RandomBelow(std::size(kMidfielders))]
                                              : kForwards[RandomBelow(std::size(kForwards))];
            p.slot = slot;
            p.shirtNumber = slot <= 99 ? slot : 0;
            p.nationality = Nationality(club.country);
            p.secondNationality = RandomBelow(20) == 0 ? club.country : 0;
            if (p.secondNationality == p.nationality)
                p.secondNationality = 0;
            p.byteA = 3;
            p.byteB = 1;
            p.birthDay = static_cast<uint8_t>(1 + RandomBelow(28));
            p.birthMonth = static_cast<uint8_t>(1 + RandomBelow(12));
            p.birthYear = static_cast<uint16_t>(1964 + RandomBelow(19));
            p.height = static_cast<uint8_t>(165 + RandomBelow(30));
            p.weight = static_cast<uint8_t>(62 + RandomBelow(28));
            for (uint8_t& a : p.attributes)
                a = Attribute(club.strength);
            p.extraByte = static_cast<uint8_t>(RandomBelow(3));
            for (uint8_t& s : p.setPieceSkills)
                s = static_cast<uint8_t>(20 + RandomBelow(80));
            const PersonNames& set = m_names[p.nationality];
            const uint32_t first = RandomBelow(static_cast<uint32_t>(set.first.size()));
            const uint32_t surname = RandomBelow(static_cast<uint32_t>(set.surnames.size()));
            names.push_back(FreeName(club.country, set, first, surname));
            players.push_back(p);
        }
    }

    // A player's first name's initial and his surname, the short name he is
    // shown by when another player of his club's country has his surname.
    static std::string InitialForm(const std::string& first, const std::string& surname)
    {
        return first.substr(0, 1) + ". " + surname;
    }

    // The names of a player drawn with a first name and a surname of `set`:
    // the drawn ones, or, when a player of the club's country already has
    // that initial and surname, the drawn first name with the next surname
    // of the list that no one has, then the next first name (no further
    // draw, so the rest of the world stays). So no two players of a
    // country's leagues share a full name, nor the short name below.
    DrawnName FreeName(uint8_t clubCountry, const PersonNames& set, uint32_t first, uint32_t surname)
    {
        std::set<std::string>& taken = m_shortForms[clubCountry];
        const size_t firsts = set.first.size(), surnames = set.surnames.size();
        for (size_t step = 0; step < firsts * surnames; ++step) {
            const std::string& f = set.first[(first + step / surnames) % firsts];
            const std::string& s = set.surnames[(surname + step) % surnames];
            if (taken.insert(InitialForm(f, s)).second)
                return {f, s};
        }
        return {set.first[first], set.surnames[surname]};
    }

    bool WritePlayersAndTeams()
    {
        uint32_t nextPlayerId = 1;
        std::vector<std::vector<CPlayerRecordData>> squads(m_clubs.size());
        std::vector<std::vector<DrawnName>> names(m_clubs.size());
        for (size_t i = 0; i < m_clubs.size(); ++i)
            MakeSquad(m_clubs[i], nextPlayerId, squads[i], names[i]);
        // A player's short name is his surname, or his initial and surname
        // where another player of his club's country has his surname.
        std::vector<std::map<std::string, int>> surnames(256);
        for (size_t i = 0; i < m_clubs.size(); ++i)
            for (const DrawnName& name : names[i])
                ++surnames[m_clubs[i].country][name.surname];
        std::vector<std::vector<std::string>> shortNames(m_clubs.size()), fullNames(m_clubs.size());
        for (size_t i = 0; i < m_clubs.size(); ++i)
            for (const DrawnName& name : names[i]) {
                const bool shared = surnames[m_clubs[i].country][name.surname] > 1;
                shortNames[i].push_back(shared ? InitialForm(name.first, name.surname) : name.surname);
                fullNames[i].push_back(name.first + " " + name.surname);
            }

        char fileName[64];
        CQvxArchiveWriter players;
        for (size_t i = 0; i < m_clubs.size(); ++i) {
            for (size_t k = 0; k < squads[i].size(); ++k) {
                CPlayerRecordData& p = squads[i][k];
                p.firstName = shortNames[i][k].c_str();
                p.secondName = fullNames[i][k].c_str();
                CMvWriteBinaryFile& file = players.BeginRecord(p.id, nullptr);
                WritePlayerRecord(file, p);
            }
        }
        std::snprintf(fileName, sizeof fileName, kPlayerArchiveFormat, kDatabaseSet);
        bool ok = players.Finish(fileName);

        CTactic tactic;
        BuildFormationTactic(3, tactic); // 4-4-2, the shape of the generated line-ups
        CQvxArchiveWriter teams;
        for (size_t i = 0; i < m_clubs.size(); ++i) {
            const Club& club = m_clubs[i];
            const std::string& town = TownOf(i);
            const std::string name = ClubName(town, club);
            std::vector<uint32_t> ids;
            for (const CPlayerRecordData& p : squads[i])
                ids.push_back(p.id);
            CTeamRecordData t = {};
            t.name = name.c_str();
            t.shortName = town.c_str();
            t.stadiumId = club.id;
            t.country = club.country;
            t.valueB = static_cast<uint16_t>(RandomBelow(100));
            t.valueA = RandomBelow(1000);
            const uint32_t millions = club.strength * 20u + RandomBelow(club.strength * 10u + 1);
            t.money1 = millions;
            t.money2 = RandomBelow(millions + 1);
            t.rivalId = LinkOf(i);
            t.recordByteJ = static_cast<uint8_t>(1 + RandomBelow(4));
            t.tactic = &tactic;
            t.coachId = club.id;
            t.squadIds = ids.data();
            t.squadCount = static_cast<uint8_t>(ids.size());
            CMvWriteBinaryFile& file = teams.BeginRecord(club.id, nullptr);
            WriteTeamRecord(file, t);
        }
        std::snprintf(fileName, sizeof fileName, kTeamArchiveFormat, kDatabaseSet);
        return teams.Finish(fileName) && ok;
    }

    // The narrowest boxes the screens write a club's whole name in, by face:
    // a player's statistics give the club of each season 62 pixels of
    // "helncb12"; TEAM OF THE MONTH the caption under a shirt 81 of "helcb11"
    // (93 less the label's margins of 6).
    struct NameBox {
        const char* font;
        int width;
    };
    static constexpr NameBox kClubNameBoxes[] = {{"helncb12", 62}, {"helcb11", 81}};
    static bool FitsClubNameBoxes(const std::string& name)
    {
        return std::all_of(std::begin(kClubNameBoxes), std::end(kClubNameBoxes),
                           [&name](const NameBox& box) { return TextWidth(box.font, name) <= box.width; });
    }

    // The town with the club's suffix, else with the country's shorter one,
    // else the town alone: the first that fits every club-name box.
    static std::string ClubName(const std::string& town, const Club& club)
    {
        for (const char* suffix : {ClubSuffix(club.country, club.id), ShortClubSuffix(club.country)})
            if (const std::string name = town + " " + suffix; FitsClubNameBoxes(name))
                return name;
        return town;
    }

    // The club's linked club. The Spanish leagues read the link as a club
    // and its affiliate (cup entry, promotion, the play-offs, forced
    // relegation), so a Spanish club has one only where an affiliate is
    // declared; elsewhere the link names a club that loaned players may go to,
    // and a neighbour now and then keeps it. The neighbour is drawn for every
    // club, so the rest of the world's draws stay as they were.
    uint16_t LinkOf(size_t i)
    {
        const uint16_t neighbour = RivalOf(i);
        const Club& club = m_clubs[i];
        for (const AffiliateLink& link : kAffiliateLinks)
            if (link.club == club.id)
                return link.linked;
        return club.country == kCountrySpain ? 0 : neighbour;
    }

    // A neighbouring club of the same country, now and then.
    uint16_t RivalOf(size_t i)
    {
        if (RandomBelow(3) != 0)
            return 0;
        const Club& club = m_clubs[i];
        if (club.id >= kFirstNationalTeamId)
            return 0;
        if (i + 1 < m_clubs.size() && m_clubs[i + 1].country == club.country &&
            m_clubs[i + 1].id < kFirstNationalTeamId)
            return m_clubs[i + 1].id;
        if (i > 0 && m_clubs[i - 1].country == club.country)
            return m_clubs[i - 1].id;
        return 0;
    }
};

// How much of the world GenerateWorld writes.
enum class WorldPart { Whole, TablesOnly };

// Makes the data folder when needed and writes the world into it.
// The folder is a host path (from the command line or a test), not one of
// the system's names, so it is entered directly; the world's own files then
// go through the system's names below it.
inline bool GenerateWorld(const char* dataDir, uint32_t seed, WorldPart part = WorldPart::Whole)
{
    std::error_code error;
    const std::filesystem::path previous = std::filesystem::current_path(error);
    std::filesystem::create_directories(dataDir, error);
    std::filesystem::current_path(dataDir, error);
    if (error)
        return false;
    bool ok = false;
    try {
        Generator generator(seed);
        ok = part == WorldPart::TablesOnly ? generator.RunTablesOnly() : generator.Run();
    } catch (const std::exception& e) {
        std::fprintf(stderr, "the world could not be written: %s\n", e.what());
    }
    pic::ForgetJpegBlocks();
    std::filesystem::current_path(previous, error);
    return ok;
}

} // namespace world
