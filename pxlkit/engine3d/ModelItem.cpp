/*
 * Keeps one model part together: copying, naming, selection, editing and the software decoding of
 * its current frame. The setters only record a choice and clear the ready flags it makes stale;
 * PrepareVerticesSoftWare later decodes the frame and sets its flag again. Editing works on the
 * lists of levels and states in place and pulls the selection back into range. Destroy returns an
 * item to its empty state, and assignment runs it before CopyFrom. The two static work arrays
 * belong to all items at once, so their contents must not be relied on across calls to other
 * items.
 */
#include "pxlkit/engine3d/ModelItem.h"

#include <algorithm>
#include <cstring>
#include <vector>

#include "platform/Text.h"
#include "pxlkit/engine3d/DeviceBuffers.h"
#include "pxlkit/engine3d/ListMoves.h"
#include "pxlkit/engine3d/Texture3D.h"
#include "pxlkit/gui/Device.h"

CLista<_D3DTLVERTEX> CPxl3DModelItem::tlVertices;
CLista<C3DPoint> CPxl3DModelItem::tfpVertices;

void PxlCopyName(char (&out)[128], const char* text, bool upper) {
    // Clearing the whole buffer keeps stray memory out of saved files, since Save writes all 128
    // bytes of a texture name. It also supplies the terminator that strncpy leaves out for a text
    // of 127 characters or more. A null text gives an empty name.
    std::memset(out, 0, sizeof out);
    if (text) std::strncpy(out, text, sizeof out - 1);
    if (upper) plat::CharUpperText(out);
}

CPxl3DModelItem::CPxl3DModelItem(const char* text) {
    PxlCopyName(name, text, true);
    PxlCopyName(textureName, "", false);
    PxlCopyName(textureName2, "", false);
}

CPxl3DModelItem::CPxl3DModelItem(const CPxl3DModelItem& other) { CopyFrom(other); }

CPxl3DModelItem& CPxl3DModelItem::operator=(const CPxl3DModelItem& other) {
    // Assigning an item to itself must do nothing, because Destroy would empty the source before
    // it is copied.
    if (this != &other) {
        Destroy();
        CopyFrom(other);
    }
    return *this;
}

CPxl3DModelItem::~CPxl3DModelItem() { Destroy(); }

// Expects a target that is new or just destroyed: vertexBuffer is overwritten here without being
// given back first.
void CPxl3DModelItem::CopyFrom(const CPxl3DModelItem& other) {
    std::memcpy(name, other.name, sizeof name);
    std::memcpy(textureName, other.textureName, sizeof textureName);
    std::memcpy(textureName2, other.textureName2, sizeof textureName2);
    details = other.details;
    details2 = other.details2;
    states = other.states;
    litVertices = other.litVertices;
    positions = other.positions;
    stateCount = other.stateCount;
    state = other.state;
    frame = other.frame;
    texMap = other.texMap;
    detail = other.detail;
    texture = other.texture;
    texture2 = other.texture2;
    positionsReady = other.positionsReady;
    softPositionsReady = other.softPositionsReady;
    texCoordsReady = other.texCoordsReady;
    transparentTexture = other.transparentTexture;
    hasColors = other.hasColors;
    textureNames = other.textureNames;
    textures = other.textures;
    forceVisible = other.forceVisible;
    // Each hold of the original is taken again, so that both can give theirs back.
    for (int i = 0; i < other.holds_.count; ++i) Hold(other.holds_.items[i].text, nullptr, kNoColorKey);
    bufferDevice_ = other.bufferDevice_;
    vertexBuffer = CopyVertexBuffer(bufferDevice_, other.vertexBuffer, sizeof(_D3DLVERTEX));
    // The buffer and its device are set or cleared as a pair, since DestroyVertexBuffer needs
    // both.
    if (!vertexBuffer) bufferDevice_ = nullptr;
}

// The comparison itself is case-sensitive; names match regardless of case only because the
// constructor and SetName store them upper-case.
bool CPxl3DModelItem::operator==(const CPxl3DModelItem& o) const { return std::strcmp(name, o.name) == 0; }
bool CPxl3DModelItem::operator<(const CPxl3DModelItem& o) const { return std::strcmp(name, o.name) < 0; }

