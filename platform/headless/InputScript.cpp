// The headless backend's input script: a text of steps, one a line.
//   wait <ms>        the virtual clock moves on that long first
//   key [ctrl+][shift+]<name>   a key pressed and released: a letter, digit or
//                    sign, or RETURN, ESCAPE, SPACE, TAB, BACKSPACE, INSERT,
//                    DELETE, HOME, END, PAGEUP, PAGEDOWN, UP, DOWN, LEFT,
//                    RIGHT, F1-F12
//   text <characters>   characters typed (the rest of the line)
//   click <x> <y>    the left button pressed and released at a client point
//   close            the window's close button
//   repeat <n> until <text>   the steps up to the next "end" played up to n
//                    times, left at once when the game has logged a line that
//                    begins with the text since the block began
//   end              the end of a repeated block (blocks do not nest)
//   pick <choice> <across> <down> [<left> <top> <right> <bottom>]   a click on
//                    one of the enabled controls of the window in front, which
//                    the program lists (those whose middle lies in the area,
//                    when any does): the choice-th modulo their count, at
//                    across and down thousandths (0-999) of its area; logged
//                    as "pick <x> <y> <control>", or "pick nothing"
//   avoid <left> <top> <right> <bottom>   picks leave out the controls whose
//                    middle lies in the area (client points), wherever the
//                    line stands in the script
//   avoid text <characters>   and those whose text is the rest of the line
// Blank lines and lines starting with '#' are skipped.
#include <algorithm>
#include <cctype>
#include <cstdlib>
#include <cstring>
#include <sstream>
#include <vector>

#include "platform/Backend.h"
#include "platform/RunLog.h"
#include "platform/Time.h"
#include "platform/headless/Headless.h"

