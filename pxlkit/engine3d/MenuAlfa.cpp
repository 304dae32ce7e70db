#include "pxlkit/engine3d/MenuAlfa.h"

#include <algorithm>

#include "pxlkit/graphics2d/DrawContext.h"
#include "pxlkit/gui/Device.h"

InfoOpcionMenuAlfa DEF_ARRIBA, DEF_MEDIO, DEF_ABAJO, DEF_FLARR, DEF_FLABA;

CPxl3DMenuAlfa::CPxl3DMenuAlfa() { Create(" ", &DEF_ARRIBA, &DEF_MEDIO, &DEF_ABAJO, &DEF_FLARR, &DEF_FLABA); }

CPxl3DMenuAlfa::~CPxl3DMenuAlfa() {
    CPxl3DMenu::Destroy();
    m_bAvisoClick = false;
}

bool CPxl3DMenuAlfa::Create(const std::string& title, InfoOpcionMenuAlfa* header, InfoOpcionMenuAlfa* rows,
                            InfoOpcionMenuAlfa* footer, InfoOpcionMenuAlfa* upArrow, InfoOpcionMenuAlfa* downArrow) {
    m_strTitulo = title;
    m_Cabecera.PonPosicion(CPunto(0, 0));
    m_pInfoCabecera = header;
    m_pInfoFila = rows;
    m_pInfoPie = footer;
    m_pInfoFlechaArriba = upArrow;
    m_pInfoFlechaAbajo = downArrow;
    m_bAvisoClick = false;
    ActualizaTamanio();
    return true;
}

// ---- options -----------------------------------------------------------------------

void CPxl3DMenuAlfa::Aniade(CPxl3DMenuOption& option) {
    option.PonTamanio(m_pInfoFila->tamanio);
    option.PonEstado(EstadoReposo);
    option.PonBitmap(m_pInfoFila->textura, m_pInfoFila->region);
    CPxl3DMenu::AniadeOpcion(option);
    ActualizaTamanio();
}

void CPxl3DMenuAlfa::EliminaOpcion(const std::string& name) {
    CPxl3DMenu::EliminaOpcion(name);
    ActualizaTamanio();
}

int CPxl3DMenuAlfa::NumOpcionesActivadas() const {
    int n = 0;
    for (int i = 0; i < NumOpciones(); ++i) n += Activada(i);
    return n;
}

void CPxl3DMenuAlfa::ActivaOpcion(int i) {
    if (i >= 0 && i < NumOpciones()) OpcionEn(i).PonEstado(EstadoReposo);
}

void CPxl3DMenuAlfa::SeleccionaOpcion(int i) {
    if (i >= 0 && i < NumOpciones()) OpcionEn(i).PonEstado(EstadoSeleccionado);
}

void CPxl3DMenuAlfa::DesactivaOpcion(int i) {
    if (i < 0 || i >= NumOpciones()) return;
    OpcionEn(i).PonEstado(EstadoDesactivado);
    if (i == m_iSeleccionada) EvTeclaArriba();
}

void CPxl3DMenuAlfa::ActualizaTamanio() {
    PonTamanio(CSize(m_pInfoCabecera->tamanio.cx, m_pInfoCabecera->tamanio.cy +
                                                    m_pInfoFila->tamanio.cy * NumOpcionesActivadas() +
                                                    m_pInfoPie->tamanio.cy));
}

// ---- keys --------------------------------------------------------------------------

void CPxl3DMenuAlfa::EvTeclaArriba() {
    const int count = NumOpciones();
    if (count == 0 || !m_bActivado || NumOpcionesActivadas() == 0) return;
    if (m_iSeleccionada < 0 || m_iSeleccionada >= count) m_iSeleccionada = 0;
    if (Activada(m_iSeleccionada)) OpcionEn(m_iSeleccionada).PonEstado(EstadoReposo);
    if (m_iSeleccionada > 0) --m_iSeleccionada;
    while (!Activada(m_iSeleccionada)) m_iSeleccionada = (m_iSeleccionada > 0 ? m_iSeleccionada : count) - 1;
    OpcionEn(m_iSeleccionada).PonEstado(EstadoSeleccionado);
}

