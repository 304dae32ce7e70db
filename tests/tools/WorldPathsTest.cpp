#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <cstdlib>
#include <filesystem>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "manager/competitions/engine/CompetitionBase.h"
#include "manager/competitions/engine/CompetitionFactory.h"
#include "manager/database/GameConfig.h"
#include "platform/FileSystem.h"
#include "pxlkit/core/PxlFile.h"
#include "pxlkit/graphics2d/Surface.h"
#include "pxlkit/gui/MemoryDevice.h"
#include "pxlkit/gui/Window.h"
#include "support/TempDir.h"
#include "support/WorldSuite.h"

// Every data file the code can ask for is a file of the world (makeworld's
// and makefonts'), one the game writes itself, or one that no screen or step
// asks for, named below with the reason.
namespace {

namespace fs = std::filesystem;

// Written by the game itself: its settings, saves and table caches.
constexpr const char* kWrittenByTheGame[] = {
    "manager.ini", "sip.ini", "sound.ini", // the settings, written at the first exit
    "save\\partido.dat",                   // the match display's settings
    "save\\weekly.sav",                    // the weekly save
    "save\\actual\\estpart.dat",           // the players' statistics of a career
    "save\\actual\\esttemp.dat",
    "dat\\aliasing.dat", // the picture library's table, made at the first start
};

// Named by the code and asked for by nothing the game does. A name ending in
// '\' stands for its folder's files. `asker`, when given, is the one way to
// the files, and it appears in no source outside `home`: the test shows that
// nothing calls it.
struct NeverAsked {
    const char* name;
    const char* asker;
    const char* home;
    const char* why;
};
constexpr NeverAsked kNeverAsked[] = {
    {"Graficos\\copas\\med\\", "GetBadgeMediumPath", "manager/competitions/",
     "the competitions' medium emblems: no screen asks for one"},
    {"Graficos\\copas\\calendario\\big\\", "GetCalendarBigPath", "manager/competitions/",
     "the competitions' big calendar pictures: no screen asks for one"},
    {"Graficos\\copas\\big\\liga big.bmp", nullptr, nullptr,
     "the big trophies are shown by the cups', supercups' and play-offs' finals; the Spanish, French and German "
     "first divisions have none"},
    {"Graficos\\copas\\big\\liga_francia big.bmp", nullptr, nullptr, "as liga big.bmp"},
    {"Graficos\\copas\\big\\liga alemana big.bmp", nullptr, nullptr, "as liga big.bmp"},
    {"redh.bmp", "CPxl3DTexturaObject", "pxlkit/engine3d/SceneObjects.",
     "the texture of the 3D textured quadrilaterals, of which the game makes none"},
};

// The extensions of the game's data files.
const std::set<std::string> kDataExtensions = {"BMP", "JPG", "GIF", "HTM", "HTML", "DAT", "PAK", "MID", "FLC",
                                               "FLI", "FNT", "TTF", "PAL", "WAV", "INI", "SAV", "CPT", "IND",
                                               "AVI", "TXT", "O3D", "QVX", "MSH", "MDL", "LOD", "ESQ", "BSP",
                                               "ANT", "ANP", "ANB", "QIM"};

std::string Upper(std::string s)
{
    for (char& c : s)
        c = plat::UpperChar(c);
    return s;
}

struct Source {
    std::string path; // from the checkout, with '/'
    std::string text;
};

std::vector<Source> Sources(const fs::path& checkout)
{
    std::vector<Source> out;
    for (const char* top : {"manager", "pxlkit", "sonvik"})
        for (const fs::directory_entry& e : fs::recursive_directory_iterator(checkout / top)) {
            const std::string ext = e.path().extension().string();
            if (e.is_regular_file() && (ext == ".cpp" || ext == ".h"))
                out.push_back({fs::relative(e.path(), checkout).generic_string(), TempWorkDir::Read(e.path())});
        }
    return out;
}

// The index just past the comment or character literal at i, or i.
size_t SkipCommentOrChar(const std::string& s, size_t i)
{
    if (s.compare(i, 2, "//") == 0)
        return std::min(s.find('\n', i), s.size());
    if (s.compare(i, 2, "/*") == 0) {
        const size_t end = s.find("*/", i + 2);
        return end == std::string::npos ? s.size() : end + 2;
    }
    // A quote after a digit or letter separates digits (1'000).
    if (s[i] == '\'' && (i == 0 || !std::isalnum(static_cast<unsigned char>(s[i - 1])))) {
        for (size_t j = i + 1; j < s.size(); ++j) {
            if (s[j] == '\\')
                ++j;
            else if (s[j] == '\'' || s[j] == '\n')
                return j + 1;
        }
        return s.size();
    }
    return i;
}

// The literal's text at s[i] == '"', escapes decoded; i is left past it.
std::string ReadLiteral(const std::string& s, size_t& i)
{
    std::string text;
    for (++i; i < s.size() && s[i] != '"' && s[i] != '\n'; ++i) {
        if (s[i] != '\\') {
            text += s[i];
            continue;
        }
        const char c = ++i < s.size() ? s[i] : '\0';
        if (c == 'x' || (c >= '0' && c <= '7')) {
            const bool hex = c == 'x';
            unsigned value = 0;
            size_t j = hex ? i + 1 : i;
            for (int n = 0; j < s.size() && (hex || n < 3); ++j, ++n) {
                const char d = s[j];
                if (std::isxdigit(static_cast<unsigned char>(d)) && (hex || (d >= '0' && d <= '7')))
                    value = value * (hex ? 16 : 8) + static_cast<unsigned>(std::isdigit(static_cast<unsigned char>(d)) ? d - '0' : (d | 0x20) - 'a' + 10);
                else
                    break;
            }
            text += static_cast<char>(value & 0xFF);
            i = j - 1;
        } else {
            static const std::map<char, char> kEscapes = {{'n', '\n'}, {'t', '\t'}, {'r', '\r'}, {'a', '\a'},
                                                          {'b', '\b'}, {'f', '\f'}, {'v', '\v'}};
            const auto e = kEscapes.find(c);
            text += e == kEscapes.end() ? c : e->second;
        }
    }
    ++i;
    return text;
}

// The source's string literals outside comments, adjacent ones joined, each
// with its line.
std::vector<std::pair<std::string, int>> Literals(const std::string& s)
{
    std::vector<std::pair<std::string, int>> out;
    int line = 1;
    size_t counted = 0;
    const auto lineAt = [&](size_t at) {
        line += static_cast<int>(std::count(s.begin() + static_cast<ptrdiff_t>(counted), s.begin() + static_cast<ptrdiff_t>(at), '\n'));
        counted = at;
        return line;
    };
    for (size_t i = 0; i < s.size();) {
        if (const size_t past = SkipCommentOrChar(s, i); past != i) {
            i = past;
        } else if (s[i] == 'R' && i + 1 < s.size() && s[i + 1] == '"') { // a raw literal holds no path
            const size_t open = s.find('(', i);
            const std::string end = ")" + s.substr(i + 2, open - i - 2) + "\"";
            const size_t close = s.find(end, open);
            i = close == std::string::npos ? s.size() : close + end.size();
        } else if (s[i] == '"') {
            const int at = lineAt(i);
            std::string text = ReadLiteral(s, i);
            for (;;) {
                size_t j = i;
                while (j < s.size()) {
                    if (std::isspace(static_cast<unsigned char>(s[j])))
                        ++j;
                    else if (const size_t past = SkipCommentOrChar(s, j); past != j && s[j] == '/')
                        j = past;
                    else
                        break;
                }
                if (j >= s.size() || s[j] != '"')
                    break;
                i = j;
                text += ReadLiteral(s, i);
            }
            out.emplace_back(std::move(text), at);
        } else {
            ++i;
        }
    }
    return out;
}

// A whole data path: a name and a data extension, no format, pattern or
// placeholder.
bool IsDataPath(const std::string& text)
{
    const size_t dot = text.rfind('.'), cut = text.find_last_of("\\/:");
    const size_t stem = cut == std::string::npos ? 0 : cut + 1;
    if (dot == std::string::npos || dot <= stem || text[0] == '_' || text.find_first_of("%<*?\n") != std::string::npos)
        return false;
    return kDataExtensions.count(Upper(text.substr(dot + 1))) != 0;
}

const NeverAsked* NeverAskedFor(const std::string& path)
{
    for (const NeverAsked& n : kNeverAsked) {
        const std::string name = Upper(n.name);
        if (name.back() == '\\' ? Upper(path).rfind(name, 0) == 0 : Upper(path) == name)
            return &n;
    }
    return nullptr;
}

// Calls `visit` with every competition the game knows, in both forms of the
// leagues, and each of its groups.
template <class Visit> void ForEachCompetitionGroup(Visit visit)
{
    const uint8_t fullLeagues = optFullLeagues;
    for (const uint8_t full : {0, 1}) {
        optFullLeagues = full;
        for (const CCompetitionCatalogueEntry& entry : kCompetitionCatalogue) {
            const std::unique_ptr<CCompetition> c(CreateCompetition(entry.id));
            EXPECT_NE(c, nullptr) << entry.id;
            for (int g = 0; c && g < std::max(1, c->GetGroupCount()); ++g)
                visit(*c, entry.id, static_cast<uint32_t>(g));
        }
    }
    optFullLeagues = fullLeagues;
}

// The world of makeworld and makefonts, with its tables loaded.
class WorldPaths : public WorldSuite {
protected:
    static void SetUpTestSuite() { SetUpWorld(true); }
};

} // namespace

