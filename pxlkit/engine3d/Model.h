#pragma once
#include <cstdint>

#include "pxlkit/core/Box3D.h"
#include "pxlkit/core/Lista.h"
#include "pxlkit/engine3d/Frames.h"

// One named part of a model; here, its animation states and how they are
// packed.
class CPxl3DModelItem {
public:
    CLista<CPxl3DFrameSet> states;

    // The box of every float vertex of every state.
    C3DBox calcLimits() const;
    void CompressNuevo();
    void InformaLimites(const C3DPoint* min, const C3DPoint* max);
    void InformaIndices(float* x, float* y, float* z);
};

// An animated model: its parts share one quantisation box and the three
// decoding tables of the current packing, which the model owns.
class CPxl3DModel {
public:
    CLista<CPxl3DModelItem> items;

    // Packs every frame of every part against the model's box; a box over
    // 6 m on any axis is refused with a message and nothing is packed.
    void CompressNuevo();
    // The union of the parts' boxes, kept as the model's limits.
    C3DBox calcLimits();
    // Builds the decoding tables from the limits, once.
    void CalculaIndices();
    int CompressedNew() const { return compressed ? 1 : 0; }
    const C3DPoint& LimitMin() const { return limitMin; }
    const C3DPoint& LimitMax() const { return limitMax; }

protected:
    // Hands the tables to every frame set of every part.
    void InformaIndices();

private:
    float tableX[CPxl3DFrameSet::kTableSizeXY] = {};
    float tableY[CPxl3DFrameSet::kTableSizeXY] = {};
    float tableZ[CPxl3DFrameSet::kTableSizeZ] = {};
    bool tablesBuilt = false;
    bool compressed = false;
    C3DPoint limitMin{1.1754944e-38f, 1.1754944e-38f, 1.1754944e-38f};
    C3DPoint limitMax{-1.1754944e-38f, -1.1754944e-38f, -1.1754944e-38f};
};
