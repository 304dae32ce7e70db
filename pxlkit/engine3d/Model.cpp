/*
 * Keeps one placement, state and frame for a model made of named parts and passes each change on
 * to those parts. Placement setters only mark the world matrix as stale, and it is rebuilt when
 * next asked for. Questions about hooks and offsets read the first part's frames and apply the
 * placement to them. Packing measures all parts, packs them against one common box and builds
 * decoding tables inside the model. The frame sets point at those tables and limits, so copying a
 * model has to redirect the pointers.
 */
#include "pxlkit/engine3d/Model.h"

#include <algorithm>
#include <cstring>

#include "platform/Text.h"
#include "pxlkit/engine3d/ListMoves.h"
#include "pxlkit/engine3d/Placement.h"

namespace {


// Entry i is min + i steps: a running sum at extended precision, each entry
// rounded to float as it is stored.
void FillAxis(float* table, int size, float min, float max, int steps) {
    // Limits of -1 and 1 with 512 steps give a step of 1/256, so entry 0 is -1 and entry 256 is 0.
    const float step = (max - min) / static_cast<float>(steps);
    long double sum = min;
    for (int i = 0; i < size; ++i) {
        table[i] = static_cast<float>(sum);
        sum += step;
    }
}

} // namespace

// ---- CPxl3DModelItem: packing ----------------------------------------------------

C3DBox CPxl3DModelItem::calcLimits() const {
    // The box starts inside out, with the largest float as its minimum and the lowest as its
    // maximum, so the first real point replaces both corners. An item with no states returns it
    // that way.
    C3DBox box(kFloatMax, kFloatMax, kFloatMax, -kFloatMax, -kFloatMax, -kFloatMax);
    for (int s = 0; s < states.count; ++s)
        states.items[s].CalcLimits(box.min.x, box.min.y, box.min.z, box.max.x, box.max.y, box.max.z);
    return box;
}

void CPxl3DModelItem::CompressNuevo() {
    for (int s = 0; s < states.count; ++s) states.items[s].CompressNuevo();
}

// The frame sets keep these addresses and not the values, so the points must live as long as the
// sets use them.
void CPxl3DModelItem::InformaLimites(const C3DPoint* min, const C3DPoint* max) {
    for (int s = 0; s < states.count; ++s) states.items[s].InformaLimites(min, max);
}

void CPxl3DModelItem::InformaIndices(float* x, float* y, float* z) {
    for (int s = 0; s < states.count; ++s) states.items[s].InformaIndices(x, y, z);
}

// ---- CPxl3DModel: life ----------------------------------------------------------

CPxl3DModel::CPxl3DModel(const CPxl3DModel& other) { CopyFrom(other); }

CPxl3DModel& CPxl3DModel::operator=(const CPxl3DModel& other) {
    if (this != &other) CopyFrom(other);
    return *this;
}

// Copies field by field, so a new member has to be added here as well or copies will lack it. The
// parts come first because the loop at the end works on the copied frame sets.
void CPxl3DModel::CopyFrom(const CPxl3DModel& other) {
    items = other.items;
    forceInvisible = other.forceInvisible;
    forceVisibleSet = other.forceVisibleSet;
    applyOffset = other.applyOffset;
    selected = other.selected;
    vertexBuffersPending = other.vertexBuffersPending;
    state = other.state;
    frame = other.frame;
    matrix = other.matrix;
    position = other.position;
    std::copy(other.direction, other.direction + 3, direction);
    std::copy(other.scaling, other.scaling + 3, scaling);
    matrixDirty = other.matrixDirty;
    std::copy(other.tableX, other.tableX + CPxl3DFrameSet::kTableSizeXY, tableX);
    std::copy(other.tableY, other.tableY + CPxl3DFrameSet::kTableSizeXY, tableY);
    std::copy(other.tableZ, other.tableZ + CPxl3DFrameSet::kTableSizeZ, tableZ);
    tablesBuilt = other.tablesBuilt;
    compressed = other.compressed;
    limitMin = other.limitMin;
    limitMax = other.limitMax;
    // The copied frame sets still point into the original; they decode
    // through this model's own tables and box instead.
    for (int i = 0; i < items.count; ++i)
        for (int s = 0; s < items.items[i].states.count; ++s) {
            CPxl3DFrameSet& set = items.items[i].states.items[s];
            // Each pointer is compared before it is changed, so a set that was never handed tables
            // or limits keeps what it had.
            if (set.tableX == other.tableX) set.tableX = tableX;
            if (set.tableY == other.tableY) set.tableY = tableY;
            if (set.tableZ == other.tableZ) set.tableZ = tableZ;
            if (set.limitMin == &other.limitMin) set.limitMin = &limitMin;
            if (set.limitMax == &other.limitMax) set.limitMax = &limitMax;
        }
}

