#pragma once
#include <vector>

#include "pxlkit/engine3d/Menu3D.h"

class CPxlDrawContext;

// The 3D menus of the program, drawn over every finished 3D scene in the
// order added, and the entry points of their input. The list owns its menus;
// names may repeat and lookups take the first. One menu may be modal: then
// only it is drawn and gets the arrow keys.
class CPxl3DMenuList {
public:
    CPxl3DMenuList() = default;
    CPxl3DMenuList(const CPxl3DMenuList&) = delete;
    CPxl3DMenuList& operator=(const CPxl3DMenuList&) = delete;
    virtual ~CPxl3DMenuList();

    CPxl3DMenu* CrearMenu(const char* name);
    // The list takes the heap menu over and deletes it when it is removed.
    void AniadirMenu(CPxl3DMenu* menu);
    CPxl3DMenu* ObtenerMenu(const char* name) const;
    bool ExisteMenu(const char* name) const { return ObtenerMenu(name) != nullptr; }
    // Deletes the first menu of the name; the modal state ends with its menu.
    void EliminarMenu(const char* name);
    void DestruyeTodosMenus();
    void Destroy();

    void PonModal(CPxl3DMenu* menu);
    CPxl3DMenu* SacaModal();
    bool HayMenuModal() const { return m_bModal; }
    bool HayMenuActivo() const;
    void OcultarMenus(bool hide) { m_bOcultos = hide; }
    bool QuieroPararJuego() const;
    bool QuieroSalirJuego() const;
    int NumMenus() const { return static_cast<int>(m_Menus.size()); }

    void EvRatonMueve(const CPunto& p);
    void EvRatonBTDAbajo(const CPunto& p);
    void EvRatonBTDArriba(const CPunto& p);
    void EvRatonBTIAbajo(const CPunto& p);
    void EvRatonBTIArriba(const CPunto& p);
    void EvTeclaArriba();
    void EvTeclaAbajo();
    void EvTeclaIzquierda();
    void EvTeclaDerecha();
    void EvPulsa();

    void Dibuja(CPxlDrawContext& ctx);

private:
    // Some menu the list would draw is visible.
    bool AlgunoVisible() const;
    template <class Key>
    void Keys(Key&& key);

    std::vector<CPxl3DMenuRef> m_Menus;
    bool m_bModal = false;
    bool m_bOcultos = false;
    CPxl3DMenu* m_pModal = nullptr;
};

// The program's one menu list.
extern CPxl3DMenuList ListaMenus;

// The menu of the name in `ListaMenus`, or null.
CPxl3DMenu* Menu(const char* name);
// The option of the name in that menu, or null when either is absent.
CPxl3DMenuOption* Opcion(const char* menu, const char* option);
