// 3D fonts (characters drawn once into a shared texture) and 3D texts (one
// screen-space quad a character in a device vertex buffer).
#include "pxlkit/engine3d/Font3D.h"

#include <algorithm>
#include <cstring>
#include <new>

#include "platform/Direct3D.h"
#include "pxlkit/core/PxlException.h"
#include "pxlkit/engine3d/DeviceBuffers.h"
#include "pxlkit/engine3d/Texture3D.h"
#include "pxlkit/engine3d/TextureFormats.h"
#include "pxlkit/graphics2d/DrawContext.h"
#include "pxlkit/graphics2d/FontRegistry.h"
#include "pxlkit/gui/Device.h"

// Holds no texture until Create runs on it; until then AnchoTexto and AltoTexto answer 0 and
// PonTextura does nothing.
CPxl3DFont FNT3D_DEFECTO;

namespace {

// Side of the sheet in pixels, and also the divisor that turns pixel edges into texture
// coordinates.
constexpr int kSheet = 256;
// Screen position, colours and one texture pair: 32 bytes.
constexpr uint32_t kScreenVertexFormat = VF_XYZRHW | VF_DIFFUSE | VF_SPECULAR | VF_TEX1;
static_assert(kScreenVertexFormat == 282);

// A request for 0 elements still allocates one, so the result is never null. Failure surfaces as
// CPxlException instead of std::bad_alloc. For char and uint16_t the contents start undefined, so
// callers fill the array themselves.
template <class T>
T* NewArray(size_t n) {
    T* p = new (std::nothrow) T[n ? n : 1];
    if (!p) throw CPxlException("", kPxlErrorOutOfMemory);
    return p;
}

} // namespace

// ---- CPxl3DFont --------------------------------------------------------------------

CPxl3DFont::CPxl3DFont(const CPxl3DFont& other) { *this = other; }

// Gives up the old hold before taking over the other font's fields. Without the self check,
// Destroy would clear the very pointer and name that are copied next. Hold comes last because it
// looks the texture up by the copied name.
CPxl3DFont& CPxl3DFont::operator=(const CPxl3DFont& other) {
    if (this == &other) return *this;
    Destroy();
    m_pTextura = other.m_pTextura;
    m_strNombre = other.m_strNombre;
    std::copy(std::begin(other.m_Posiciones), std::end(other.m_Posiciones), m_Posiciones);
    m_bCreado = other.m_bCreado;
    Hold();
    return *this;
}

CPxl3DFont::~CPxl3DFont() { Destroy(); }

// The returned pointer is dropped on purpose: the call is made for the hold it takes in the list,
// which the ReleaseTexture in Destroy gives back.
void CPxl3DFont::Hold() {
    if (m_pTextura) pxlTextureList.GetTexture(m_strNombre.c_str(), nullptr, kNoColorKey);
}

void CPxl3DFont::Create(const char* fontName) {
    CPxlFontInfo* info = PxlGetFontInfo(fontName);
    // Runs before the null check, so an unknown name also drops the font that was loaded before.
    Destroy();
    if (!info) return;
    const int h = info->height;
    CPxl3DTexture* texture = pxlTextureList.GetTexture(fontName, kSheet, kSheet, kNoColorKey, nullptr);
    if (!texture) return;
    m_pTextura = texture;
    m_strNombre = fontName;
    texture->Destroy();
    texture->Create(kSheet, kSheet, Desc2Depth(CPxl3DTexture::ClosestFormat(16, false)), 0, 0, nullptr,
                    TUsoTextura{});
    // Black is the colour key: the space between characters stays clear.
    texture->FillRect(CRectangulo(0, 0, kSheet, kSheet), CColor(0, 0, 0));
    int x = 0, y = 0;
    for (int k = 0; k < 256; ++k) {
        const int w = info->widths[k];
        // Wraps when the cell and its gap would pass pixel 255. With every width 10, cells start
        // at 0, 11, ... 242: 242 + 11 = 253 still fits, while 253 + 11 = 264 opens a new row h + 1
        // pixels lower.
        if (x + w + 1 > kSheet - 1) {
            x = 0;
            y += h + 1;
        }
        // Code 0 makes an empty string but still gets a cell; AltoTexto reads the line height from
        // that entry.
        const char one[2] = {static_cast<char>(k), 0};
        texture->Text(info, one, CRectangulo(x, y, x + w, y + h), CColor(255, 255, 255), 256, 0, 0, 0, 0, 0);
        CPosCaracter& r = m_Posiciones[k];
        // A 10-pixel character at x = 11 gets uLeft = 11 / 256 = 0.04296875 and uRight = 21 / 256
        // = 0.08203125.
        r.uLeft = static_cast<float>(x) / kSheet;
        r.uRight = static_cast<float>(x + w) / kSheet;
        r.vTop = static_cast<float>(y) / kSheet;
        r.vBottom = static_cast<float>(y + h) / kSheet;
        r.width = w;
        r.height = h;
        x += w + 1;
    }
    m_bCreado = true;
}

