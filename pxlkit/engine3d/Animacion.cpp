/*
 * Loads skeletal animations from bar-delimited text or binary records and prepares their root
 * motion for playback. CAnimacion holds one CFrame track per bone plus hook positions, and its
 * Load and LoadBinary hand the file to those parts in stored order. Track 0 is the root: RootItem
 * reads it for the steps that derive speed, displacement and angles. Those steps edit the poses in
 * place, so their order matters: CalcSpeed and CalcDesp need the root's x and y before
 * CentraTrayectoria sets them to zero.
 */
#include "pxlkit/engine3d/Animacion.h"

#include <algorithm>
#include <cctype>
#include <cstdlib>
#include <cstring>

#include "pxlkit/core/PxlFile.h"

namespace {

constexpr size_t kIntField = 7;
constexpr size_t kFloatField = 19;

const SInfo kZeroInfo{};

// Moves past the next bar; false when the file ends first.
bool OpenField(FILE* f)
{
    // The int holds EOF apart from byte 255, which a char could confuse.
    for (int c; (c = std::fgetc(f)) != EOF;)
        if (c == '|')
            return true;
    return false;
}

// The characters up to the closing bar, at most `keep` of them; the rest of a
// longer field is skipped to its bar.
std::string FieldText(FILE* f, size_t keep)
{
    std::string text;
    if (!OpenField(f))
        return text;
    // Opening and closing bars are not shared between fields: "|3| |1.5|" holds two. A closing bar
    // as the last byte of the file leaves feof clear, so a complete file does not look cut short.
    for (int c; (c = std::fgetc(f)) != '|';) {
        if (c == EOF)
            return std::string();  // an unclosed field is empty
        if (text.size() < keep)
            text += static_cast<char>(c);
    }
    return text;
}

// Index i wrapped into a list of n items (n > 0).
int Wrap(int64_t i, int n)
{
    // The remainder takes the sign of i: with n = 5, index 7 gives 2, while -1 gives -1 and then
    // 4. The 64-bit argument lets callers pass a sum or difference of two 32-bit values.
    int64_t r = i % n;
    return static_cast<int>(r < 0 ? r + n : r);
}

// Asked before lists are sized, so a corrupt count cannot cause a huge allocation.
bool HasBytes(const CPxlFile& file, int64_t bytes) { return bytes >= 0 && bytes <= file.LengthAct(); }

} // namespace

int ReadInt(FILE* f)
{
    // "|12345678|" reads as 1234567, because the eighth character is dropped.
    const std::string text = FieldText(f, kIntField);
    return static_cast<int>(std::strtol(text.c_str(), nullptr, 10));
}

float Readfloat(FILE* f)
{
    const std::string text = FieldText(f, kFloatField);
    // Only the decimal form: spaces, sign, digits, point, digits, exponent.
    size_t i = 0;
    while (i < text.size() && std::isspace(static_cast<unsigned char>(text[i])))
        ++i;
    const size_t start = i;
    // Advances i over digits and tells whether there were any, so that "5." and ".5" pass but "."
    // does not.
    auto digits = [&] {
        size_t from = i;
        while (i < text.size() && std::isdigit(static_cast<unsigned char>(text[i])))
            ++i;
        return i > from;
    };
    if (i < text.size() && (text[i] == '+' || text[i] == '-'))
        ++i;
    bool any = digits();
    if (i < text.size() && text[i] == '.') {
        ++i;
        any = digits() || any;
    }
    if (!any)
        return 0.0f;
    if (i < text.size() && (text[i] == 'e' || text[i] == 'E')) {
        size_t mark = i++;
        if (i < text.size() && (text[i] == '+' || text[i] == '-'))
            ++i;
        // An exponent without digits is given back: "1.5e+" reads as 1.5.
        if (!digits())
            i = mark;
    }
    // strtof sees only the scanned part, so forms it would accept by itself, such as "inf" or
    // "0x10", do not get through; the latter reads as 0.
    return std::strtof(text.substr(start, i - start).c_str(), nullptr);
}

std::string ReadCad(FILE* f)
{
    return FieldText(f, std::string::npos);
}

// --- CFrame -------------------------------------------------------------------

const SInfo& CFrame::GetFrame(int i) const
{
    if (list.count <= 0)
        return kZeroInfo;
    return list.items[Wrap(i, list.count)];
}

