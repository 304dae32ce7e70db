/*
 * Builds, steps and draws a cloud of falling streaks whose current positions live only in a device
 * vertex buffer. Create takes the current device, fills the buffer and sets up parallel arrays
 * with one entry per particle: speeds and, for snow, origins and phases. Paso locks the buffer and
 * passes each particle to Mueve for the vertical move, after which snow adds its sideways sway.
 * Dibuja then submits pairs of indices to the device it is given. Destroy releases the buffer
 * through the device that made it, so it has to run before that device pointer is replaced.
 */
#include "pxlkit/engine3d/Particles.h"

#include <algorithm>
#include <cmath>

#include "platform/Random.h"
#include "pxlkit/core/Point3D.h"
#include "pxlkit/engine3d/DeviceBuffers.h"
#include "pxlkit/gui/Device.h"

namespace {

constexpr uint32_t kParticleFormat = VF_XYZ | VF_DIFFUSE;  // 9
constexpr int kSegments = 4;                                 // one segment a pair of indices
constexpr uint32_t kParticleBufferUsage = 1;

} // namespace

// The remainder runs from 0 to 32000 with both ends included; 16000 gives 0.5.
float PxlRandomFraction() { return float(double(plat::Rand() % 32001) * 0.00003125); }

// The member defaults leave no device and no buffer, so the Destroy inside the assignment has
// nothing to release here.
CPxl3DSistemaParticulas::CPxl3DSistemaParticulas(const CPxl3DSistemaParticulas& other) { *this = other; }

CPxl3DSistemaParticulas& CPxl3DSistemaParticulas::operator=(const CPxl3DSistemaParticulas& other) {
    if (this == &other) return *this;
    // Runs while m_pDevice is still the old device, which the old buffer must be returned to; the
    // self-assignment test above keeps it from wiping the source.
    Destroy();
    m_Speeds = other.m_Speeds;
    m_uiCount = other.m_uiCount;
    m_Indices = other.m_Indices;
    m_hVertexBuffer = CopyVertexBuffer(other.m_pDevice, other.m_hVertexBuffer, sizeof(VertParticula));
    m_Region = other.m_Region;
    m_Color = other.m_Color;
    m_fTransparency = other.m_fTransparency;
    m_fStreak = other.m_fStreak;
    m_fAcceleration = other.m_fAcceleration;
    m_fInitialSpeed = other.m_fInitialSpeed;
    m_bCreado = other.m_bCreado;
    m_pDevice = other.m_pDevice;
    m_bNieve = other.m_bNieve;
    m_fSwayAmplitude = other.m_fSwayAmplitude;
    m_uiSwayPeriod = other.m_uiSwayPeriod;
    m_Origins = other.m_Origins;
    m_Phases = other.m_Phases;
    return *this;
}

bool CPxl3DSistemaParticulas::Acepta(unsigned long count, bool snow, float swayPeriod) {
    // ModificaNieve divides by the truncated period, so a value such as 0.9, which becomes 0, is
    // refused for snow. Rain does not use the period.
    return count <= kMaxParticulas && (!snow || PxlTrunc(double(swayPeriod)) != 0);
}

