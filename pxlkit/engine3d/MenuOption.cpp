#include "pxlkit/engine3d/MenuOption.h"

#include "pxlkit/gui/Device.h"

CPxl3DMenuOption::CPxl3DMenuOption() = default;

CPxl3DMenuOption::~CPxl3DMenuOption() { CPxl3DMenuOption::Destroy(); }

bool CPxl3DMenuOption::Create(const std::string& name, const std::string& text, const CPunto& position,
                              const CSize& size) {
    bool ok = PonNombreOpcion(name);
    ok = PonTextoOpcion(text) && ok;
    ok = PonPosicion(position) && ok;
    ok = PonTamanio(size) && ok;
    // A new option is disabled until its menu or its user enables it.
    ok = PonEstado(EstadoDesactivado) && ok;
    ok = PonColorReposo(CColor(0xC0C0C0)) && ok;
    ok = PonColorConRaton(CColor(0x00FF00)) && ok;
    ok = PonColorDesactivado(CColor(0xC0C0C0)) && ok;
    ok = PonColorFondo(CColor(0)) && ok;
    PonFuente(&FNT3D_DEFECTO);
    ok = PonNombreSonidoEntra({}) && PonNombreSonidoSale({}) && PonNombreSonidoPulsa({}) && ok;
    m_bCreado = true;
    m_bBTDPulsado = m_bBTIPulsado = false;
    return ok;
}

void CPxl3DMenuOption::Destroy() {
    m_bCreado = false;
    m_Estado = EstadoReposo;
    m_strNombre.clear();
    m_strTexto.clear();
    m_ColorReposo = CColor(0xFFFFFF);
    m_ColorConRaton = CColor(0xFF0000);
    m_ColorDesactivado = CColor(0xC0C0C0);
    m_ColorFondo = m_ColorTransparente = CColor(0);
    m_pFuente = nullptr;
    m_bAutoTamanio = true;
    m_bFondoCambiado = m_bPrimerPlanoCambiado = true;
    m_Fondo.Destroy();
    m_RegionTextura = CRegionFloat();
    m_pTextura = nullptr;
    m_Texto.Destroy();
    m_iX = m_iY = m_iAncho = m_iAlto = 0;
    m_UltimaPosicionTexto = CPunto(0, 0);
    m_bBTDPulsado = m_bBTIPulsado = false;
}

CColor CPxl3DMenuOption::ColorOpcion() const {
    switch (m_Estado) {
    case EstadoConRaton:
    case EstadoSeleccionado:
        return m_ColorConRaton;
    case EstadoDesactivado:
        return m_ColorDesactivado;
    default:
        return m_ColorReposo;  // a background-less option shows its text at rest
    }
}

CSize CPxl3DMenuOption::TamanioReal() {
    DeterminaTamanio();
    return Tamanio();
}

// ---- setters -----------------------------------------------------------------------

bool CPxl3DMenuOption::PonEstado(const CPxl3DMenuOptionState& state) {
    if (state != m_Estado) {
        m_Estado = state;
        m_bPrimerPlanoCambiado = m_bFondoCambiado = true;
    }
    return true;
}

bool CPxl3DMenuOption::PonNombreOpcion(const std::string& name) {
    // The name plays no part in the background: a pending rebuild stays.
    if (name != m_strNombre) {
        m_strNombre = name;
        m_bPrimerPlanoCambiado = true;
    }
    return true;
}

bool CPxl3DMenuOption::PonTextoOpcion(const std::string& text) {
    if (text != m_strTexto) {
        m_strTexto = text;
        m_bPrimerPlanoCambiado = true;
    }
    return true;
}

bool CPxl3DMenuOption::PonColorReposo(const CColor& c) {
    m_ColorReposo = c;
    return true;
}

bool CPxl3DMenuOption::PonColorConRaton(const CColor& c) {
    m_ColorConRaton = c;
    return true;
}

bool CPxl3DMenuOption::PonColorDesactivado(const CColor& c) {
    m_ColorDesactivado = c;
    return true;
}

bool CPxl3DMenuOption::PonColorFondo(const CColor& c) {
    if (!(c == m_ColorFondo)) {
        m_ColorFondo = c;
        m_bFondoCambiado = true;
    }
    return true;
}

bool CPxl3DMenuOption::PonFuente(CPxl3DFont* font) {
    if (font != m_pFuente) {
        m_pFuente = font;
        m_bPrimerPlanoCambiado = true;
    }
    return true;
}

bool CPxl3DMenuOption::PonPosicion(const CPunto& p) {
    if (p.x != m_iX || p.y != m_iY) {
        m_iX = p.x;
        m_iY = p.y;
        m_bPrimerPlanoCambiado = m_bFondoCambiado = true;
    }
    return true;
}

bool CPxl3DMenuOption::PonTamanio(const CSize& size) {
    if (size.cx != m_iAncho || size.cy != m_iAlto) {
        m_iAncho = size.cx;
        m_iAlto = size.cy;
        m_bAutoTamanio = size.cx < 0 || size.cy < 0;
        m_bPrimerPlanoCambiado = m_bFondoCambiado = true;
    }
    return true;
}

bool CPxl3DMenuOption::PonBitmap(CPxl3DTexture* texture, CRegionFloat region) {
    if (m_pTextura) m_Fondo.Destroy();
    m_pTextura = texture;
    m_RegionTextura = region;
    m_bFondoCambiado = true;
    return true;
}