TEST_F(WorldPaths, EveryPathTheCodeNamesIsInTheWorldOrWrittenByTheGameOrNeverAskedFor)
{
    const char* checkout = std::getenv("PXL_SOURCE_DIR");
    ASSERT_NE(checkout, nullptr) << "PXL_SOURCE_DIR names the checkout, whose sources name the paths";
    const std::vector<Source> sources = Sources(checkout);
    ASSERT_GT(sources.size(), 500u);

    // Each path asked for, with where the code names it.
    std::map<std::string, std::string> asked;
    for (const Source& source : sources)
        for (const auto& [text, line] : Literals(source.text))
            if (IsDataPath(text))
                asked.emplace(text, source.path + ":" + std::to_string(line));
    // The competitions' picture tables, in both forms of the leagues, for
    // every group; some names are built from parts.
    using Picture = const char* (CCompetition::*)(uint32_t) const;
    const Picture pictures[] = {
        &CCompetition::GetBadgeMediumPath, &CCompetition::GetBadgeMiniPath,       &CCompetition::GetPictureC,
        &CCompetition::GetPictureD,        &CCompetition::GetPictureE,            &CCompetition::GetBadgeBigPath,
        &CCompetition::GetDrawBackgroundPath, &CCompetition::GetCalendarPicturePath, &CCompetition::GetCalendarMiniPath,
        &CCompetition::GetCalendarBigPath, &CCompetition::GetPictureK,            &CCompetition::GetResultsPicturePath,
        &CCompetition::GetChampionBackgroundPath,
    };
    size_t fromTables = 0;
    ForEachCompetitionGroup([&](const CCompetition& c, uint32_t id, uint32_t group) {
        for (const Picture picture : pictures)
            if (const char* path = (c.*picture)(group); path && *path) {
                ++fromTables;
                asked.emplace(path, "competition " + std::to_string(id) + " group " + std::to_string(group));
            }
    });
    ASSERT_GT(fromTables, 200u);

    // A name without a folder is joined to one by the code: some file of the
    // world must bear it.
    std::set<std::string> fileNames;
    for (const fs::directory_entry& e : fs::recursive_directory_iterator("."))
        if (e.is_regular_file())
            fileNames.insert(Upper(e.path().filename().string()));

    const std::set<std::string> own(std::begin(kWrittenByTheGame), std::end(kWrittenByTheGame));
    std::set<const NeverAsked*> used;
    std::string lacking;
    for (const auto& [path, at] : asked) {
        const bool bare = path.find_first_of("\\/:") == std::string::npos;
        if (bare ? fileNames.count(Upper(path)) : plat::FileExists(path.c_str()))
            continue;
        if (own.count(path))
            continue;
        if (const NeverAsked* n = NeverAskedFor(path)) {
            used.insert(n);
            continue;
        }
        lacking += "  " + path + " (" + at + ")\n";
    }
    EXPECT_EQ(lacking, "") << "asked for, and not in the world";
    EXPECT_GT(asked.size(), 1000u);

    // Each name of the list is named by the code, and the one way to it is
    // called nowhere.
    for (const NeverAsked& n : kNeverAsked) {
        EXPECT_TRUE(used.count(&n)) << n.name << ": no longer named, or now in the world";
        if (!n.asker)
            continue;
        for (const Source& source : sources) {
            if (source.path.rfind(n.home, 0) != 0) {
                EXPECT_EQ(source.text.find(n.asker), std::string::npos) << source.path << " asks for " << n.name;
            }
        }
    }
    // The game's own files are named by the code and not shipped.
    for (const char* name : kWrittenByTheGame) {
        EXPECT_TRUE(asked.count(name)) << name;
        EXPECT_FALSE(plat::FileExists(name)) << name;
    }
}

