#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "pxlkit/core/Matrix3D.h"
#include "pxlkit/engine3d/MeshSubmodel.h"

class CDevice;
class CModelFileReader;

// A piece that stands in for one submodel of a skinned mesh: whole
// alternative shapes (base meshes) and animations that add per-frame offsets
// to some of their vertices. Posed from the current base mesh, animation and
// frame, moved by the matrix of the one mesh piece it follows, and drawn
// from memory. Read from "Anpz   " files, which also name the submodel it
// replaces and the levels of detail where it does.
class CPxl3DAnimacionPieza {
public:
    struct MallaBase {
        std::string name;
        std::vector<VerticeConNormal> vertices;
    };
    struct Animacion {
        uint32_t frames = 0;
        std::vector<uint32_t> vertices;  // the animated vertices
        std::string name;
        std::vector<C3DPoint> offsets;  // frames x vertices, frame after frame
    };

    // Nothing is read, a missing file aside (CPxlException -65535): a file
    // that is not version 2 or does not hold what its counts say leaves the
    // piece not created.
    void Create(const char* fileName);
    void Destroy();
    bool Creada() const { return created; }

    void PonMallaBaseActual(unsigned long i) { currentMesh = uint32_t(i); }
    unsigned long MallaBaseActual() const { return currentMesh; }
    void PonAnimacionActual(unsigned long i) { currentAnimation = uint32_t(i); }
    unsigned long AnimacionActual() const { return currentAnimation; }
    void PonFrameActual(unsigned long i) { currentFrame = uint32_t(i); }
    unsigned long FrameActual() const { return currentFrame; }

    // Empty names for numbers that name nothing.
    const char* nombreMallaBaseActual() const;
    const char* nombreAnimacionActual() const;
    unsigned long NumeroFramesAnimActual() const { return NumeroFramesAnim(currentAnimation); }
    unsigned long NumeroFramesAnim(unsigned long i) const { return i < animations.size() ? animations[i].frames : 0; }

    unsigned long NumeroMallasBase() const { return meshes.size(); }
    unsigned long NumeroAnimaciones() const { return animations.size(); }
    unsigned long NumeroVertices() const { return vertexCount; }
    unsigned long numDetalles() const { return levels.size(); }
    unsigned long DetSustituido(unsigned long k) const { return k < levels.size() ? levels[k] : 0xFFFFFFFF; }
    const char* nombreSubmodelo() const { return submodelName.c_str(); }
    unsigned long numEspecificaciones() const { return runs.size(); }
    const std::vector<EspecTransformacion>& Especificaciones() const { return runs; }
    const std::vector<uint16_t>& Indices() const { return indices; }
    const MallaBase& Malla(unsigned long i) const { return meshes[i]; }
    const Animacion& Anim(unsigned long i) const { return animations[i]; }

    // Poses the piece through matrix (first run's piece) of the `matrixCount`
    // piece matrices. Only a piece with exactly one run, a current base mesh
    // and a piece number below the count is posed; otherwise it draws nothing.
    // An animation or frame number naming nothing adds no offsets.
    void Modifica(const C3DMatrix* pieceMatrices, uint32_t matrixCount, bool lighting);
    void Dibuja(CDevice* device) const;
    // The pose last made, empty when there is none.
    const std::vector<VerticeConNormal>& Pose() const { return working; }
    bool Posada() const { return posed; }

    // Appends the animations (or base meshes) of another file; a piece not
    // created takes the file whole.
    void AnyadeAnimacion(const char* fileName);
    void AnyadeMallaBase(const char* fileName);
    // Copies of the other's animations and base meshes are appended after
    // this piece's own; those that do not fit its vertex count are left out.
    void AnyadeAnimaciones(const CPxl3DAnimacionPieza& other);
    void AnyadeMallasBase(const CPxl3DAnimacionPieza& other);

private:
    void Read(CModelFileReader& in);
    bool Fits(const Animacion& a) const;

    uint32_t vertexCount = 0;
    std::vector<uint32_t> levels;
    std::vector<MallaBase> meshes;
    std::vector<uint16_t> indices;
    std::string submodelName;
    std::vector<EspecTransformacion> runs;
    std::vector<Animacion> animations;
    uint32_t currentMesh = 0, currentAnimation = 0, currentFrame = 0;
    bool created = false;
    bool posed = false;
    std::vector<VerticeConNormal> working;
};