bool CPxl3DSistemaParticulas::Create(unsigned long count, const C3DBox& region, float initialSpeed,
                                     float acceleration, CColor colour, float transparency, float streakLength,
                                     bool snow, float swayAmplitude, float swayPeriod) {
    // Comes before the check, so a refused call still removes the cloud that was there.
    Destroy();
    if (!Acepta(count, snow, swayPeriod)) return false;
    m_pDevice = gDeviceActual;
    m_bNieve = snow;
    m_fSwayAmplitude = swayAmplitude;
    m_uiSwayPeriod = uint32_t(PxlTrunc(double(swayPeriod)));
    m_fTransparency = std::clamp(transparency, 0.0f, 1.0f);
    m_uiCount = count;
    m_Region = region;
    m_Color = colour;
    m_fInitialSpeed = initialSpeed;
    m_fAcceleration = acceleration;
    m_fStreak = streakLength;

    const int vertices = int(2 * count);
    m_Indices.SetSize(vertices);
    // Index k names vertex k, so each pair of indices is one streak. At the largest count the last
    // index is 65533, which still fits 16 bits.
    for (int k = 0; k < vertices; ++k) m_Indices.items[k] = uint16_t(k);
    m_Speeds.SetSize(int(count));
    std::fill_n(m_Speeds.items, count, initialSpeed);
    // Transparency is turned into opacity for the top byte: 0.25 gives 191.
    const uint32_t vertexColour = uint32_t(PxlTrunc((1.0f - m_fTransparency) * 255.0f)) << 24 | colour.Value();

    TVertexBufferDesc desc;
    desc.usage = kParticleBufferUsage;
    desc.count = uint32_t(vertices);
    desc.format = kParticleFormat;
    if (m_pDevice) m_hVertexBuffer = m_pDevice->CreateVertexBuffer(&desc);
    {
        const CVertexBufferLock lock(m_pDevice, m_hVertexBuffer);
        // Without a large enough buffer v is null, but the arrays are still filled and the cloud
        // still counts as created.
        auto* v = lock.Count() >= vertices ? reinterpret_cast<VertParticula*>(lock.Data()) : nullptr;
        if (snow) {
            m_Origins.SetSize(int(count));
            m_Phases.SetSize(int(count));
        }
        for (unsigned long i = 0; i < count; ++i) {
            // The first height is drawn from 0 up to the box's top, whereas Respawn uses only the
            // band between the box's bottom and top.
            const float h = PxlRandomFraction() * region.max.z;
            const float x = region.min.x + PxlRandomFraction() * (region.max.x - region.min.x);
            const float y = region.min.y + PxlRandomFraction() * (region.max.y - region.min.y);
            if (v) {
                v[2 * i] = {x, y, h + streakLength, vertexColour};
                v[2 * i + 1] = {x, y, h, vertexColour};
            }
            if (snow) {
                m_Origins.items[i] = {x, y};
                // A random start keeps the flakes from swaying in step.
                m_Phases.items[i] = plat::Rand() % 3000;
            }
        }
    }
    m_bCreado = true;
    return true;
}

bool CPxl3DSistemaParticulas::Destroy() {
    m_Origins.RemoveAll();
    m_Phases.RemoveAll();
    m_Indices.RemoveAll();
    m_Speeds.RemoveAll();
    // Needs both the device and the handle, which are cleared just below, so a second call
    // releases nothing.
    if (m_pDevice && m_hVertexBuffer) m_pDevice->DestroyVertexBuffer(m_hVertexBuffer);
    m_hVertexBuffer = 0;
    m_Region.Vacia();
    m_pDevice = nullptr;
    m_fTransparency = 0.0f;
    m_fInitialSpeed = 0.0f;
    m_fStreak = 0.0f;
    m_uiCount = 0;
    m_bCreado = false;
    return true;
}

bool CPxl3DSistemaParticulas::Paso(int milliseconds) {
    if (!m_bCreado) return false;
    const CVertexBufferLock lock(m_pDevice, m_hVertexBuffer);
    // Checked at each step because Create can succeed without a buffer; the step then moves
    // nothing and still answers true.
    if (lock.Data() && unsigned(lock.Count()) >= 2 * m_uiCount) {
        auto* v = reinterpret_cast<VertParticula*>(lock.Data());
        m_bNieve ? ModificaNieve(milliseconds, v) : ModificaLLuvia(milliseconds, v);
    }
    return true;
}

float CPxl3DSistemaParticulas::Respawn() const {
    return m_Region.min.z + PxlRandomFraction() * (m_Region.max.z - m_Region.min.z);
}

// Solves h = u t + a t^2 for the later time. With u = 1, a = 2 and h = 3 the root is 5, the
// solutions are -1.5 and 1, and time is 1.
bool CPxl3DSistemaParticulas::FallTime(float h, float& time) const {
    const float u = m_fInitialSpeed, a = m_fAcceleration;
    if (std::fabs(double(a)) > 0.001) {
        float disc = u * u + 4.0f * a * h;
        // A negative value means the height is never reached; it is raised to 0 to keep the square
        // root defined. Written as a negation, the test also catches NaN.
        if (!(disc > 0.0f)) disc = 0.0f;
        const float root = std::sqrt(disc);
        const float root1 = (-u - root) / (2.0f * a);
        const float root2 = std::max((root - u) / (2.0f * a), 0.0f);
        time = root1 > root2 ? root1 : root2;
        return true;
    }
    if (std::fabs(double(u)) > 0.001) {
        time = h / u;
        return true;
    }
    // With neither speed nor acceleration there is no fall to time.
    time = 0.0f;
    return false;
}