// The list is told by name, so the name is cleared only after the release. A second call finds a
// null pointer and releases nothing, which keeps holds and releases paired.
void CPxl3DFont::Destroy() {
    if (m_pTextura) {
        m_pTextura = nullptr;
        pxlTextureList.ReleaseTexture(m_strNombre.c_str());
        m_strNombre.clear();
    }
    m_bCreado = false;
}

void CPxl3DFont::PonTextura() {
    if (m_pTextura) m_pTextura->SetTo();
}

void CPxl3DFont::Dibuja(CPxlDrawContext& ctx) {
    if (m_pTextura) ctx.DrawBitmap(CRectangulo(0, 0, kSheet, kSheet), *m_pTextura, CPunto(0, 0));
}

// With widths 8 for A, 6 for B, 7 for C and 0 for the line feed, "AB\nC" adds 9 + 7 + 1 = 17 for
// the first line and 8 for the second, so the answer is 17 + 5 = 22. An empty text gives 5.
int CPxl3DFont::AnchoTexto(const char* text) const {
    if (!text || !m_pTextura) return 0;
    int widest = 0, line = 0;
    for (const char* p = text; *p; ++p) {
        line += Posicion(static_cast<uint8_t>(*p)).width + 1;
        if (*p == '\n') {
            widest = std::max(widest, line);
            line = 0;
        }
    }
    // The last line ends without a line feed, so it is compared here rather than in the loop.
    return std::max(widest, line) + 5;
}

// Height 16 and two line feeds give 3 * 16 + 2 = 50, which agrees with Recalcula, where each feed
// moves down height + 1. A null text counts as one line.
int CPxl3DFont::AltoTexto(const char* text) const {
    if (!m_pTextura) return 0;
    const int feeds = text ? static_cast<int>(std::count(text, text + std::strlen(text), '\n')) : 0;
    return (feeds + 1) * m_Posiciones[0].height + feeds;
}

// ---- CPxl3DTexto -------------------------------------------------------------------

CPxl3DTexto::CPxl3DTexto(const CPxl3DTexto& other) { CopyFrom(other); }

CPxl3DTexto& CPxl3DTexto::operator=(const CPxl3DTexto& other) {
    if (this != &other) {
        Destroy();
        CopyFrom(other);
    }
    return *this;
}

CPxl3DTexto::~CPxl3DTexto() { Destroy(); }

// Expects an object that owns nothing, as after construction or Destroy: the pointers are
// overwritten without being freed. The font is shared by pointer, while text and indices are
// duplicated.
void CPxl3DTexto::CopyFrom(const CPxl3DTexto& other) {
    m_Color = other.m_Color;
    m_iNumVertices = other.m_iNumVertices;
    m_iNumIndices = other.m_iNumIndices;
    m_pFuente = other.m_pFuente;
    m_Posicion = other.m_Posicion;
    m_bRecalcular = other.m_bRecalcular;
    if (other.m_pszTexto) {
        const size_t n = std::strlen(other.m_pszTexto);
        m_pszTexto = NewArray<char>(n + 1);
        std::memcpy(m_pszTexto, other.m_pszTexto, n + 1);
    }
    if (other.m_pIndices) {
        m_pIndices = NewArray<uint16_t>(static_cast<size_t>(m_iNumIndices));
        std::copy(other.m_pIndices, other.m_pIndices + m_iNumIndices, m_pIndices);
    }
    m_pDevice = other.m_pDevice;
    m_iVertexBuffer = CopyVertexBuffer(m_pDevice, other.m_iVertexBuffer, sizeof(D3DTLVERTEX));
    // A handle of 0 means no buffer, so the device is forgotten with it and the pair stays
    // consistent for Destroy.
    if (!m_iVertexBuffer) m_pDevice = nullptr;
}

// Copies the text but keeps only the address of the font, which must therefore outlive this text
// or its next Destroy. Vertices are not written here: the flag set at the end leaves that to the
// first Dibuja.
void CPxl3DTexto::Create(CPxl3DFont& font, const char* text, CColor colour) {
    Destroy();
    // At the limit the last character uses vertex 4 * 16383 + 3 = 65535, the largest value a
    // uint16_t index can hold.
    const size_t length = std::min(text ? std::strlen(text) : 0, static_cast<size_t>(kMaxCaracteres));
    m_pszTexto = NewArray<char>(length + 1);
    if (length) std::memcpy(m_pszTexto, text, length);
    m_pszTexto[length] = 0;
    const int L = static_cast<int>(length);
    m_Color = colour;
    m_iNumIndices = 6 * L;
    m_iNumVertices = 4 * L;
    m_pFuente = &font;
    m_pDevice = texformats::Active3DDevice();
    TVertexBufferDesc desc;
    desc.usage = 1;
    desc.count = static_cast<uint32_t>(m_iNumVertices);
    desc.format = kScreenVertexFormat;
    // Without an active 3D device the handle stays 0, but text and font are kept, so Ancho and
    // Alto still measure.
    m_iVertexBuffer = m_pDevice ? m_pDevice->CreateVertexBuffer(&desc) : 0;
    // An empty text keeps a null index array; Dibuja returns on zero vertices before it would use
    // it.
    if (L) {
        m_pIndices = NewArray<uint16_t>(static_cast<size_t>(m_iNumIndices));
        std::fill(m_pIndices, m_pIndices + m_iNumIndices, uint16_t{0});
    }
    m_bRecalcular = true;
}