// Also writes the wrapped index back, so a caller can step a frame counter past either end. An
// empty track leaves the counter unchanged.
const SInfo& CFrame::GetFrame(int* i) const
{
    if (list.count <= 0)
        return kZeroInfo;
    *i = Wrap(*i, list.count);
    return list.items[*i];
}

bool CFrame::Read(FILE* f)
{
    const int n = ReadInt(f);
    for (int k = 0; k < n && !std::feof(f); ++k) {
        SInfo s;
        s.pos.x = Readfloat(f);
        s.pos.y = Readfloat(f);
        s.pos.z = Readfloat(f);
        s.q.x = Readfloat(f);
        s.q.y = Readfloat(f);
        s.q.z = Readfloat(f);
        s.q.w = Readfloat(f);
        // A pose cut off by the end of the file is dropped, not stored half filled.
        if (std::feof(f))
            break;
        list.Add(s);
    }
    return !std::feof(f);
}

bool CFrame::ReadBinary(CPxlFile& file, int n)
{
    if (n < 0 || !HasBytes(file, int64_t(n) * int64_t(sizeof(SInfo))))
        return false;
    // The records are read straight over the array, so the member order and size of SInfo are part
    // of the file format.
    list.SetSize(n);
    return n == 0 || file.Read(list.items, n * int32_t(sizeof(SInfo)));
}

// --- CNodo --------------------------------------------------------------------

CNodo& CNodo::operator=(const CNodo& o)
{
    if (this == &o)
        return *this;
    // Frees the track this node made before its pointer is replaced. The new one is borrowed, so
    // it is valid only while its owner keeps it.
    Del();
    id = o.id;
    numhi = o.numhi;
    padre = o.padre;
    hijos = o.hijos;
    lfr = o.lfr;
    for (int k = 0; k < 3; ++k)
        vdif[k] = o.vdif[k];
    ownsTrack = false;
    return *this;
}

void CNodo::SetLfr(CFrame* f)
{
    // Without this test, setting the same pointer again would free an owned track and then store
    // the dangling pointer.
    if (f == lfr)
        return;
    Del();
    lfr = f;
}

void CNodo::Del()
{
    // A track of an animation belongs to the animation.
    if (ownsTrack)
        delete lfr;
    ownsTrack = false;
    lfr = nullptr;
}

void CNodo::Copy(const CFrame& f)
{
    // A node that already has a track, borrowed or its own, gets that track overwritten in place;
    // a new one is made only when there is none.
    if (!lfr) {
        lfr = new CFrame;
        ownsTrack = true;
    }
    // Emptying the track below would destroy the source if both were the same object.
    if (lfr == &f)
        return;
    lfr->Del();
    *lfr = f;
}

void CNodo::WriteInfo(const CNodo* n, FILE* f) const
{
    std::fprintf(f, "id:\t%d\n", n->id);
    std::fprintf(f, "hijos:\t%d\n", n->numhi);
    std::fprintf(f, "datos geometricos:\n");
}

// Writes the node n before its children, depth first. It works on n, not on this object, and each
// of the numhi entries in hijos must be a valid node.
void CNodo::WriteNodo(const CNodo* n, FILE* f) const
{
    WriteInfo(n, f);
    for (int i = 0; i < n->numhi; ++i)
        WriteNodo(n->hijos[i], f);
}

// --- CHookPoint ---------------------------------------------------------------

Vector* CHookPoint::GetHookPtr(int i)
{
    if (items.count <= 0)
        return nullptr;
    return &items.items[Wrap(i, items.count)];
}

Vector CHookPoint::GetHook(int frame) const
{
    if (items.count <= 0)
        return Vector();
    // With first = 10 and 5 items, frame 12 gives item 2 and frame 9 wraps to item 4.
    return items.items[Wrap(int64_t(frame) - first, items.count)];
}

bool CHookPoint::Load(FILE* f)
{
    // Any other mark means there are no hooks, which is a success unless the file ended.
    if (ReadCad(f) != "S")
        return !std::feof(f);
    const int n = ReadInt(f);
    bool firstSeen = false;
    for (int k = 0; k < n && !std::feof(f); ++k) {
        const int frame = ReadInt(f);
        // A frame without the mark has no coordinates to read and adds no item.
        if (ReadCad(f) != "S")
            continue;
        Vector v;
        v.x = Readfloat(f);
        v.y = Readfloat(f);
        v.z = Readfloat(f);
        if (std::feof(f))
            break;
        if (!firstSeen)
            first = frame;
        firstSeen = true;
        items.Add(v);
    }
    // Derived from the count, so an empty list read with first = 0 gets last = -1.
    last = first + items.count - 1;
    return !std::feof(f);
}

