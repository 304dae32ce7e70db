#pragma once
#include <cstdint>

class CMatchRecord;

// A round's draw as the draw screen shows it: the clubs of the round and
// either the two legs' records (a knock-out round) or the group table's ids.
struct CDrawScreenRequest {
    uint32_t competition;
    int clubs;
    CMatchRecord* firstLegs;
    CMatchRecord* secondLegs;
    const uint16_t* groupIds;
    const char* title;   // upper-cased
    const char* caption; // upper-cased
};

// What the competitions show and post through the program's screens: draw
// screens, the competition home screen and the notices that a club is through
// or out. The program plugs its screens in; tests and tools plug in scripted
// answers. With none plugged in no screen runs and no notice is posted.
class CCompetitionScreens {
public:
    virtual ~CCompetitionScreens() = default;
    // Runs the draw screen modally and answers its end code.
    virtual uint32_t RunDrawScreen(const CDrawScreenRequest& request) = 0;
    virtual void ShowCompetitionHome(uint32_t competition, uint16_t team) = 0;
    virtual void PostQualifiedNotice(uint32_t competition, uint16_t team) = 0;
    virtual void PostEliminatedNotice(uint32_t competition, uint16_t team) = 0;
    // A place in the final; a program without a notice of its own for it
    // posts the one that the club is through.
    virtual void PostFinalistNotice(uint32_t competition, uint16_t team) { PostQualifiedNotice(competition, team); }
    // The game's message box over the main window, and the effect with which
    // the main window opens its next screen.
    virtual void ShowMessage(const char*, const char*, uint32_t) {}
    virtual void SetMainWindowOpenMode(int) {}
};

extern CCompetitionScreens* gCompetitionScreens;

// The end code of a screen that could not be built.
inline constexpr uint32_t kDrawScreenNotShown = 915;

uint32_t RunDrawScreen(const CDrawScreenRequest& request);
void ShowCompetitionHome(uint32_t competition, uint16_t team);
// For the competition being driven (the current competition id).
void PostQualifiedNotice(uint16_t team);
void PostEliminatedNotice(uint16_t team);
void PostFinalistNotice(uint16_t team);
void ShowCompetitionMessage(const char* title, const char* text, uint32_t style);
void SetMainWindowOpenMode(int mode);