void CPxl3DModel::Destroy() {
    items.RemoveAll();
    position = C3DPoint();
    direction[0] = direction[1] = direction[2] = ANGLE();
    scaling[0] = scaling[1] = scaling[2] = 1.0f;
    matrix.SetIdentity();
    // The next CalcMatrix call then rebuilds the matrix from the reset placement.
    matrixDirty = true;
    forceInvisible = forceVisibleSet = false;
    state = frame = selected = 0;
    // Both flags guard work that is done once; clearing them lets a newly loaded model be packed
    // and get tables for its own limits.
    tablesBuilt = compressed = false;
    limitMin = C3DPoint(1.1754944e-38f, 1.1754944e-38f, 1.1754944e-38f);
    limitMax = C3DPoint(-1.1754944e-38f, -1.1754944e-38f, -1.1754944e-38f);
    applyOffset = false;
}

void CPxl3DModel::Create(const char* path) {
    // Emptied first so that parts loaded earlier do not stay beside those of the new file.
    items.RemoveAll();
    Add(path);
    applyOffset = false;
}

// ---- parts ----------------------------------------------------------------------

CPxl3DModelItem& CPxl3DModel::operator()(const char* itemName) {
    // Binary search for the first part not below the key, which needs the list sorted by name at
    // all times. With "arm" and "leg", looking for "head" ends at 1 and the new part goes between
    // them. An insertion raises the index of every later part by one, so an index taken earlier
    // may then name another part.
    const CPxl3DModelItem key(itemName);
    int low = 0, high = items.count;
    while (low < high) {
        const int middle = (low + high) / 2;
        if (items.items[middle] < key)
            low = middle + 1;
        else
            high = middle;
    }
    // `low` equals the count when every name sorts before the key, so the bound is tested before
    // the part is read.
    if (low < items.count && items.items[low] == key) return items.items[low];
    CPxl3DModelItem& made = ListInsertAt(items, low);
    // The new part must get the searched name at once, because its place in the list was chosen
    // for that name.
    made.SetName(itemName);
    return made;
}

void CPxl3DModel::SelectSubModel(const char* itemName) {
    const int found = GetSubModelNumber(itemName);
    // The count lies just past the last part, so the range checks in the selected-part methods
    // reject it and they do nothing or return an empty name.
    selected = found < 0 ? items.count : found;
}

int CPxl3DModel::GetSubModelNumber(const char* itemName) const {
    const CPxl3DModelItem key(itemName);
    // Goes through the parts one by one and so does not depend on their order. Unlike operator()
    // it never inserts; an unknown name gives -1.
    for (int i = 0; i < items.count; ++i)
        if (items.items[i] == key) return i;
    return -1;
}

const char* CPxl3DModel::SelectedSubModelName() const {
    // SelectSubModel(int) stores its number unchecked, so both ends of the range are tested here
    // and in the texture setters.
    return selected >= 0 && selected < items.count ? items.items[selected].Name() : "";
}

void CPxl3DModel::SetSelectedSubModelTexture(CPxl3DTexture* texture) {
    if (selected >= 0 && selected < items.count) items.items[selected].SetTexture(texture);
}

void CPxl3DModel::SetSelectedSubModelTexture(CPxl3DTexture* texture, CPxl3DTexture* texture2) {
    if (selected >= 0 && selected < items.count) items.items[selected].SetTexture(texture, texture2);
}

void CPxl3DModel::SetSubModelTexture(int i, CPxl3DTexture* texture) {
    // The part stays selected afterwards, which replaces the caller's earlier selection. A number
    // out of range still changes the selection but sets no texture.
    SelectSubModel(i);
    SetSelectedSubModelTexture(texture);
}