namespace plat::headless {
namespace {

struct KeyCode {
    uint16_t scan;
    uint16_t vk;
    uint8_t character; // 0: the key types nothing
};

struct NamedKey {
    const char* name;
    KeyCode code;
};

constexpr NamedKey kNamedKeys[] = {
    {"RETURN", {0x1C, 0x0D, 0x0D}},   {"ENTER", {0x1C, 0x0D, 0x0D}},    {"ESCAPE", {0x01, 0x1B, 0x1B}},
    {"SPACE", {0x39, 0x20, ' '}},     {"TAB", {0x0F, 0x09, 0x09}},      {"BACKSPACE", {0x0E, 0x08, 0x08}},
    {"INSERT", {0x152, 0x2D, 0}},     {"DELETE", {0x153, 0x2E, 0}},     {"HOME", {0x147, 0x24, 0}},
    {"END", {0x14F, 0x23, 0}},        {"PAGEUP", {0x149, 0x21, 0}},     {"PAGEDOWN", {0x151, 0x22, 0}},
    {"UP", {0x148, 0x26, 0}},         {"DOWN", {0x150, 0x28, 0}},       {"LEFT", {0x14B, 0x25, 0}},
    {"RIGHT", {0x14D, 0x27, 0}},      {"F1", {0x3B, 0x70, 0}},          {"F2", {0x3C, 0x71, 0}},
    {"F3", {0x3D, 0x72, 0}},          {"F4", {0x3E, 0x73, 0}},          {"F5", {0x3F, 0x74, 0}},
    {"F6", {0x40, 0x75, 0}},          {"F7", {0x41, 0x76, 0}},          {"F8", {0x42, 0x77, 0}},
    {"F9", {0x43, 0x78, 0}},          {"F10", {0x44, 0x79, 0}},         {"F11", {0x57, 0x7A, 0}},
    {"F12", {0x58, 0x7B, 0}},
};
constexpr KeyCode kCtrl = {0x1D, 0x11, 0};
constexpr KeyCode kShift = {0x2A, 0x10, 0};

// The rows of the keyboard: a letter's or digit's scan code is its row's
// first code plus its place.
struct KeyRow {
    const char* keys;
    uint16_t first;
};
constexpr KeyRow kRows[] = {{"1234567890-=", 0x02}, {"QWERTYUIOP[]", 0x10}, {"ASDFGHJKL;'`", 0x1E},
                            {"\\ZXCVBNM,./", 0x2B}};

bool CodeOf(const std::string& name, KeyCode& out)
{
    for (const NamedKey& k : kNamedKeys)
        if (name == k.name) {
            out = k.code;
            return true;
        }
    if (name.size() != 1)
        return false;
    const char c = name[0];
    const char upper = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    for (const KeyRow& row : kRows)
        if (const char* at = std::strchr(row.keys, upper); at && upper) {
            const bool letterOrDigit = std::isalnum(static_cast<unsigned char>(upper)) != 0;
            out = {static_cast<uint16_t>(row.first + (at - row.keys)),
                   static_cast<uint16_t>(letterOrDigit ? upper : 0), static_cast<uint8_t>(c)};
            return true;
        }
    return false;
}

bool Blank(const char* text) { return text[std::strspn(text, " \t")] == 0; }

struct Step {
    enum Kind { Wait, Key, Text, Click, Close, Repeat, End, Pick } kind = Wait;
    uint32_t ms = 0;     // a wait's time; a repeat's count; a pick's choice
    size_t other = 0;    // a repeat's end, an end's repeat
    KeyCode key{};
    bool ctrl = false, shift = false;
    std::string text;
    int32_t x = 0, y = 0; // a click's point; a pick's thousandths
    RECT within{0, 0, 0, 0}; // a pick's area, empty for none
};

struct Script {
    std::vector<Step> steps;
    PickRules avoid;
    size_t next = 0;
    bool active = false;
    bool waiting = false;
    uint32_t until = 0;
    size_t repeat = 0;        // the open block's repeat step, when inBlock
    bool inBlock = false;
    uint32_t rounds = 0;      // the block's rounds still to play
    bool closed = false;
    uint32_t closedAt = 0;    // the virtual time of the close message
    std::string usedUpIn;     // where the run ended overdue
};
Script gScript;
ControlPicker gPicker = nullptr;

Event Make(EventKind kind)
{
    Event e;
    e.kind = kind;
    return e;
}

void PostKey(const KeyCode& code, bool down)
{
    Event e = Make(down ? EventKind::KeyDown : EventKind::KeyUp);
    e.scanCode = code.scan;
    e.virtualKey = code.vk;
    e.repeat = 1;
    Post(e);
}

void PostChar(uint8_t c)
{
    Event e = Make(EventKind::Char);
    e.character = c;
    e.repeat = 1;
    Post(e);
}

void PostStep(const Step& s)
{
    switch (s.kind) {
    case Step::Key:
        if (s.ctrl) PostKey(kCtrl, true);
        if (s.shift) PostKey(kShift, true);
        PostKey(s.key, true);
        // With Ctrl held a key types no character.
        if (s.key.character && !s.ctrl) PostChar(s.key.character);
        PostKey(s.key, false);
        if (s.shift) PostKey(kShift, false);
        if (s.ctrl) PostKey(kCtrl, false);
        break;
    case Step::Text:
        for (char c : s.text) PostChar(static_cast<uint8_t>(c));
        break;
    case Step::Pick: {
        Step click = s;
        std::string name;
        if (!gPicker || !gPicker(s.ms, static_cast<uint32_t>(s.x), static_cast<uint32_t>(s.y), s.within, gScript.avoid,
                                 click.x, click.y, name)) {
            RunLogLine("pick nothing");
            break;
        }
        RunLogLine("pick " + std::to_string(click.x) + " " + std::to_string(click.y) + " " + name);
        click.kind = Step::Click;
        PostStep(click);
        break;
    }
    case Step::Click: {
        SetPointer(s.x, s.y);
        Event move = Make(EventKind::MouseMove);
        move.x = s.x;
        move.y = s.y;
        Post(move);
        Event e = Make(EventKind::LButtonDown);
        e.x = s.x;
        e.y = s.y;
        e.keys = kKeyLButton;
        Post(e);
        e.kind = EventKind::LButtonUp;
        e.keys = 0;
        Post(e);
        break;
    }
    case Step::Close: Post(Make(EventKind::Close)); break;
    case Step::Wait:
    case Step::Repeat:
    case Step::End: break;
    }
}

} // namespace

bool UseScript(const std::string& text, std::string& error)
{
    Script script;
    std::istringstream in(text);
    std::string line;
    bool open = false;
    size_t openAt = 0;
    for (int number = 1; std::getline(in, line); ++number) {
        if (!line.empty() && line.back() == '\r') line.pop_back();
        size_t start = line.find_first_not_of(" \t");
        if (start == std::string::npos || line[start] == '#') continue;
        const size_t end = line.find_first_of(" \t", start);
        const std::string word = line.substr(start, end == std::string::npos ? std::string::npos : end - start);
        std::string rest = end == std::string::npos ? "" : line.substr(end + 1);
        Step s;
        bool ok = true;
        if (word == "wait") {
            char* stop = nullptr;
            const unsigned long ms = std::strtoul(rest.c_str(), &stop, 10);
            // The whole line or nothing: "wait 100key c" is no wait.
            ok = stop != rest.c_str() && ms <= 24u * 3600u * 1000u && Blank(stop);
            s.kind = Step::Wait;
            s.ms = static_cast<uint32_t>(ms);
        } else if (word == "key") {
            s.kind = Step::Key;
            while (rest.rfind("ctrl+", 0) == 0 || rest.rfind("shift+", 0) == 0) {
                (rest[0] == 'c' ? s.ctrl : s.shift) = true;
                rest.erase(0, rest.find('+') + 1);
            }
            while (rest.size() > 1 && std::isspace(static_cast<unsigned char>(rest.back()))) rest.pop_back();
            ok = CodeOf(rest, s.key);
        } else if (word == "text") {
            s.kind = Step::Text;
            s.text = rest;
            ok = !rest.empty();
        } else if (word == "click") {
            s.kind = Step::Click;
            char tail = 0;
            ok = std::sscanf(rest.c_str(), "%d %d %c", &s.x, &s.y, &tail) == 2 && s.x >= 0 && s.y >= 0;
        } else if (word == "pick") {
            s.kind = Step::Pick;
            char tail = 0;
            RECT& w = s.within;
            const int n = std::sscanf(rest.c_str(), "%u %d %d %d %d %d %d %c", &s.ms, &s.x, &s.y, &w.left, &w.top,
                                      &w.right, &w.bottom, &tail);
            ok = (n == 3 || (n == 7 && w.left < w.right && w.top < w.bottom)) && s.x >= 0 && s.x < 1000 && s.y >= 0 &&
                 s.y < 1000;
            if (n != 7)
                w = RECT{0, 0, 0, 0};
        } else if (word == "avoid") {
            RECT area{};
            char tail = 0;
            if (rest.rfind("text ", 0) == 0 && !Blank(rest.c_str() + 5))
                script.avoid.texts.push_back(rest.substr(5));
            else if (std::sscanf(rest.c_str(), "%d %d %d %d %c", &area.left, &area.top, &area.right, &area.bottom,
                                 &tail) == 4 && area.left < area.right && area.top < area.bottom)
                script.avoid.areas.push_back(area);
            else
                ok = false;
            if (ok)
                continue;
        } else if (word == "close") {
            s.kind = Step::Close;
            ok = Blank(rest.c_str());
        } else if (word == "repeat") {
            s.kind = Step::Repeat;
            unsigned rounds = 0;
            int used = 0;
            ok = !open && std::sscanf(rest.c_str(), "%u until %n", &rounds, &used) == 1 && used > 0 && rounds > 0 &&
                 rounds <= 10000 && !Blank(rest.c_str() + used);
            s.ms = rounds;
            s.text = ok ? rest.substr(static_cast<size_t>(used)) : "";
            while (!s.text.empty() && std::isspace(static_cast<unsigned char>(s.text.back()))) s.text.pop_back();
            open = ok;
            openAt = script.steps.size();
        } else if (word == "end") {
            s.kind = Step::End;
            ok = open && Blank(rest.c_str());
            s.other = openAt;
            if (ok) script.steps[openAt].other = script.steps.size();
            open = false;
        } else {
            ok = false;
        }
        if (!ok) {
            error = "line " + std::to_string(number) + ": cannot read \"" + line + "\"";
            return false;
        }
        script.steps.push_back(s);
    }
    if (open) {
        error = "a repeat without its end";
        return false;
    }
    script.active = true;
    gScript = std::move(script);
    WatchRunLog("");
    return true;
}

bool ScriptRunning() { return gScript.active && !gScript.closed; }

bool ScriptOverdue()
{
    return gScript.closed && gScript.usedUpIn.empty() && TimeGetTime() - gScript.closedAt >= kScriptEndGraceMs;
}

void EndUsedUpScript(const std::string& where)
{
    if (!gScript.usedUpIn.empty()) return;
    std::string line = where.empty() ? std::string("?") : where;
    std::replace(line.begin(), line.end(), '\n', ' ');
    gScript.usedUpIn = line;
    RunLogLine("script used up in " + line);
}

const std::string& ScriptUsedUpIn() { return gScript.usedUpIn; }

void StopScript()
{
    gScript = Script{};
    WatchRunLog("");
}

void SetControlPicker(ControlPicker picker) { gPicker = picker; }

void RunScript()
{
    Script& s = gScript;
    if (!s.active || s.closed || !NewestWindow()) return;
    while (s.next < s.steps.size()) {
        // A block whose line has come is left before its next step.
        if (s.inBlock && RunLogWatchMet()) {
            s.next = s.steps[s.repeat].other + 1;
            s.inBlock = s.waiting = false;
            WatchRunLog("");
            continue;
        }
        const Step& step = s.steps[s.next];
        if (step.kind == Step::Repeat) {
            s.repeat = s.next;
            s.inBlock = true;
            s.rounds = step.ms;
            WatchRunLog(step.text);
        } else if (step.kind == Step::End) {
            if (--s.rounds > 0) {
                s.next = step.other + 1;
                continue;
            }
            s.inBlock = false;
            WatchRunLog("");
        } else if (step.kind == Step::Wait) {
            if (!s.waiting) {
                s.waiting = true;
                s.until = TimeGetTime() + step.ms;
            }
            if (static_cast<int32_t>(TimeGetTime() - s.until) < 0) return;
            s.waiting = false;
        } else {
            PostStep(step);
        }
        ++s.next;
    }
    // Used up: the run ends as a player closing the window does.
    Post(Make(EventKind::Close));
    s.closed = true;
    s.closedAt = TimeGetTime();
}

} // namespace plat::headless
