/*
 * Fills a list of owned surfaces from picture files and writes the list back as one file. Add
 * picks a loader by extension: still pictures append one surface, GIF and FLC files one for each
 * frame, and a QIM file as many as its header states. New surfaces join the list before their
 * pixels are loaded, so a failed load leaves them there for Destroy to free. Damaged GIF and FLC
 * files are reported through ThrowDamaged, while a damaged QIM file answers false.
 */
#include "pxlkit/graphics2d/SurfaceList.h"

#include <cstdio>
#include <cstring>
#include <new>
#include <vector>

#include "platform/FileSystem.h"
#include "platform/rastrel/Rastrel.h"
#include "pxlkit/core/PxlException.h"
#include "pxlkit/core/PxlFile.h"
#include "pxlkit/graphics2d/GraphicsFiles.h"
#include "pxlkit/graphics2d/Surface.h"
#include "pxlkit/gui/Device.h"
#include "pxlkit/gui/FLCAnimation.h"
#include "pxlkit/gui/ScreenDepth.h"

namespace rastrel = plat::rastrel;

namespace {

constexpr uint32_t kListMagic = 0x51494D4C;   // "LMIQ"
// Used in AddQIM to limit the picture count to what the file's length can hold.
constexpr uint32_t kRecordHeader = 7 * 4;      // the smallest picture record
constexpr int kTextureFlag = 4;

// The name's last four characters compared without regard to case.
bool EndsWith(const char* name, const char* ext) {
    // A null name has length 0 and so matches nothing. The extension must be passed in capitals
    // with its dot, because just the name's letters are folded.
    const size_t n = name ? std::strlen(name) : 0;
    if (n < 4) return false;
    for (int i = 0; i < 4; ++i) {
        char c = name[n - 4 + i];
        if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
        if (c != ext[i]) return false;
    }
    return true;
}

// Throws when memory runs out, so callers use the pointer without a test.
CPxlSurface* NewSurface() {
    auto* s = new (std::nothrow) CPxlSurface;
    if (!s) throw CPxlException("", kPxlErrorOutOfMemory);
    return s;
}

// The GIF steps of one load, plain or alpha.
struct GifSteps {
    // The flag picks one decoder family for all steps. State and raw carry the decoder's position
    // between calls, so one object serves one file, in the order Info, then Next and Decode for
    // each frame, then End.
    bool alpha;
    rastrel::CMvGIF state;
    rastrel::RAW raw;
    bool Info(TSurfDesc& d, const std::vector<uint8_t>& f) {
        return alpha ? rastrel::LoadInfoGIFAlpha(d, f.data(), f.size(), state, raw)
                     : rastrel::LoadInfoGIF(d, f.data(), f.size(), state, raw);
    }
    bool Next(TSurfDesc& d, const std::vector<uint8_t>& f) {
        return alpha ? rastrel::LoadGIFAlphaNext(d, f.data(), f.size(), state, raw)
                     : rastrel::LoadGIFNext(d, f.data(), f.size(), state, raw);
    }
    bool Decode(TSurfDesc& d, const std::vector<uint8_t>& f) {
        return alpha ? rastrel::LoadGIFAlpha(d, f.data(), f.size(), state, raw)
                     : rastrel::LoadGIF(d, f.data(), f.size(), state, raw);
    }
    bool End(TSurfDesc& d, const std::vector<uint8_t>& f) {
        return alpha ? rastrel::LoadGIFAlphaEnd(d, f.data(), f.size(), state, raw)
                     : rastrel::LoadGIFEnd(d, f.data(), f.size(), state, raw);
    }
};

} // namespace

CPxlSurface* CPxlSurfaceList::Append() {
    CPxlSurface* s = NewSurface();
    try {
        // The list owns the surface once this succeeds; if growing the list throws, the surface is
        // still ours to delete.
        Add(s);
    } catch (...) {
        delete s;
        throw;
    }
    return s;
}

bool CPxlSurfaceList::Destroy() {
    for (int i = 0; i < count; ++i) delete items[i];
    // Emptying the list after the deletes keeps a later Destroy, such as the destructor's, from
    // deleting the same surfaces again.
    RemoveAll();
    return true;
}

