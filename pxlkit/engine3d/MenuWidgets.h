#pragma once
#include <string>

#include "pxlkit/core/Rectangulo.h"
#include "pxlkit/engine3d/MenuOption.h"

class CPxlDrawContext;

// An option showing a value between an origin and a destination as a white
// bar across a rectangle inside it, moved in a fixed number of steps. A menu
// draws its background and text; its owner draws the bar.
class CPxl3DBarraProgreso : public CPxl3DMenuOption {
public:
    CPxl3DBarraProgreso();

    using CPxl3DMenuOption::Create;
    // A value beyond the destination is taken as the destination.
    void Create(CPunto barOrigin, CSize barSize, float origin, float destination, float value, int steps,
                bool horizontal);
    using CPxl3DMenuOption::DibujaPrimerPlano;
    // The bar, relative to the option's place plus `origin`; a quad one
    // pixel longer than the filled part.
    virtual void DibujaPrimerPlano(CPxlDrawContext& ctx, CRectangulo rect, CPunto origin);

    // With no steps, or no range, the value does not move.
    void Avanza();
    void Retrocede();
    // The value clamped into the range, stored so.
    float Valor();

    CPunto OrigenBarra() const { return m_OrigenBarra; }
    CSize TamanioBarra() const { return m_TamanioBarra; }
    float Origen() const { return m_fOrigen; }
    float Destino() const { return m_fDestino; }
    int Saltos() const { return m_iSaltos; }
    void PonOrigenBarra(CPunto p);
    // A negative size fills the option from the bar's origin.
    void PonTamanioBarra(CSize size);
    void PonOrigen(float v);
    void PonDestino(float v);
    void PonValor(float v);
    void PonSaltos(int n);

private:
    void ActualizaPrimerPlano() override;
    float Paso() const;

    // Screen position, colours: 24 bytes.
    struct Vertex {
        float x, y, z, rhw;
        uint32_t diffuse, specular;
    };

    CPunto m_OrigenBarra{0, 0};
    CSize m_TamanioBarra;
    float m_fOrigen = 0.0f;
    float m_fDestino = 1.0f;
    float m_fValor = 0.0f;
    int m_iSaltos = 0;
    bool m_bHorizontal = true;
    Vertex m_Vertices[4] = {};
    uint16_t m_Indices[6] = {0, 1, 2, 0, 2, 3};
};

// An option whose text the user types: letters, digits and a few other
// characters up to a limit, backspace deleting; it shows the typed text
// followed by a space where the next character goes.
class CPxl3DMOEditBox : public CPxl3DMenuOption {
public:
    static constexpr int kLimiteDefecto = 256;

    static bool TeclaNuestra(int ch);
    void EvChar(int ch) override;
    void PonLimiteCaracteres(int n) { m_iLimite = n; }
    const std::string& TextoEditado() const { return m_strEditado; }

private:
    std::string m_strEditado;
    int m_iLimite = kLimiteDefecto;
};