void CPxl3DModel::SetSubModelTexture(int i, CPxl3DTexture* texture, CPxl3DTexture* texture2) {
    SelectSubModel(i);
    SetSelectedSubModelTexture(texture, texture2);
}

// ---- states, frames, levels -----------------------------------------------------

void CPxl3DModel::SetState(int s) {
    for (int i = 0; i < items.count; ++i) items.items[i].SetState(s);
    // Stored as given, with no check against the states the parts have. The methods without a
    // state argument use this value to look up frames.
    state = s;
}

void CPxl3DModel::SetFrame(int f, int m) {
    for (int i = 0; i < items.count; ++i) items.items[i].SetFrame(f, m);
    // The model keeps only the frame number, unclamped; `m` goes to the parts alone.
    frame = f;
}

void CPxl3DModel::SetDetail(int d) {
    for (int i = 0; i < items.count; ++i) items.items[i].SetDetail(d);
}

void CPxl3DModel::RemoveDetail(int d) {
    for (int i = 0; i < items.count; ++i) items.items[i].RemoveDetail(d);
}

void CPxl3DModel::RemoveState(int s) {
    for (int i = 0; i < items.count; ++i) items.items[i].RemoveState(s);
    // A state the first part no longer has leaves no frame count to limit to.
    const bool valid = items.count && state >= 0 && state < items.items[0].states.count;
    // Keeps the frame below the frame count of whatever state now has this number: frame 7 becomes
    // 4 if that state has 5 frames. With no frames the inner result is -1, which the outer max
    // raises to 0.
    frame = valid ? std::max(0, std::min(frame, items.items[0].NFrames(state) - 1)) : 0;
}

void CPxl3DModel::RemoveFrame(int s, int f) {
    for (int i = 0; i < items.count; ++i) items.items[i].RemoveFrame(s, f);
    // The same limit as in RemoveState, needed when the last frame was current: at frame 9 of 10,
    // removing one leaves 9 frames and the model at frame 8.
    const bool valid = items.count && state >= 0 && state < items.items[0].states.count;
    frame = valid ? std::max(0, std::min(frame, items.items[0].NFrames(state) - 1)) : 0;
}

// ---- placement ------------------------------------------------------------------

void CPxl3DModel::SetPosition(const C3DPoint& p) {
    position = p;
    matrixDirty = true;
    // The point given is taken as final, so CalcMatrix must not add the frame's offset to it.
    applyOffset = false;
}

void CPxl3DModel::SetInitialPosition(const C3DPoint& p) {
    position = p;
    matrixDirty = true;
    // From here on CalcMatrix and GetPosition add the current frame's turned offset to the stored
    // point, which itself stays as given.
    applyOffset = true;
}

void CPxl3DModel::SetDirection(ANGLE a, ANGLE b, ANGLE c) {
    direction[0] = a;
    direction[1] = b;
    direction[2] = c;
    // Nothing is computed yet, so several placement changes in a row cost one rebuild.
    matrixDirty = true;
}

void CPxl3DModel::SetScaling(float x, float y, float z) {
    scaling[0] = x;
    scaling[1] = y;
    scaling[2] = z;
    matrixDirty = true;
}

void CPxl3DModel::ForzeVisible(bool b) {
    // Records that a choice was made and not which one, so it becomes true for a false `b` as
    // well. The value itself goes to the parts.
    forceVisibleSet = true;
    for (int i = 0; i < items.count; ++i) items.items[i].ForzeVisible(b);
}

const C3DMatrix& CPxl3DModel::WorldMatrix() {
    // The caller gets a reference to the member, whose contents change at the next rebuild; copy
    // it to keep an earlier placement.
    CalcMatrix();
    return matrix;
}

void CPxl3DModel::CalcMatrix() {
    if (!matrixDirty) return;
    matrixDirty = false;
    // PtOfs looks the frame up in the first part, so the offset is used only when that part has
    // the current state and frame. Otherwise the plain position places the model.
    const bool offset = applyOffset && items.count && items.items[0].HasFrame(state, frame);
    matrix = PxlPlacementMatrix(offset ? position + PtOfs() : position, direction, scaling);
}