bool CHookPoint::LoadBinary(CPxlFile& file)
{
    if (!HasBytes(file, 8))
        return false;
    const int32_t f0 = file.GetLong();
    const int32_t f1 = file.GetLong();
    // Both ends are included: 10 to 14 makes 5 positions, or 60 bytes. The 64-bit arithmetic keeps
    // extreme values from overflowing, and the members change only after the check.
    const int64_t count = int64_t(f1) - f0 + 1;
    if (count < 1 || !HasBytes(file, count * 12))
        return false;
    first = f0;
    last = f1;
    items.SetSize(static_cast<int>(count));
    for (int i = 0; i < count; ++i)
        file.Read(&items.items[i], 12);
    return true;
}

// --- CAnimacion ---------------------------------------------------------------

CAnimacion::CAnimacion(const CAnimacion& o)
    : tracks(o.tracks), desplazamientos(o.desplazamientos), hooks(o.hooks)
{
    CopyFields(o);
}

// Serves the copy constructor, which copies the lists itself. A new plain field must be added here
// or copies will lose it; operator= keeps its own shorter list.
void CAnimacion::CopyFields(const CAnimacion& o)
{
    interpolation = o.interpolation;
    ciclic = o.ciclic;
    hookEnabled = o.hookEnabled;
    id = o.id;
    idSigAnim = o.idSigAnim;
    numHuesos = o.numHuesos;
    desp = o.desp;
    numFrames = o.numFrames;
    speed = o.speed;
    magicKeyFrameD = o.magicKeyFrameD;
    magicKeyFrameI = o.magicKeyFrameI;
    magicKeyFrame = o.magicKeyFrame;
    infoAnim = o.infoAnim;
    offset = o.offset;
    tipoAnim = o.tipoAnim;
    anguloCalibracion = o.anguloCalibracion;
}

CAnimacion& CAnimacion::operator=(const CAnimacion& o)
{
    if (this == &o)
        return *this;
    id = o.id;
    interpolation = o.interpolation;
    numHuesos = o.numHuesos;
    tracks = o.tracks;
    idSigAnim = o.idSigAnim;
    numFrames = o.numFrames;
    desp = o.desp;
    hookEnabled = o.hookEnabled;
    return *this;
}

// Sizes the tracks and their poses but leaves numFrames alone.
void CAnimacion::Init(int bones, int slots)
{
    numHuesos = bones;
    tracks.SetSize(bones > 0 ? bones : 0);
    for (int i = 0; i < tracks.count; ++i)
        tracks.items[i].GetList().SetSize(slots > 0 ? slots : 0);
}

CFrame& CAnimacion::operator[](int i)
{
    // Clamping needs at least one track to return, so an empty animation throws.
    if (tracks.count <= 0)
        throw CPxlException("", kPxlErrorGeneral);
    if (i <= 0)
        return tracks.items[0];
    return tracks.items[i < tracks.count ? i : tracks.count - 1];
}

void CAnimacion::Del()
{
    desplazamientos.RemoveAll();
    tracks.RemoveAll();
}

bool CAnimacion::Load(FILE* f)
{
    // The result can be ignored because a premature end shows in feof just below.
    hooks.Load(f);
    if (hooks.Tam() > 0)
        hookEnabled = true;
    bool ok = !std::feof(f);
    for (int b = 0; b < numHuesos && ok; ++b) {
        // Tracks are appended to those already held. Unlike LoadBinary, this form does not set
        // numFrames, which the preparation steps depend on.
        CFrame* track = tracks.AddNew();
        ok = track->Read(f) && track->Tam() > 0;
    }
    return ok;
}

bool CAnimacion::LoadBinary(CPxlFile& file)
{
    // Four bytes of frame count and one hook flag come first, followed by the optional hooks and
    // then the poses, bone by bone.
    if (!HasBytes(file, 5))
        return false;
    const int32_t frames = file.GetLong();
    uint8_t flag = 0;
    file.Read(&flag, 1);
    if (flag == 1) {
        if (!hooks.LoadBinary(file))
            return false;
        hookEnabled = true;
    }
    if (frames < 0)
        return false;
    const int bones = numHuesos > 0 ? numHuesos : 0;
    // Checks all tracks together: 20 bones of 30 frames need 600 records, or 16800 bytes. The
    // product is formed in 64 bits and the length is divided, so neither side overflows.
    if (int64_t(bones) * frames > file.LengthAct() / int64_t(sizeof(SInfo)))
        return false;
    numFrames = frames;
    tracks.SetSize(bones);
    for (int b = 0; b < bones; ++b)
        tracks.items[b].ReadBinary(file, frames);
    // An animation without bones may have no frames; one with bones may not.
    return bones == 0 || frames > 0;
}