// The distance covered is speed t + acceleration t^2, without a half.
bool CPxl3DSistemaParticulas::Mueve(int milliseconds, float t, float tt, uint32_t i, VertParticula* v,
                                    float& fallTime, bool& timed) {
    VertParticula& top = v[2 * i];
    VertParticula& bottom = v[2 * i + 1];
    float& speed = m_Speeds.items[i];
    timed = false;
    if (milliseconds > 0) {
        const float d = speed * t + m_fAcceleration * tt;
        // A particle goes on while the top of its streak stays above the ground: with the top at
        // 5, a fall of 3 leaves it at 2 and a fall of 5 starts it again in the band.
        if (d < top.z) {
            top.z -= d, bottom.z -= d;
            speed += m_fAcceleration * t;
            return true;
        }
        const float h = Respawn();
        top.z = h + m_fStreak, bottom.z = h;
        speed = m_fInitialSpeed;
        return false;
    }
    // Here t is zero or negative while tt is not negative, hence the minus sign. Speed 10,
    // acceleration 2 and t = -0.1 give d = -1.02, so subtracting it lifts the streak.
    const float d = speed * t - m_fAcceleration * tt;
    if (top.z < m_Region.max.z) {
        top.z -= d, bottom.z -= d;
        speed += m_fAcceleration * t;
        return true;
    }
    // Going back past the top, the particle re-enters at the ground as if it
    // had fallen from a height in the band.
    timed = FallTime(Respawn(), fallTime);
    top.z = m_fStreak, bottom.z = 0.0f;
    // FallTime sets the time to 0 when it fails, so the particle then simply has its initial
    // speed.
    speed = m_fInitialSpeed + m_fAcceleration * fallTime;
    return false;
}

void CPxl3DSistemaParticulas::ModificaLLuvia(int milliseconds, VertParticula* vertices) {
    const float t = float(milliseconds * 0.001), tt = t * t;
    float fallTime = 0.0f;
    bool timed = false;
    for (uint32_t i = 0; i < m_uiCount; ++i) Mueve(milliseconds, t, tt, i, vertices, fallTime, timed);
}

void CPxl3DSistemaParticulas::ModificaNieve(int milliseconds, VertParticula* vertices) {
    const float t = float(milliseconds * 0.001), tt = t * t;
    for (uint32_t i = 0; i < m_uiCount; ++i) {
        float fallTime = 0.0f;
        bool timed = false;
        int32_t& phase = m_Phases.items[i];
        if (Mueve(milliseconds, t, tt, i, vertices, fallTime, timed)) {
            // A triangle wave: the full amplitude at phase 0, none at half a period.
            const uint32_t into = uint32_t(phase) % m_uiSwayPeriod;
            // With amplitude 2 and period 1000, a phase of 250 gives s = 1. The offsets in x and y
            // always add up to the amplitude, so the flake swings along a diagonal: (2, 0) at
            // phase 0 and (0, 2) at 500.
            const float s = m_fSwayAmplitude * std::fabs(2.0f * float(into) / float(m_uiSwayPeriod) - 1.0f);
            const TOrigenParticula& o = m_Origins.items[i];
            vertices[2 * i].x = vertices[2 * i + 1].x = o.x + s;
            vertices[2 * i].y = vertices[2 * i + 1].y = o.y + m_fSwayAmplitude - s;
            // Added as unsigned so that a long run wraps round instead of overflowing a signed
            // value.
            phase = int32_t(uint32_t(phase) + uint32_t(milliseconds));
        } else if (timed && milliseconds <= 0) {
            phase = PxlTrunc(double(fallTime));
        }
    }
}

bool CPxl3DSistemaParticulas::Dibuja(CDevice* device, unsigned long n) {
    if (n == 0) return m_bCreado;
    if (!m_bCreado || !device) return false;
    if (n == kTodas)
        return device->DrawIndexedPrimitive(kSegments, m_hVertexBuffer, m_Indices.items, int(2 * m_uiCount), -1, -1,
                                            0);
    // The count is capped at the particles that exist, and doubled because each has two indices: n
    // = 3 submits 6.
    const int indices = int(2 * std::min(n, m_uiCount));
    return device->DrawIndexedPrimitive(kSegments, m_hVertexBuffer, m_Indices.items, indices, 0, indices, 0);
}
