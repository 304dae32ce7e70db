// The sample world's message templates against the game that files them:
// every id the code posts has a template (a post without one is dropped),
// and every text reads whole once the game has filled it.
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <cstring>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <set>
#include <sstream>
#include <string>

#include "manager/club/ManagerMessage.h"
#include "manager/database/PlayerTable.h"
#include "manager/database/Team.h"
#include "support/SuiteTables.h"
#include "support/WorldSuite.h"

namespace {

// A source with its comments and the contents of its string and character
// literals blanked, so that only code is read.
std::string CodeOnly(const std::string& s)
{
    std::string out = s;
    for (size_t i = 0; i < out.size(); ++i) {
        if (out.compare(i, 2, "//") == 0) {
            while (i < out.size() && out[i] != '\n')
                out[i++] = ' ';
        } else if (out.compare(i, 2, "/*") == 0) {
            const size_t end = out.find("*/", i + 2);
            const size_t stop = end == std::string::npos ? out.size() : end + 2;
            for (; i < stop; ++i)
                if (out[i] != '\n')
                    out[i] = ' ';
            --i;
        } else if (out[i] == '"' || out[i] == '\'') {
            const char quote = out[i++];
            for (; i < out.size() && out[i] != quote; ++i) {
                if (out[i] == '\\' && i + 1 < out.size())
                    out[i++] = ' ';
                out[i] = ' ';
            }
        }
    }
    return out;
}

// The argument of a call that starts at `open` (the '('), by its index.
std::string Argument(const std::string& code, size_t open, int index)
{
    int depth = 0;
    int arg = 0;
    std::string out;
    for (size_t i = open + 1; i < code.size(); ++i) {
        const char c = code[i];
        if (c == '(' || c == '[' || c == '{')
            ++depth;
        else if ((c == ')' || c == ']' || c == '}') && depth-- == 0)
            break;
        else if (c == ',' && depth == 0 && ++arg > index)
            break;
        if (arg == index && !(c == ',' && depth == 0))
            out += c;
    }
    return out;
}

bool IsWordChar(char c) { return std::isalnum(static_cast<unsigned char>(c)) || c == '_'; }

// Every four-digit number of an expression.
void AddIds(const std::string& expression, const std::string& where, std::map<uint32_t, std::string>& ids)
{
    for (size_t i = 0; i < expression.size();) {
        if (!IsWordChar(expression[i])) {
            ++i;
            continue;
        }
        size_t j = i;
        while (j < expression.size() && (IsWordChar(expression[j]) || expression[j] == '.'))
            ++j;
        const std::string word = expression.substr(i, j - i);
        if (word.size() == 4 && std::all_of(word.begin(), word.end(), ::isdigit))
            ids.emplace(static_cast<uint32_t>(std::stoul(word)), where);
        i = j;
    }
}

bool EndsWith(const std::string& s, const std::string& tail)
{
    return s.size() >= tail.size() && s.compare(s.size() - tail.size(), tail.size(), tail) == 0;
}

// A name that holds message ids: ...Message, ...Notice, ...Warning or
// ...FollowUp (with Id or Ids after it), or a kDismissed... constant.
bool HoldsMessageIds(std::string name)
{
    if (name.rfind("kDismissed", 0) == 0)
        return true;
    for (const char* tail : {"Ids", "Id"})
        if (EndsWith(name, tail)) {
            name.resize(name.size() - std::strlen(tail));
            break;
        }
    for (const char* tail : {"essage", "otice", "Warning", "FollowUp"})
        if (EndsWith(name, tail))
            return true;
    return false;
}

// The ids the game's code posts or shows, read from its sources: four-digit
// numbers that are the id argument of a message being made or posted
// (CManagerMessage, Set, Message, MoneyMessage: the first; Post, PostTo,
// PostNotice, PostStockNotice: the second) or the value given to a name that
// holds message ids. Rows of tables of structures, and ids a function
// returns, are not read.
std::map<uint32_t, std::string> PostedIds(const std::filesystem::path& root)
{
    static const std::map<std::string, int> kCalls = {{"CManagerMessage", 0}, {"Set", 0},        {"Message", 0},
                                                      {"MoneyMessage", 0},    {"Post", 1},       {"PostNotice", 1},
                                                      {"PostStockNotice", 1}, {"PostTo", 1}};
    std::map<uint32_t, std::string> ids;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(root)) {
        const std::string ext = entry.path().extension().string();
        if (!entry.is_regular_file() || (ext != ".cpp" && ext != ".h"))
            continue;
        std::ifstream in(entry.path(), std::ios::binary);
        std::stringstream text;
        text << in.rdbuf();
        const std::string code = CodeOnly(text.str());
        const std::string file = entry.path().lexically_relative(root.parent_path()).string();
        for (size_t i = 0; i < code.size();) {
            if (!IsWordChar(code[i]) || (i > 0 && IsWordChar(code[i - 1]))) {
                ++i;
                continue;
            }
            size_t j = i;
            while (j < code.size() && IsWordChar(code[j]))
                ++j;
            const std::string name = code.substr(i, j - i);
            size_t k = j;
            while (k < code.size() && std::isspace(static_cast<unsigned char>(code[k])))
                ++k;
            const auto call = kCalls.find(name);
            if (call != kCalls.end() && k < code.size() && code[k] == '(') {
                AddIds(Argument(code, k, call->second), file + ": " + name, ids);
            } else if (HoldsMessageIds(name)) {
                while (k < code.size() && code[k] == '[')
                    k = code.find(']', k) + 1;
                while (k < code.size() && std::isspace(static_cast<unsigned char>(code[k])))
                    ++k;
                if (k + 1 < code.size() && code[k] == '=' && code[k + 1] != '=')
                    AddIds(code.substr(k, code.find(';', k) - k), file + ": " + name, ids);
            }
            i = j;
        }
    }
    return ids;
}