// ---- mouse -------------------------------------------------------------------------

bool CPxl3DMenuOption::RatonEsMio(const CPunto& p) const {
    if (m_Estado != EstadoReposo && m_Estado != EstadoConRaton && m_Estado != EstadoSeleccionado) return false;
    const int64_t dx = int64_t(p.x) - m_iX, dy = int64_t(p.y) - m_iY;
    return dx >= 0 && dx <= m_iAncho && dy >= 0 && dy <= m_iAlto;
}

void CPxl3DMenuOption::RatonEntra() {
    m_Estado = EstadoConRaton;
    m_bPrimerPlanoCambiado = true;
}

void CPxl3DMenuOption::RatonSale() {
    m_Estado = EstadoReposo;
    m_bPrimerPlanoCambiado = true;
}

bool CPxl3DMenuOption::EvRatonMueve(const CPunto& p, bool inMenu) {
    const bool mine = RatonEsMio(p);
    if (!inMenu) {
        if (m_Estado == EstadoConRaton) RatonSale();
        return false;
    }
    switch (m_Estado) {
    case EstadoReposo:
        if (!mine) return false;
        RatonEntra();
        return true;
    case EstadoConRaton:
        if (mine) return true;
        RatonSale();
        return false;
    case EstadoSeleccionado:
        AccionesRatonMueveSeleccionada(p);
        return mine;
    default:
        return false;
    }
}

bool CPxl3DMenuOption::Press(const CPunto& p, bool inMenu, bool& pressed) {
    const bool mine = RatonEsMio(p);
    pressed = inMenu && mine && Answers();
    return mine;
}

bool CPxl3DMenuOption::Release(const CPunto& p, bool inMenu, bool pressed, bool& clicked) {
    const bool mine = RatonEsMio(p);
    clicked = inMenu && mine && Answers() && pressed;
    return mine;
}

bool CPxl3DMenuOption::EvRatonBTDAbajo(const CPunto& p, bool inMenu) { return Press(p, inMenu, m_bBTDPulsado); }

bool CPxl3DMenuOption::EvRatonBTIAbajo(const CPunto& p, bool inMenu) { return Press(p, inMenu, m_bBTIPulsado); }

bool CPxl3DMenuOption::EvRatonBTDArriba(const CPunto& p, bool inMenu, bool& clicked) {
    return Release(p, inMenu, m_bBTDPulsado, clicked);
}

bool CPxl3DMenuOption::EvRatonBTIArriba(const CPunto& p, bool inMenu, bool& clicked) {
    return Release(p, inMenu, m_bBTIPulsado, clicked);
}

// ---- drawing -----------------------------------------------------------------------

void CPxl3DMenuOption::ActualizaPrimerPlano() {
    if (!m_bPrimerPlanoCambiado) return;
    // After Destroy the option has no font until it is given one.
    if (m_pFuente)
        m_Texto.Create(*m_pFuente, m_strTexto.c_str(), ColorOpcion());
    else
        m_Texto.Destroy();
    m_Texto.PonPosicion(m_UltimaPosicionTexto);
    m_bPrimerPlanoCambiado = false;
}

void CPxl3DMenuOption::DeterminaTamanio() {
    if (!m_bAutoTamanio) return;
    // Always the text's own rebuild: derived options size from their text too.
    CPxl3DMenuOption::ActualizaPrimerPlano();
    m_iAncho = m_Texto.Ancho() + 4;
    m_iAlto = m_Texto.Alto() + 4;
}

void CPxl3DMenuOption::DibujaFondo(CDevice* device, CPunto origin) {
    if (m_Estado == EstadoSinFondo || !m_pTextura || !device) return;
    if (m_bFondoCambiado) {
        if (m_bAutoTamanio || m_bPrimerPlanoCambiado) DeterminaTamanio();
        TViewPort vp;
        device->GetViewport(&vp);
        const float W = static_cast<float>(vp.width), H = static_cast<float>(vp.height);
        const CRegionFloat screen(static_cast<float>(m_iX + origin.x) / W, static_cast<float>(m_iY + origin.y) / H,
                                  static_cast<float>(m_iX + m_iAncho + origin.x) / W,
                                  static_cast<float>(m_iY + m_iAlto + origin.y) / H);
        m_Fondo.Create(0xFFFFFFFF, screen, m_RegionTextura, m_pTextura, CPxl3DSprite::Proporcional,
                       CPxl3DSprite::Proporcional, ANGLE());
        m_bFondoCambiado = false;
    }
    m_Fondo.Dibuja(device);
}

void CPxl3DMenuOption::DibujaPrimerPlano(CDevice* device, CPunto origin) {
    if (m_strTexto.empty()) return;
    if (m_bPrimerPlanoCambiado) ActualizaPrimerPlano();
    if (!m_pFuente) return;
    const int tw = m_pFuente->AnchoTexto(m_strTexto.c_str()), th = m_pFuente->AltoTexto(m_strTexto.c_str());
    const CPunto at(m_iX + (m_iAncho - tw) / 2 + origin.x, m_iY + (m_iAlto - th) / 2 + origin.y);
    if (at.x != m_UltimaPosicionTexto.x || at.y != m_UltimaPosicionTexto.y) {
        m_Texto.PonPosicion(at);
        m_UltimaPosicionTexto = at;
    }
    if (m_bPrimerPlanoCambiado) ActualizaPrimerPlano();
    m_Texto.Dibuja(device);
}
