#pragma once
#include <cstdint>

#include "pxlkit/core/Box3D.h"
#include "pxlkit/core/Lista.h"
#include "pxlkit/core/Point3D.h"

// One whole-vertex frame of a model part: a position for every geometric
// vertex, as floats or packed one 32-bit word a vertex, with the frame's
// hook point, box, offset and increment.
class CPxl3DFrame {
public:
    CLista<C3DPoint> vertices;  // model space, metres; empty once packed
    CLista<uint32_t> packed;    // one word a vertex; empty while unpacked
    CLista<uint32_t> colors;    // 0xAARRGGBB a vertex, for files that carry them
    C3DPoint hook;              // outside the 5-metre cube: no hook
    C3DBox bounds{0, 0, 0, 0, 0, 0};
    C3DPoint offset;
    C3DPoint increment;

    bool Compressed() const { return packed.count > 0; }
    bool HaveHook() const;
    C3DBox& Bounds() { return bounds; }
    const C3DBox& Bounds() const { return bounds; }
    C3DPoint Center() const { return (bounds.min + bounds.max) * 0.5f; }

    // The box of the float vertices; centred, the frame moves so that its
    // box's centre is the origin.
    void CalcBox(bool centre);
    // Takes the offset out of every vertex and the hook.
    void CentOfset();
};

// The frames of one animation state and how their positions are packed.
// Two packings: the older one a fixed 3/512-metre grid around the origin
// (only read from files), the current one 10 + 10 + 12 bits against the
// whole model's box, decoded through the model's three tables.
class CPxl3DFrameSet {
public:
    static constexpr int kTableSizeXY = 1024;
    static constexpr int kTableSizeZ = 4096;
    // The largest extent the current packing takes, in metres.
    static constexpr float kMaxExtent = 6.0f;

    CPxl3DFrameSet() = default;
    // Copies share the tables and limits; only the original owns tables.
    CPxl3DFrameSet(const CPxl3DFrameSet& other);
    CPxl3DFrameSet& operator=(const CPxl3DFrameSet& other);
    ~CPxl3DFrameSet() = default;

    CLista<CPxl3DFrame> frames;

    bool Compressed() const { return compressed; }
    bool CompressedNew() const { return compressedNew; }
    const float* DesCompX() const { return tableX; }
    const float* DesCompY() const { return tableY; }
    const float* DesCompZ() const { return tableZ; }
    bool IndDescomValidos() const { return tablesOwned; }

    void InformaLimites(const C3DPoint* min, const C3DPoint* max);
    void InformaIndices(float* x, float* y, float* z);
    void LiberaIndicesDescomp();
    // Widens the running box by every float vertex of every frame.
    void CalcLimits(float& minX, float& minY, float& minZ, float& maxX, float& maxY, float& maxZ) const;
    // Packs every frame against the box of InformaLimites; a box over 6 m
    // on any axis is refused with a message and nothing is packed.
    void CompressNuevo();

    // Decoding of one packed word.
    C3DPoint Decode(uint32_t word) const;           // current packing, through the tables
    static C3DPoint DecodeOld(uint32_t word);       // older packing, through its grid table
    static C3DPoint DecodeOldShift(uint32_t word);  // older packing by shifts, the software lists' form
    // The positions of frame f in whichever form the set keeps them; false
    // when f is out of range or packed positions have no tables to decode.
    bool Positions(int f, C3DPoint* out) const;

    bool compressed = false;     // older packing
    bool compressedNew = false;  // current packing
    const C3DPoint* limitMin = nullptr;
    const C3DPoint* limitMax = nullptr;
    float* tableX = nullptr;
    float* tableY = nullptr;
    float* tableZ = nullptr;
    bool tablesOwned = false;

private:
    void CopyFields(const CPxl3DFrameSet& other);
};

// The message of a box too large for the packing (Windows-1252 text).
extern const char* const kCompressTooLargeText;
extern const char* const kCompressTooLargeCaption;
// Shows it through the platform's message box.
void ShowCompressTooLarge();
