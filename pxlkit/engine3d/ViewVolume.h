#pragma once
#include <cmath>

#include "pxlkit/core/Box3D.h"
#include "pxlkit/core/Matrix3D.h"
#include "pxlkit/gui/DeviceTypes.h"

// Whether a box may touch the view volume of the device's four planes: the
// box is out when the corner furthest along some plane's normal (a set sign
// bit takes the minimum, so -0.0 counts as negative) lies outside that plane.
// Conservative; without planes everything may be seen.
inline bool PxlBoxInPlanes(const TEcuacionPlano* planes, const C3DBox& box) {
    if (!planes) return true;
    for (int i = 0; i < 4; ++i) {
        const TEcuacionPlano& pl = planes[i];
        const float x = std::signbit(pl.a) ? box.min.x : box.max.x;
        const float y = std::signbit(pl.b) ? box.min.y : box.max.y;
        const float z = std::signbit(pl.c) ? box.min.z : box.max.z;
        if (pl.a * x + pl.b * y + pl.c * z < pl.d) return false;
    }
    return true;
}

// The world matrix of effects whose vertices are already in world space.
inline const C3DMatrix& PxlIdentityMatrix() {
    static const C3DMatrix identity;
    return identity;
}
