#pragma once
#include <cstdint>
#include <functional>
#include <vector>

#include "manager/competitions/engine/CareerScreens.h"
#include "manager/database/GameDate.h"

// A season that no competition lets end is closed after this many days, so
// that a career always moves on to its next season.
constexpr int kLongestSeasonDays = 730;

// What the program loads once at start-up and keeps to the end: the country
// table (with the fallback name set) and the message templates. A missing or
// damaged file throws CPxlException kDataFileError whose text names it.
void LoadStartUpTables();
void FreeStartUpTables();

// The main-menu loop and one career run day by day: the database, the
// competitions and the clubs of a career exist between PrepareCareer and
// EndCareer. Screens are reached only through the plugged-in CCareerScreens.
class CCareer {
public:
    explicit CCareer(CCareerScreens& screens);
    ~CCareer();
    CCareer(const CCareer&) = delete;
    CCareer& operator=(const CCareer&) = delete;

    // Shows the main menu until a game mode is chosen (the configuration is
    // then reset) or another result comes; 20030 and 20027 are thrown.
    uint32_t RunMainMenu();
    // One whole career; returns after a quit (20030) or when the new game
    // screen does not confirm; every other exception travels on after the
    // career is freed.
    void RunCareer();
    // After LoadCareer: the day loop goes on from the loaded day as RunCareer's
    // would after its first day (quit and exit handled as there).
    void RunLoadedCareer();

    // The career whose RunCareer or RunLoadedCareer is running (the main
    // window's SAVE GAME reaches it here); null outside them.
    static CCareer* Running();
    // Marks a career as the running one for the length of a run (RunCareer's
    // and RunLoadedCareer's; a test's turn).
    class RunningScope {
    public:
        explicit RunningScope(CCareer* career);
        ~RunningScope();
        RunningScope(const RunningScope&) = delete;
        RunningScope& operator=(const RunningScope&) = delete;

    private:
        CCareer* m_previous;
    };

    // When on (the program sets it), the saved-game bytes of the start of each
    // day on which a human manager may get a turn are kept, and a save taken
    // during that day answers them: a game saved in a turn reopens at the
    // start of that day and the same turn opens again.
    bool keepDayStartSave = false;
    // The bytes kept at the start of today, or empty.
    const std::vector<uint8_t>& DayStartSave() const { return m_dayStartSave; }
    // True when today's start was due to be kept and could not be written:
    // the game cannot be saved until the next day.
    bool DayStartSaveFailed() const { return m_dayStartSaveFailed; }
    // True between the start of a day's step and its end (the state is not a
    // day boundary then).
    bool InDay() const { return m_inDay; }

    // The steps of RunCareer, in the order it takes them. A headless run
    // drives the same steps.
    void PrepareCareer();
    // Throws CPxlException kDataFileError, naming the file, when an archive
    // or a tactic preset is missing or damaged (records skipped included).
    void LoadDatabase();
    // What a career needs before its days are played, a new one (at the end
    // of PrepareCareer) or a loaded one (once its state is in): the clubs'
    // match steps, the staff pictures, no match and no turn current.
    void ReadyForPlay();
    uint32_t RunSetupScreen(uint32_t screenId);
    void BeginCareer();
    // After the new game screen: BeginCareer and the first day of play.
    void EnterFirstDay();
    // From the second season on it opens with the season change.
    void StartSeason();
    // One day of the day loop; false when the season is over (the date has
    // moved on to the next day either way).
    bool PlayDay();
    // After the last day of a season: the Sunday step once more when the new
    // date is a Sunday.
    void EndSeason();
    void EndCareer();
    // One day of the season loop, with the season start before it and the
    // season end after it when they fall due.
    void Step();

    bool InSeason() const { return m_inSeason; }
    bool IsPrepared() const { return m_prepared; }
    const CGameDate& SeasonStart() const { return m_seasonStart; }
    int SeasonsStarted() const { return m_seasonsStarted; }
    int SeasonChanges() const { return m_seasonChanges; }
    const CGameDate& FirstSeasonEarliest() const { return m_firstSeasonEarliest; }

    // Test hook: a new career seeds the generator with this value instead of
    // the clock.
    void UseSeed(uint32_t seed)
    {
        m_seed = seed;
        m_fixedSeed = true;
    }
    // Runs right after the competitions of a new career are created, before
    // the clubs' new-career step (a headless run adds what its world lacks).
    std::function<void()> afterCompetitionsCreated;

private:
    // Runs the days until a quit or an exit once begin answers true; the
    // career is freed when it ends, however it ends.
    void RunDaysGuarded(const std::function<bool()>& begin);
    friend struct CCareerSaveAccess;

    // A human club busy today, or a Saturday (the off-season turns).
    bool MayGiveTurnToday() const;
    // Every competition exchanges its clubs and moves its dates on; 20030
    // when no further season can be played: after a virtual competition, with
    // no human club left, or when the new season has no match ahead.
    void ChangeSeason();
    // The virtual mode is on, or the registry holds the virtual competition
    // (set up in a turn of a career begun without the mode).
    static bool IsVirtualCareer();

    CCareerScreens& m_screens;
    bool m_prepared = false;
    bool m_inSeason = false;
    bool m_fixedSeed = false;
    uint32_t m_seed = 0;
    CGameDate m_seasonStart;
    CGameDate m_firstSeasonEarliest;
    int m_seasonsStarted = 0;
    int m_seasonChanges = 0;
    bool m_inDay = false;
    std::vector<uint8_t> m_dayStartSave;
    std::vector<uint8_t> m_saveRoom; // memory for the next snapshot
    bool m_dayStartSaveFailed = false;
};