const SInfo& CAnimacion::RootItem(int64_t i) const
{
    if (tracks.count <= 0 || tracks.items[0].Tam() <= 0)
        return kZeroInfo;
    const CFrame& root = tracks.items[0];
    return root.GetFrame(Wrap(i, root.Tam()));
}

void CAnimacion::OffSetCero()
{
    const SInfo& r = RootItem(0);
    // The offset is a copy, which matters because r refers to a pose that the loop changes. Height
    // is left out, so z stays as loaded. CalcDesp later uses offset.y for its first frame.
    offset = Vector(r.pos.x, r.pos.y, 0.0f);
    for (int t = 0; t < tracks.count; ++t) {
        CFrame& track = tracks.items[t];
        for (int i = 0; i < track.Tam(); ++i) {
            track.Items()[i].pos.x -= offset.x;
            track.Items()[i].pos.y -= offset.y;
        }
    }
}

void CAnimacion::CalcSpeed()
{
    // A speed per frame needs frames.
    if (numFrames <= 0)
        return;
    // The differences add up to last minus first when the root has numFrames poses. From a zero
    // speed, a root moving 100 units in x over 10 frames gives 100 * 0.01 / 10 = 0.1. The sum
    // starts from the speed already stored.
    for (int i = 1; i < numFrames; ++i) {
        const Vector d = RootItem(i).pos - RootItem(i - 1).pos;
        speed.x += d.x * 0.01f;
        speed.y += d.y * 0.01f;
        speed.z += d.z * 0.01f;
    }
    speed /= float(numFrames);
}

void CAnimacion::CalcDesp()
{
    const int frames = numFrames > 0 ? numFrames : 0;
    desplazamientos.SetSize(frames);
    const Vector down(-0.0f, -1.0f, -0.0f);
    for (int i = 0; i < frames; ++i) {
        const SInfo& r = RootItem(i);
        const Vector y = Vector(0, 1, 0) * r.q.mat();
        SDesplazamiento& d = desplazamientos.items[i];
        // Frame 0 has no predecessor, so it takes the y offset removed by OffSetCero, which
        // therefore has to run earlier.
        d.desp = i == 0 ? Vector(0.0f, offset.y, 0.0f) : r.pos - RootItem(i - 1).pos;
        d.angulo = y.angle(down) * y.Signo(down);
    }
}

void CAnimacion::CentraTrayectoria()
{
    if (tracks.count <= 0)
        return;
    // Frames past the end of the root track have no root position to subtract.
    const int frames = std::min(numFrames, tracks.items[0].Tam());
    for (int i = 0; i < frames; ++i) {
        // Copied first because the pass over track 0 sets the root's own x and y to zero before
        // the other tracks use them.
        const float rx = tracks.items[0].Items()[i].pos.x;
        const float ry = tracks.items[0].Items()[i].pos.y;
        for (int t = 0; t < tracks.count; ++t) {
            CFrame& track = tracks.items[t];
            if (i < track.Tam()) {
                track.Items()[i].pos.x -= rx;
                track.Items()[i].pos.y -= ry;
            }
        }
    }
}

void CAnimacion::CentraHook()
{
    if (!hookEnabled)
        return;
    for (int i = 0; i < hooks.Tam(); ++i) {
        // Hook i belongs to frame first + i. The root must still hold its x and y here; after
        // CentraTrayectoria there would be nothing left to subtract.
        const SInfo& r = RootItem(int64_t(hooks.first) + i);
        hooks.items.items[i].x -= r.pos.x;
        hooks.items.items[i].y -= r.pos.y;
    }
}

void CAnimacion::AnguloCalibracion()
{
    const Vector y = Vector(0, 1, 0) * RootItem(0).q.mat();
    // Dropping z measures the angle in the ground plane only, whereas CalcDesp uses the full
    // rotated axis.
    const Vector v(y.x, y.y, 0.0f);
    const Vector down(0, -1, 0);
    anguloCalibracion = v.angle(down) * v.Signo(down);
}