void CPxl3DMenuAlfa::EvTeclaAbajo() {
    const int count = NumOpciones();
    if (count == 0 || !m_bActivado || NumOpcionesActivadas() == 0) return;
    if (m_iSeleccionada < 0 || m_iSeleccionada >= count) m_iSeleccionada = 0;
    if (Activada(m_iSeleccionada)) OpcionEn(m_iSeleccionada).PonEstado(EstadoReposo);
    if (m_iSeleccionada < count - 1) ++m_iSeleccionada;
    while (!Activada(m_iSeleccionada)) m_iSeleccionada = m_iSeleccionada == count - 1 ? 0 : m_iSeleccionada + 1;
    OpcionEn(m_iSeleccionada).PonEstado(EstadoSeleccionado);
}

// ---- drawing -----------------------------------------------------------------------

void CPxl3DMenuAlfa::Fila(CPxl3DMenuOption& row, const InfoOpcionMenuAlfa& info, CPunto at, bool text) {
    CDevice* device = gDeviceActual;
    const CPunto origin(m_iX, m_iY);
    row.PonBitmap(info.textura, info.region);
    row.PonPosicion(at);
    row.PonTamanio(info.tamanio);
    row.DibujaFondo(device, origin);
    if (!text) return;
    row.PonFuente(&FNT3D_DEFECTO);
    row.DibujaPrimerPlano(device, origin);
}

void CPxl3DMenuAlfa::Cabecera() {
    m_Cabecera.PonTextoOpcion(m_strTitulo);
    Fila(m_Cabecera, *m_pInfoCabecera, CPunto(0, 0), true);
}

int CPxl3DMenuAlfa::Pie(int y) {
    m_Pie.PonTextoOpcion("");
    Fila(m_Pie, *m_pInfoPie, CPunto(0, y), true);
    return y;
}

void CPxl3DMenuAlfa::Dibuja(CPxlDrawContext& ctx) {
    ActualizaTamanio();
    if (!m_bActivado || !m_bVisible || !gDeviceActual) return;
    const int W = m_iAncho, H = m_iAlto, SW = ctx.Width(), SH = ctx.Height();
    const int hA = m_pInfoCabecera->tamanio.cy, hM = m_pInfoFila->tamanio.cy, hB = m_pInfoPie->tamanio.cy;
    const int count = NumOpciones();

    if (SH >= H) {
        PonPosicion(CPunto((SW - W) >> 1, (SH - H) >> 1));
        Cabecera();
        int y = hA;
        for (int i = 0; i < count; ++i) {
            if (!Activada(i)) continue;
            Fila(OpcionEn(i), *m_pInfoFila, CPunto(0, y), true);
            y += hM;
        }
        Pie(y);
        return;
    }

    int n = kMaxFilas;
    int total = hA + n * hM + hB;
    if (total >= SH) {
        // No room for a row, or rows of no height: header and footer only.
        n = hM > 0 && SH - hA - hB > 0 ? (SH - hA - hB) / hM : 0;
        total = hA + n * hM + hB;
    }
    const int selected = count ? std::clamp(m_iSeleccionada, 0, count - 1) : 0;
    int first = selected;
    for (int budget = n - 1; first != 0 && budget > 0; --first)
        if (Activada(first)) --budget;
    bool showDown = false, showUp = false;
    for (int i = selected + 1; i < count; ++i) showDown = showDown || Activada(i);
    for (int i = 0; i < first && i < count; ++i) showUp = showUp || Activada(i);

    PonPosicion(CPunto((SW - W) >> 1, (SH - total) >> 1));
    Cabecera();
    int y = hA;
    for (int i = first, rows = 0; i < count && rows < n; ++i) {
        if (!Activada(i)) continue;
        Fila(OpcionEn(i), *m_pInfoFila, CPunto(0, y), true);
        y += hM;
        ++rows;
    }
    const int footerY = Pie(y);
    if (n <= 0) return;
    if (showUp) {
        const InfoOpcionMenuAlfa& up = *m_pInfoFlechaArriba;
        m_FlechaArriba.PonTextoOpcion(" ");
        Fila(m_FlechaArriba, up, CPunto(m_pInfoCabecera->tamanio.cx - up.tamanio.cx - kMargenFlecha, kMargenFlecha),
             false);
    }
    if (showDown) {
        const InfoOpcionMenuAlfa& down = *m_pInfoFlechaAbajo;
        m_FlechaAbajo.PonTextoOpcion(" ");
        Fila(m_FlechaAbajo, down,
             CPunto(m_pInfoPie->tamanio.cx - down.tamanio.cx - kMargenFlecha,
                    footerY + hB - down.tamanio.cy - kMargenFlecha),
             false);
    }
}
