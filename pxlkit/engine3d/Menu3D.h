#pragma once
#include <memory>
#include <string>
#include <vector>

#include "pxlkit/engine3d/MenuOption.h"

class CPxlDrawContext;
class CPxlSurface;

// A named rectangle over the 3D scene: a translucent dark quad with its
// options drawn on it. Visible menus are drawn; activated ones answer keys
// and the mouse. The menu does not own its options: their user keeps them
// alive while they are in the menu.
class CPxl3DMenu {
public:
    CPxl3DMenu();
    // Menus live in the menu list, which owns them: they are not copied.
    CPxl3DMenu(const CPxl3DMenu&) = delete;
    CPxl3DMenu& operator=(const CPxl3DMenu&) = delete;
    virtual ~CPxl3DMenu();

    virtual void EvPulsa();
    virtual void EvChar(int ch);
    virtual void EvTeclaArriba();
    virtual void EvTeclaAbajo();
    virtual void EvTeclaIzquierda() {}
    virtual void EvTeclaDerecha() {}
    // Points are screen points.
    virtual void EvRatonMueve(const CPunto& p);
    virtual void EvRatonBTDAbajo(const CPunto& p);
    virtual void EvRatonBTDArriba(const CPunto& p);
    virtual void EvRatonBTIAbajo(const CPunto& p);
    virtual void EvRatonBTIArriba(const CPunto& p);
    virtual void Dibuja(CPxlDrawContext& ctx);
    virtual void AniadeOpcion(CPxl3DMenuOption& option);
    // An absent name removes nothing.
    virtual void EliminaOpcion(const std::string& name);
    virtual void Create(const std::string& name, const std::string& bitmapName, CPunto position, CSize size,
                        CColor background, CColor bitmapTransparency);
    // Destroys every option and takes them all out of the menu.
    virtual void Destroy();
    virtual bool QuieroPararJuego() { return false; }
    virtual bool QuieroSalirJuego() { return false; }

    // The first option of the name; null when none has it.
    CPxl3DMenuOption* DevuelveOpcion(const std::string& name);
    // Visible, activated and x <= p.x < x + width, y <= p.y < y + height.
    bool RatonEsMio(const CPunto& p) const;

    bool Visible() const { return m_bVisible; }
    bool Activado() const { return m_bActivado; }
    const std::string& Nombre() const { return m_strNombre; }
    CPunto Posicion() const { return CPunto(m_iX, m_iY); }
    CSize Tamanio() const { return CSize(m_iAncho, m_iAlto); }
    CColor ColorFondo() const { return m_ColorFondo; }
    const std::string& NombreBitmap() const { return m_strNombreBitmap; }
    CColor TransparenciaBitmap() const { return m_ColorTransparencia; }
    int Seleccionada() const { return m_iSeleccionada; }
    int NumOpciones() const { return static_cast<int>(m_Opciones.size()); }
    CPxl3DMenuOption& OpcionEn(int i) const { return *m_Opciones[static_cast<size_t>(i)].m_pOpcion; }

    bool PonVisible(const bool& on);
    bool PonActivado(const bool& on);
    bool PonNombre(const std::string& name);
    bool PonPosicion(const CPunto& p);
    bool PonTamanio(const CSize& size);
    bool PonColorFondo(const CColor& c);
    bool PonTransparenciaBitmap(const CColor& c);
    // True for 0 <= f <= 1; the menu's drawing has no blend to set.
    bool PonFactorMezcla(const float& f) const { return f >= 0.0f && f <= 1.0f; }
    bool PonNombreBitmap(const std::string& file);

protected:
    // The option that the selected index names, or null.
    CPxl3DMenuOption* OpcionSeleccionada();

    std::vector<CPxl3DMenuOptionRef> m_Opciones;
    bool m_bVisible = false;
    bool m_bActivado = false;
    int32_t m_iX = 0, m_iY = 0;
    int32_t m_iAncho = 0, m_iAlto = 0;
    int32_t m_iSeleccionada = 0;

private:
    // Offers an event to the options from the last to the first until one
    // takes it; the ones before it hear that the mouse is not in the menu.
    template <class Event>
    void Dispatch(const CPunto& p, Event&& event);

    std::string m_strNombre;
    CColor m_ColorFondo;
    std::string m_strNombreBitmap;
    CColor m_ColorTransparencia;
    std::unique_ptr<CPxlSurface> m_pBitmap;
};

// An entry of the menu list.
class CPxl3DMenuRef {
public:
    CPxl3DMenuRef() = default;
    CPxl3DMenuRef(CPxl3DMenu* menu, bool flag) : m_pMenu(menu), m_bFlag(flag) {}
    CPxl3DMenuRef(CPxl3DMenu& menu, bool flag) : m_pMenu(&menu), m_bFlag(flag) {}

    bool operator==(const CPxl3DMenuRef& o) const { return m_pMenu->Nombre() == o.m_pMenu->Nombre(); }
    bool operator!=(const CPxl3DMenuRef& o) const { return !(*this == o); }
    bool operator<(const CPxl3DMenuRef& o) const { return m_pMenu->Nombre() < o.m_pMenu->Nombre(); }

    CPxl3DMenu* m_pMenu = nullptr;
    bool m_bFlag = false;
};