// Each competition's champion picture loads as the champion screen's
// background, as wide as the screen's others and down to the screen's foot
// (52 pixels down: 548 tall), with the trophy's gold in its middle.
TEST_F(WorldPaths, EveryChampionPictureLoadsAsTheScreensBackground)
{
    CMemoryDevice device;
    gDeviceActual = &device;
    CPxlFile::InitFiles();
    std::set<std::string> seen;
    ForEachCompetitionGroup([&](const CCompetition& c, uint32_t, uint32_t group) {
        const char* path = c.GetChampionBackgroundPath(group);
        if (!path || !seen.insert(path).second)
            return;
        CPxlSurface picture;
        ASSERT_TRUE(picture.Create(path, 0, kNoColorKey, kDepth32)) << path;
        EXPECT_EQ(picture.Width(), 650) << path;
        EXPECT_EQ(picture.Height(), 548) << path;
        const uint32_t gold = picture.GetPixel(310, 200);
        const int r = gold >> 16 & 0xFF, g = gold >> 8 & 0xFF, b = gold & 0xFF;
        EXPECT_GT(r - b, 80) << path << std::hex << " " << gold;
        EXPECT_GT(g, b) << path;
    });
    EXPECT_EQ(seen.size(), 23u);
    CPxlFile::EndFiles();
    gDeviceActual = nullptr;
}