// Leaves m_Posicion alone, so a position set before Create survives the Destroy that Create begins
// with.
void CPxl3DTexto::Destroy() {
    delete[] m_pszTexto;
    m_pszTexto = nullptr;
    delete[] m_pIndices;
    m_pIndices = nullptr;
    // The buffer goes back to the device that created it, which need not be the active one by now.
    if (m_iVertexBuffer && m_pDevice) m_pDevice->DestroyVertexBuffer(m_iVertexBuffer);
    m_iVertexBuffer = 0;
    m_pDevice = nullptr;
    m_Color = CColor();
    m_iNumVertices = m_iNumIndices = 0;
    m_pFuente = nullptr;
    m_bRecalcular = true;
}

// The vertices hold absolute screen coordinates, so a move means rewriting them all; the flag
// delays that to the next Dibuja.
void CPxl3DTexto::PonPosicion(const CPunto& p) {
    m_Posicion = p;
    m_bRecalcular = true;
}

int CPxl3DTexto::Ancho() const { return m_pFuente ? m_pFuente->AnchoTexto(m_pszTexto) : 0; }

int CPxl3DTexto::Alto() const { return m_pFuente ? m_pFuente->AltoTexto(m_pszTexto) : 0; }

void CPxl3DTexto::Recalcula() {
    const int L = m_iNumVertices / 4;
    {
        const CVertexBufferLock lock(m_pDevice, m_iVertexBuffer);
        auto* v = reinterpret_cast<D3DTLVERTEX*>(lock.Data());
        if (v && m_pFuente && lock.Count() >= m_iNumVertices) {
            const uint32_t diffuse = m_Color.Value() | 0xFF000000;
            float px = 0, py = 0;
            for (int i = 0; i < L; ++i) {
                const uint8_t k = static_cast<uint8_t>(m_pszTexto[i]);
                const CPosCaracter& r = m_pFuente->Posicion(k);
                const float X = static_cast<float>(m_Posicion.x) + px, Y = static_cast<float>(m_Posicion.y) + py;
                D3DTLVERTEX* q = v + 4 * i;
                // The feed still fills its four vertices, so character i keeps starting at vertex
                // 4 * i and the indices need no special case.
                if (k == '\n') {
                    // A line feed's quad has no area: it draws nothing.
                    for (int c = 0; c < 4; ++c) q[c] = D3DTLVERTEX{X, Y, 0.01f, 1.0f, diffuse, 0, 0, 0};
                    px = 0;
                    py += static_cast<float>(r.height + 1);
                    continue;
                }
                const float W = static_cast<float>(r.width), H = static_cast<float>(r.height);
                q[0] = D3DTLVERTEX{X, Y, 0.01f, 1.0f, diffuse, 0, r.uLeft, r.vTop};
                q[1] = D3DTLVERTEX{X + W, Y, 0.01f, 1.0f, diffuse, 0, r.uRight, r.vTop};
                q[2] = D3DTLVERTEX{X, Y + H, 0.01f, 1.0f, diffuse, 0, r.uLeft, r.vBottom};
                q[3] = D3DTLVERTEX{X + W, Y + H, 0.01f, 1.0f, diffuse, 0, r.uRight, r.vBottom};
                px += W + 1;
            }
        }
    }
    // Corners run top-left, top-right, bottom-left, bottom-right, and both triangles wind the same
    // way. Character 2 gets indices 8, 9, 10, 9, 11, 10.
    static constexpr uint16_t kQuad[6] = {0, 1, 2, 1, 3, 2};
    for (int i = 0; i < L; ++i)
        for (int c = 0; c < 6; ++c) m_pIndices[6 * i + c] = static_cast<uint16_t>(4 * i + kQuad[c]);
    m_bRecalcular = false;
}

// The device passed in should be the one that was active at Create, since the buffer handle came
// from it.
void CPxl3DTexto::Dibuja(CDevice* device) {
    if (m_bRecalcular) Recalcula();
    if (!m_iNumVertices || !device || !m_pFuente) return;
    device->SetFlatColor(m_Color.Value() | 0xFF000000);
    m_pFuente->PonTextura();
    device->DrawIndexedPrimitive(0, m_iVertexBuffer, m_pIndices, m_iNumIndices, -1, -1, 0);
    device->SetFlatColor(0);
}
