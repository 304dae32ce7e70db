#include "pxlkit/engine3d/Model.h"

#include <algorithm>

namespace {

constexpr float kFloatMax = 3.4028235e38f;

// Entry i is min + i steps: a running sum at extended precision, each entry
// rounded to float as it is stored.
void FillAxis(float* table, int size, float min, float max, int steps) {
    const float step = (max - min) / static_cast<float>(steps);
    long double sum = min;
    for (int i = 0; i < size; ++i) {
        table[i] = static_cast<float>(sum);
        sum += step;
    }
}

} // namespace

// ---- CPxl3DModelItem ------------------------------------------------------------

C3DBox CPxl3DModelItem::calcLimits() const {
    C3DBox box(kFloatMax, kFloatMax, kFloatMax, -kFloatMax, -kFloatMax, -kFloatMax);
    for (int s = 0; s < states.count; ++s)
        states.items[s].CalcLimits(box.min.x, box.min.y, box.min.z, box.max.x, box.max.y, box.max.z);
    return box;
}

void CPxl3DModelItem::CompressNuevo() {
    for (int s = 0; s < states.count; ++s) states.items[s].CompressNuevo();
}

void CPxl3DModelItem::InformaLimites(const C3DPoint* min, const C3DPoint* max) {
    for (int s = 0; s < states.count; ++s) states.items[s].InformaLimites(min, max);
}

void CPxl3DModelItem::InformaIndices(float* x, float* y, float* z) {
    for (int s = 0; s < states.count; ++s) states.items[s].InformaIndices(x, y, z);
}

// ---- CPxl3DModel ----------------------------------------------------------------

C3DBox CPxl3DModel::calcLimits() {
    C3DBox box(kFloatMax, kFloatMax, kFloatMax, -kFloatMax, -kFloatMax, -kFloatMax);
    for (int i = 0; i < items.count; ++i) box |= items.items[i].calcLimits();
    limitMin = box.min;
    limitMax = box.max;
    return box;
}

void CPxl3DModel::CompressNuevo() {
    if (compressed) return;
    const C3DBox box = calcLimits();
    for (int i = 0; i < items.count; ++i) items.items[i].InformaLimites(&limitMin, &limitMax);
    if (std::max({box.WidthX(), box.WidthY(), box.WidthZ()}) > CPxl3DFrameSet::kMaxExtent) {
        ShowCompressTooLarge();
        return;
    }
    for (int i = 0; i < items.count; ++i) items.items[i].CompressNuevo();
    compressed = true;
    CalculaIndices();
    InformaIndices();
}

void CPxl3DModel::CalculaIndices() {
    if (tablesBuilt) return;
    FillAxis(tableX, CPxl3DFrameSet::kTableSizeXY, limitMin.x, limitMax.x, 512);
    FillAxis(tableY, CPxl3DFrameSet::kTableSizeXY, limitMin.y, limitMax.y, 512);
    FillAxis(tableZ, CPxl3DFrameSet::kTableSizeZ, limitMin.z, limitMax.z, 2048);
    tablesBuilt = true;
}

void CPxl3DModel::InformaIndices() {
    for (int i = 0; i < items.count; ++i) items.items[i].InformaIndices(tableX, tableY, tableZ);
}