void CPxl3DModelItem::SetName(const char* text) { PxlCopyName(name, text, true); }

void CPxl3DModelItem::End() {
    tlVertices.RemoveAll();
    tfpVertices.RemoveAll();
}

bool CPxl3DModelItem::HasFrame(int s, int f) const {
    return s >= 0 && s < states.count && f >= 0 && f < states.items[s].frames.count;
}

bool CPxl3DModelItem::HaveHook(int s, int f) const {
    return HasFrame(s, f) && states.items[s].frames.items[f].HaveHook();
}

// The frame number is not adjusted to the new state. If that state has fewer frames, HasFrame
// fails and PrepareVerticesSoftWare decodes nothing until SetFrame picks a valid one.
void CPxl3DModelItem::SetState(int s) {
    if (s == state) return;
    state = s;
    positionsReady = softPositionsReady = false;
}

// The frame affects only positions and the map only texture coordinates, so each change discards
// just its own prepared data.
void CPxl3DModelItem::SetFrame(int f, int m) {
    if (f != frame) {
        frame = f;
        positionsReady = softPositionsReady = false;
    }
    if (m != texMap) {
        texMap = m;
        texCoordsReady = false;
    }
}

void CPxl3DModelItem::SetDetail(int d) {
    if (d == detail) return;
    detail = d;
    positionsReady = softPositionsReady = texCoordsReady = false;
}

void CPxl3DModelItem::RemoveState(int s) {
    if (s < 0 || s >= states.count) return;
    states.items[s].LiberaIndicesDescomp();
    ListRemoveAt(states, s);
    stateCount = states.count;
    // The selected number stays unless it falls off the end: with three states and state 2
    // selected, removing any of them selects state 1. An empty list gives state 0 and frame -1.
    state = std::max(0, std::min(state, states.count - 1));
    frame = states.count ? std::min(frame, states.items[state].frames.count - 1) : -1;
    positionsReady = softPositionsReady = false;
}

void CPxl3DModelItem::RemoveFrame(int s, int f) {
    if (!HasFrame(s, f)) return;
    ListRemoveAt(states.items[s].frames, f);
    if (states.count == 0)
        frame = -1;
    else if (state >= 0 && state < states.count)
        frame = std::min(frame, states.items[state].frames.count - 1);
}

void CPxl3DModelItem::RemoveDetail(int d) {
    if (d < 0 || d >= details.count) return;
    ListRemoveAt(details, d);
    // The second list may be shorter than the first, or empty.
    if (d < details2.count) ListRemoveAt(details2, d);
    positionsReady = softPositionsReady = false;
    // The coarser levels use a prefix of the vertices; without a level left
    // there is no length to cut to and the frames stay as they are.
    if (d != 0 || details.count == 0) return;
    // Level 0 sets the length of the frames. If it had 500 geometric vertices and the next level
    // has 200, each longer frame is cut to 200, in packed or float form alike.
    const int keep = details.items[0].geomCount;
    for (int s = 0; s < states.count; ++s)
        for (int f = 0; f < states.items[s].frames.count; ++f) {
            CPxl3DFrame& fr = states.items[s].frames.items[f];
            if (fr.Compressed()) {
                if (fr.packed.count > keep) fr.packed.SetSize(keep);
            } else if (fr.vertices.count > keep) {
                fr.vertices.SetSize(keep);
            }
            if (fr.colors.count > keep) fr.colors.SetSize(keep);
        }
}

namespace {

// Whether the map is a permutation of 0 .. n - 1.
bool IsPermutation(const CLista<int>& map) {
    // Entries that are all in range and never repeat must fill every slot, so no second pass is
    // needed. The map {1, 1, 0} fails at its second entry.
    std::vector<bool> seen(static_cast<size_t>(map.count), false);
    for (int j = 0; j < map.count; ++j) {
        const int to = map.items[j];
        if (to < 0 || to >= map.count || seen[static_cast<size_t>(to)]) return false;
        seen[static_cast<size_t>(to)] = true;
    }
    return true;
}

template <class T>
void Permute(T* values, int count, const CLista<int>& map) {
    // A list shorter than the map is left as it is, since some targets would lie past its end.
    if (count < map.count) return;
    // Moving in place would overwrite values still to be moved, hence the copy. With the map {2,
    // 0, 1}, the values a, b, c become b, c, a.
    std::vector<T> moved(values, values + map.count);
    for (int j = 0; j < map.count; ++j) values[map.items[j]] = moved[static_cast<size_t>(j)];
}

} // namespace

