/*
 * Computes boxes of whole-vertex frames, packs their positions into 32-bit words and decodes both
 * packings back to points. Packing reads the model's box through the pointers given to
 * InformaLimites, so that call comes first; afterwards the float lists are empty. Positions
 * chooses the decoder from the set's flags, and the current packing also needs the tables from
 * InformaIndices. Limits and tables are plain pointers shared between copies, so they must stay
 * alive while a set still uses them.
 */
#include "pxlkit/engine3d/Frames.h"

#include <algorithm>
#include <cmath>

#include "platform/Process.h"

// The 3-metre radius in the text is half of kMaxExtent, the 6-metre limit on a side of the box.
const char* const kCompressTooLargeText = "No se puede comprimir un objeto de m\xE1s de 3 metros de radio.";
const char* const kCompressTooLargeCaption = "Exportador 3D";

void ShowCompressTooLarge() {
    plat::MessageBox(nullptr, kCompressTooLargeText, kCompressTooLargeCaption, plat::kMbIconError | plat::kMbOk);
}

namespace {

// Compared with absolute values: a hook counts from -5 to 5 metres on each axis, both ends
// included.
constexpr float kHookLimit = 5.0f;
constexpr float kOldGridStep = 3.0f / 512.0f;  // 0.005859375 m

// The older packing's grid: entry i & 0x3FF holds i steps for i = -512 .. 511.
const float* OldGrid() {
    // Built once, on the first call. Negative steps land in the upper half, so a raw 10-bit field
    // is an index without sign extension: i = -1 is entry 1023 (-0.005859375 m) and i = -512 is
    // entry 512 (-3 m).
    static const auto table = [] {
        struct Table {
            float value[1024];
        } t{};
        for (int i = -512; i < 512; ++i) t.value[i & 0x3FF] = static_cast<float>(i) * kOldGridStep;
        return t;
    }();
    return table.value;
}

// One axis index of the current packing: the offset into the box scaled to
// the axis's steps, truncated toward zero; an axis without extent gives 0.
int32_t AxisIndex(float value, float min, float scale) {
    const float d = value - min;
    // Must precede the product: on a flat axis the scale is 512 / 0, infinity, and 0 times
    // infinity is not a number.
    if (d == 0.0f) return 0;
    return PxlTrunc(d * scale);
}

} // namespace

// ---- CPxl3DFrame ----------------------------------------------------------------

bool CPxl3DFrame::HaveHook() const {
    return std::fabs(hook.x) <= kHookLimit && std::fabs(hook.y) <= kHookLimit && std::fabs(hook.z) <= kHookLimit;
}

// Reads only the float vertices, so it belongs before packing; with none, the box stays inverted
// at its starting values. Centring a frame that spans x = 2 .. 6 subtracts 4 and leaves -2 .. 2;
// the hook and offset are not changed.
void CPxl3DFrame::CalcBox(bool centre) {
    C3DPoint min(kFloatMax, kFloatMax, kFloatMax), max(-kFloatMax, -kFloatMax, -kFloatMax);
    for (int i = 0; i < vertices.count; ++i) {
        const C3DPoint& v = vertices.items[i];
        min = C3DPoint(std::min(min.x, v.x), std::min(min.y, v.y), std::min(min.z, v.z));
        max = C3DPoint(std::max(max.x, v.x), std::max(max.y, v.y), std::max(max.z, v.z));
    }
    if (centre) {
        const C3DPoint c = (min + max) * 0.5f;
        for (int i = 0; i < vertices.count; ++i) vertices.items[i] -= c;
        min -= c;
        max -= c;
    }
    bounds.min = min;
    bounds.max = max;
}

// The offset is not cleared and the box is not updated, so a second call shifts the frame again.
void CPxl3DFrame::CentOfset() {
    for (int i = 0; i < vertices.count; ++i) vertices.items[i] -= offset;
    hook -= offset;
}

// ---- CPxl3DFrameSet -------------------------------------------------------------

CPxl3DFrameSet::CPxl3DFrameSet(const CPxl3DFrameSet& other) : frames(other.frames) { CopyFields(other); }

CPxl3DFrameSet& CPxl3DFrameSet::operator=(const CPxl3DFrameSet& other) {
    if (this != &other) {
        frames = other.frames;
        CopyFields(other);
    }
    return *this;
}

void CPxl3DFrameSet::CopyFields(const CPxl3DFrameSet& other) {
    compressed = other.compressed;
    compressedNew = other.compressedNew;
    limitMin = other.limitMin;
    limitMax = other.limitMax;
    tableX = other.tableX;
    tableY = other.tableY;
    tableZ = other.tableZ;
    // The copy shares the tables: if it owned them too, both would free them.
    tablesOwned = false;
}

void CPxl3DFrameSet::InformaLimites(const C3DPoint* min, const C3DPoint* max) {
    limitMin = min;
    limitMax = max;
}

// Marks the set as packed the current way, so a later CompressNuevo returns at once.
void CPxl3DFrameSet::InformaIndices(float* x, float* y, float* z) {
    tableX = x;
    tableY = y;
    tableZ = z;
    compressedNew = true;
}

