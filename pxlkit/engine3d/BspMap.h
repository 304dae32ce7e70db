#pragma once
#include <cstdint>

#include "pxlkit/core/Angle.h"
#include "pxlkit/core/Box3D.h"
#include "pxlkit/core/Lista.h"
#include "pxlkit/core/Matrix3D.h"
#include "pxlkit/core/Point3D.h"
#include "pxlkit/gui/DeviceTypes.h"

class CDevice;

// One splitting plane, as the map file holds it (20 bytes). Types 0, 1 and 2
// compare the point's x, y or z with d; any other type the dot product with
// the normal. A point is in front when its value is >= d.
struct Bsp_Plano {
    float nx = 0, ny = 0, nz = 0, d = 0;
    int32_t type = 0;

    float Value(const C3DPoint& p) const {
        switch (type) {
        case 0: return p.x;
        case 1: return p.y;
        case 2: return p.z;
        default: return nx * p.x + ny * p.y + nz * p.z;
        }
    }
};
static_assert(sizeof(Bsp_Plano) == 20);

// A node: its planes (most significant first), its children (a node index,
// or the complement of a leaf index when negative) and the box of all below.
struct Bsp_Nodo {
    CLista<uint16_t> planeIndex;
    CLista<int16_t> children;
    C3DBox box;
};

// A leaf as the tree sees it: its box. Leaf 0 is the empty leaf, outside the
// map.
struct Bsp_Hoja {
    C3DBox box;
};

// A map held in a space-partitioning tree whose nodes cut space by p planes
// into 2^p children. The tree walks itself for drawing, culling whole
// subtrees against the device's view planes, and finds the leaf of a point;
// what a leaf holds and how it is drawn belong to the derived map. A map
// point is scaled, turned in the YZ, XZ and XY planes and moved to the
// map's position. Copies own their arrays.
class Bsp_Map {
public:
    Bsp_Map() = default;
    Bsp_Map(const Bsp_Map&) = default;
    Bsp_Map& operator=(const Bsp_Map&) = default;
    virtual ~Bsp_Map() = default;

    virtual bool Create(const char* fileName, bool optimise) = 0;

    // Frees the nodes and planes.
    void Destroy();
    // k children a node; the planes a node are k's base-2 logarithm,
    // rounded down.
    void NumeroDeHijos(int k);
    int NumeroHijos() const { return childrenPerNode; }
    int PlanosPorNodo() const { return planesPerNode; }
    int Version() const { return version; }
    // Whether the point stands inside a leaf's geometry; leaf 0 is outside.
    bool PuntoDentroPoligono(const C3DPoint& p);
    void Draw();
    // The same, then the extras seen from the viewer.
    void Draw(const C3DPoint& viewer);
    void VerHojas(bool on) { showLeaves = on; }
    void VerNodos(bool on) { showNodes = on; }
    void SetPosition(const C3DPoint& p) { position = p, matrixDirty = true; }
    const C3DPoint& GetPosition() const { return position; }
    void SetDirection(ANGLE xy, ANGLE xz, ANGLE yz) {
        angles[0] = xy, angles[1] = xz, angles[2] = yz;
        matrixDirty = true;
    }
    void SetScaling(float x, float y, float z) {
        scaling[0] = x, scaling[1] = y, scaling[2] = z;
        matrixDirty = true;
    }
    const C3DMatrix& WorldMatrix() {
        CalcMatrix();
        return matrix;
    }

protected:
    virtual bool PuntoDentro(int leaf, const C3DPoint& p) = 0;
    virtual void DibujarHoja(int leaf) = 0;
    virtual void InicioDibujo() = 0;
    virtual void FinDibujo() = 0;
    virtual void DibujarExtras(const C3DPoint& viewer) = 0;
    virtual Bsp_Hoja* DevuelveHoja(int leaf) = 0;
    virtual void AddListaVisibilidad() = 0;
    virtual bool HojaVisible(int leaf) = 0;

    // The leaf holding a map point; 0 while there is no tree.
    int BuscarHoja(const C3DPoint& p) const;
    void DibujarBBHoja(int leaf);
    void DibujarBBNodo(int node);
    // True when every child names a node or a leaf that exists and the nodes
    // below the root form a tree (no node reached twice), so that walks end.
    bool TreeIsSound(int leafCount) const;

    TEcuacionPlano* clipPlanes = nullptr;
    bool showLeaves = false;
    bool showNodes = false;
    int childrenPerNode = 2;
    int planesPerNode = 1;
    int version = 0;
    uint32_t boxColour = 0xFFFFFFFF;
    int root = 0;
    CLista<Bsp_Nodo> nodes;
    CLista<Bsp_Plano> planes;
    C3DPoint position;
    float scaling[3] = {1, 1, 1};
    bool matrixDirty = false;
    C3DMatrix matrix;
    ANGLE angles[3];
    CDevice* device = nullptr;

private:
    void CalcMatrix();
    bool BoxInFrustum(const C3DBox& box) const;
    bool HojaEnFrustrum(Bsp_Hoja* leaf) const { return leaf && BoxInFrustum(leaf->box); }
    bool NodoEnFrustrum(const Bsp_Nodo& node) const { return BoxInFrustum(node.box); }
    void ExplorarNodos(int start);
    void DrawBox(const C3DBox& box);
};
