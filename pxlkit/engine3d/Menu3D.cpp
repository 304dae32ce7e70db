/*
 * Keeps a list of menu options with one selected, passes keys to that option and mouse events
 * through the list, and draws a shaded panel with the options over it. Create and Destroy leave
 * the menu hidden and inactive, so it must be switched on before it takes the mouse, arrow keys or
 * draws. Mouse points are made relative to the menu's corner before the options test them, while
 * drawing hands them that corner as origin.
 */
#include "pxlkit/engine3d/Menu3D.h"

#include <new>

#include "pxlkit/core/PxlException.h"
#include "pxlkit/graphics2d/DrawContext.h"
#include "pxlkit/graphics2d/Surface.h"
#include "pxlkit/gui/Device.h"
#include "pxlkit/gui/ScreenDepth.h"

namespace {

// Describes the D3DTLVERTEX array that Dibuja passes with its size as stride; the two must change
// together.
constexpr uint32_t kScreenVertexFormat = VF_XYZRHW | VF_DIFFUSE | VF_SPECULAR | VF_TEX1;
// Black with alpha 0x50.
constexpr uint32_t kShade = 0x50000000;
constexpr int32_t kFlatShading = 1;

} // namespace

CPxl3DMenu::CPxl3DMenu() = default;

// The qualified name binds the call to this class's Destroy.
CPxl3DMenu::~CPxl3DMenu() { CPxl3DMenu::Destroy(); }

// Options already in the list stay there; only the selection goes back to the first.
void CPxl3DMenu::Create(const std::string& name, const std::string& bitmapName, CPunto position, CSize size,
                        CColor background, CColor bitmapTransparency) {
    m_bVisible = m_bActivado = false;
    PonNombre(name);
    PonPosicion(position);
    PonTamanio(size);
    m_ColorFondo = background;
    PonNombreBitmap(bitmapName);
    m_ColorTransparencia = bitmapTransparency;
    m_iSeleccionada = 0;
}

// Every option is destroyed while all are still listed, and only then is the list emptied.
void CPxl3DMenu::Destroy() {
    m_bVisible = m_bActivado = false;
    m_strNombre.clear();
    m_strNombreBitmap.clear();
    m_iX = m_iY = m_iAncho = m_iAlto = 0;
    m_ColorFondo = m_ColorTransparencia = CColor(0);
    m_pBitmap.reset();
    for (CPxl3DMenuOptionRef& ref : m_Opciones) ref.m_pOpcion->Destroy();
    while (!m_Opciones.empty()) {
        const size_t before = m_Opciones.size();
        EliminaOpcion(m_Opciones.front().m_pOpcion->NombreOpcion());
        // Removal goes by name and may find no match. The front entry is then erased directly, so
        // each pass shrinks the list and the loop ends.
        if (m_Opciones.size() == before) m_Opciones.erase(m_Opciones.begin());
    }
    m_iSeleccionada = 0;
}

// ---- setters -----------------------------------------------------------------------

bool CPxl3DMenu::PonVisible(const bool& on) {
    m_bVisible = on;
    return true;
}

bool CPxl3DMenu::PonActivado(const bool& on) {
    m_bActivado = on;
    return true;
}

bool CPxl3DMenu::PonNombre(const std::string& name) {
    m_strNombre = name;
    return true;
}

bool CPxl3DMenu::PonPosicion(const CPunto& p) {
    m_iX = p.x;
    m_iY = p.y;
    return true;
}

bool CPxl3DMenu::PonTamanio(const CSize& size) {
    m_iAncho = size.cx;
    m_iAlto = size.cy;
    return true;
}

bool CPxl3DMenu::PonColorFondo(const CColor& c) {
    m_ColorFondo = c;
    return true;
}

bool CPxl3DMenu::PonTransparenciaBitmap(const CColor& c) {
    m_ColorTransparencia = c;
    return true;
}

bool CPxl3DMenu::PonNombreBitmap(const std::string& file) {
    // A different file empties the surface but keeps the object for the new load.
    if (m_pBitmap && file != m_strNombreBitmap) m_pBitmap->Destroy();
    if (!m_pBitmap) {
        m_pBitmap.reset(new (std::nothrow) CPxlSurface);
        if (!m_pBitmap) throw CPxlException("", kPxlErrorOutOfMemory);
    }
    // The name is kept so that the same file is not loaded twice.
    m_strNombreBitmap = file;
    return m_pBitmap->Create(file.c_str(), 0, 0xFFFFFFFF, PxlGetDepth());
}

