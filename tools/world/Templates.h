/*
 * Turns the tables of message texts, answer texts and message-to-answer links into one binary
 * template file. WriteMessageTemplates drives the work: for each message it finds the links by id,
 * derives from them whether the message is news or waits for an answer, and fills a list of
 * sources with a parallel list of links. Messages come first, then answers, then the caller's
 * extra rows, and a single call writes both lists. Ids are all that ties the tables together, so
 * an id changed in one table has to change in the others that name it. The lists are given
 * addresses inside the tables, so the rows must outlive the write.
 */
#pragma once
// English texts of the manager messages the club simulation files, written
// into the template file the game loads at start-up.
#include <cstdint>
#include <cstdio>
#include <iterator>
#include <vector>

#include "manager/club/ManagerMessage.h"
#include "manager/club/MessageAnswers.h"
#include "manager/club/TemplateWriter.h"
#include "pxlkit/core/BinaryFile.h"

namespace world {

// Senders: 0 trainers, 1 doctor, 2 psychologist, 3 board, 4 scout, 5 youth
// manager, 6 youth scout, 7 groundsman, 8 assistant. Every level is below the
// default information threshold so a new game shows them all.
struct TemplateText {
    // The key LinksOf searches by. Two messages may read alike and still differ by id: 1113 and
    // 3003 have the same text, but they come from senders 4 and 1, and only 1113 has an answer
    // linked to it.
    uint32_t id;
    // An index into the list of senders above, 0 to 8. It is copied to the source unchanged and no
    // range check is made here.
    uint8_t sender;
    // Either 0 or 3 in the table below. It is passed on as it stands and has no say in the class
    // of the message, which TemplateClass takes from the links alone.
    uint8_t kind;
    // Runs from 1 to 3 in the table below. A new row has to stay below the threshold as well, or a
    // new game would no longer show it.
    uint8_t level;
    // The braced marks, such as {NJ} or {S2}, are passed on unreplaced. What a mark stands for
    // depends on the message: {S2} ends a plural in 1002 ("week{S2}"), is the sum of the fine in
    // 1068 and names the competition in 1081. A reworded text must therefore use the marks in the
    // sense its own id already gives them.
    const char* text;
};

// The rows are not sorted by id: 1167 stands before 1159, and 1016 comes after 9006. The array
// takes its size from its rows and the writer below uses std::size, so a row can be added without
// touching a count. A long text may be split into adjacent literals, which the compiler joins with
// nothing between them, so 1004 needs the space at the end of its first piece.
constexpr TemplateText kTemplateTexts[] = {
    {1002, 8, 0, 2, "The transfer window closes in {D1} week{S2}: any signing has to be done before then."},
    {1003, 8, 0, 2, "Contract renewals are open. No player's contract needs your attention this season."},
    {1004, 8, 0, 2, "Contract renewals are open. Some of your players have a year or less left on their contracts: "
                    "speak to them before they leave."},
    {1006, 7, 0, 2, "The pitch needs its upkeep this week; the work has been paid for."},
    {1007, 7, 0, 1, "The new seating will be finished next week."},
    {1008, 7, 0, 1, "The parking works will be finished next week."},
    {1009, 7, 0, 1, "The new facilities will be finished next week."},
    {1010, 7, 0, 1, "The extra ground works will be finished next week."},
    {1011, 3, 0, 1, "The club has opened {D1} weeks in a row in debt. The board wants the accounts put right."},
    {1012, 3, 0, 1, "The board has lost patience with the club's finances. You are dismissed."},
    {1013, 3, 0, 1, "The board is not happy: the team keeps falling short of its league objective."},
    {1014, 3, 0, 1, "The results and the supporters' anger leave the board no choice. You are dismissed."},
    {1015, 3, 0, 1, "The squad has been left too small to play the season. You are dismissed."},
    {1025, 5, 0, 2, "{NJ} has finished his training and is back to his best."},
    {1026, 0, 0, 2, "Several players in your line-up cannot play in the next match: some are injured, banned or away."},
    {1034, 8, 0, 2, "{NJ} has played his {S2} match and earned the renewal of his contract."},
    {1036, 1, 0, 2, "{NJ} was hurt in training and will be out for {D1} {S2} ({S3})."},
    {1039, 4, 0, 2, "The scout has finished his search and found some players for you."},
    {1040, 6, 0, 2, "The youth team scout has finished his search and found some young players."},
    {1041, 4, 0, 2, "The scout has finished his search without finding anyone who fits."},
    {1042, 6, 0, 2, "The youth team scout has finished his search without finding anyone."},
    {1052, 8, 3, 2, "A psychologist would help keep the players' spirits up."},
    {1054, 8, 3, 2, "Without a groundsman the pitch will suffer."},
    {1055, 8, 3, 3, "Remember to look over the squad and the finances every week."},
    {1056, 1, 0, 2, "{NJ} keeps getting injured and is not insured."},
    {1060, 3, 0, 1, "The club's balance has fallen sharply over the last five weeks."},
    {1061, 8, 0, 2, "The team is about to play its first match in {S2}."},
    {1063, 3, 0, 2, "The last rounds of the Valdoria Cup are near."},
    {1065, 8, 0, 2, "{NJ} has one year left on his contract and wants to know his future."},
    {1067, 8, 3, 2, "A chief scout would find players for the club."},
    {1068, 3, 0, 1, "The club has been fined {S2} for the floodlights of its ground in {S3}."},
    {1069, 3, 0, 1, "The club has been fined {S2} for the changing rooms of its ground in {S3}."},
    {1070, 3, 0, 1, "The club has been fined {S2} for the access to its ground in {S3}."},
    {1071, 3, 0, 1, "The club has been fined {S2} for the scoreboard of its ground in {S3}."},
    {1072, 3, 0, 1, "The club has been fined {S2} for the sickroom of its ground in {S3}."},
    {1076, 3, 0, 1, "Television companies have made offers for the club's broadcasting rights."},
    {1077, 3, 0, 1, "The club has received the Valdoria Cup's television money for the group stage."},
    {1079, 3, 0, 1, "Reaching the Valdoria Cup semi-finals has brought the club television money."},
    {1080, 3, 0, 1, "Reaching the Valdoria Cup final has brought the club television money."},
    {1081, 3, 0, 1, "The club is out of the {S2}."},
    {1082, 3, 0, 1, "The club is through to the next round of the {S2}."},
    {1083, 3, 0, 1, "The club is in the final of the {S2}."},
    {1086, 8, 3, 2, "The pitch is halfway to its next upkeep and no groundsman is looking after it."},
    {1087, 3, 0, 1, "Welcome to the club. Your staff are ready to work with you."},
    {1088, 3, 0, 1, "The board expects you to meet the league objective this season."},
    {1089, 3, 0, 1, "The supporters are looking forward to the new season."},
    {1090, 3, 0, 1, "Keep an eye on the club's finances: the board will be watching them."},
    {1091, 0, 0, 2, "Several players in your line-up are injured and cannot play."},
    {1092, 0, 0, 2, "Several players in your line-up are banned for the next match."},
    {1093, 0, 0, 2, "Several players in your line-up are away with their national teams."},
    {1094, 0, 0, 2, "{NJ} is in your line-up but cannot play: he has {S2}."},
    {1095, 0, 0, 2, "{NJ} is in your line-up but is banned for {D1} match{S2}."},
    {1096, 0, 0, 2, "{NJ} is in your line-up but is away with his national team."},
    {1103, 4, 0, 2, "I will go and take a look at {NJ}."},
    {1104, 4, 0, 2, "I have seen {NJ} play once. I want to see him again before I report."},
    {1105, 4, 0, 2, "My report on {NJ}: {S2}"},
    {1106, 4, 0, 2, "{NJ} seems content at his club."},
    {1107, 4, 0, 2, "{NJ} is injured and will be out for {D1} {S2}."},
    {1108, 4, 0, 2, "{NJ} has become unhappy at his club."},
    {1111, 4, 0, 2, "{NJ} has been put on the transfer list."},
    {1112, 4, 0, 2, "{NJ} is no longer on the transfer list."},
    {1113, 4, 0, 2, "{NJ} has recovered from his injury."},
    {1114, 3, 0, 1, "The club has opened the week in debt."},
    {1135, 3, 0, 2, "The team leads the league. The board is delighted."},
    {1137, 8, 0, 2, "The league season starts with the next match."},
    {1138, 8, 0, 2, "The next match is a replay."},
    {1139, 8, 0, 2, "The next match is in the national cup."},
    {1140, 8, 0, 2, "The next match is in the league cup."},
    {1141, 8, 0, 2, "The next match is in the Valdoria Cup."},
    {1143, 8, 0, 2, "The next match is in the Champions' Cup."},
    {1144, 8, 0, 2, "The next match is in the Cup Winners' Cup."},
    {1145, 8, 0, 2, "The next match is in the Super Cup."},
    {1146, 3, 0, 1, "The team is bottom of the league."},
    {1147, 3, 0, 1, "The team is second from bottom of the league."},
    {1148, 3, 0, 1, "The team is third from bottom of the league."},
    {1149, 0, 0, 2, "{NJ} is in your line-up but was sent off: he is banned for {D1} match{S2}."},
    {1150, 0, 0, 2, "{NJ} is in your line-up but is banned for {D1} match{S2} after too many cards."},
    {1151, 8, 0, 2, "The pre-season matches start: squad numbers are fixed in the league."},
    {1154, 0, 3, 2, "You have not looked at the line-up yet this season."},
    {1156, 8, 0, 2, "The club shop has sold out of {S2}."},
    {1157, 8, 3, 2, "The club shop has nothing on sale."},
    {1167, 8, 0, 2, "The club shop has only {S3} {S2} left."},
    {1159, 2, 0, 2, "The players' morale is low."},
    {1161, 8, 0, 2, "Squad numbers are fixed in the league this season."},
    {1162, 3, 0, 1, "A new season is under way; the board will judge you on it."},
    {1165, 0, 0, 2, "The opponent is much stronger: a line-up with so few defenders is a risk."},
    {1180, 0, 0, 2, "The opponent is much weaker: the line-up could do with more forwards."},
    {1181, 3, 0, 1, "The club is out of the English Cup."},
    {1183, 3, 0, 1, "The club is out of the Valdoria Trophy."},
    {1185, 3, 0, 1, "The club is out of the Valdoria Cup."},
    {1186, 3, 0, 1, "The club has lost the English Supercup final."},
    {1187, 3, 0, 1, "The club has lost the Valdoria Super Trophy final."},
    {1188, 3, 0, 1, "The club has lost the World Challenge Shield final."},
    {1189, 3, 0, 1, "The club is through to the next round of the English Cup."},
    {1190, 3, 0, 1, "The club is through to the next round of the Valdoria Trophy."},
    {1192, 3, 0, 1, "Winning an Inter Club Cup final has taken the club into the Valdoria Trophy."},
    {1193, 3, 0, 1, "The club is in the English Cup final."},
    {1194, 3, 0, 1, "The club is in the Valdoria Trophy final."},
    {1196, 3, 0, 1, "The club is in the Valdoria Cup final."},
    {1200, 8, 0, 2, "{S2} going out of date next week at the club's bars, cafes and restaurants."},
    {1201, 8, 0, 2, "{S2} sold out at the club's bars, cafes and restaurants."},
    {1202, 8, 0, 2, "Out of date and thrown away: {S2}. The stock was worth {S3}."},
    {1374, 2, 0, 2, "{NJ} is unhappy and wants to leave the club."},
    {1375, 2, 0, 2, "{NJ} is unhappy with his place in the team."},
    {1513, 0, 0, 2, "{NJ} is training too hard this week and risks an injury."},
    {1514, 0, 0, 2, "Nobody in the squad has a training plan this week."},
    {1515, 0, 0, 2, "Several players have no training planned this week."},
    {1516, 0, 0, 2, "Several players are training too hard this week and risk injuries."},
    {1517, 1, 0, 2, "{NJ} has been injured in training after too heavy a week."},
    {1520, 3, 0, 1, "The club goes on in the Inter Club Cup."},
    {1521, 3, 0, 1, "The supporters are losing faith in you."},
    {1522, 3, 0, 1, "The board is losing faith in you."},
    {2001, 0, 0, 2, "{NJ} is short of fitness and needs training."},
    {2002, 0, 0, 2, "{NJ} is in top form and ready for the first team."},
    {3001, 1, 0, 2, "{NJ} is over his injury but still short of fitness."},
    {3002, 1, 0, 2, "{NJ} was badly hurt in training and will be out for {D1} {S2} ({S3})."},
    {3003, 1, 0, 2, "{NJ} has recovered from his injury."},
    {3004, 1, 0, 2, "{NJ} has a serious injury from training: out for {D1} {S2} ({S3})."},
    {4001, 3, 0, 1, "The board expects better results."},
    {4008, 3, 0, 1, "The board is pleased with the team's progress."},
    {5000, 3, 0, 1, "The club is in debt. The bank can lend the club money."},
    {5001, 3, 0, 1, "The club has been in debt for {D1} weeks or more. This cannot go on."},
    {6005, 4, 0, 2, "The scout has news about {NJ} {DE}."},
    {6007, 8, 0, 2, "{NJ}'s contract ends this season."},
    {6009, 0, 0, 2, "{NJ} could cover the position of {S2}."},
    {9003, 3, 0, 1, "The ground is too small for the club's new division. The board wants more seats built."},
    {9005, 8, 0, 2, "The next match is in the national cup."},
    {9006, 8, 0, 2, "The next match is in the league cup."},
    // Transfers, loans and renewals.
    {1016, 8, 0, 1, "{LE} want to buy {NJ} and will pay his buy-out fee."},
    {1020, 8, 0, 2, "{NJ} has turned down the terms offered by {LE}."},
    {1021, 8, 0, 1, "{LE} have refused the fee offered for {NJ}."},
    {1022, 8, 0, 1, "{NJ} will not sign a new contract on those terms."},
    {1023, 8, 0, 2, "{NJ} will not be joining you on loan {DE}."},
    {1024, 8, 0, 2, "The club will not lend you {NJ}."},
    {1027, 8, 0, 1, "{NJ} has agreed to join you {DE}."},
    {1028, 8, 0, 1, "{NJ} will join you when his contract ends."},
    {1029, 8, 0, 1, "{NJ} has agreed to join you as a free agent."},
    {1030, 8, 0, 1, "{NJ} has agreed to join you from the youth ranks."},
    {1031, 8, 0, 1, "{NJ} has agreed to join {LE}."},
    {1032, 8, 0, 1, "{NJ} will join {LE} when his contract ends."},
    {1033, 8, 0, 1, "{NJ} has signed a new contract."},
    {1037, 8, 0, 1, "{NJ} has arrived on loan."},
    {1038, 8, 0, 1, "{NJ} has left the club."},
    {1044, 8, 0, 2, "{LE} have made {NJ} an offer."},
    {1053, 3, 0, 1, "The squad is too large. The board wants it made smaller."},
    {1098, 8, 0, 1, "{LE} have accepted the fee offered for {NJ}."},
    {1099, 8, 0, 1, "{NJ} has already agreed to move elsewhere."},
    {1101, 8, 0, 1, "{LE} have offered a fee for {NJ}."},
    {1102, 8, 0, 1, "{NJ} has accepted the terms offered."},
    {1119, 8, 0, 1, "{LE} have turned down the fee offered for {NJ}: he is not for sale at that price."},
    {1120, 8, 0, 1, "{LE} have turned down the fee offered for {NJ}, but it was close."},
    {1121, 8, 0, 1, "{LE} have turned down the fee offered for {NJ}."},
    {1127, 8, 0, 1, "{NJ} has agreed to join {LE} instead."},
    {1128, 8, 0, 2, "Terms offered to {NJ}: {S2}."},
    {1129, 8, 0, 2, "Fee offered: {S2}."},
    {1130, 8, 0, 2, "Fee offered: {S2} plus {NJ}."},
    {1131, 8, 0, 2, "Fee offered: {S2} plus {NJ} and {S3}."},
    {1132, 8, 0, 1, "{NJ} has already agreed to move and cannot be part of the deal for {S2}."},
    {1133, 8, 0, 1, "{S2} has joined {LE} as part of the deal for {NJ}."},
    {1134, 8, 0, 1, "{S2} and {S3} have joined {LE} as part of the deal for {NJ}."},
    {1155, 8, 0, 2, "{LE} have changed their offer for {NJ}."},
    {1168, 8, 0, 1, "{NJ} is too old for the move."},
    {1169, 8, 0, 1, "The club will not sell {NJ}: its squad is too small."},
    {1170, 8, 0, 2, "{NJ} has accepted the terms offered by {LE}."},
    {1178, 8, 0, 1, "{NJ} does not want to move as part of the deal for {S2}."},
    {1179, 8, 0, 1, "{NJ} is not yours to offer in the deal for {S2}."},
    {1197, 8, 0, 1, "{LE} cannot sign another foreign player like {NJ}."},
    {1418, 8, 0, 1, "{LE} want {NJ}, whom you have listed."},
    {1450, 8, 0, 1, "{NJ} finds the buy-out fee too high."},
    {1451, 8, 0, 1, "{NJ} would accept a buy-out fee of {S2}."},
    {1452, 8, 0, 1, "{NJ} would sign for a wage of {S2}."},
    {1453, 8, 0, 1, "{NJ} would sign for a wage of {S2}."},
    {1454, 8, 0, 1, "{NJ} would sign a contract of {D1} years."},
    {1457, 8, 0, 1, "{NJ} would sign a contract of {D1} years."},
    {1460, 8, 0, 1, "{NJ} would sign for a wage of {S2} if he is free to go on relegation."},
    {1463, 8, 0, 1, "{NJ} finds the buy-out fee too high."},
    {1464, 8, 0, 1, "{NJ} would accept a buy-out fee of {S2}."},
    {1465, 8, 0, 1, "{NJ} would renew for a wage of {S2}."},
    {1466, 8, 0, 1, "{NJ} would renew for a wage of {S2}."},
    {1467, 8, 0, 1, "{NJ} would renew for {D1} years."},
    {1468, 8, 0, 1, "{NJ} would renew for {D1} years."},
    {1469, 8, 0, 1, "{NJ} would renew for a wage of {S2} if he is free to go on relegation."},
    {1489, 8, 0, 2, "{LE} would like {NJ} on loan."},
    {1490, 8, 0, 1, "{NJ} has gone on loan to {LE}."},
    {1491, 8, 0, 2, "The loan approach of {LE} for {NJ} has been turned away."},
    {6001, 8, 0, 1, "{NJ} does not want to play in {S2}."},
    {6014, 8, 0, 1, "{NJ} does not want to join a club of that standing."},
    {6015, 8, 0, 1, "{NJ} thinks the club is beneath him."},
    {6017, 8, 0, 1, "{NJ} is happy where he is."},
    {9009, 8, 0, 2, "{LE} have withdrawn their interest in {NJ}."},
    {1005, 8, 0, 1, "{S2} has retired. A young player takes his place in the squad."},
    {1035, 3, 0, 1, "Relegation has set {NJ} free: his contract has ended."},
    {1504, 3, 0, 1, "Missing promotion has set {NJ} free: his contract has ended."},
    {1505, 3, 0, 1, "Missing Europe has set {NJ} free: his contract has ended."},
    {1100, 8, 0, 1, "{LE} have raised their fee offer for {NJ}."},
    {1171, 8, 0, 1, "{LE} have improved their terms for {NJ}."},
};

// The answers of the messages window and what they post back: news,
// filed with the sender of the message they answer.
struct AnswerText {
    // The number a TemplateLinks row names to offer this answer. Equal wording does not make two
    // ids interchangeable: "Withdraw the offer." is 1223 for message 1121 but 1232 for message
    // 1119.
    uint32_t id;
    // Fixed for each answer and not looked up from a message at write time. An answer shared by
    // several messages has just this one sender: 1198 is offered with 1374 and 1375, and all three
    // have sender 2.
    uint8_t sender;
    // Takes the same braced marks as the message texts. There is no kind or level beside it,
    // because WriteMessageTemplates gives every answer kind 0 and level 1.
    const char* text;
};

// A row here gives an answer its text but does not offer it with a message; that takes an entry in
// kTemplateLinks, and the follow-ups at the end have none. The group headings serve the reader
// only: whether an answer counts as opening a screen is decided by AnswerScreen and
// AnswerCardPage, so moving a row to another group changes nothing in its treatment.
constexpr AnswerText kAnswerTexts[] = {
    // Answers that lead to another screen.
    {10001, 8, "Show me the latest results."},
    {10002, 8, "Show me the league table."},
    {10003, 8, "Show me the fixtures."},
    {10004, 0, "Let me look at the line-up."},
    {10005, 0, "Let me look at the tactics."},
    {10006, 8, "Tell me about the opponent."},
    {10007, 4, "Take me to the transfer market."},
    {10008, 8, "Let me look at the squad."},
    {10009, 8, "Let me look at the club's staff."},
    {10010, 3, "Let me look at the finances."},
    {10011, 7, "Let me look at the ground."},
    {10012, 0, "Let me look at the training."},
    {10013, 1, "Let me look at the injuries."},
    {10014, 1, "Let me look at the insurance."},
    {10015, 8, "Show me my record as a manager."},
    {10016, 8, "Show me the top scorers."},
    {10017, 4, "Let me look at the scout's work."},
    {10018, 5, "Let me look at the youth team."},
    {10019, 8, "Show me the statistics."},
    {10020, 3, "I would like to speak to the board."},
    {10021, 8, "Show me the offers received."},
    {10022, 3, "Show me the television offers."},
    {10023, 8, "Take me to the club shop."},
    {10024, 8, "Show me the offers I have made."},
    {10025, 8, "Open the players' briefcase."},
    {10026, 8, "Show me the commercial figures."},
    {10027, 8, "I want to watch the matches."},
    {10028, 8, "Let me give out the squad numbers."},
    {1211, 4, "Show me what the scout has found."},
    {1212, 5, "Let me look at the squad."},
    {1215, 3, "Let me look at the finances."},
    {1216, 4, "Show me the scout's reports."},
    {1222, 3, "I will go and see the board."},
    {1424, 6, "Show me the young players found."},
    {1438, 3, "I will explain myself to the board."},
    {1173, 8, "Show me my offers."},
    {1347, 8, "Show me my offers."},
    {1496, 8, "Let me look at the catering."},
    {1205, 1, "Let me look at his insurance."},
    // Player cards.
    {1050, 8, "Show me his details."},
    {1204, 8, "Show me the details of {NJ}."},
    {1254, 8, "Show me his contract."},
    {1259, 8, "Show me his contract."},
    {1419, 8, "Show me his details."},
    {1214, 8, "Show me his form."},
    {1219, 2, "Show me his details."},
    {1378, 4, "Show me his details."},
    {1395, 8, "Show me his details."},
    // Answers that change the club.
    {1240, 8, "You are dismissed."},
    {1045, 5, "Promote {NJ} to the first team."},
    {1046, 8, "Offer {NJ} a new contract with 10% more pay."},
    {1049, 8, "Put {NJ} on the transfer list."},
    {1249, 2, "Put him on the transfer list."},
    {1422, 2, "Put him on the transfer list."},
    {1051, 8, "Offer him 10% more pay."},
    {1166, 8, "Offer 20% more pay and let him go on relegation."},
    {1174, 8, "Offer him 15% more pay."},
    {1420, 8, "Offer him 15% more pay."},
    {1255, 8, "Offer him two more years."},
    {1366, 8, "Accept what he asks."},
    {1455, 8, "Offer him one more year."},
    {1456, 8, "Offer him two more years."},
    {1458, 8, "Offer him one year less."},
    {1459, 8, "Offer him two years less."},
    {1251, 8, "Lower the buy-out fee by 15%."},
    {1252, 8, "Lower the buy-out fee by 25%."},
    {1175, 8, "Raise the fee by 10%."},
    {1176, 8, "Raise the fee by 20%."},
    {1177, 8, "Raise the fee by 50%."},
    {1225, 8, "Raise the fee by 25%."},
    {1231, 8, "Raise the fee by 50%."},
    {1409, 8, "Raise the fee by 50%."},
    {1184, 8, "Pay his buy-out fee."},
    {1206, 1, "Insure him with the basic cover."},
    {1207, 1, "Insure him with half cover."},
    {1209, 1, "Insure him with full cover."},
    {1210, 8, "Ask for him on loan instead."},
    {1217, 8, "Accept the offer."},
    {1218, 8, "Turn the offer down."},
    {1224, 8, "Offer a player in exchange."},
    {1245, 1, "Start his treatment."},
    {1237, 8, "Sell them at 10,000."},
    {1238, 8, "Sell them at 15,000."},
    {1239, 8, "Sell them at 20,000."},
    {1241, 8, "Sell them at 5,000."},
    {1242, 8, "Sell them at 12,000."},
    {1246, 2, "Promise the players 10 million for a win."},
    {1247, 2, "Promise the players 20 million for a win."},
    {1248, 2, "Release him."},
    {1253, 8, "Withdraw all my offers."},
    {1223, 8, "Withdraw the offer."},
    {1232, 8, "Withdraw the offer."},
    {1307, 8, "Withdraw the offer."},
    {1337, 8, "Withdraw the offer."},
    {1461, 8, "Withdraw the offer."},
    {1425, 0, "Put substitutes in their places."},
    {1426, 8, "Hire a psychologist."},
    {1428, 8, "Hire a groundsman."},
    {1430, 8, "Hire a chief scout."},
    {1427, 3, "Release {NJ}."},
    {1435, 0, "Put {NJ} in his place."},
    {1431, 7, "Put in better floodlights."},
    {1432, 7, "Improve the changing rooms."},
    {1433, 7, "Put in a better scoreboard."},
    {1353, 7, "Improve the access to the ground."},
    {1434, 7, "Equip the sickroom better."},
    {1436, 0, "Play the most defensive tactic."},
    {1437, 0, "Play the most attacking tactic."},
    {1439, 4, "Look for a player like him."},
    {1492, 8, "Lend him to them."},
    {1493, 8, "Keep him here."},
    {1429, 3, "Save the game."},
    {1198, 2, "Leave it for now."},
    // Follow-ups.
    {1213, 5, "{NJ} has joined the first team squad."},
    {1233, 1, "{NJ} is insured."},
    {1354, 1, "{NJ}'s treatment has started."},
    {1398, 8, "{LE} are not interested in the exchange for {NJ}."},
    {1399, 8, "{LE} have accepted the exchange for {NJ}."},
    {1440, 8, "A psychologist has joined the staff."},
    {1441, 8, "{NJ} has been released."},
    {1442, 8, "A groundsman has joined the staff."},
    {1443, 8, "A chief scout has joined the staff."},
    {1444, 7, "The floodlights have been improved."},
    {1445, 7, "The changing rooms have been improved."},
    {1446, 7, "The scoreboard has been improved."},
    {1447, 7, "The sickroom is better equipped."},
    {1448, 7, "The access to the ground has been improved."},
    {1449, 0, "{S2} takes the place of {NJ} in the line-up."},
    {1473, 0, "The team will play its most defensive tactic."},
    {1474, 0, "The team will play its most attacking tactic."},
    {1497, 0, "Every place in the line-up has a fit player."},
    {1498, 0, "Some places in the line-up have no fit substitute."},
    {1499, 2, "The players know what a win is worth to them."},
    {1501, 8, "The {S3} now sell at {S2}."},
    {6012, 8, "{NJ} is on the transfer list."},
};

// The answers offered with a message, at most three.
struct TemplateLinks {
    // The id of a message in kTemplateTexts. The lookup starts from the message texts, so a row
    // whose id has no text there would never be reached.
    uint32_t id;
    // Answer ids in the order they are passed on, filled from the front. Places left out of an
    // initialiser become 0, which marks the end: {1424} is stored as 1424, 0, 0. For that reason 0
    // cannot serve as an answer id.
    uint32_t links[3];
};

// Each answer id named here has its text in kAnswerTexts, and nothing checks this when the file is
// written, so a new link needs its answer row added by hand. A message should have one row only,
// since LinksOf stops at the first match and would ignore a second.
constexpr TemplateLinks kTemplateLinks[] = {
    {1156, {1237, 1238, 1239}}, {1167, {1241, 1242, 10023}}, {1065, {1046, 1049, 1050}},
    {1044, {1217, 1218, 1204}}, {1120, {1224, 1175, 1253}},  {1121, {1176, 1177, 1223}},
    {1119, {1184, 1231, 1232}}, {1374, {1249, 1248, 1198}},  {1375, {1422, 1219, 1198}},
    {1052, {1426, 10009}},      {1054, {1428, 10011}},       {1067, {1430, 10009}},
    {1053, {1427, 10008}},      {1056, {1206, 1207, 1209}},  {1026, {1425, 10004}},
    {1094, {1435, 10004}},      {1165, {1436, 10005}},       {1180, {1437, 10005}},
    {1128, {10024}},            {1076, {10022}},             {1114, {1215, 10010}},
    {1087, {10020, 1429}},      {1157, {10023}},             {1200, {1496}},
    {1039, {1211, 10007}},      {1040, {1424}},              {1489, {1492, 1493}},
    {1159, {1246, 1247, 10009}},            {1107, {1216}},              {1098, {1173}},
    {1101, {10021}},            {1451, {1366, 1455, 1461}},  {1452, {1366, 1051, 1307}},
    {1454, {1456, 1458, 1337}}, {1460, {1366, 1166, 1461}},  {1457, {1459, 1455}},
    {1465, {1366, 1174, 1254}}, {1467, {1255, 1420, 1259}},  {1036, {1205, 10014, 10013}},
    {1113, {1214}},             {1111, {1378}},              {1418, {1419, 1395}},
    {1146, {1222}},             {1013, {1438, 10001}},       {1061, {10002, 10003}},
    {1137, {10003, 10006}},     {1151, {10028}},             {1055, {10026, 10019, 10015}},
    {1025, {1045, 1212}},       {1033, {10025}},             {1005, {10016}},
    {1099, {10027}},            {1063, {10021}},             {1155, {1347}},
    {1108, {1439}},             {1060, {10010}},             {1004, {10025}},
    {9003, {10011}},
    {3002, {1245, 10013}},      {3004, {1245, 10013}},       {1517, {1245, 10013}},
    {1169, {1210}},             {1068, {1431, 10011}},       {1069, {1432, 10011}},
    {1071, {1433, 10011}},      {1070, {1353, 10011}},       {1072, {1434, 10011}},
};

// Returns a pointer into the static table itself, so it stays valid for the whole run and
// WriteMessageTemplates may keep the address of its links array. Callers must be ready for null.
inline const TemplateLinks* LinksOf(uint32_t id)
{
    // A plain scan from the front, because the rows are in no id order (the table starts 1156,
    // 1167, 1065) and a binary search would miss some of them. With a table this short and one
    // lookup per message, the cost does not matter.
    for (const TemplateLinks& l : kTemplateLinks)
        if (l.id == id)
            return &l;
    // Null is an ordinary result, not an error: message 1006 has no row, so it is written as news
    // without answers.
    return nullptr;
}

// Counts the used places at the front of the row, giving 0 to 3. It takes a reference, so a caller
// holding the pointer from LinksOf has to test it for null first.
inline uint8_t LinkCount(const TemplateLinks& l)
{
    // The bound is tested before the place is read. With {1237, 1238, 1239} no zero ends the loop;
    // n reaches 3 and the first test stops it before links[3] would be read.
    uint8_t n = 0;
    while (n < std::size(l.links) && l.links[n])
        ++n;
    // Counting ends at the first zero, so a gap hides what follows it: 1424, 0, 1212 would count
    // as 1 and the last answer would be lost.
    return n;
}

// The classes the manager menu counts: news that is only read, and a
// message that waits for one of its answers.
constexpr uint8_t kNewsClass = 0;
// Given by TemplateClass alone, so in this header just the rows of kTemplateTexts can get it.
// Answers and the caller's extra rows are written with kNewsClass.
constexpr uint8_t kAnswerClass = 1;

// A message waits for an answer when one of its answers decides something;
// answers that only open another screen (the player card included) leave it
// news.
inline uint8_t TemplateClass(const TemplateLinks* l)
{
    // Most of the plain announcements come this way, with no row of links. The test has to stand
    // before the loop, which dereferences l.
    if (!l)
        return kNewsClass;
    // One deciding answer is enough, wherever it stands in the row, and the loop ends there. An
    // answer decides something when both AnswerScreen and AnswerCardPage reject it, so an id
    // unknown to both also makes its message wait. A new answer that merely opens a screen must
    // therefore be known to one of the two.
    for (uint8_t i = 0; i < LinkCount(*l); ++i)
        if (!AnswerScreen(l->links[i]) && !AnswerCardPage(l->links[i]))
            return kAnswerClass;
    // Reached when each linked answer opens a screen or a card page, and also for a row whose
    // first link is 0, since the loop then never runs.
    return kNewsClass;
}

// The world's templates, and the test's extra ones after them.
inline bool WriteMessageTemplates(const TemplateText* extra = nullptr, size_t extraCount = 0)
{
    // The full length is needed up front because the three groups are stored by position, not
    // appended. The sum is also the one count handed to the writer for both lists.
    const size_t kCount = std::size(kTemplateTexts) + std::size(kAnswerTexts) + extraCount;
    // Laid out in three runs: messages from 0, answers from std::size(kTemplateTexts), and extra
    // rows after both. With 3 messages, 2 answers and 1 extra row, the answers would take places 3
    // and 4 and the extra row place 5.
    std::vector<CTemplateSource> sources(kCount);
    // Parallel to sources: entry i belongs to source i. It has the full length although only
    // messages get links, because a single count covers both lists. The entries that are not
    // assigned below keep their value-initialised state.
    std::vector<CTemplateLinkSource> links(kCount);
    // Messages take the front of both lists, so here, unlike in the two loops below, the table
    // index is the position in the list.
    for (size_t i = 0; i < std::size(kTemplateTexts); ++i) {
        // A reference on purpose. The source is given the address of the row's text field, and a
        // local copy of the row would be gone by the time the file is written.
        const TemplateText& t = kTemplateTexts[i];
        // Looked up once and used twice, for the class and for the links, so the two cannot
        // disagree about which answers the message has.
        const TemplateLinks* l = LinksOf(t.id);
        // The inner braces go by position: class, a constant 1, sender, kind, level. The row's
        // three values all have the same type, so swapping two of them would still compile and
        // would only show up in the file. TemplateClass accepts the null that LinksOf may return.
        sources[i] = {t.id, {TemplateClass(l), 1, t.sender, t.kind, t.level}, &t.text, 1};
        // Needed because LinkCount dereferences the pointer. The links are handed over as an
        // address into kTemplateLinks together with the count of used places, so message 1052 gets
        // a count of 2 and its trailing zero is left out.
        if (l)
            links[i] = {l->links, LinkCount(*l)};
    }
    // No link lookup here: an answer is never itself offered further answers, so its entries in
    // links stay as they were created.
    for (size_t i = 0; i < std::size(kAnswerTexts); ++i) {
        // By reference for the same reason as in the loop above: the address of the text is used
        // after this loop has ended.
        const AnswerText& t = kAnswerTexts[i];
        // The offset places the first answer directly after the last message. Class, kind and
        // level are constants because AnswerText holds none of them.
        sources[std::size(kTemplateTexts) + i] = {t.id, {kNewsClass, 1, t.sender, 0, 1}, &t.text, 1};
    }
    // With the default arguments the count is 0 and the null pointer is never read. A caller that
    // passes a count must pass an array with at least that many rows.
    for (size_t i = 0; i < extraCount; ++i) {
        // The caller's array, unlike the tables, may be a temporary one; it has to stay alive
        // until this function returns, as the write below still reads through the addresses taken
        // here.
        const TemplateText& t = extra[i];
        // The extra rows keep their own sender, kind and level but are always news. LinksOf is not
        // asked, so even an extra row that reuses the id of a linked message, such as 1156, gets
        // no answers from this loop.
        sources[std::size(kTemplateTexts) + std::size(kAnswerTexts) + i] = {
            t.id, {kNewsClass, 1, t.sender, t.kind, t.level}, &t.text, 1};
    }
    // Room for 31 characters and the terminating zero. snprintf cuts a longer name short, so the
    // format filled with the file set has to fit.
    char name[32];
    // The format uses the file set in two places, hence the repeated argument. The name comes from
    // shared constants rather than a literal, so a change to them is followed here without an
    // edit.
    std::snprintf(name, sizeof name, kTemplateFileFormat, kTemplateFileSet, kTemplateFileSet);
    // Opened only now, when both lists are complete, so no file is touched while the tables are
    // still being gathered.
    CMvWriteBinaryFile file;
    // A failed open ends the work with false before anything is written.
    if (!file.OpenEx(name, kMvDefaultWrite))
        return false;
    // The result is kept rather than returned at once, because the file still has to be closed
    // whether the write succeeded or not. Both vectors are alive here, and so are the rows their
    // addresses lead to.
    const bool ok = WriteTemplateFileWithLinks(file, sources.data(), links.data(), static_cast<uint32_t>(kCount));
    // Close stands first so that it runs even after a failed write; with the operands swapped, a
    // false ok would skip it. The caller gets true only when both the write and the close
    // succeeded.
    return file.Close() && ok;
}

} // namespace world