class WorldTemplates : public WithMessageTemplates<WorldSuite> {};

TEST_F(WorldTemplates, EveryIdTheCodePostsHasATemplate)
{
    const char* source = std::getenv("PXL_SOURCE_DIR");
    ASSERT_NE(source, nullptr) << "PXL_SOURCE_DIR names the source tree";
    const std::map<uint32_t, std::string> ids = PostedIds(std::filesystem::path(source) / "manager");
    // The scan sees the posts of every kind of message: a club's, the
    // board's, a competition's, a follow-up of an answer.
    for (uint32_t id : {1002u, 1004u, 1087u, 1187u, 1213u, 1441u, 1521u, 2001u, 9003u})
        EXPECT_TRUE(ids.count(id)) << id;
    for (const auto& [id, where] : ids)
        EXPECT_NE(gMessageTemplates.Find(id), nullptr) << "no template for " << id << " (" << where << ")";
}

bool IsSentenceEnd(char c) { return c == '.' || c == '!' || c == '?'; }

// A text that stops on one of these words has lost its end: an article, a
// joining word, a possessive, a modal verb or a preposition that wants more.
bool EndsOnAnOpenWord(const std::string& text)
{
    static const std::set<std::string> kOpenWords = {"a",   "an",    "and",  "but",  "by",    "can",  "could",
                                                     "from", "his",  "its",  "must", "my",    "of",   "or",
                                                     "our", "shall", "should", "than", "the", "their", "to",
                                                     "will", "with", "would", "your"};
    size_t end = text.size();
    while (end > 0 && std::ispunct(static_cast<unsigned char>(text[end - 1])))
        --end;
    const size_t space = text.rfind(' ', end);
    const size_t begin = space == std::string::npos ? 0 : space + 1;
    std::string word = text.substr(begin, end - begin);
    for (char& c : word)
        c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return kOpenWords.count(word) != 0;
}

// Each template as the game fills it, with a player, a club, a number and
// two texts: the sentence ends with its stop, not on a word that leaves it
// open, and no placeholder is left. A text that ends with a filled text
// takes its stop from it.
TEST_F(WorldTemplates, EveryTextReadsWholeAsTheGameFillsIt)
{
    const CTeam* club = gTeamTable.FindById(301);
    ASSERT_NE(club, nullptr);
    ASSERT_GT(club->squad.count, 0);
    CManagerMessage m;
    m.Set(0, club->squad.items[0]->id, club->id, 2, "sample", "sample");
    char buffer[kMessageTextSize];
    ASSERT_GT(gMessageTemplates.templates.count, 300);
    for (int i = 0; i < gMessageTemplates.templates.count; ++i) {
        const CMessageTemplate& t = gMessageTemplates.templates.items[i];
        for (int v = 0; v < t.texts.count; ++v) {
            m.id = t.id;
            m.variant = static_cast<uint32_t>(v + 1);
            const std::string raw = t.texts.items[v];
            const std::string text = gMessageTemplates.FormatMessage(buffer, sizeof buffer, m);
            ASSERT_FALSE(text.empty()) << t.id;
            const bool filledEnd = raw.size() >= 4 && raw.compare(raw.size() - 4, 2, "{S") == 0 && raw.back() == '}';
            EXPECT_TRUE(filledEnd || IsSentenceEnd(text.back())) << t.id << ": " << text;
            EXPECT_FALSE(EndsOnAnOpenWord(text)) << t.id << ": " << text;
            EXPECT_EQ(text.find('{'), std::string::npos) << t.id << ": " << text;
        }
    }
}

} // namespace
