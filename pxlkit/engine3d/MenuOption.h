#pragma once
#include <cstdint>
#include <string>

#include "pxlkit/core/Punto.h"
#include "pxlkit/engine3d/Font3D.h"
#include "pxlkit/engine3d/Sprite3D.h"
#include "pxlkit/graphics2d/Color.h"

class CDevice;
class CPxl3DTexture;

// A size in pixels.
struct CSize {
    int32_t cx = 0;
    int32_t cy = 0;
    CSize() = default;
    CSize(int32_t width, int32_t height) : cx(width), cy(height) {}
    bool operator==(const CSize&) const = default;
};

// One state at a time, though the values are bits.
enum CPxl3DMenuOptionState : int32_t {
    EstadoReposo = 1,
    EstadoConRaton = 2,
    EstadoDesactivado = 4,
    EstadoSinFondo = 8,
    EstadoSeleccionado = 16,
};

// One line of a 3D menu: a text in a 3D font over an optional textured
// quad, at a place relative to its menu's top-left corner. The menu passes
// it every key and mouse event; it highlights under the mouse, remembers
// presses and reports clicks to the action hooks that derived options fill.
// Points are screen pixels, y downwards.
class CPxl3DMenuOption {
public:
    CPxl3DMenuOption();
    CPxl3DMenuOption(const CPxl3DMenuOption&) = default;
    CPxl3DMenuOption& operator=(const CPxl3DMenuOption&) = default;
    virtual ~CPxl3DMenuOption();

    virtual void EvChar(int) {}
    virtual bool EvRatonMueve(const CPunto& p, bool inMenu);
    virtual bool EvRatonBTDAbajo(const CPunto& p, bool inMenu);
    virtual bool EvRatonBTDArriba(const CPunto& p, bool inMenu, bool& clicked);
    virtual bool EvRatonBTIAbajo(const CPunto& p, bool inMenu);
    virtual bool EvRatonBTIArriba(const CPunto& p, bool inMenu, bool& clicked);
    virtual void AccionesRatonClickIzquierdo(CPunto) {}
    virtual void AccionesRatonClickDerecho(CPunto) {}
    virtual void AccionesRatonMueveSeleccionada(CPunto) {}
    // `origin` is the menu's top-left corner on the screen.
    virtual void DibujaFondo(CDevice* device, CPunto origin);
    virtual void DibujaPrimerPlano(CDevice* device, CPunto origin);
    virtual bool Create(const std::string& name, const std::string& text, const CPunto& position, const CSize& size);
    virtual void Destroy();

    // The point is relative to the menu; both far edges count as inside.
    bool RatonEsMio(const CPunto& p) const;

    bool Creado() const { return m_bCreado; }
    CPxl3DMenuOptionState Estado() const { return m_Estado; }
    const std::string& NombreOpcion() const { return m_strNombre; }
    const std::string& TextoOpcion() const { return m_strTexto; }
    CColor ColorReposo() const { return m_ColorReposo; }
    CColor ColorConRaton() const { return m_ColorConRaton; }
    CColor ColorDesactivado() const { return m_ColorDesactivado; }
    CColor ColorFondo() const { return m_ColorFondo; }
    CColor ColorTransparenteBitmap() const { return m_ColorTransparente; }
    CColor ColorOpcion() const;
    // Nothing in this system plays menu sounds: the names are not kept.
    std::string NombreSonidoEntra() const { return {}; }
    std::string NombreSonidoSale() const { return {}; }
    std::string NombreSonidoPulsa() const { return {}; }
    bool FondoCambiado() const { return m_bFondoCambiado; }
    CPunto Posicion() const { return CPunto(m_iX, m_iY); }
    CSize Tamanio() const { return CSize(m_iAncho, m_iAlto); }
    CSize TamanioReal();
    const CPxl3DTexto& Texto3D() const { return m_Texto; }

    bool PonEstado(const CPxl3DMenuOptionState& state);
    bool PonNombreOpcion(const std::string& name);
    bool PonTextoOpcion(const std::string& text);
    bool PonColorReposo(const CColor& c);
    bool PonColorConRaton(const CColor& c);
    bool PonColorDesactivado(const CColor& c);
    bool PonColorFondo(const CColor& c);
    bool PonFuente(CPxl3DFont* font);
    bool PonPosicion(const CPunto& p);
    // A negative width or height sizes the option to its text.
    bool PonTamanio(const CSize& size);
    bool PonBitmap(CPxl3DTexture* texture, CRegionFloat region);
    bool PonNombreSonidoEntra(const std::string&) { return true; }
    bool PonNombreSonidoSale(const std::string&) { return true; }
    bool PonNombreSonidoPulsa(const std::string&) { return true; }

protected:
    // Sizes the option to its text plus a 2-pixel margin when its size is
    // automatic.
    void DeterminaTamanio();

    bool m_bAutoTamanio = true;
    bool m_bPrimerPlanoCambiado = true;
    int32_t m_iX = 0, m_iY = 0;
    int32_t m_iAncho = 0, m_iAlto = 0;

private:
    virtual void ActualizaPrimerPlano();
    virtual void RatonEntra();
    virtual void RatonSale();
    // The press flag of one button, for both button handlers.
    bool Press(const CPunto& p, bool inMenu, bool& pressed);
    bool Release(const CPunto& p, bool inMenu, bool pressed, bool& clicked);
    bool Answers() const { return m_Estado != EstadoDesactivado && m_Estado != EstadoSinFondo; }

    bool m_bCreado = false;
    CPxl3DMenuOptionState m_Estado = EstadoReposo;
    std::string m_strNombre;
    std::string m_strTexto;
    CColor m_ColorReposo{0xFFFFFF};
    CColor m_ColorConRaton{0x00FF00};
    CColor m_ColorDesactivado{0xC0C0C0};
    CColor m_ColorFondo;
    CColor m_ColorTransparente;
    CPxl3DFont* m_pFuente = &FNT3D_DEFECTO;
    bool m_bFondoCambiado = true;
    CPxl3DSprite m_Fondo;
    CRegionFloat m_RegionTextura;
    CPxl3DTexture* m_pTextura = nullptr;
    CPxl3DTexto m_Texto;
    CPunto m_UltimaPosicionTexto{0, 0};
    bool m_bBTDPulsado = false;
    bool m_bBTIPulsado = false;
};

// An entry of a menu's option list: it refers to the option, never owns it.
class CPxl3DMenuOptionRef {
public:
    CPxl3DMenuOptionRef() = default;
    CPxl3DMenuOptionRef(CPxl3DMenuOption* option, bool flag) : m_pOpcion(option), m_bFlag(flag) {}
    CPxl3DMenuOptionRef(CPxl3DMenuOption& option, bool flag) : m_pOpcion(&option), m_bFlag(flag) {}

    // Names compared byte by byte.
    bool operator==(const CPxl3DMenuOptionRef& o) const { return Nombre() == o.Nombre(); }
    bool operator!=(const CPxl3DMenuOptionRef& o) const { return !(*this == o); }
    bool operator<(const CPxl3DMenuOptionRef& o) const { return Nombre() < o.Nombre(); }

    CPxl3DMenuOption* m_pOpcion = nullptr;
    bool m_bFlag = false;

private:
    const std::string& Nombre() const { return m_pOpcion->NombreOpcion(); }
};
