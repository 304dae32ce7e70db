#pragma once
// English texts of the manager messages the club simulation files, written
// into the template file the game loads at start-up.
#include <cstdint>
#include <cstdio>
#include <iterator>

#include "manager/club/ManagerMessage.h"
#include "pxlkit/core/BinaryFile.h"

namespace world {

// Senders: 0 trainers, 1 doctor, 2 psychologist, 3 board, 4 scout, 5 youth
// manager, 6 youth scout, 7 groundsman, 8 assistant. Every level is below the
// default information threshold so a new game shows them all.
struct TemplateText {
    uint32_t id;
    uint8_t sender;
    uint8_t kind;
    uint8_t level;
    const char* text;
};

constexpr TemplateText kTemplateTexts[] = {
    {1006, 7, 0, 2, "The pitch needs its upkeep this week; the work has been paid for."},
    {1007, 7, 0, 1, "The new seating will be finished next week."},
    {1008, 7, 0, 1, "The parking works will be finished next week."},
    {1009, 7, 0, 1, "The new facilities will be finished next week."},
    {1010, 7, 0, 1, "The extra ground works will be finished next week."},
    {1011, 3, 0, 1, "The club has opened {D1} weeks in a row in debt. The board wants the accounts put right."},
    {1026, 0, 0, 2, "{NJ} cannot play in the next match."},
    {1039, 4, 0, 2, "The scout has started his search."},
    {1040, 4, 0, 2, "The scout's search goes on."},
    {1041, 4, 0, 2, "The scout's search is over: he has found players for you."},
    {1042, 4, 0, 2, "The scout's search is over without finding anyone."},
    {1052, 8, 3, 2, "A psychologist would help keep the players' spirits up."},
    {1054, 8, 3, 2, "Without a groundsman the pitch will suffer."},
    {1055, 8, 3, 3, "Remember to look over the squad and the finances every week."},
    {1060, 3, 0, 1, "The club's balance has fallen sharply over the last five weeks."},
    {1067, 8, 3, 2, "A chief scout would find players for the club."},
    {1086, 8, 3, 2, "The pitch is halfway to its next upkeep and no groundsman is looking after it."},
    {1087, 3, 0, 1, "Welcome to the club. Your staff are ready to work with you."},
    {1088, 3, 0, 1, "The board expects you to meet the league objective this season."},
    {1089, 3, 0, 1, "The supporters are looking forward to the new season."},
    {1090, 3, 0, 1, "Keep an eye on the club's finances: the board will."},
    {1091, 0, 0, 2, "{NJ} is injured and cannot play."},
    {1092, 0, 0, 2, "{NJ} is suspended for the next match."},
    {1093, 0, 0, 2, "{NJ} is away with his national team."},
    {1094, 0, 0, 2, "The team has no fit goalkeeper."},
    {1095, 0, 0, 2, "The bench has no available substitute."},
    {1096, 0, 0, 2, "Too many foreign players are in the line-up."},
    {1114, 3, 0, 1, "The club has opened the week in debt."},
    {1149, 0, 0, 2, "{NJ} is not fit enough to start."},
    {1150, 0, 0, 2, "{NJ} is playing out of position."},
    {1154, 0, 3, 2, "You have not looked at the line-up yet this season."},
    {1156, 8, 0, 2, "The club shop has sold out of {S2}."},
    {1157, 8, 3, 2, "The club shop has nothing on sale."},
    {1167, 8, 0, 2, "The club shop has only {S3} {S2} left."},
    {1159, 2, 0, 2, "The players' morale is low."},
    {1162, 3, 0, 1, "A new season is under way; the board will judge you on it."},
    {1165, 0, 0, 2, "{NJ} is unhappy about being left out."},
    {1180, 0, 0, 2, "The set-piece takers need to be chosen again."},
    {1200, 8, 0, 2, "{S2} going out of date next week at the club's bars, cafes and restaurants."},
    {1201, 8, 0, 2, "{S2} sold out at the club's bars, cafes and restaurants."},
    {1202, 8, 0, 2, "Out of date and thrown away: {S2}. The stock was worth {S3}."},
    {1521, 3, 0, 1, "The supporters are losing faith in you."},
    {1522, 3, 0, 1, "The board is losing faith in you."},
    {5000, 3, 0, 1, "The club is in debt. The bank can lend the club money."},
    {5001, 3, 0, 1, "The club has been in debt for {D1} weeks or more. This cannot go on."},
    {6005, 4, 0, 2, "The scout has news about {NJ} {DE}."},
};

inline bool WriteMessageTemplates()
{
    CTemplateSource sources[std::size(kTemplateTexts)];
    for (size_t i = 0; i < std::size(kTemplateTexts); ++i) {
        const TemplateText& t = kTemplateTexts[i];
        sources[i] = {t.id, {1, 1, t.sender, t.kind, t.level}, &t.text, 1};
    }
    char name[32];
    std::snprintf(name, sizeof name, kTemplateFileFormat, kTemplateFileSet, kTemplateFileSet);
    CMvWriteBinaryFile file;
    if (!file.OpenEx(name, kMvDefaultWrite))
        return false;
    const bool ok = WriteTemplateFile(file, sources, static_cast<uint32_t>(std::size(sources)));
    return file.Close() && ok;
}

} // namespace world