// Case does not matter: "logo.bmp" goes to AddBMP. An unknown extension or a null name answers
// false and leaves the list as it was.
bool CPxlSurfaceList::Add(const char* name, int flags, uint32_t colorKey) {
    if (EndsWith(name, ".QIM")) return AddQIM(name, flags, colorKey);
    if (EndsWith(name, ".BMP")) return AddBMP(name, flags, colorKey);
    if (EndsWith(name, ".JPG")) return AddJPG(name, flags, colorKey);
    if (EndsWith(name, ".GIF")) return AddGIF(name, flags, colorKey);
    if (EndsWith(name, ".FLC")) return AddFLC(name, flags, colorKey);
    return false;
}

bool CPxlSurfaceList::AddAlpha(const char* name, int flags, uint32_t colorKey) {
    if (EndsWith(name, ".BMP")) return AddBMPAlpha(name, flags, colorKey);
    if (EndsWith(name, ".GIF")) return AddGIFALPHA(name, flags, colorKey);
    return false;
}

bool CPxlSurfaceList::AddBMP(const char* name, int flags, uint32_t colorKey) {
    // The surface is appended first, so the list is one longer even when the load fails.
    return Append()->CreateBMP(name, flags, colorKey, PxlGetDepth());
}

bool CPxlSurfaceList::AddJPG(const char* name, int flags, uint32_t colorKey) {
    return Append()->CreateJPG(name, flags, colorKey, PxlGetDepth());
}

bool CPxlSurfaceList::AddBMPAlpha(const char* name, int flags, uint32_t colorKey) {
    return Append()->CreateBMPAlpha(name, flags, colorKey);
}

namespace {

// One surface per frame of the GIF, appended to the list.
bool AddGifFrames(CPxlSurfaceList& list, const char* name, int flags, bool alpha) {
    const std::vector<uint8_t> file = gfxfiles::Read(name);
    GifSteps gif{alpha, {}, {}};
    TSurfDesc screen;
    screen.width = screen.height = -1;
    if (!gif.Info(screen, file)) gfxfiles::ThrowDamaged(name);
    // Texture depth belongs to the window system; until it has one, frames
    // for textures take the screen depth too.
    (void)(flags & kTextureFlag);
    // Alpha frames are 8-bit masks whatever the screen depth is.
    const uint32_t depth = alpha ? kDepth8 : PxlGetDepth();
    bool ok = true;
    bool decoded = true;
    TSurfDesc frame = screen;
    // Ends when there is no further frame, when a surface cannot be made or locked, or when a
    // frame does not decode; ok and decoded keep the last two apart.
    while (ok && decoded && gif.Next(frame, file)) {
        CPxlSurface* s = NewSurface();
        try {
            list.Add(s);
        } catch (...) {
            delete s;
            throw;
        }
        // Frames land at their place on the picture's logical screen.
        ok = s->Create(screen.width, screen.height, depth, 0, kNoColorKey);
        // Tested only after a successful Create, since the owner and handle are used next.
        const bool eightBit = ok && !alpha && s->Depth() == kDepth8;
        if (eightBit) s->Owner()->SetSurfacePalette(s->Handle(), gPicturePalette);
        ok = ok && s->Lock();
        // Without a lock there is nothing to decode into, and decoded stays true so that a surface
        // failure returns false instead of blaming the file.
        decoded = !ok || gif.Decode(s->GetDesc(), file);
        if (s->Locked()) s->Unlock();
        if (eightBit) s->Owner()->SetPaletteEntries(s->Handle(), 0, 256);
    }
    // End comes first in the test so that the decoder is closed however the loop ended.
    if (!gif.End(frame, file) || !decoded) gfxfiles::ThrowDamaged(name);
    return ok;
}

} // namespace

// The colour key is ignored; frames are created with kNoColorKey.
bool CPxlSurfaceList::AddGIF(const char* name, int flags, uint32_t) { return AddGifFrames(*this, name, flags, false); }