void CPxl3DModelItem::RemapVerts(const CLista<int>& map, bool alsoFaces) {
    if (!IsPermutation(map)) return;
    const int n = map.count;
    for (int s = 0; s < states.count; ++s)
        for (int f = 0; f < states.items[s].frames.count; ++f) {
            CPxl3DFrame& fr = states.items[s].frames.items[f];
            if (fr.Compressed())
                Permute(fr.packed.items, fr.packed.count, map);
            else
                Permute(fr.vertices.items, fr.vertices.count, map);
        }
    positionsReady = softPositionsReady = false;
    if (!alsoFaces) return;
    for (int d = 0; d < details.count; ++d) {
        CPxl3DModelItemDetailInfo& level = details.items[d];
        // Indices from n upwards name duplicated render vertices, which keep their slots.
        for (int i = 0; i < level.renderFaces.count; ++i)
            if (level.renderFaces.items[i] < n)
                level.renderFaces.items[i] = static_cast<uint16_t>(map.items[level.renderFaces.items[i]]);
        // The entries hold geometric vertex numbers, so their values are mapped while their places
        // stay.
        for (int i = 0; i < level.dupMap.count; ++i)
            if (level.dupMap.items[i] >= 0 && level.dupMap.items[i] < n)
                level.dupMap.items[i] = map.items[level.dupMap.items[i]];
        for (int m = 0; m < level.texMaps.count; ++m)
            Permute(level.texMaps.items[m].items, level.texMaps.items[m].count, map);
    }
    texCoordsReady = false;
}

void CPxl3DModelItem::Destroy() {
    forceVisible = false;
    frame = -1;
    detail = 0;
    details.RemoveAll();
    details2.RemoveAll();
    for (int s = 0; s < states.count; ++s) states.items[s].LiberaIndicesDescomp();
    states.RemoveAll();
    litVertices.RemoveAll();
    positions.RemoveAll();
    // This array is shared, so destroying one item empties it for all of them.
    tlVertices.RemoveAll();
    state = stateCount = 0;
    FreeTxtr();
    positionsReady = softPositionsReady = texCoordsReady = false;
    DestroyVertexBuffer();
}

// May be called repeatedly: the cleared handle makes the next call do nothing.
void CPxl3DModelItem::DestroyVertexBuffer() {
    if (vertexBuffer && bufferDevice_) bufferDevice_->DestroyVertexBuffer(vertexBuffer);
    vertexBuffer = 0;
    bufferDevice_ = nullptr;
}

// The array only grows, first to the selected level's vertex count, with the second list
// preferred, and then to the frame's own count. Both must be done before decoding writes through
// the bare pointer.
void CPxl3DModelItem::PrepareVerticesSoftWare() {
    int wanted = 0;
    if (detail >= 0 && detail < details2.count)
        wanted = details2.items[detail].geomCount;
    else if (detail >= 0 && detail < details.count)
        wanted = details.items[detail].geomCount;
    if (positions.count < wanted) positions.SetSize(wanted);
    // Without a valid frame the flag stays false, so a later call tries again.
    if (softPositionsReady || !HasFrame(state, frame)) return;
    softPositionsReady = true;
    const CPxl3DFrameSet& set = states.items[state];
    const CPxl3DFrame& fr = set.frames.items[frame];
    const int n = fr.Compressed() ? fr.packed.count : fr.vertices.count;
    if (positions.count < n) positions.SetSize(n);
    // Words in the older packing alone are decoded one by one here; the newer packing and float
    // frames go through the frame set.
    if (fr.Compressed() && !set.CompressedNew()) {
        for (int i = 0; i < n; ++i) positions.items[i] = CPxl3DFrameSet::DecodeOldShift(fr.packed.items[i]);
        return;
    }
    set.Positions(frame, positions.items);
}
