/*
 * Draws a progress bar and takes typed text, both as menu options built on CPxl3DMenuOption. The
 * bar's setters store what they are given, and Valor clamps the value into the range when it is
 * read. DibujaPrimerPlano turns that value into a quad of four vertices and sends it to the active
 * device, after resolving a negative bar size from the option's own size. The edit box filters
 * characters in EvChar, keeps the accepted ones in m_strEditado and hands them to PonTextoOpcion
 * with a space added.
 */
#include "pxlkit/engine3d/MenuWidgets.h"

#include <algorithm>
#include <cmath>

#include "pxlkit/engine3d/TextureFormats.h"
#include "pxlkit/gui/Device.h"

namespace {

// Has to match the layout of Vertex: four position floats, then the diffuse and specular colours.
constexpr uint32_t kBarVertexFormat = VF_XYZRHW | VF_DIFFUSE | VF_SPECULAR;
static_assert(kBarVertexFormat == 26);
// The device takes the low 24 bits: white.
constexpr uint32_t kBarFlatColour = 0x0FFFFFFF;
constexpr int kBackspace = 8;

// The letters of Spanish beyond ASCII, in Latin-1.
constexpr unsigned char kAccented[] = {0xC1, 0xC9, 0xCD, 0xD1, 0xD3, 0xDA, 0xE1, 0xE9, 0xED, 0xF1, 0xF3, 0xFA};
constexpr char kPunctuation[] = {' ', '.', ':', '_'};

} // namespace

// ---- progress bar ------------------------------------------------------------------

CPxl3DBarraProgreso::CPxl3DBarraProgreso() : m_TamanioBarra(m_iAncho, m_iAlto) {}

void CPxl3DBarraProgreso::Create(CPunto barOrigin, CSize barSize, float origin, float destination, float value,
                                 int steps, bool horizontal) {
    m_OrigenBarra = barOrigin;
    m_TamanioBarra = barSize;
    m_fOrigen = origin;
    m_fDestino = destination;
    // Only the upper end is clamped here; a value below the origin stays as given until Valor or
    // Retrocede raises it.
    m_fValor = value > destination ? destination : value;
    m_iSaltos = steps;
    m_bHorizontal = horizontal;
    m_bPrimerPlanoCambiado = true;
}

void CPxl3DBarraProgreso::PonOrigenBarra(CPunto p) {
    m_OrigenBarra = p;
    m_bPrimerPlanoCambiado = true;
}

void CPxl3DBarraProgreso::PonTamanioBarra(CSize size) {
    m_TamanioBarra = size;
    m_bPrimerPlanoCambiado = true;
}

void CPxl3DBarraProgreso::PonOrigen(float v) {
    m_fOrigen = v;
    m_bPrimerPlanoCambiado = true;
}

void CPxl3DBarraProgreso::PonDestino(float v) {
    m_fDestino = v;
    m_bPrimerPlanoCambiado = true;
}

void CPxl3DBarraProgreso::PonValor(float v) {
    m_fValor = v;
    m_bPrimerPlanoCambiado = true;
}

void CPxl3DBarraProgreso::PonSaltos(int n) {
    m_iSaltos = n;
    m_bPrimerPlanoCambiado = true;
}

float CPxl3DBarraProgreso::Valor() {
    m_fValor = std::max(m_fOrigen, std::min(m_fValor, m_fDestino));
    return m_fValor;
}

// The signed distance of one step: a range of 0 to 1 in 4 steps gives 0.25, so Avanza takes 0.9 to
// 1.15 and then cuts it back to 1.
float CPxl3DBarraProgreso::Paso() const {
    return m_iSaltos != 0 ? (m_fDestino - m_fOrigen) / static_cast<float>(m_iSaltos) : 0.0f;
}

void CPxl3DBarraProgreso::Avanza() {
    m_fValor += Paso();
    if (m_fValor > m_fDestino) m_fValor = m_fDestino;
}

void CPxl3DBarraProgreso::Retrocede() {
    m_fValor -= Paso();
    if (m_fValor < m_fOrigen) m_fValor = m_fOrigen;
}

