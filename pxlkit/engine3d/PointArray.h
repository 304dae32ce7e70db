#pragma once
#include "pxlkit/core/Box3D.h"
#include "pxlkit/core/Point3D.h"

// A few corners with their box and normal; as a triangle, the record the
// collision tests of 3D objects, models and maps work on.
template <int N>
class C3DPointArrayEx {
public:
    // Every axis of a box keeps at least this thickness, so that a flat
    // triangle still overlaps the boxes that reach it.
    static constexpr float kThickness = 0.000015f;

    C3DPoint pt[N];
    C3DBox box;
    C3DPoint normal;

    // The box of the corners and the unnormalised normal
    // (corner 1 - corner 0) x (corner 2 - corner 1).
    void Complete() {
        box.Vacia();
        for (const C3DPoint& p : pt) box |= p;
        box |= box.min + kThickness;
        if constexpr (N >= 3) normal = (pt[1] - pt[0]) ^ (pt[2] - pt[1]);
    }
};

// A few points in space, and their screen points after a projection.
template <int N>
struct C3DPointArray {
    C3DPoint pt[N];
    C3DPoint& operator[](int i) { return pt[i]; }
    const C3DPoint& operator[](int i) const { return pt[i]; }
};

template <int N>
struct CPointArray {
    CPunto pt[N];
    CPunto& operator[](int i) { return pt[i]; }
    const CPunto& operator[](int i) const { return pt[i]; }
};
