#pragma once
#include "pxlkit/core/Angle.h"
#include "pxlkit/core/Matrix3D.h"
#include "pxlkit/core/Point3D.h"

// How models and 3D objects are placed in the world: a point of their own is
// scaled per axis, turned in the YZ plane by the third angle, then in the XZ
// plane by the second and the XY plane by the first, and moved last.

// Scaled and turned, not moved.
inline C3DPoint PxlPlaceTurned(const C3DPoint& p, const ANGLE (&angles)[3], const float (&scaling)[3]) {
    return C3DPoint(p.x * scaling[0], p.y * scaling[1], p.z * scaling[2])
        .DoRotateYZ(angles[2])
        .DoRotateXZ(angles[1])
        .DoRotateXY(angles[0]);
}

// The way back for a world displacement: turned back, then unscaled.
inline C3DPoint PxlUnplaceTurned(const C3DPoint& p, const ANGLE (&angles)[3], const float (&scaling)[3]) {
    const C3DPoint m = p.RotatedXY(-angles[0]).DoRotateXZ(-angles[1]).DoRotateYZ(-angles[2]);
    return C3DPoint(m.x / scaling[0], m.y / scaling[1], m.z / scaling[2]);
}

// The world matrix of a placement; a direction matrix, when given, stands for
// the three turns. Each step goes in front, so that a point is scaled first.
inline C3DMatrix PxlPlacementMatrix(const C3DPoint& translation, const ANGLE (&angles)[3],
                                    const float (&scaling)[3], const C3DMatrix* direction = nullptr) {
    C3DMatrix matrix, step;
    matrix.SetTranslation(translation);
    if (direction) {
        matrix = *direction * matrix;
    } else {
        if (angles[0].value != 0) matrix = step.SetRotationXY(angles[0]) * matrix;
        if (angles[1].value != 0) matrix = step.SetRotationXZ(angles[1]) * matrix;
        if (angles[2].value != 0) matrix = step.SetRotationYZ(angles[2]) * matrix;
    }
    if (scaling[0] != 1 || scaling[1] != 1 || scaling[2] != 1)
        matrix = step.SetScaling(scaling[0], scaling[1], scaling[2]) * matrix;
    return matrix;
}