// ---- options -----------------------------------------------------------------------

void CPxl3DMenu::AniadeOpcion(CPxl3DMenuOption& option) {
    m_Opciones.emplace_back(option, true);
    // With the index at 0, the first option added becomes the selected one; later additions mark
    // that same option again.
    if (CPxl3DMenuOption* selected = OpcionSeleccionada()) selected->PonEstado(EstadoSeleccionado);
}

// With duplicate names the first in the list wins; an unknown name gives null.
CPxl3DMenuOption* CPxl3DMenu::DevuelveOpcion(const std::string& name) {
    for (CPxl3DMenuOptionRef& ref : m_Opciones)
        if (ref.m_pOpcion->NombreOpcion() == name) return ref.m_pOpcion;
    return nullptr;
}

void CPxl3DMenu::EliminaOpcion(const std::string& name) {
    for (auto it = m_Opciones.begin(); it != m_Opciones.end(); ++it) {
        if (it->m_pOpcion->NombreOpcion() != name) continue;
        m_Opciones.erase(it);
        // Keeps the index inside the shorter list: with three options and the last selected,
        // removing one moves the index from 2 to 1.
        if (!m_Opciones.empty() && m_iSeleccionada >= NumOpciones()) m_iSeleccionada = NumOpciones() - 1;
        return;
    }
}

// Gives null for an empty menu or an index out of range, which is why the key handlers test the
// result.
CPxl3DMenuOption* CPxl3DMenu::OpcionSeleccionada() {
    if (m_iSeleccionada < 0 || m_iSeleccionada >= NumOpciones()) return nullptr;
    return m_Opciones[static_cast<size_t>(m_iSeleccionada)].m_pOpcion;
}

// ---- keys --------------------------------------------------------------------------

void CPxl3DMenu::EvPulsa() {
    if (CPxl3DMenuOption* selected = OpcionSeleccionada()) selected->AccionesRatonClickIzquierdo(CPunto(0, 0));
}

void CPxl3DMenu::EvChar(int ch) {
    if (CPxl3DMenuOption* selected = OpcionSeleccionada()) selected->EvChar(ch);
}

void CPxl3DMenu::EvTeclaArriba() {
    if (m_Opciones.empty() || !m_bActivado) return;
    if (CPxl3DMenuOption* old = OpcionSeleccionada()) old->PonEstado(EstadoReposo);
    // Wraps upwards: with three options, 0 goes to 2 and 2 goes to 1. An index outside the list
    // also ends on the last option, so the selection used next is not null.
    m_iSeleccionada = (m_iSeleccionada <= 0 || m_iSeleccionada > NumOpciones() ? NumOpciones() : m_iSeleccionada) - 1;
    OpcionSeleccionada()->PonEstado(EstadoSeleccionado);
}

void CPxl3DMenu::EvTeclaAbajo() {
    if (m_Opciones.empty() || !m_bActivado) return;
    if (CPxl3DMenuOption* old = OpcionSeleccionada()) old->PonEstado(EstadoReposo);
    // Wraps downwards: with three options, 2 goes to 0, and a negative index also starts at 0.
    m_iSeleccionada = m_iSeleccionada >= NumOpciones() - 1 || m_iSeleccionada < 0 ? 0 : m_iSeleccionada + 1;
    OpcionSeleccionada()->PonEstado(EstadoSeleccionado);
}

// ---- mouse -------------------------------------------------------------------------

bool CPxl3DMenu::RatonEsMio(const CPunto& p) const {
    // The sums use 64 bits so that a large position plus size cannot overflow. Left and top edges
    // belong to the menu, right and bottom do not: x = 10 with width 100 covers 10 .. 109.
    return m_bVisible && m_bActivado && m_iX <= p.x && int64_t(p.x) < int64_t(m_iX) + m_iAncho && m_iY <= p.y &&
           int64_t(p.y) < int64_t(m_iY) + m_iAlto;
}

template <class Event>
void CPxl3DMenu::Dispatch(const CPunto& p, Event&& event) {
    // A point outside does not stop the event: the options still get it with inMenu false, so they
    // can notice that the pointer has left.
    const bool inMenu = RatonEsMio(p);
    if (!m_bVisible || !m_bActivado) return;
    const CPunto local(p.x - m_iX, p.y - m_iY);
    int taker = -1;
    // Goes from last to first because Dibuja draws later options on top. With four options and
    // number 2 taking the event, 3 and 2 see it here, then 0 and 1 get it as outside. If none
    // takes it, all have seen it already and the second loop does nothing.
    for (int i = NumOpciones() - 1; i >= 0 && taker < 0; --i)
        if (event(OpcionEn(i), local, inMenu)) taker = i;
    for (int i = 0; i < taker; ++i) event(OpcionEn(i), local, false);
}