void CPxl3DBarraProgreso::ActualizaPrimerPlano() {
    if (m_TamanioBarra.cx < 0 || m_TamanioBarra.cy < 0) {
        // Under automatic size the option takes its text's size, as any
        // option does; the bar never asks itself again.
        DeterminaTamanio();
        // Both axes are replaced even if just one was negative. An option 120 wide with the bar's
        // origin at x = 20 leaves a bar 100 wide.
        m_TamanioBarra = CSize(m_iAncho - m_OrigenBarra.x, m_iAlto - m_OrigenBarra.y);
    }
    m_bPrimerPlanoCambiado = false;
}

void CPxl3DBarraProgreso::DibujaPrimerPlano(CPxlDrawContext&, CRectangulo, CPunto origin) {
    ActualizaPrimerPlano();
    const float range = m_fDestino - m_fOrigen;
    // No range: an empty bar.
    const float fraction = range != 0.0f ? (Valor() - m_fOrigen) / range : 0.0f;
    int left = m_OrigenBarra.x, top = m_OrigenBarra.y;
    int right, bottom;
    if (m_bHorizontal) {
        // The fraction is cut to whole pixels: value 5 in a range of 0 to 10 over 100 pixels fills
        // 50, and the quad ends at left + 51. An empty bar therefore still spans one pixel.
        const int fill = static_cast<int>(std::trunc(fraction * static_cast<float>(m_TamanioBarra.cx)));
        right = left + fill + 1;
        bottom = top + m_TamanioBarra.cy;
    } else {
        const int fill = static_cast<int>(std::trunc(fraction * static_cast<float>(m_TamanioBarra.cy)));
        right = left + m_TamanioBarra.cx;
        bottom = top + fill + 1;
    }
    const int dx = m_iX + origin.x, dy = m_iY + origin.y;
    left += dx, right += dx, top += dy, bottom += dy;
    const float corners[4][2] = {{float(left), float(top)}, {float(right), float(top)}, {float(right), float(bottom)},
                                 {float(left), float(bottom)}};
    for (int i = 0; i < 4; ++i) m_Vertices[i] = Vertex{corners[i][0], corners[i][1], 0.0f, 1.0f, 0xFFFFFFFF, 0};

    CDevice* device = texformats::Active3DDevice();
    if (!device) return;
    // Depth sorting is switched back on afterwards only if it was on before, so the caller's
    // setting survives the draw.
    const bool depthSort = device->IsDepthSortEnabled();
    device->SetTexture(0);
    if (depthSort) device->DisableDepthSort();
    device->SetFlatColor(kBarFlatColour);
    device->DrawPrimitive(0, kBarVertexFormat, m_Vertices, 4, m_Indices, 6, sizeof(Vertex));
    device->SetFlatColor(0);
    if (depthSort) device->EnableDepthSort();
}

// ---- edit box ----------------------------------------------------------------------

bool CPxl3DMOEditBox::TeclaNuestra(int ch) {
    // The C locale's letters and digits.
    if ((ch >= '0' && ch <= '9') || (ch >= 'A' && ch <= 'Z') || (ch >= 'a' && ch <= 'z')) return true;
    if (std::find(std::begin(kPunctuation), std::end(kPunctuation), ch) != std::end(kPunctuation)) return true;
    // The table is unsigned char so that 0xC1 compares as 193; characters must arrive as 0 to 255,
    // since a negative one matches nothing.
    return std::find(std::begin(kAccented), std::end(kAccented), ch) != std::end(kAccented);
}

void CPxl3DMOEditBox::EvChar(int ch) {
    // The limit counts typed characters without the trailing space. At the limit a further letter
    // changes nothing, while backspace still works because TeclaNuestra rejects it and it reaches
    // the second branch.
    if (TeclaNuestra(ch) && static_cast<int>(m_strEditado.size()) < m_iLimite)
        m_strEditado += static_cast<char>(ch);
    else if (ch == kBackspace && !m_strEditado.empty())
        m_strEditado.pop_back();
    PonTextoOpcion(m_strEditado + " ");
}