// ---- forwarded to every part ----------------------------------------------------

void CPxl3DModel::AjustarEnPaleta(tagPALETTEENTRY* palette, int first, int count) {
    for (int i = 0; i < items.count; ++i) items.items[i].AjustarEnPaleta(palette, first, count);
}

void CPxl3DModel::SetTexture(const char* textureFile, const char* path) {
    for (int i = 0; i < items.count; ++i) items.items[i].SetTexture(textureFile, path);
}

void CPxl3DModel::SetTexture(CPxl3DTexture* texture) {
    for (int i = 0; i < items.count; ++i) items.items[i].SetTexture(texture);
}

void CPxl3DModel::SetTexture(CPxl3DTexture* texture, CPxl3DTexture* texture2) {
    for (int i = 0; i < items.count; ++i) items.items[i].SetTexture(texture, texture2);
}

int CPxl3DModel::AddTextureMap(float su, float sv, CPunto a, CPunto b) {
    for (int i = 0; i < items.count; ++i) items.items[i].AddTextureMap(su, sv, a, b);
    if (items.count == 0) return 0;
    const CPxl3DModelItem& first = items.items[0];
    // Read after the set was added, so the count less one is its number, taken from the first
    // level of the first part. The answer is 0 for a model without parts and -1 when the first
    // part has no levels.
    return first.details.count ? first.details.items[0].texMaps.count - 1 : -1;
}

int CPxl3DModel::AddTextureMap(float su, float sv, float c, float d) {
    // Turns the floats into 16.16 fixed point, where 0.5 becomes 32768. `c` serves as both
    // coordinates of the first point and `d` as both of the second.
    const int32_t cf = PxlTrunc(double(c) * 65536.0), df = PxlTrunc(double(d) * 65536.0);
    return AddTextureMap(su, sv, CPunto(cf, cf), CPunto(df, df));
}

void CPxl3DModel::AddTextureMapVertexBuffer(const char* textureFile, float su, float sv, CPunto a, CPunto b) {
    for (int i = 0; i < items.count; ++i) items.items[i].AddTextureMapVertexBuffer(textureFile, su, sv, a, b);
}

void CPxl3DModel::AddTextureVertexBuffer(const char* textureFile, const char* textureFile2) {
    for (int i = 0; i < items.count; ++i) items.items[i].AddTextureVertexBuffer(textureFile, textureFile2);
}

void CPxl3DModel::SetTextureMapVertexBuffer(int m) {
    for (int i = 0; i < items.count; ++i) items.items[i].SetTextureMapVertexBuffer(m);
}

void CPxl3DModel::SetTextureVertexBuffer(int i) {
    for (int k = 0; k < items.count; ++k) items.items[k].SetTextureVertexBuffer(i);
}

// ---- world-space questions ------------------------------------------------------

C3DPoint CPxl3DModel::Turned(const C3DPoint& p) const { return PxlPlaceTurned(p, direction, scaling); }

// With `rel`, the offset added is that of the current frame and not of frame `f`. It is added in
// model space, so it is scaled and turned together with the hook before the position moves both.
// `s` and `f` must name a frame of the first part.
C3DPoint CPxl3DModel::PtHook(int s, int f, bool rel) const {
    C3DPoint hook = FrameOf(s, f).hook;
    if (rel) hook += FrameOf(state, frame).offset;
    return Placed(hook);
}

// The same sum as in PtHook, left in model space: no scaling, turning or position.
C3DPoint CPxl3DModel::PtHookRel(int s, int f, bool rel) const {
    C3DPoint hook = FrameOf(s, f).hook;
    if (rel) hook += FrameOf(state, frame).offset;
    return hook;
}

C3DPoint CPxl3DModel::VHook(int s, int f) const {
    // Both frames need a hook, otherwise there is no movement to measure and the answer is the
    // zero vector. The position cancels out in the difference, which leaves the hook's scaled and
    // turned step: hooks at x 1 and 3 with scaling 2 and no turn give 4.
    if (!HaveHook(s, f) || !HaveHook(s, f + 1)) return C3DPoint();
    return PtHook(s, f + 1, false) - PtHook(s, f, false);
}

