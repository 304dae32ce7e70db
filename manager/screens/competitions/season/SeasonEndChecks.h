#pragma once

// The checks by which the awards competition knows that a stage of the
// season's end has come. They read the registry and the date and change
// nothing.

// Every national cup, supercup and European competition of the career is over,
// and today is a Monday.
bool AllCupsEnded();
// Every league group with a season-end legend can make it: the clubs of its
// final places are all known.
bool AllLeagueTablesDecided();
// Every first division is over; always with simplified leagues.
bool TopLeaguesEnded();