void CPxl3DFrameSet::LiberaIndicesDescomp() {
    if (!tablesOwned) return;
    tablesOwned = false;
    delete[] tableX;
    delete[] tableY;
    delete[] tableZ;
    tableX = tableY = tableZ = nullptr;
}

// The caller seeds the six values, which lets one box run on over several sets. Packed frames have
// no float vertices and add nothing.
void CPxl3DFrameSet::CalcLimits(float& minX, float& minY, float& minZ, float& maxX, float& maxY,
                                float& maxZ) const {
    for (int f = 0; f < frames.count; ++f) {
        const CLista<C3DPoint>& vs = frames.items[f].vertices;
        for (int i = 0; i < vs.count; ++i) {
            const C3DPoint& v = vs.items[i];
            if (minX >= v.x) minX = v.x;
            if (minY >= v.y) minY = v.y;
            if (minZ >= v.z) minZ = v.z;
            if (maxX <= v.x) maxX = v.x;
            if (maxY <= v.y) maxY = v.y;
            if (maxZ <= v.z) maxZ = v.z;
        }
    }
}

void CPxl3DFrameSet::CompressNuevo() {
    if (compressed || compressedNew) return;
    // Without a box there is nothing to pack against.
    if (!limitMin || !limitMax) return;
    const C3DPoint min = *limitMin, max = *limitMax;
    const float dX = max.x - min.x, dY = max.y - min.y, dZ = max.z - min.z;
    // For a box from 0 to 2 on x and z, kX = 256 and kZ = 1024, so 1.5 becomes index 384 on x and
    // 1536 on z. The far edge gives 512 and 2048, inside the 10 and 12 bits of the fields.
    const float kX = 512.0f / dX, kY = 512.0f / dY, kZ = 2048.0f / dZ;
    if (std::max({dX, dY, dZ}) > kMaxExtent) {
        ShowCompressTooLarge();
        return;
    }
    for (int f = 0; f < frames.count; ++f) {
        CPxl3DFrame& frame = frames.items[f];
        frame.packed.SetSize(frame.vertices.count);
        for (int i = 0; i < frame.vertices.count; ++i) {
            const C3DPoint& v = frame.vertices.items[i];
            const uint32_t iX = static_cast<uint32_t>(AxisIndex(v.x, min.x, kX));
            const uint32_t iY = static_cast<uint32_t>(AxisIndex(v.y, min.y, kY));
            const uint32_t iZ = static_cast<uint32_t>(AxisIndex(v.z, min.z, kZ));
            // Indices x = 384, y = 0, z = 1536 make 0x60000180; Decode takes the same three fields
            // apart.
            frame.packed.items[i] = iZ << 20 | (iY & 0x3FF) << 10 | (iX & 0x3FF);
        }
        frame.vertices.RemoveAll();
    }
    compressedNew = true;
    compressed = false;
}

// Does not test the tables; Positions does so before calling it.
C3DPoint CPxl3DFrameSet::Decode(uint32_t word) const {
    return C3DPoint(tableX[word & 0x3FF], tableY[(word >> 10) & 0x3FF], tableZ[word >> 20]);
}

C3DPoint CPxl3DFrameSet::DecodeOld(uint32_t word) {
    const float* grid = OldGrid();
    return C3DPoint(grid[(word >> 2) & 0x3FF], grid[(word >> 12) & 0x3FF], grid[(word >> 22) & 0x3FF]);
}

// Shifts move each 10-bit field to the top of the word and back down with its sign, giving field *
// 128, and field * 128 * 3 / 65536 is field * 3 / 512. Word 4 gives x = 128 and 0.005859375 m, as
// DecodeOld does. Lower bits are not masked and can add less than one step.
C3DPoint CPxl3DFrameSet::DecodeOldShift(uint32_t word) {
    constexpr float kUnit = 1.0f / 65536.0f;
    const int32_t w = static_cast<int32_t>(word);
    const int32_t x = static_cast<int32_t>(word << 20) >> 15;
    const int32_t y = static_cast<int32_t>(word << 10) >> 15;
    const int32_t z = w >> 15;
    return C3DPoint(static_cast<float>(x * 3) * kUnit, static_cast<float>(y * 3) * kUnit,
                    static_cast<float>(z * 3) * kUnit);
}

// The caller provides room in out for every vertex of the frame. When the answer is false, nothing
// has been written.
bool CPxl3DFrameSet::Positions(int f, C3DPoint* out) const {
    if (f < 0 || f >= frames.count) return false;
    const CPxl3DFrame& frame = frames.items[f];
    if (!frame.Compressed()) {
        std::copy(frame.vertices.items, frame.vertices.items + frame.vertices.count, out);
        return true;
    }
    const uint32_t* words = frame.packed.items;
    const int n = frame.packed.count;
    if (compressedNew) {
        if (!tableX || !tableY || !tableZ) return false;
        for (int i = 0; i < n; ++i) out[i] = Decode(words[i]);
        return true;
    }
    for (int i = 0; i < n; ++i) out[i] = DecodeOld(words[i]);
    return true;
}
