// The tree of a BSP map: finding a point's leaf, the culling walk that hands
// the visible leaves to the derived map, placement and inspection boxes.
#include "pxlkit/engine3d/BspMap.h"

#include <cmath>
#include <vector>

#include "pxlkit/engine3d/Placement.h"
#include "pxlkit/engine3d/ViewVolume.h"
#include "pxlkit/gui/Device.h"

namespace {

// Must describe TBoxVertex member for member: three floats of position, then the two colours, 20
// bytes in all.
constexpr uint32_t kBoxFormat = VF_XYZ | VF_DIFFUSE | VF_SPECULAR;  // 0x19
constexpr int kFillWireframe = 1;

struct TBoxVertex {
    float x, y, z;
    uint32_t diffuse, specular;
};
static_assert(sizeof(TBoxVertex) == 20);

// Twelve triangles, two a face, over the corner numbering of DrawBox. The first six indices use
// corners 0 to 3 only, which is the max.x face.
constexpr uint16_t kBoxIndices[36] = {0, 1, 2, 2, 1, 3, 1, 5, 7, 1, 7, 3, 5, 4, 6, 5, 6, 7,
                                      4, 0, 2, 4, 2, 6, 2, 3, 7, 2, 7, 6, 0, 5, 1, 0, 4, 5};

} // namespace

// Root and child count keep their values; with no nodes left BuscarHoja answers 0 for a root of 0.
void Bsp_Map::Destroy() {
    nodes.RemoveAll();
    planes.RemoveAll();
}

// Has to run before nodes are sized or checked, as both counts give each node's array lengths. k =
// 8 halves to 4, 2, 1 and gives 3 planes; k = 1 gives none.
void Bsp_Map::NumeroDeHijos(int k) {
    childrenPerNode = k;
    planesPerNode = 0;
    for (int rest = k >> 1; rest > 0; rest >>= 1) ++planesPerNode;
}

// Each plane contributes one bit of the child index, set when the point is behind it. With 4
// children the bits are 2 and 1: behind the first plane and in front of the second gives child 2,
// behind both gives child 3. A negative link is a complement, so -3 means leaf 2.
int Bsp_Map::BuscarHoja(const C3DPoint& p) const {
    if (root < 0) return ~root;
    int at = root;
    // A sound tree ends within as many steps as it has nodes.
    for (int steps = 0; steps <= nodes.count && at >= 0 && at < nodes.count; ++steps) {
        const Bsp_Nodo& node = nodes.items[at];
        int child = 0, bit = childrenPerNode;
        for (int i = 0; i < node.planeIndex.count; ++i) {
            bit >>= 1;
            const int plane = node.planeIndex.items[i];
            if (plane < planes.count && planes.items[plane].Value(p) < planes.items[plane].d) child += bit;
        }
        if (child >= node.children.count) return 0;
        const int next = node.children.items[child];
        if (next < 0) return ~next;
        at = next;
    }
    return 0;
}

// Create's reader relies on this before it goes on to the leaves. The first loop checks array
// lengths and links, so the second can index nodes without further tests.
bool Bsp_Map::TreeIsSound(int leafCount) const {
    if (childrenPerNode < 1 || (childrenPerNode & (childrenPerNode - 1)) != 0) return false;
    // Leaf links are complements: -1 is leaf 0 and passes once leafCount is at least 1.
    const auto named = [&](int child) { return child >= 0 ? child < nodes.count : ~child < leafCount; };
    if (!named(root)) return false;
    for (int n = 0; n < nodes.count; ++n) {
        const Bsp_Nodo& node = nodes.items[n];
        if (node.children.count != childrenPerNode || node.planeIndex.count != planesPerNode) return false;
        for (int i = 0; i < node.planeIndex.count; ++i)
            if (node.planeIndex.items[i] >= planes.count) return false;
        for (int i = 0; i < node.children.count; ++i)
            if (!named(node.children.items[i])) return false;
    }
    if (root < 0) return true;
    std::vector<char> reached(size_t(nodes.count), 0);
    std::vector<int> pending{root};
    while (!pending.empty()) {
        const int at = pending.back();
        pending.pop_back();
        // A second arrival means a cycle or a shared node. Leaves aren't tracked, so several nodes
        // may name the same leaf.
        if (reached[size_t(at)]) return false;
        reached[size_t(at)] = 1;
        const Bsp_Nodo& node = nodes.items[at];
        for (int i = 0; i < node.children.count; ++i)
            if (node.children.items[i] >= 0) pending.push_back(node.children.items[i]);
    }
    return true;
}

// p is in map coordinates; position, angles and scaling are not undone here.
bool Bsp_Map::PuntoDentroPoligono(const C3DPoint& p) {
    const int leaf = BuscarHoja(p);
    return leaf != 0 && PuntoDentro(leaf, p);
}

bool Bsp_Map::BoxInFrustum(const C3DBox& box) const { return PxlBoxInPlanes(clipPlanes, box); }

void Bsp_Map::ExplorarNodos(int start) {
    // Depth first, children in index order, without recursion: a deep tree
    // from a file must not exhaust the stack.
    std::vector<int> pending{start};
    while (!pending.empty()) {
        const int at = pending.back();
        pending.pop_back();
        if (at >= 0) {
            if (at >= nodes.count || !NodoEnFrustrum(nodes.items[at])) continue;
            const Bsp_Nodo& node = nodes.items[at];
            // Pushed last to first, so that child 0 is popped first.
            for (int i = node.children.count - 1; i >= 0; --i) pending.push_back(node.children.items[i]);
        } else {
            const int leaf = ~at;
            if (leaf != 0 && HojaEnFrustrum(DevuelveHoja(leaf))) DibujarHoja(leaf);
        }
    }
}

void Bsp_Map::CalcMatrix() {
    if (!matrixDirty) return;
    matrixDirty = false;
    matrix = PxlPlacementMatrix(position, angles, scaling);
}

// Boxes are tested in map coordinates, so the world matrix is set before the view planes are
// fetched. The planes must be in place before ExplorarNodos, which culls against them.
void Bsp_Map::Draw() {
    if (!device) return;
    CalcMatrix();
    device->SetTransformation(&matrix, 1);
    clipPlanes = device->GetClipPlanes(0);
    InicioDibujo();
    AddListaVisibilidad();
    ExplorarNodos(root);
    FinDibujo();
}

void Bsp_Map::Draw(const C3DPoint& viewer) {
    Draw();
    if (device) DibujarExtras(viewer);
}

// Corner bits: 4 selects min.x, 1 selects max.y, 2 selects min.z; corner 5 is (min.x, max.y,
// max.z). The caller's fill mode is put back at the end.
void Bsp_Map::DrawBox(const C3DBox& box) {
    if (!device) return;
    const int fill = device->GetFillMode();
    device->SetFillMode(kFillWireframe);
    TBoxVertex corners[8];
    for (int c = 0; c < 8; ++c)
        corners[c] = {c < 4 ? box.max.x : box.min.x, (c & 1) ? box.max.y : box.min.y,
                      (c & 2) ? box.min.z : box.max.z, boxColour, 0xFF000000};
    device->SetTexture(0);
    device->DrawPrimitive(0, kBoxFormat, corners, 8, kBoxIndices, 36, sizeof(TBoxVertex));
    device->SetFillMode(fill);
}

void Bsp_Map::DibujarBBHoja(int leaf) {
    if (const Bsp_Hoja* h = DevuelveHoja(leaf)) DrawBox(h->box);
}

void Bsp_Map::DibujarBBNodo(int node) {
    if (node >= 0 && node < nodes.count) DrawBox(nodes.items[node].box);
}
