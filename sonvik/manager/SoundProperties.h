#pragma once
#include <cstdint>

// The small value types of the sound manager's interface (the manager names
// them as its own nested types): the key of a repository sound, how a sound
// plays, and the nine categories of default properties.

constexpr uint16_t kSonvikAnyIndex = 65535;
constexpr uint16_t kSonvikListIndex = 65534;
constexpr uint32_t kSonvikNoSound = 0xFFFFFFFFu;
constexpr uint32_t kSonvikNoControl = 0xFFFFFFFFu;

struct TSonvikSoundSource {
    TSonvikSoundSource() = default;
    TSonvikSoundSource(uint32_t soundID, uint32_t subID, uint16_t i0 = kSonvikAnyIndex, uint16_t i1 = kSonvikAnyIndex,
                       uint16_t i2 = kSonvikAnyIndex, uint16_t i3 = kSonvikAnyIndex)
        : soundID(soundID), subID(subID), index{i0, i1, i2, i3}
    {
    }

    uint32_t soundID = kSonvikNoSound;
    uint32_t subID = 0;
    uint16_t index[4] = {kSonvikAnyIndex, kSonvikAnyIndex, kSonvikAnyIndex, kSonvikAnyIndex};
};

// Larger is more important; the library's own values are 1 to 4.
using TSonvikSoundPriority = int32_t;

struct TSonvikSoundProperties {
    TSonvikSoundProperties() = default;
    TSonvikSoundProperties(TSonvikSoundPriority priority, bool use3D, bool useEAX, bool useHardware, bool useSoftware,
                           int volume, bool useDLS, TSonvikSoundSource dlsSource, int coneOutsideVolume, float coneX,
                           float coneY, float coneZ, float coneInsideAngle, float coneOutsideAngle, float posX,
                           float posY, float posZ, float orientX, float orientY, float orientZ, float velX, float velY,
                           float velZ);

    TSonvikSoundPriority priority = 2;
    bool use3D = false;
    bool useEAX = false;
    bool useHardware = false;
    bool useSoftware = false;
    int volume = 100;
    bool useDLS = false;
    TSonvikSoundSource dlsSource;
    int coneOutsideVolume = 100;
    float coneOrientation[3] = {1, 0, 0};
    float coneInsideAngle = 360;
    float coneOutsideAngle = 360;
    float position[3] = {0, 0, 0};
    float orientation[3] = {1, 0, 0};
    float velocity[3] = {0, 0, 0};
    uint32_t controlID = kSonvikNoControl;
};

// Every field but controlID; floats compare by their bit patterns.
bool operator==(const TSonvikSoundProperties& a, const TSonvikSoundProperties& b);
inline bool operator!=(const TSonvikSoundProperties& a, const TSonvikSoundProperties& b) { return !(a == b); }
// Only the two volumes and the fourteen floats move; the rest is a's.
TSonvikSoundProperties operator+(const TSonvikSoundProperties& a, const TSonvikSoundProperties& b);
TSonvikSoundProperties operator-(const TSonvikSoundProperties& a, const TSonvikSoundProperties& b);
TSonvikSoundProperties operator*(const TSonvikSoundProperties& a, double factor);

constexpr int kSonvikCategories = 9;

// The fields in which the categories differ; every other field is the default.
struct TSonvikCategoryRow {
    TSonvikSoundPriority priority;
    bool use3D;
    bool useEAX;
    bool useHardware;
    bool useSoftware;
    int volume;
    int coneOutsideVolume;
};

inline constexpr TSonvikCategoryRow kSonvikCategoryTable[kSonvikCategories] = {
    {1, false, false, true, true, 60, 25},  {1, true, true, true, true, 90, 50},   {3, true, true, true, true, 100, 75},
    {2, true, true, true, true, 50, 25},    {1, true, true, true, true, 25, 10},   {2, true, true, true, true, 30, 10},
    {3, false, false, true, true, 90, 100}, {4, false, false, true, true, 90, 100}, {2, true, true, true, true, 40, 50},
};

TSonvikSoundProperties _Sonvik_CategoryProperties(int category);