C3DPoint CPxl3DModel::PtRef1() const {
    // Fixed to state 0, frame 0, whatever is current, and only scaled, so the result does not
    // follow the model's direction or position.
    const C3DPoint& h = FrameOf(0, 0).hook;
    return C3DPoint(h.x * scaling[0], h.y * scaling[1], h.z * scaling[2]);
}

C3DPoint CPxl3DModel::PtRef2() const {
    const C3DPoint& o = FrameOf(0, 0).offset;
    return C3DPoint(o.x * scaling[0], o.y * scaling[1], o.z * scaling[2]);
}

C3DBox CPxl3DModel::BoundsRel(int s, int f) const {
    C3DBox box;
    // Joins the boxes of all parts in model space. Parts need not have the same frames, so one
    // that lacks this frame is passed over.
    for (int i = 0; i < items.count; ++i)
        if (items.items[i].HasFrame(s, f)) box |= items.items[i].Bounds(s, f);
    return box;
}

C3DPoint CPxl3DModel::GetWorldPosition(const C3DPoint& p, ANGLE a1, ANGLE a2, ANGLE a3, int s, int f,
                                       bool add) const {
    const C3DPoint& o = FrameOf(s, f).offset;
    C3DPoint v(o.x * scaling[0], o.y * scaling[1], o.z * scaling[2]);
    // Turns by the angles given and not by the model's own direction, though the scaling is the
    // model's. The order YZ, XZ, XY matters, because turns in different planes cannot be swapped.
    v.DoRotateYZ(a3).DoRotateXZ(a1).DoRotateXY(a2);
    // Without `add` only the height moves: for p (10, 20, 0) and a turned offset (1, 2, 3) the
    // answer is (10, 20, 3) in place of (11, 22, 3).
    return add ? p + v : C3DPoint(p.x, p.y, p.z + v.z);
}

C3DPoint CPxl3DModel::GetPosition() const {
    if (!applyOffset) return position;
    const C3DPoint o = PtOfs();
    // Only x and y take the frame's offset here, while the world matrix takes all three. The
    // height returned is the one that was set.
    return C3DPoint(position.x + o.x, position.y + o.y, position.z);
}

// ---- packing ----------------------------------------------------------------------

C3DBox CPxl3DModel::calcLimits() {
    C3DBox box(kFloatMax, kFloatMax, kFloatMax, -kFloatMax, -kFloatMax, -kFloatMax);
    for (int i = 0; i < items.count; ++i) box |= items.items[i].calcLimits();
    // Frame sets already given these addresses by InformaLimites see the new values at once, so a
    // recalculation also affects frames packed earlier.
    limitMin = box.min;
    limitMax = box.max;
    return box;
}

void CPxl3DModel::CompressNuevo() {
    // Packs only once; the flag stays set until Destroy clears it or another model is copied over
    // this one.
    if (compressed) return;
    const C3DBox box = calcLimits();
    // Comes before the packing, so that every frame set is packed against the same model-wide box
    // and one set of tables can decode them all.
    for (int i = 0; i < items.count; ++i) items.items[i].InformaLimites(&limitMin, &limitMax);
    // One axis over the limit is enough to refuse the whole model. `compressed` stays false then,
    // so a later call tries again.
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
    // Later changes to the limits do not reach tables that are already built.
    if (tablesBuilt) return;
    FillAxis(tableX, CPxl3DFrameSet::kTableSizeXY, limitMin.x, limitMax.x, 512);
    FillAxis(tableY, CPxl3DFrameSet::kTableSizeXY, limitMin.y, limitMax.y, 512);
    // The height is divided four times as finely as x and y: an extent of 6 gives steps of about
    // 0.0029 here against 0.0117 there.
    FillAxis(tableZ, CPxl3DFrameSet::kTableSizeZ, limitMin.z, limitMax.z, 2048);
    tablesBuilt = true;
}

void CPxl3DModel::InformaIndices() {
    // Passes the addresses of this model's own arrays, so the frame sets depend on the model
    // staying alive. CopyFrom redirects them in a copy.
    for (int i = 0; i < items.count; ++i) items.items[i].InformaIndices(tableX, tableY, tableZ);
}
