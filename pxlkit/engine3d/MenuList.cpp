#include "pxlkit/engine3d/MenuList.h"

#include <new>

#include "pxlkit/core/PxlException.h"
#include "pxlkit/graphics2d/DrawContext.h"
#include "pxlkit/gui/Device.h"

CPxl3DMenuList ListaMenus;

CPxl3DMenuList::~CPxl3DMenuList() { Destroy(); }

CPxl3DMenu* CPxl3DMenuList::CrearMenu(const char* name) {
    auto* menu = new (std::nothrow) CPxl3DMenu;
    if (!menu) throw CPxlException("", kPxlErrorOutOfMemory);
    menu->PonNombre(name ? name : "");
    AniadirMenu(menu);
    return menu;
}

void CPxl3DMenuList::AniadirMenu(CPxl3DMenu* menu) {
    if (menu) m_Menus.emplace_back(menu, true);
}

CPxl3DMenu* CPxl3DMenuList::ObtenerMenu(const char* name) const {
    const std::string key = name ? name : "";
    for (const CPxl3DMenuRef& ref : m_Menus)
        if (ref.m_pMenu->Nombre() == key) return ref.m_pMenu;
    return nullptr;
}

void CPxl3DMenuList::EliminarMenu(const char* name) {
    const std::string key = name ? name : "";
    for (auto it = m_Menus.begin(); it != m_Menus.end(); ++it) {
        if (it->m_pMenu->Nombre() != key) continue;
        CPxl3DMenu* menu = it->m_pMenu;
        m_Menus.erase(it);
        // A deleted modal menu would still be drawn and sent keys.
        if (m_pModal == menu) SacaModal();
        delete menu;
        if (m_Menus.empty()) m_Menus.shrink_to_fit();
        return;
    }
}

void CPxl3DMenuList::DestruyeTodosMenus() {
    while (!m_Menus.empty()) {
        // The name is copied: the menu goes with it.
        const std::string first = m_Menus.front().m_pMenu->Nombre();
        EliminarMenu(first.c_str());
    }
}

void CPxl3DMenuList::Destroy() {
    DestruyeTodosMenus();
    m_bOcultos = false;
}

void CPxl3DMenuList::PonModal(CPxl3DMenu* menu) {
    m_bModal = true;
    m_pModal = menu;
}

CPxl3DMenu* CPxl3DMenuList::SacaModal() {
    CPxl3DMenu* menu = m_bModal ? m_pModal : nullptr;
    m_bModal = false;
    m_pModal = nullptr;
    return menu;
}

bool CPxl3DMenuList::HayMenuActivo() const {
    for (const CPxl3DMenuRef& ref : m_Menus)
        if (ref.m_pMenu->Activado()) return true;
    return false;
}

bool CPxl3DMenuList::QuieroPararJuego() const {
    for (const CPxl3DMenuRef& ref : m_Menus)
        if (ref.m_pMenu->QuieroPararJuego()) return true;
    return false;
}

bool CPxl3DMenuList::QuieroSalirJuego() const {
    for (const CPxl3DMenuRef& ref : m_Menus)
        if (ref.m_pMenu->QuieroSalirJuego()) return true;
    return false;
}

// ---- input -------------------------------------------------------------------------

void CPxl3DMenuList::EvRatonMueve(const CPunto& p) {
    for (CPxl3DMenuRef& ref : m_Menus) ref.m_pMenu->EvRatonMueve(p);
}

void CPxl3DMenuList::EvRatonBTDAbajo(const CPunto& p) {
    for (CPxl3DMenuRef& ref : m_Menus) ref.m_pMenu->EvRatonBTDAbajo(p);
}

void CPxl3DMenuList::EvRatonBTDArriba(const CPunto& p) {
    for (CPxl3DMenuRef& ref : m_Menus) ref.m_pMenu->EvRatonBTDArriba(p);
}

void CPxl3DMenuList::EvRatonBTIAbajo(const CPunto& p) {
    for (CPxl3DMenuRef& ref : m_Menus) ref.m_pMenu->EvRatonBTIAbajo(p);
}

void CPxl3DMenuList::EvRatonBTIArriba(const CPunto& p) {
    for (CPxl3DMenuRef& ref : m_Menus) ref.m_pMenu->EvRatonBTIArriba(p);
}

template <class Key>
void CPxl3DMenuList::Keys(Key&& key) {
    if (m_bModal) {
        if (m_pModal) key(*m_pModal);
        return;
    }
    for (CPxl3DMenuRef& ref : m_Menus) key(*ref.m_pMenu);
}

void CPxl3DMenuList::EvTeclaArriba() {
    Keys([](CPxl3DMenu& m) { m.EvTeclaArriba(); });
}

void CPxl3DMenuList::EvTeclaAbajo() {
    Keys([](CPxl3DMenu& m) { m.EvTeclaAbajo(); });
}

void CPxl3DMenuList::EvTeclaIzquierda() {
    Keys([](CPxl3DMenu& m) { m.EvTeclaIzquierda(); });
}

void CPxl3DMenuList::EvTeclaDerecha() {
    Keys([](CPxl3DMenu& m) { m.EvTeclaDerecha(); });
}

void CPxl3DMenuList::EvPulsa() {
    for (CPxl3DMenuRef& ref : m_Menus)
        if (ref.m_pMenu->Activado()) {
            ref.m_pMenu->EvPulsa();
            return;
        }
}

// ---- drawing -----------------------------------------------------------------------

void CPxl3DMenuList::Dibuja(CPxlDrawContext& ctx) {
    CDevice* device = gDeviceActual;
    if (!device) return;
    TViewPort vp;
    device->GetViewport(&vp);
    // A letterboxed frame shows no menus.
    if (m_bOcultos || vp.height != ctx.Height() || !AlgunoVisible()) return;
    // Menus lie over the whole scene, its depth-sorted part too: what the
    // scene queued is drawn first.
    device->EndScene();
    const bool depthSort = device->IsDepthSortEnabled();
    if (depthSort) device->DisableDepthSort();
    const int filtering = device->GetTextureFiltering();
    if (filtering != 0) device->SetTextureFiltering(0);
    const bool colourKey = device->GetTransparency();
    if (!colourKey) device->SetTransparency(true);
    if (m_bModal) {
        if (m_pModal) m_pModal->Dibuja(ctx);
    } else {
        for (CPxl3DMenuRef& ref : m_Menus) ref.m_pMenu->Dibuja(ctx);
    }
    if (!colourKey) device->SetTransparency(false);
    if (filtering != 0) device->SetTextureFiltering(filtering);
    if (depthSort) device->EnableDepthSort();
}

bool CPxl3DMenuList::AlgunoVisible() const {
    if (m_bModal) return m_pModal && m_pModal->Visible();
    for (const CPxl3DMenuRef& ref : m_Menus)
        if (ref.m_pMenu->Visible()) return true;
    return false;
}

CPxl3DMenu* Menu(const char* name) { return ListaMenus.ObtenerMenu(name); }

CPxl3DMenuOption* Opcion(const char* menu, const char* option) {
    CPxl3DMenu* m = Menu(menu);
    return m ? m->DevuelveOpcion(option ? option : "") : nullptr;
}
