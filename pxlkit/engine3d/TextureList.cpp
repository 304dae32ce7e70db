/*
 * Shares textures by name, so that asking twice for a name gives the same texture and one more
 * holder. Each GetTexture looks the name up by binary search and, when it is absent, makes the
 * texture and inserts it at the place the search returned, which keeps the list sorted.
 * ReleaseTexture undoes one GetTexture and removes the entry with its last holder. Entries own
 * their textures and hand them over on assignment, which is how the list shifts, moves and closes
 * gaps without copying a picture.
 */
#include <cstring>
#include <new>
#include <string>

#include "pxlkit/core/PxlException.h"
#include "pxlkit/core/PxlFile.h"
#include "pxlkit/engine3d/Texture3D.h"

CPxl3DTextureList pxlTextureList;
CStr<256> CPxl3DTextureList::renamerIn;
CStr<256> CPxl3DTextureList::renamerOut;

// ---- CPxl3DTextureRef --------------------------------------------------------------

CPxl3DTextureRef& CPxl3DTextureRef::operator=(CPxl3DTextureRef& other) {
    if (this == &other) return *this;
    // An entry overwritten with a texture it owns would lose it for good.
    if (m_bOwner && m_pTexture && m_pTexture != other.m_pTexture) delete m_pTexture;
    m_pTexture = other.m_pTexture;
    m_bOwner = other.m_bOwner;
    m_iExtraRefs = other.m_iExtraRefs;
    // Leaves a single owner: the other entry's destructor, or a later assignment to it, then has
    // nothing to delete.
    other.m_pTexture = nullptr;
    return *this;
}

CPxl3DTextureRef::~CPxl3DTextureRef() {
    if (m_bOwner) delete m_pTexture;
    m_pTexture = nullptr;
}

// ---- CPxl3DTextureList -------------------------------------------------------------

CPxl3DTextureList::CPxl3DTextureList(CPxl3DTextureList& other) : CLista<CPxl3DTextureRef>() { MoveFrom(other); }

CPxl3DTextureList& CPxl3DTextureList::operator=(CPxl3DTextureList& other) {
    if (this != &other) MoveFrom(other);
    return *this;
}

void CPxl3DTextureList::MoveFrom(CPxl3DTextureList& other) {
    SetSize(other.count);
    // Entry assignment moves each texture with its ownership and holder count, and deletes an
    // owned texture that the overwritten entry still held.
    for (int i = 0; i < count; ++i) items[i] = other.items[i];
}

// Needs a sorted list in which each entry has a texture, because the names are read through the
// pointers.
int CPxl3DTextureList::Find(const CPxl3DTexture& key, bool& found) const {
    found = false;
    if (count == 0) return 0;  // nothing to read
    int low = 0, high = count - 1, middle = count / 2;
    while (*items[middle].m_pTexture != key) {
        if (*items[middle].m_pTexture < key)
            low = middle + 1;
        else
            high = middle - 1;
        middle = (low + high + 1) / 2;
        // Here high is low - 1, so middle equals low, the insertion place. With 4 entries and a
        // key between the last two, middle goes 2, 3, and then 3 is returned.
        if (high < low) return middle;
    }
    found = true;
    return middle;
}

void CPxl3DTextureList::Insert(int at, CPxl3DTexture* texture) {
    SetSize(count + 1);
    // Runs from the end down, so that each entry moves into a place already emptied; the other
    // direction would overwrite textures not yet moved.
    for (int i = count - 1; i > at; --i) items[i] = items[i - 1];
    CPxl3DTextureRef entry(texture, 1);
    // The assignment empties the local entry, whose destructor would otherwise delete the texture
    // just listed.
    items[at] = entry;
}

template <class Make>
CPxl3DTexture* CPxl3DTextureList::Get(const char* name, Make&& make) {
    // A nameless-picture key is built just for the comparison; it never enters the list.
    const CPxl3DTexture key(name);
    bool found;
    const int at = Find(key, found);
    if (found) {
        items[at].AddRef();
        return items[at].m_pTexture;
    }
    CPxl3DTexture* texture = new (std::nothrow) CPxl3DTexture(name);
    if (!texture) throw CPxlException("", kPxlErrorOutOfMemory);
    // The texture is filled before it is listed, so a failed load leaves the list unchanged and
    // gives null.
    if (!make(*texture)) {
        delete texture;
        return nullptr;
    }
    Insert(at, texture);
    return texture;
}