bool CPxlSurfaceList::AddGIFALPHA(const char* name, int flags, uint32_t) {
    return AddGifFrames(*this, name, flags, true);
}

bool CPxlSurfaceList::AddFLC(const char* name, int, uint32_t) {
    const std::vector<uint8_t> file = gfxfiles::Read(name);
    CFLCAnimation flc;
    // The reader moves this pointer along as it consumes the header and the frames.
    const uint8_t* cursor = file.data();
    flc.ReadHeaderFLC(cursor, file.size());
    const int w = flc.GetWidthFLC(), h = flc.GetHeightFLC();
    // No picture size (a file cut inside its header, garbage) is a damaged
    // file, answered as a missing one.
    if (w == 0 || h == 0 || flc.GetFramesFLC() == 0) gfxfiles::ThrowDamaged(name);
    const uint32_t depth = PxlGetDepth();
    CPxlSurface work;
    // FLC frames hold changes to the previous picture, so one working surface keeps the running
    // image and each finished state is copied out.
    if (!work.Create(w, h, depth, 0, kNoColorKey) || !work.Lock()) return false;
    bool ok = true;
    for (int i = 0; i < flc.GetFramesFLC() && ok; ++i) {
        // A header that promises more frames than the data holds ends the
        // list at the last frame there is; the run log names the file.
        const uint8_t* before = cursor;
        if (!work.Lock()) {
            ok = false;
            break;
        }
        flc.ReadNextFrame(cursor, work.Bytes(), work.ScanWidth(), static_cast<int>(depth));
        // An unmoved cursor means no frame was read. On the first frame that is an error; later
        // the frames already in the list are kept and the call still succeeds.
        if (cursor == before) {
            if (i == 0) gfxfiles::ThrowDamaged(name);
            plat::NoteDamagedFile(name);
            break;
        }
        // Appended only after the frame was read, so missing data leaves no blank surface in the
        // list.
        CPxlSurface* s = Append();
        ok = s->Create(w, h, depth, 0, kNoColorKey) && s->Lock();
        ok = ok && s->DrawBitmap(CRectangulo(0, 0, w, h), work, CPunto(0, 0));
    }
    work.Destroy();
    return ok;
}

bool CPxlSurfaceList::AddQIM(const char* name, int flags, uint32_t colorKey) {
    CPxlFile file;
    try {
        // A file that cannot be opened is a plain false, without the damage note used below.
        file.Open(name);
    } catch (...) {
        return false;
    }
    // A damaged list answers as a missing one, and the run log names it.
    try {
        file.GetLong();  // the magic is not compared
        const int32_t n = file.GetLong();
        // Each picture needs at least its record header in the file.
        const int64_t room = (int64_t{file.length} - 8) / kRecordHeader;
        bool ok = n >= 0 && n <= room;
        // Pictures already in the list stay, and the new ones follow them.
        const int first = count;
        if (ok) SetSize(count + n);
        for (int i = first; i < count && ok; ++i) {
            items[i] = NewSurface();
            ok = items[i]->CreateQIM(file, flags, colorKey, PxlGetDepth());
        }
        if (flags == 3) file.CloseNot();
        file.Close();
        if (!ok) plat::NoteDamagedFile(name);
        return ok;
    } catch (...) {
        plat::NoteDamagedFile(name);
        return false;
    }
}

bool CPxlSurfaceList::SaveQIM(const char* path) {
    FILE* f = gfxfiles::OpenStream(path, "wb");
    if (!f) return false;
    const uint32_t header[2] = {kListMagic, static_cast<uint32_t>(count)};
    bool ok = std::fwrite(header, sizeof header, 1, f) == 1;
    // An empty slot makes the save fail instead of writing a file with fewer pictures than its
    // header states.
    for (int i = 0; i < count && ok; ++i) ok = items[i] && items[i]->SaveQIM(f);
    // fclose comes first so that the file is closed after a failed write too; its result counts
    // because buffered data may only reach the disk here.
    ok = std::fclose(f) == 0 && ok;
    return ok;
}
