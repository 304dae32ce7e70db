#pragma once
#include <string>

#include "pxlkit/engine3d/Menu3D.h"

// Size, texture and texture area of one kind of row of an alpha menu.
class InfoOpcionMenuAlfa {
public:
    InfoOpcionMenuAlfa() = default;
    InfoOpcionMenuAlfa(const CSize& size, const CRegionFloat& region, CPxl3DTexture* texture)
        : tamanio(size), region(region), textura(texture) {}

    CSize tamanio;
    CRegionFloat region;
    CPxl3DTexture* textura = nullptr;
};

// The layouts every alpha menu follows unless created with others; the
// program that draws the menus fills them.
extern InfoOpcionMenuAlfa DEF_ARRIBA, DEF_MEDIO, DEF_ABAJO, DEF_FLARR, DEF_FLABA;

// A column of textured rows centred on the screen: a header with the
// title, one row per enabled option and a footer. A column taller than the
// screen shows a window of at most 8 rows ending at the selected option,
// with arrows where enabled options lie outside it. Keys skip disabled
// options.
class CPxl3DMenuAlfa : public CPxl3DMenu {
public:
    // Up to this many option rows in the scrolling window.
    static constexpr int kMaxFilas = 8;
    // The arrows sit this far inside the corners of the header and footer.
    static constexpr int kMargenFlecha = 4;

    CPxl3DMenuAlfa();
    ~CPxl3DMenuAlfa() override;

    using CPxl3DMenu::Create;
    bool Create(const std::string& title, InfoOpcionMenuAlfa* header, InfoOpcionMenuAlfa* rows,
                InfoOpcionMenuAlfa* footer, InfoOpcionMenuAlfa* upArrow, InfoOpcionMenuAlfa* downArrow);

    void EvTeclaArriba() override;
    void EvTeclaAbajo() override;
    void EvTeclaIzquierda() override {}
    void EvTeclaDerecha() override {}
    void Dibuja(CPxlDrawContext& ctx) override;
    // Options join with `Aniade`: this adds nothing.
    void AniadeOpcion(CPxl3DMenuOption&) override {}
    void EliminaOpcion(const std::string& name) override;
    bool QuieroPararJuego() override { return m_bActivado && m_bVisible; }

    // The option takes the row layout, is enabled and joins the menu.
    void Aniade(CPxl3DMenuOption& option);
    void AvisaClick() { m_bAvisoClick = true; }
    bool AvisoClick() const { return m_bAvisoClick; }
    int NumOpcionesActivadas() const;
    void ActivaOpcion(int i);
    void SeleccionaOpcion(int i);
    // The selection leaves a disabled selected option upwards.
    void DesactivaOpcion(int i);
    void ActualizaTamanio();

private:
    bool Activada(int i) const { return OpcionEn(i).Estado() != EstadoDesactivado; }
    // Draws one row at a place in the menu with the layout's texture and size.
    void Fila(CPxl3DMenuOption& row, const InfoOpcionMenuAlfa& info, CPunto at, bool text);
    void Cabecera();
    int Pie(int y);

    CPxl3DMenuOption m_Pie;
    CPxl3DMenuOption m_Cabecera;
    CPxl3DMenuOption m_FlechaArriba;
    CPxl3DMenuOption m_FlechaAbajo;
    std::string m_strTitulo;
    InfoOpcionMenuAlfa* m_pInfoCabecera = nullptr;
    InfoOpcionMenuAlfa* m_pInfoFila = nullptr;
    InfoOpcionMenuAlfa* m_pInfoPie = nullptr;
    InfoOpcionMenuAlfa* m_pInfoFlechaArriba = nullptr;
    InfoOpcionMenuAlfa* m_pInfoFlechaAbajo = nullptr;
    bool m_bAvisoClick = false;
};
