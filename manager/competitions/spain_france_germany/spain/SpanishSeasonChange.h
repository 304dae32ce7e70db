#pragma once

class CCompetitionRegistry;

// Between the two phases of the season change, the clubs move between the
// three Spanish levels in the records the collect phases made: the Primera's
// 20th, 19th and 18th go down and the Segunda's promoted[0], promoted[1] and
// thirdPromoted take their places as the newcomers (the Primera/Segunda
// play-off is not played); the Segunda gets its next list; in every Segunda B
// group block the Segunda's relegated[k] takes promoted[k]'s place. False, with
// nothing changed, while a level's results are not complete: the Segunda then
// keeps its season.
bool MoveSpanishClubs(CCompetitionRegistry& registry);
