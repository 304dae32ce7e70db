#pragma once
#include <cstdint>

#include "pxlkit/core/Box3D.h"
#include "pxlkit/core/Lista.h"
#include "pxlkit/graphics2d/Color.h"
#include "pxlkit/gui/DeviceTypes.h"

class CDevice;

// One end of a particle's streak as the device holds it (vertex format 9).
struct VertParticula {
    float x, y, z;
    uint32_t colour;  // alpha in the top byte
};
static_assert(sizeof(VertParticula) == 16);

// A uniform fraction from 0 to 1 in steps of 1/32000, from one draw.
float PxlRandomFraction();

// Where a snow particle was placed: its sway swings about this point.
struct TOrigenParticula {
    float x, y;
};

// Rain or snow falling inside a box. Particle i is a vertical streak of two
// vertices, 2i its top and 2i + 1 its bottom, in one device vertex buffer.
// z = 0 is the ground of every particle; the box's bottom only limits where
// particles start again. A step moves the cloud forwards or, with a negative
// time, backwards; a draw hands the buffer to the device as segments. Copies
// own their arrays and buffer.
class CPxl3DSistemaParticulas {
public:
    // 16-bit indices name the 2 x count vertices.
    static constexpr unsigned long kMaxParticulas = 32767;
    static constexpr unsigned long kTodas = 0xFFFFFFFF;

    CPxl3DSistemaParticulas() = default;
    CPxl3DSistemaParticulas(const CPxl3DSistemaParticulas& other);
    CPxl3DSistemaParticulas& operator=(const CPxl3DSistemaParticulas& other);
    ~CPxl3DSistemaParticulas() { Destroy(); }

    // Whether Create takes these values: at most kMaxParticulas particles
    // and, for snow, a sway period of at least 1 ms.
    static bool Acepta(unsigned long count, bool snow, float swayPeriod);

    // Places the particles from the ground up to the box's top; false, with
    // nothing built, for values Acepta refuses.
    bool Create(unsigned long count, const C3DBox& region, float initialSpeed, float acceleration, CColor colour,
                float transparency, float streakLength, bool snow, float swayAmplitude, float swayPeriod);
    bool Destroy();

    // Moves the cloud by the time; false when not created.
    bool Paso(int milliseconds);
    void ModificaLLuvia(int milliseconds, VertParticula* vertices);
    void ModificaNieve(int milliseconds, VertParticula* vertices);

    // Draws the first n particles (kTodas: all); n = 0 draws nothing and
    // answers whether the cloud is created.
    bool Dibuja(CDevice* device, unsigned long n);
    bool Creado() const { return m_bCreado; }

    unsigned long Count() const { return m_uiCount; }
    const C3DBox& Region() const { return m_Region; }
    TVertexBufferHandle VertexBuffer() const { return m_hVertexBuffer; }
    const float* Speeds() const { return m_Speeds.items; }
    // Snow only: where each particle was placed and its time into the sway.
    const TOrigenParticula* Origins() const { return m_Origins.items; }
    const int32_t* Phases() const { return m_Phases.items; }

private:
    // A height in the box's band, from one draw.
    float Respawn() const;
    // The time a particle takes to fall h from the initial speed.
    bool FallTime(float h, float& time) const;
    // The vertical move shared by rain and snow; false when the particle
    // started again instead of moving.
    bool Mueve(int milliseconds, float t, float tt, uint32_t i, VertParticula* v, float& fallTime, bool& timed);

    CLista<float> m_Speeds;
    unsigned long m_uiCount = 0;
    CLista<uint16_t> m_Indices;
    TVertexBufferHandle m_hVertexBuffer = 0;
    C3DBox m_Region;
    CColor m_Color;
    float m_fTransparency = 0.0f;
    float m_fStreak = 0.0f;
    float m_fAcceleration = 0.0f;
    float m_fInitialSpeed = 0.0f;
    bool m_bCreado = false;
    CDevice* m_pDevice = nullptr;
    bool m_bNieve = false;
    float m_fSwayAmplitude = 0.0f;
    uint32_t m_uiSwayPeriod = 0;
    CLista<TOrigenParticula> m_Origins;
    CLista<int32_t> m_Phases;
};