namespace {

// The file name (cut at 255 characters) with the renaming applied to its
// bare name, the part after the last backslash.
CStr<256> Renamed(const char* fileName) {
    const CStr<256> path(fileName);
    const std::string in(CPxl3DTextureList::renamerIn);
    // An empty prefix would match every name, so it is taken as no renaming.
    if (in.empty()) return path;
    const std::string whole(path);
    const size_t slash = whole.rfind('\\');
    const size_t bare = slash == std::string::npos ? 0 : slash + 1;
    // The comparison respects letter case. With in "a_" and out "b_", "dir\a_x.bmp" becomes
    // "dir\b_x.bmp", while "dir\A_x.bmp" stays.
    if (whole.compare(bare, in.size(), in) != 0) return path;
    const std::string out = whole.substr(0, bare) + static_cast<const char*>(CPxl3DTextureList::renamerOut) +
                            whole.substr(bare + in.size());
    return CStr<256>(out.c_str());
}

} // namespace

CPxl3DTexture* CPxl3DTextureList::GetTexture(const char* name, const char* fileName, uint32_t colorKey) {
    const CPxl3DTexture key(name);
    bool found;
    const int at = Find(key, found);
    if (found) {
        CPxl3DTextureRef& entry = items[at];
        entry.AddRef();
        CPxl3DTexture* texture = entry.m_pTexture;
        // A picture that was missing loads once its file is there.
        if (texture->CreadaArchivo() && !texture->EncontradaArchivo() && fileName && PxlExistsFile(fileName)) {
            texture->Destroy();
            texture->Create(fileName, 0, colorKey, TUsoTextura{});
            texture->PonEncontradaArchivo(true);
        }
        return texture;
    }
    if (!fileName) return nullptr;
    const CStr<256> path = Renamed(fileName);
    return Get(name, [&](CPxl3DTexture& t) {
        if (!t.Create(path, 0, colorKey, TUsoTextura{})) return false;
        t.PonEncontradaArchivo(PxlExistsFile(fileName) != 0);
        return true;
    });
}

CPxl3DTexture* CPxl3DTextureList::GetTexture(const char* name, CPxl3DTexture& source) {
    return Get(name, [&](CPxl3DTexture& t) { return t.Create(source); });
}

CPxl3DTexture* CPxl3DTextureList::GetTexture(const char* name, long width, long height, uint32_t colorKey,
                                             tagPALETTEENTRY* palette) {
    return Get(name, [&](CPxl3DTexture& t) {
        return t.Create(width, height, kDepth8, 0, colorKey, palette, TUsoTextura{});
    });
}

void CPxl3DTextureList::ReleaseTexture(const char* name) {
    const CPxl3DTexture key(name);
    bool found;
    const int at = Find(key, found);
    // The count holds only the extra holders: after two GetTexture calls it is 1, the first
    // release makes it 0 and the second -1, which removes the entry.
    if (!found || !items[at].SubRef()) return;
    // The entry goes with its texture; the ones after it move down.
    if (items[at].m_bOwner) delete items[at].m_pTexture;
    // Without this, the shift below would delete the texture a second time as it overwrites the
    // entry.
    items[at].m_pTexture = nullptr;
    for (int i = at; i + 1 < count; ++i) items[i] = items[i + 1];
    if (count == 1)
        RemoveAll();
    else
        SetSize(count - 1);
}

bool CPxl3DTextureList::Exists(const char* name) const {
    const CPxl3DTexture key(name);
    bool found;
    Find(key, found);
    return found;
}

bool CPxl3DTextureList::ResetPalette() {
    bool all = true;
    // The call stands left of &&, so each texture is asked even after one has answered false.
    for (int i = 0; i < count; ++i) all = items[i].m_pTexture->ResetPalette() && all;
    return all;
}

void CPxl3DTextureList::SetFileRenaming(const char* in, const char* out) {
    // Affects later loads only; textures already listed are found by name and keep their picture.
    renamerIn = in;
    renamerOut = out;
}