void CPxl3DMenu::EvRatonMueve(const CPunto& p) {
    Dispatch(p, [](CPxl3DMenuOption& o, const CPunto& q, bool in) { return o.EvRatonMueve(q, in); });
}

void CPxl3DMenu::EvRatonBTDAbajo(const CPunto& p) {
    Dispatch(p, [](CPxl3DMenuOption& o, const CPunto& q, bool in) { return o.EvRatonBTDAbajo(q, in); });
}

void CPxl3DMenu::EvRatonBTIAbajo(const CPunto& p) {
    Dispatch(p, [](CPxl3DMenuOption& o, const CPunto& q, bool in) { return o.EvRatonBTIAbajo(q, in); });
}

void CPxl3DMenu::EvRatonBTIArriba(const CPunto& p) {
    bool clicked = false;
    Dispatch(p, [&](CPxl3DMenuOption& o, const CPunto& q, bool in) {
        const bool taken = o.EvRatonBTIArriba(q, in, clicked);
        // The action receives the original point p, whereas the option's own test received q,
        // relative to the menu.
        if (clicked) o.AccionesRatonClickIzquierdo(p);
        return taken;
    });
}

void CPxl3DMenu::EvRatonBTDArriba(const CPunto& p) {
    bool clicked = false;
    CPxl3DMenuOption* clicker = nullptr;
    Dispatch(p, [&](CPxl3DMenuOption& o, const CPunto& q, bool in) {
        const bool taken = o.EvRatonBTDArriba(q, in, clicked);
        if (clicked && !clicker) clicker = &o;
        return taken;
    });
    // Runs after the walk, so each option has seen the release once before the action starts, and
    // an action that changes the list does not disturb the loop.
    if (clicker) clicker->AccionesRatonClickDerecho(p);
}

// ---- drawing -----------------------------------------------------------------------

void CPxl3DMenu::Dibuja(CPxlDrawContext& ctx) {
    CDevice* device = gDeviceActual;
    if (!m_bVisible || !device) return;
    // Remembered because the panel needs translucency on and the options are drawn with it off;
    // the last line restores it if it was on.
    const bool wasTranslucent = device->GetTranslucency();
    if (!wasTranslucent) device->SetTranslucency(true);
    const int32_t shade = ctx.ShadeMode();
    ctx.SetShadeMode(kFlatShading);
    ctx.SetZBuffer(false);
    device->SetTexture(0);
    const float x0 = static_cast<float>(m_iX), y0 = static_cast<float>(m_iY);
    const float x1 = static_cast<float>(m_iX + m_iAncho), y1 = static_cast<float>(m_iY + m_iAlto);
    // Corners go round from the top left, and the two triangles share the diagonal 0-2. A menu at
    // (10, 20) of 100 x 50 has corners (10, 20), (110, 20), (110, 70) and (10, 70).
    const D3DTLVERTEX quad[4] = {
        {x0, y0, 0.5f, 0.5f, kShade, 0, 0, 0},
        {x1, y0, 0.5f, 0.5f, kShade, 0, 1, 0},
        {x1, y1, 0.5f, 0.5f, kShade, 0, 1, 1},
        {x0, y1, 0.5f, 0.5f, kShade, 0, 0, 1},
    };
    static constexpr uint16_t kIndices[6] = {0, 1, 2, 2, 3, 0};
    device->DrawPrimitive(0, kScreenVertexFormat, quad, 4, kIndices, 6, sizeof(D3DTLVERTEX));
    device->SetTranslucency(false);
    ctx.SetShadeMode(shade);
    const CPunto origin(m_iX, m_iY);
    // All backgrounds come before any foreground, so where options overlap, one's background
    // cannot cover another's foreground.
    for (CPxl3DMenuOptionRef& ref : m_Opciones) ref.m_pOpcion->DibujaFondo(device, origin);
    for (CPxl3DMenuOptionRef& ref : m_Opciones) ref.m_pOpcion->DibujaPrimerPlano(device, origin);
    if (wasTranslucent) device->SetTranslucency(true);
}
