/*
 * Builds, compares and blends the set of values that says how a sound plays. EachFloat gives the
 * fourteen floats one fixed numbering, and both comparison and arithmetic go through it, fetching
 * the other operand's float by number with FloatAt. Combine applies a sum or a difference to the
 * two volumes and these floats and leaves the remaining fields as the first operand has them. The
 * default properties of a category come from the table row with that number.
 */
#include "sonvik/manager/SoundProperties.h"

#include <cstring>

TSonvikSoundProperties::TSonvikSoundProperties(TSonvikSoundPriority priority, bool use3D, bool useEAX,
                                               bool useHardware, bool useSoftware, int volume, bool useDLS,
                                               TSonvikSoundSource dlsSource, int coneOutsideVolume, float coneX,
                                               float coneY, float coneZ, float coneInsideAngle, float coneOutsideAngle,
                                               float posX, float posY, float posZ, float orientX, float orientY,
                                               float orientZ, float velX, float velY, float velZ)
    : priority(priority), use3D(use3D), useEAX(useEAX), useHardware(useHardware), useSoftware(useSoftware),
      volume(volume), useDLS(useDLS), dlsSource(dlsSource), coneOutsideVolume(coneOutsideVolume),
      coneOrientation{coneX, coneY, coneZ}, coneInsideAngle(coneInsideAngle), coneOutsideAngle(coneOutsideAngle),
      position{posX, posY, posZ}, orientation{orientX, orientY, orientZ}, velocity{velX, velY, velZ}
{
}

namespace {

// The fourteen float fields in one walk.
template <class P, class F>
void EachFloat(P& p, F&& f)
{
    // Numbers 0 to 2 are the cone orientation, 3 and 4 its angles, 5 to 7 the position, 8 to 10
    // the orientation and 11 to 13 the velocity. FloatAt finds its value by these numbers, so no
    // two fields may share one.
    for (int i = 0; i < 3; ++i)
        f(p.coneOrientation[i], i);
    f(p.coneInsideAngle, 3);
    f(p.coneOutsideAngle, 4);
    for (int i = 0; i < 3; ++i) {
        f(p.position[i], 5 + i);
        f(p.orientation[i], 8 + i);
        f(p.velocity[i], 11 + i);
    }
}

float FloatAt(const TSonvikSoundProperties& p, int at)
{
    float found = 0;
    EachFloat(p, [&](const float& v, int i) {
        if (i == at)
            found = v;
    });
    return found;
}

bool SameBits(float a, float b)
{
    // Compared as integers, 0.0 and -0.0 differ, while a NaN equals another with the same bits.
    uint32_t x, y;
    std::memcpy(&x, &a, 4);
    std::memcpy(&y, &b, 4);
    return x == y;
}

bool SameSource(const TSonvikSoundSource& a, const TSonvikSoundSource& b)
{
    return a.soundID == b.soundID && a.subID == b.subID && std::memcmp(a.index, b.index, sizeof a.index) == 0;
}

template <class Op>
TSonvikSoundProperties Combine(const TSonvikSoundProperties& a, const TSonvikSoundProperties& b, Op op)
{
    // Starting from a copy of a keeps its priority, flags, DLS source and controlID, and lets the
    // walk below find a's own floats in r.
    TSonvikSoundProperties r = a;
    r.volume = op(a.volume, b.volume);
    r.coneOutsideVolume = op(a.coneOutsideVolume, b.coneOutsideVolume);
    EachFloat(r, [&](float& v, int i) { v = op(v, FloatAt(b, i)); });
    return r;
}

} // namespace

bool operator==(const TSonvikSoundProperties& a, const TSonvikSoundProperties& b)
{
    bool same = a.priority == b.priority && a.use3D == b.use3D && a.useEAX == b.useEAX &&
                a.useHardware == b.useHardware && a.useSoftware == b.useSoftware && a.volume == b.volume &&
                a.useDLS == b.useDLS && SameSource(a.dlsSource, b.dlsSource) &&
                a.coneOutsideVolume == b.coneOutsideVolume;
    EachFloat(a, [&](const float& v, int i) { same = same && SameBits(v, FloatAt(b, i)); });
    return same;
}

TSonvikSoundProperties operator+(const TSonvikSoundProperties& a, const TSonvikSoundProperties& b)
{
    return Combine(a, b, [](auto x, auto y) { return x + y; });
}

TSonvikSoundProperties operator-(const TSonvikSoundProperties& a, const TSonvikSoundProperties& b)
{
    return Combine(a, b, [](auto x, auto y) { return x - y; });
}

TSonvikSoundProperties operator*(const TSonvikSoundProperties& a, double factor)
{
    TSonvikSoundProperties r = a;
    // The cast cuts toward zero: a volume of 75 times 0.5 gives 37, and -75 gives -37.
    r.volume = static_cast<int>(a.volume * factor);
    r.coneOutsideVolume = static_cast<int>(a.coneOutsideVolume * factor);
    EachFloat(r, [&](float& v, int) { v = static_cast<float>(v * factor); });
    return r;
}

TSonvikSoundProperties _Sonvik_CategoryProperties(int category)
{
    TSonvikSoundProperties p;
    // A number outside 0 to 8 gets the plain defaults: priority 2, volume 100, and neither
    // hardware nor software allowed.
    if (category < 0 || category >= kSonvikCategories)
        return p;
    const TSonvikCategoryRow& row = kSonvikCategoryTable[category];
    p.priority = row.priority;
    p.use3D = row.use3D;
    p.useEAX = row.useEAX;
    p.useHardware = row.useHardware;
    p.useSoftware = row.useSoftware;
    p.volume = row.volume;
    p.coneOutsideVolume = row.coneOutsideVolume;
    return p;
}
