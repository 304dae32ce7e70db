// The sound repository: the file that turns sound keys into file slices, its
// directory and packs, key resolution with use marks, the prepared-sound
// lookups, and the channel services that follow the voice rules.
#include <algorithm>
#include <cstdio>
#include <cstring>
#include <memory>
#include <string>
#include <sys/stat.h>
#include <sys/types.h>
#include <utility>
#include <vector>

#include "platform/FileSystem.h"
#include "platform/Time.h"
#include "sonvik/data/LittleEndian.h"
#include "sonvik/device/Hold.h"
#include "sonvik/manager/NamePattern.h"
#include "sonvik/manager/SoundManager.h"

namespace {
// Heads a directory whose slices lie in the repository file itself; FindPack also looks for it in
// the first four bytes of a pack file.
constexpr uint32_t kSelfContainedMagic = 0x00ABCDEF;
// Heads a directory whose slices lie in separate pack files; two more words follow it, and the
// second must equal kPacksCheck.
constexpr uint32_t kPacksMagic = 0x00ABCDEE;
constexpr uint32_t kPacksCheck = 0xFEDCBA00;
// The most variants one entry's ranges may give, enough for one position running over all 16-bit
// values.
constexpr int kMaxVariants = 65536;
// Far above any real repository; a hostile one must not take all the memory.
constexpr int64_t kMaxTotalVariants = 1 << 20;
constexpr int kLineLimit = 999;

} // namespace

// The repository's text read as a text-mode stream reads it: CR LF reads as
// LF, numbers as scanf's %d and %x take them (blanks first, a sign, digits
// that wrap at 32 bits), and the name as fgets does; the repository files
// are written for that reading.
class CSonvikRepoText {
public:
    // The stream must already stand at the first character of the text, and size counts the bytes
    // from there. The reader borrows the stream and does not close it.
    CSonvikRepoText(FILE* f, int64_t size) : file_(f), left_(size) {}

    // Bytes of the file not yet read, for checking counts against.
    int64_t Left() const { return left_ + static_cast<int64_t>(ahead_.size()); }

    bool Decimal(int32_t& value)
    {
        // The digits are gathered unsigned so that overflow wraps instead of being undefined:
        // 4294967295 reads as -1. With no digit after the blanks and sign the result is false and
        // value is 0; at the end of the text value is left alone.
        bool negative = false;
        if (!Start(negative))
            return false;
        uint32_t v = 0;
        int digits = 0;
        // The character that ends the number is only looked at, not taken, so a Line call straight
        // after a number starts with the blank that follows it.
        for (int c = Peek(); c >= '0' && c <= '9'; c = Peek()) {
            v = v * 10 + static_cast<uint32_t>(c - '0');
            Take();
            ++digits;
        }
        value = static_cast<int32_t>(negative ? 0u - v : v);
        return digits > 0;
    }

    bool Hex(uint32_t& value)
    {
        bool negative = false;
        if (!Start(negative))
            return false;
        // The prefix is dropped only when a hex digit follows it; for "0xg" the number is 0 and
        // the reader stops at the x.
        if (Peek() == '0' && (Peek(1) == 'x' || Peek(1) == 'X') && Digit(Peek(2)) >= 0) {
            Take();
            Take();
        }
        uint32_t v = 0;
        int digits = 0;
        for (int d = Digit(Peek()); d >= 0; d = Digit(Peek())) {
            v = v * 16 + static_cast<uint32_t>(d);
            Take();
            ++digits;
        }
        value = negative ? 0u - v : v;
        return digits > 0;
    }

    // Up to max characters, through the line end; the count read, 0 at the end.
    int Line(char* out, int max)
    {
        // The buffer needs max + 1 bytes, for the closing zero. A line feed is stored and counted,
        // and a line longer than max leaves its rest for the next read.
        int n = 0;
        while (n < max) {
            const int c = Take();
            if (c < 0)
                break;
            out[n++] = static_cast<char>(c);
            if (c == '\n')
                break;
        }
        out[n] = 0;
        return n;
    }

private:
    static int Digit(int c)
    {
        // Any character that is no hex digit, and the -1 that Peek gives at the end, answers -1,
        // which is what stops the loop in Hex.
        if (c >= '0' && c <= '9')
            return c - '0';
        if (c >= 'a' && c <= 'f')
            return c - 'a' + 10;
        if (c >= 'A' && c <= 'F')
            return c - 'A' + 10;
        return -1;
    }
    static bool Blank(int c) { return c == ' ' || (c >= '\t' && c <= '\r'); }

    bool Start(bool& negative)
    {
        // Line ends count as blanks, so a number may stand on a later line than the one before it.
        while (Blank(Peek()))
            Take();
        if (Peek() < 0)
            return false;
        negative = Peek() == '-';
        if (Peek() == '-' || Peek() == '+')
            Take();
        return true;
    }

    int Raw()
    {
        // The byte limit keeps the reader inside the size it was given. An early end of the file
        // sets the rest to zero, so Left stops promising bytes that are not there.
        if (left_ <= 0)
            return -1;
        const int c = std::fgetc(file_);
        if (c == EOF) {
            left_ = 0;
            return -1;
        }
        --left_;
        return c;
    }

    // One character of text: a CR before an LF is dropped.
    int Translated()
    {
        int c = Raw();
        if (c != '\r')
            return c;
        // A CR can be judged only by the byte after it. When that is no LF the CR itself is
        // returned and the byte already read waits in pending_, to be handed out before the file
        // is read again.
        const int next = Raw();
        if (next == '\n')
            return '\n';
        if (next >= 0)
            pending_ = next;
        return c;
    }

    int Peek(size_t k = 0)
    {
        while (ahead_.size() <= k) {
            int c;
            // A waiting byte comes before the next one from the file, or the text would change its
            // order.
            if (pending_ >= 0) {
                c = pending_;
                pending_ = -1;
                // A lone CR's follower was counted when it was read.
                if (c == '\r') {
                    // The waiting byte may be a CR itself and needs the same look ahead. CR CR LF
                    // thus reads as CR and then LF: the first CR leaves the second waiting, which
                    // here joins the LF.
                    const int next = Raw();
                    if (next == '\n')
                        c = '\n';
                    else if (next >= 0)
                        pending_ = next;
                }
            } else {
                c = Translated();
            }
            if (c < 0)
                return -1;
            ahead_.push_back(static_cast<char>(c));
        }
        // Read back as unsigned, a byte of 0x80 or more cannot be mistaken for the -1 of the end.
        return static_cast<uint8_t>(ahead_[k]);
    }

    int Take()
    {
        const int c = Peek();
        if (c >= 0)
            ahead_.erase(ahead_.begin());
        return c;
    }

    FILE* file_;
    int64_t left_;
    int pending_ = -1;
    std::string ahead_;
};

namespace {

// The pointer type calls this only for a stream that was opened, so a failed open needs no test
// before closing.
struct TFileCloser {
    void operator()(FILE* f) const { std::fclose(f); }
};
using TFile = std::unique_ptr<FILE, TFileCloser>;

bool AllAny(const TSonvikSoundSource& key)
{
    // Such a key asks for any variant of the sound, and is the only kind for which use marks guide
    // the choice.
    for (uint16_t i : key.index)
        if (i != kSonvikAnyIndex)
            return false;
    return true;
}

bool SameIndices(const TSonvikSoundSource& a, const TSonvikSoundSource& b)
{
    return std::memcmp(a.index, b.index, sizeof a.index) == 0;
}

bool SameName(const char* a, const char* b)
{
    // The loop ends where either name ends, so the last comparison holds only if both end there;
    // "step" and "steps" differ.
    for (; *a && *b; ++a, ++b)
        if (plat::UpperChar(*a) != plat::UpperChar(*b))
            return false;
    return *a == *b;
}

// kDone stores the entry, kSkip leaves its place in the list with the start values and lets the
// load go on, and kFail ends the load.
enum class TRead { kDone, kSkip, kFail };

// The variants of an entry without a list: the cross product of its ranges,
// position 0 outermost.
bool CrossProduct(TSonvikRepoSound& e)
{
    // Ranges 1 to 3 and 0 to 1 at the first two positions give six variants, in the order (1,0),
    // (1,1), (2,0), (2,1), (3,0), (3,1). An unused position counts as the single value 65535 and
    // so multiplies by one.
    int64_t count = 1;
    int lo[4], hi[4];
    for (int p = 0; p < 4; ++p) {
        if (e.source.index[p] == kSonvikAnyIndex) {
            lo[p] = hi[p] = kSonvikAnyIndex;
        } else {
            lo[p] = e.source.index[p];
            hi[p] = e.sourceTo.index[p];
        }
        // A range whose end lies below its start gives no variants, and the entry stays without
        // them. Testing the limit after each position keeps the product far inside 64 bits.
        count *= hi[p] >= lo[p] ? hi[p] - lo[p] + 1 : 0;
        if (count > kMaxVariants)
            return false;
    }
    e.variants.SetSize(static_cast<int>(count));
    int n = 0;
    // The counters are int because a 16-bit one could never pass a range end of 65535.
    for (int a = lo[0]; a <= hi[0]; ++a)
        for (int b = lo[1]; b <= hi[1]; ++b)
            for (int c = lo[2]; c <= hi[2]; ++c)
                for (int d = lo[3]; d <= hi[3]; ++d)
                    e.variants.items[n++] = TSonvikSoundSource(e.source.soundID, e.source.subID,
                                                               static_cast<uint16_t>(a), static_cast<uint16_t>(b),
                                                               static_cast<uint16_t>(c), static_cast<uint16_t>(d));
    return true;
}

TRead ReadProperties(CSonvikRepoText& text, TSonvikRepoSound& e)
{
    // A first number other than 1 means a category number follows; 1 means the sound's own values
    // follow. Thus "0 4" takes category 4, and "1 3 1 0 1 80 0" gives priority 3, 3D, no EAX,
    // hardware, volume 80 and no DLS source.
    int32_t p = 0;
    if (!text.Decimal(p))
        return TRead::kFail;
    if (p != 1) {
        int32_t category = 0;
        if (!text.Decimal(category))
            return TRead::kFail;
        // A category outside the nine is taken as category 0.
        if (category >= 0 && category < kSonvikCategories)
            e.category = static_cast<uint32_t>(category);
        e.ownProperties = false;
        return TRead::kDone;
    }
    int32_t v[5];
    for (int32_t& x : v)
        if (!text.Decimal(x))
            return TRead::kFail;
    if (v[0] < 0 || v[0] > 4 || v[1] < 0 || v[1] > 1 || v[2] < 0 || v[2] > 1 || v[3] < 0 || v[3] > 1 || v[4] < 0 ||
        v[4] > 100)
        return TRead::kFail;
    TSonvikSoundProperties props;
    props.priority = v[0];
    props.use3D = v[1] == 1;
    props.useEAX = v[2] == 1;
    props.useHardware = v[3] == 1;
    props.volume = v[4];
    // The text has no field for software, so a sound with its own values is always allowed it;
    // Finish refuses a sound whose properties lack it.
    props.useSoftware = true;
    int32_t dls = 0;
    if (!text.Decimal(dls) || (dls != 0 && dls != 1))
        return TRead::kFail;
    if (dls == 1) {
        int32_t id = 0, sub = 0;
        uint32_t index[4];
        if (!text.Decimal(id) || !text.Decimal(sub))
            return TRead::kFail;
        for (uint32_t& x : index)
            if (!text.Hex(x))
                return TRead::kFail;
        props.useDLS = true;
        props.dlsSource = TSonvikSoundSource(static_cast<uint32_t>(id), static_cast<uint32_t>(sub),
                                             static_cast<uint16_t>(index[0]), static_cast<uint16_t>(index[1]),
                                             static_cast<uint16_t>(index[2]), static_cast<uint16_t>(index[3]));
    }
    e.properties = props;
    e.ownProperties = true;
    return TRead::kDone;
}

// How many directory pairs an entry owns: by its position 0.
int PairCount(const TSonvikRepoSound& e)
{
    // A range of 2 to 5 at position 0 owns four pairs, a list one for each of its rows, and an
    // entry without indices a single one. ReadDirectory steps through the directory by these
    // counts, so a wrong count would shift the slices of every later sound.
    const uint16_t a = e.source.index[0];
    if (a == kSonvikAnyIndex)
        return 1;
    if (a == kSonvikListIndex)
        return e.variants.count;
    const int b = e.sourceTo.index[0];
    return b >= a ? b - a + 1 : 0;
}

} // namespace

// --- Loading --------------------------------------------------------------------------------

void CSonvikSoundManager::AddControlID(uint32_t controlID)
{
    // Sounds share control IDs, so an ID already known keeps its entry and volume; a new one
    // starts at 100. The lock covers search and insertion together, or two callers could add the
    // same ID.
    if (controlID == kNoControl)
        return;
    CSonvikHold hold(controlLock_);
    for (int i = 0; i < controlVolumes_.count; ++i)
        if (controlVolumes_.items[i].id == controlID)
            return;
    controlVolumes_.Add(ControlVolume{controlID, 100});
}

// Drops the sounds with their use marks, and the control volumes, so a volume set for an ID of the
// earlier repository does not carry over to the next.
void CSonvikSoundManager::CleanRepo()
{
    repoSounds_.RemoveAll();
    {
        CSonvikHold hold(controlLock_);
        controlVolumes_.RemoveAll();
    }
    currentControlID_ = kNoControl;
}

namespace {

// One sound of the repository's text. A read that fails before the properties leaves the
// entry with its start values; a bad value after that fails the load.
TRead ReadSound(CSonvikRepoText& text, TSonvikRepoSound& entry, uint32_t& controlID)
{
    // Everything is gathered in a local record and copied to entry only at the very end, which is
    // why a skipped sound leaves the entry untouched.
    TSonvikRepoSound e;
    int32_t id = 0, sub = 0;
    uint32_t control = 0;
    if (!text.Decimal(id) || !text.Decimal(sub) || !text.Hex(control))
        return TRead::kSkip;
    char line[kLineLimit + 1];
    const int length = text.Line(line, kLineLimit);
    if (length == 0)
        return TRead::kSkip;
    // The length test also guards the copy below, which moves the line with its closing zero.
    if (length >= kSonvikNameSize || !_Sonvik_IsNamePattern(line))
        return TRead::kFail;
    // The name is kept as read, with the blank after the control number and the line end; FindPack
    // trims both when it needs a path.
    std::memcpy(e.name, line, static_cast<size_t>(length) + 1);
    // Only the low 16 bits count: -1 in the text becomes 65535. Lookups compare whole key values,
    // so a key above 65535 matches no entry read here.
    e.source.soundID = e.sourceTo.soundID = static_cast<uint32_t>(id) & 0xFFFF;
    e.source.subID = e.sourceTo.subID = static_cast<uint32_t>(sub) & 0xFFFF;
    e.controlID = control;

    // Each position holds one hex value that decides how it is read: ffff ends the positions, fffe
    // marks a list whose values come later, and any other value is the start of a range and is
    // followed by its end. "1 3 fffe ffff" is a range of 1 to 3 at position 0, a list at position
    // 1 and nothing more.
    int listPositions = 0;
    for (int p = 0; p < 4; ++p) {
        uint32_t a = 0;
        if (!text.Hex(a))
            return TRead::kSkip;
        const uint16_t low = static_cast<uint16_t>(a);
        if (low == kSonvikAnyIndex)
            break;
        if (low == kSonvikListIndex) {
            e.source.index[p] = kSonvikListIndex;
            ++listPositions;
            continue;
        }
        uint32_t b = 0;
        if (!text.Hex(b))
            return TRead::kSkip;
        e.source.index[p] = low;
        e.sourceTo.index[p] = static_cast<uint16_t>(b);
    }
    // Handed out only now, so a sound skipped earlier registers no control volume.
    controlID = control;

    if (listPositions > 0) {
        int32_t count = 0;
        if (!text.Decimal(count))
            return TRead::kFail;
        // Every number takes a digit and a separator.
        if (count > 0 && static_cast<int64_t>(count) * listPositions > (text.Left() + 1) / 2)
            return TRead::kFail;
        if (count > 0)
            e.variants.SetSize(count);
        // Each row gives one decimal number for each list position, in position order, unlike the
        // hex of the ranges; positions that are no list stay open in the variant.
        for (int k = 0; k < e.variants.count; ++k) {
            TSonvikSoundSource v(0, 0);
            for (int p = 0; p < 4; ++p) {
                if (e.source.index[p] != kSonvikListIndex)
                    continue;
                int32_t x = 0;
                if (!text.Decimal(x))
                    return TRead::kFail;
                v.index[p] = static_cast<uint16_t>(x);
            }
            e.variants.items[k] = v;
        }
    } else if (!CrossProduct(e)) {
        return TRead::kFail;
    }
    // One mark for each variant, with the same numbering; SourceFindUnused refuses an entry whose
    // two counts differ.
    e.usedMarks.SetSize(e.variants.count);
    const TRead props = ReadProperties(text, e);
    if (props != TRead::kDone)
        return props;
    entry = e;
    return TRead::kDone;
}

bool ReadU32(FILE* f, int64_t at, int64_t end, uint32_t& value)
{
    // The end is exclusive and all four bytes must lie before it. A successful read leaves the
    // stream just behind the value.
    if (at < 0 || at + 4 > end || fseeko(f, at, SEEK_SET) != 0)
        return false;
    return sonvik_le::Read32(f, value);
}

} // namespace

// Replaces the whole repository under the manager's lock: text, then directory, then the checks
// that need both. A file that cannot be opened counts as an empty repository and succeeds unless a
// category's default names a DLS source; a file that opens but reads wrongly leaves no sounds and
// no repository file.
bool CSonvikSoundManager::LoadRepo(const CSonvikFile& file, const char* tag)
{
    CSonvikHold hold(lock);
    CleanRepo();
    repoFile_ = file;
    // Nothing of an earlier repository's form outlives it.
    repoSeparateFiles_ = false;
    repoPackPlain_ = false;
    repoPackValue_ = 0;
    bool ok = true;
    TFile f(file.Name()[0] ? plat::OpenStream(file.Name(), "rb") : nullptr);
    int64_t size = 0;
    // A repository that cannot be opened or reached is an empty one.
    if (f && fseeko(f.get(), 0, SEEK_END) == 0 && (size = ftello(f.get())) >= 0 && file.Offset() >= 0 &&
        file.Offset() <= size && fseeko(f.get(), file.Offset(), SEEK_SET) == 0) {
        CSonvikRepoText text(f.get(), size - file.Offset());
        // The order matters: ReadText settles whether there is a directory at all and reads the
        // entries whose index ranges tell how many pairs each one owns.
        ok = ReadText(text, tag) && (repoSeparateFiles_ || ReadDirectory(file));
    }
    f.reset();
    if (ok && !repoSeparateFiles_)
        CheckPackSlices();
    // Each DLS source named by a category default or by a sound's own properties must resolve, or
    // the load fails. The lookups leave the use marks alone, so checking uses up no variant.
    for (int c = 0; ok && c < kSonvikCategories; ++c) {
        TRepoSound found;
        if (defaultProperties_[c].useDLS)
            ok = GetRepoSound(defaultProperties_[c].dlsSource, found, false);
    }
    for (int i = 0; ok && i < repoSounds_.count; ++i) {
        const TRepoSound& e = repoSounds_.items[i];
        TRepoSound found;
        if (e.ownProperties && e.properties.useDLS)
            ok = GetRepoSound(e.properties.dlsSource, found, false);
    }
    if (!ok) {
        repoSounds_.RemoveAll();
        repoFile_ = CSonvikFile();
    }
    return ok;
}

bool CSonvikSoundManager::ReadText(CSonvikRepoText& text, const char* tag)
{
    // The text opens with sixteen hex numbers, each of which must match the tag byte in its place;
    // only the low eight bits are compared. A tag that is not null must point to at least sixteen
    // bytes, and a null one compares as zeros.
    uint8_t given[16] = {};
    if (tag)
        std::memcpy(given, tag, sizeof given);
    for (int i = 0; i < 16; ++i) {
        uint32_t v = 0;
        if (!text.Hex(v) || static_cast<uint8_t>(v) != given[i])
            return false;
    }
    std::memcpy(repoTag_, given, sizeof repoTag_);

    int32_t count = 0;
    if (!text.Decimal(count) || count == 0)
        return false;
    // The sign of the count picks the form. "250" means 250 sounds in files of their own; a
    // negative number must be followed by the marker 1 and then the real count, so "-1 1 250"
    // means 250 sounds with a directory.
    repoSeparateFiles_ = count > 0;
    if (count < 0) {
        int32_t marker = 0;
        if (!text.Decimal(marker) || marker != 1 || !text.Decimal(count))
            return false;
    }
    // Every sound takes at least a number and a separator.
    if (count > (text.Left() + 1) / 2)
        return false;
    if (count > 0)
        repoSounds_.SetSize(count);
    int64_t variants = 0;
    for (int i = 0; i < repoSounds_.count; ++i) {
        uint32_t controlID = kNoControl;
        const TRead read = ReadSound(text, repoSounds_.items[i], controlID);
        if (read != TRead::kSkip)
            AddControlID(controlID);
        if (read == TRead::kFail)
            return false;
        // Added up after each sound, so the load stops as soon as the sum passes the limit, even
        // when each entry alone stays within its own.
        variants += repoSounds_.items[i].variants.count;
        if (variants > kMaxTotalVariants)
            return false;
    }
    return true;
}

bool CSonvikSoundManager::ReadDirectory(const CSonvikFile& file)
{
    TFile f(plat::OpenStream(file.Name(), "rb"));
    if (!f)
        return false;
    const int64_t base = file.Offset();
    // The last four bytes of the slice give the directory's place, counted from the start of the
    // slice and not of the file, so a repository embedded in a larger file still works.
    const int64_t end = base + file.Length();
    uint32_t where = 0, magic = 0, unused = 0;
    if (!ReadU32(f.get(), end - 4, end, where))
        return false;
    int64_t at = base + where;
    if (!ReadU32(f.get(), at, end, magic) || !ReadU32(f.get(), at + 4, end, unused))
        return false;
    // Two words stand at the head and only the first is used. The form with packs has two more
    // before the pairs; the self-contained form goes straight on to them.
    at += 8;
    if (magic == kPacksMagic) {
        uint32_t check = 0;
        if (!ReadU32(f.get(), at, end, repoPackValue_) || !ReadU32(f.get(), at + 4, end, check) || check != kPacksCheck)
            return false;
        at += 8;
    } else if (magic == kSelfContainedMagic) {
        repoPackValue_ = 1;
    } else {
        return false;
    }
    // From here on FindPack answers with the repository file itself for any name.
    repoPackPlain_ = magic == kSelfContainedMagic;
    if (fseeko(f.get(), at, SEEK_SET) != 0)
        return false;
    // The pairs follow in the order of the text, an offset and a length of four bytes each. A
    // sound with a range of 1 to 3 and one without indices together take four pairs, 32 bytes. The
    // room is checked before the arrays are sized.
    for (int i = 0; i < repoSounds_.count; ++i) {
        TRepoSound& e = repoSounds_.items[i];
        const int pairs = PairCount(e);
        if (static_cast<int64_t>(pairs) * 8 > end - at)
            return false;
        e.packOffsets.SetSize(pairs);
        e.packLengths.SetSize(pairs);
        for (int k = 0; k < pairs; ++k) {
            if (!sonvik_le::Read32(f.get(), e.packOffsets.items[k]) ||
                !sonvik_le::Read32(f.get(), e.packLengths.items[k]))
                return false;
        }
        at += static_cast<int64_t>(pairs) * 8;
    }
    return true;
}

// --- Packs ------------------------------------------------------------------------------------

void CSonvikSoundManager::CheckPackSlices()
{
    // Each pack found for the directory's sounds, with the end of its last slice.
    std::vector<std::pair<std::string, int64_t>> packs;
    // Notes the furthest slice end for each pack first and opens the files afterwards, so a pack
    // shared by many sounds is measured and named only once.
    for (int i = 0; i < repoSounds_.count; ++i) {
        const TRepoSound& e = repoSounds_.items[i];
        CStr<256> name;
        name = e.name;
        const CSonvikFile pack = FindPack(name);
        if (!pack.Name()[0])
            continue;
        int64_t end = 0;
        // The sum is made in 64 bits, since two 32-bit values could wrap to a small end and hide a
        // slice that runs past the file.
        for (int k = 0; k < e.packOffsets.count && k < e.packLengths.count; ++k)
            end = std::max(end, int64_t{pack.Offset()} + e.packOffsets.items[k] + e.packLengths.items[k]);
        auto at = std::find_if(packs.begin(), packs.end(), [&](const auto& p) { return p.first == pack.Name(); });
        if (at == packs.end())
            packs.emplace_back(pack.Name(), end);
        else
            at->second = std::max(at->second, end);
    }
    for (const auto& [path, end] : packs) {
        TFile f(plat::OpenStream(path.c_str(), "rb"));
        int64_t size = -1;
        if (f && fseeko(f.get(), 0, SEEK_END) == 0)
            size = ftello(f.get());
        // A slice may end exactly at the file's end: in a pack of 1000 bytes, offset 900 with
        // length 100 fits and length 101 does not. A size that cannot be read reports nothing.
        if (size >= 0 && end > size)
            plat::NoteDamagedFile(plat::ShownPath(path.c_str()).c_str());
    }
}

CSonvikFile CSonvikSoundManager::FindPack(CStr<256> name)
{
    CSonvikHold hold(searchPathLock);
    if (repoPackPlain_)
        return repoFile_;
    // The stored name still has the blank before it and the line end behind it, and with those no
    // path would open.
    std::string trimmed = static_cast<const char*>(name);
    const size_t first = trimmed.find_first_not_of(" \t");
    trimmed.erase(0, first == std::string::npos ? trimmed.size() : first);
    const size_t last = trimmed.find_last_not_of(" \t\r\n");
    trimmed.erase(last == std::string::npos ? 0 : last + 1);
    if (trimmed.empty())
        return CSonvikFile();
    std::vector<std::string> parts;
    for (size_t from = 0;;) {
        const size_t cut = trimmed.find('\\', from);
        // Each part runs from the start of the name, so "a\b\c.wav" gives "a", "a\b" and
        // "a\b\c.wav". A pack can therefore stand in the place of any folder of the name.
        parts.push_back(trimmed.substr(0, cut));
        if (cut == std::string::npos)
            break;
        from = cut + 1;
    }
    std::vector<std::string> bases{"."};
    for (int i = 0; i < extraSearchPaths.count; ++i) {
        std::string base = static_cast<const char*>(extraSearchPaths.items[i]);
        // Trailing separators go because the join below adds one itself.
        const size_t keep = base.find_last_not_of("\\ \t");
        base.erase(keep == std::string::npos ? 0 : keep + 1);
        bases.push_back(base);
    }
    // The current folder comes first and the search paths follow in their order; within each, the
    // shorter parts of the name are tried before the longer ones, and the first hit ends the
    // search.
    for (const std::string& base : bases) {
        for (size_t k = 0; k < parts.size(); ++k) {
            const std::string candidate = base + "\\" + parts[k];
            if (candidate.size() > CSonvikFile::kMaxPath)
                continue;
            TFile f(plat::OpenStream(candidate.c_str(), "rb"));
            if (!f)
                continue;
            uint32_t magic = 0;
            const bool pack = sonvik_le::Read32(f.get(), magic) && magic == kSelfContainedMagic;
            // A shorter part must start with the pack's mark to count, while the full name is
            // taken whatever the file holds. The slice fields of the result are zero, as the
            // directory supplies the place of each sound.
            if (pack || k + 1 == parts.size())
                return CSonvikFile(candidate.c_str(), 0, 0);
            // A file where a pack or a folder of the name is looked for: a
            // pack without its head (empty or overwritten), named once by its
            // path on the disk, and its sounds not called missing.
            struct stat st;
            // A folder may open as a stream too; it is no regular file, so the search goes on to
            // the next part inside it.
            if (fstat(fileno(f.get()), &st) == 0 && S_ISREG(st.st_mode)) {
                plat::NoteDamagedFile(plat::ShownPath(candidate.c_str()).c_str());
                return CSonvikFile();
            }
        }
    }
    return CSonvikFile();
}

// --- Resolving keys ------------------------------------------------------------------------------

CSonvikSoundManager::TRepoSound* CSonvikSoundManager::FirstEntry(const TSoundSource& key)
{
    // Several entries may share a key, and the use marks work on the first one only. The pointer
    // reaches into repoSounds_ and is good only until that list changes.
    for (int i = 0; i < repoSounds_.count; ++i) {
        TRepoSound& e = repoSounds_.items[i];
        if (e.source.soundID == key.soundID && e.source.subID == key.subID)
            return &e;
    }
    return nullptr;
}

int CSonvikSoundManager::FindVariant(const TRepoSound& entry, const TSoundSource& key)
{
    // All four indices must agree, open ones included, so a key that leaves open what the variant
    // fills in finds nothing.
    for (int i = 0; i < entry.variants.count; ++i)
        if (SameIndices(entry.variants.items[i], key))
            return i;
    return -1;
}

bool CSonvikSoundManager::ResolveEntry(const TRepoSound& e, const TSoundSource& key, TRepoSound& out, bool useMarks)
{
    // Chooses the four indices, by the use marks or by range and list, then the directory pair
    // they lead to, then the file name made from them. The result is written to out only when all
    // of this succeeds, so the caller can go on to another entry after a refusal.
    uint16_t c[4] = {kSonvikAnyIndex, kSonvikAnyIndex, kSonvikAnyIndex, kSonvikAnyIndex};
    int listEntry = -1;   // the list entry chosen at position 0
    bool marked = false;
    if (useMarks && AllAny(key)) {
        TSoundSource picked = key;
        if (SourceFindUnused(picked, -1) && SourceMarkUsed(picked)) {
            std::memcpy(c, picked.index, sizeof c);
            const TRepoSound* first = FirstEntry(key);
            // The row number is needed again below, where a list entry finds its directory pair by
            // it.
            listEntry = first ? FindVariant(*first, picked) : -1;
            marked = true;
        }
    }
    if (!marked) {
        for (int p = 0; p < 4; ++p) {
            // Positions are filled from the left, and nothing after an open one is used.
            if (p > 0 && c[p - 1] == kSonvikAnyIndex)
                break;
            const uint16_t a = e.source.index[p];
            const uint16_t b = e.sourceTo.index[p];
            if (a == kSonvikAnyIndex)
                continue;
            if (a == kSonvikListIndex) {
                if (e.variants.count == 0)
                    return false;
                int k = -1;
                // An open index draws a row at random; a given one must occur in some row at this
                // position, and the first such row is taken.
                if (key.index[p] == kSonvikAnyIndex) {
                    k = RandomInRange(0, e.variants.count - 1);
                } else {
                    for (int i = 0; i < e.variants.count && k < 0; ++i)
                        if (e.variants.items[i].index[p] == key.index[p])
                            k = i;
                    if (k < 0)
                        return false;
                }
                c[p] = e.variants.items[k].index[p];
                if (p == 0)
                    listEntry = k;
                continue;
            }
            // In a range of 2 to 5, an open index draws one of these values, 4 stays 4 and 7 is
            // refused, which lets GetRepoSound try a later entry. A range written backwards
            // refuses every value.
            const int chosen = key.index[p] == kSonvikAnyIndex ? RandomInRange(a, b) : key.index[p];
            if (chosen < a || chosen > b)
                return false;
            c[p] = static_cast<uint16_t>(chosen);
        }
    }
    // Sounds in files of their own keep -1 and get no slice. Otherwise the pair goes by position
    // 0: in a range of 10 to 12, index 11 leads to pair 1. This needs one pair for each variant; a
    // further range of 0 to 1 would give six variants for three pairs and is refused.
    int pair = -1;
    if (!repoSeparateFiles_) {
        const uint16_t a = e.source.index[0];
        if (a == kSonvikAnyIndex)
            pair = 0;
        else if (a == kSonvikListIndex)
            pair = listEntry;
        else if (c[0] >= a && c[0] - a < e.variants.count && e.variants.count == e.packOffsets.count)
            pair = c[0] - a;
        if (pair < 0 || pair >= e.packOffsets.count || pair >= e.packLengths.count)
            return false;
    }
    std::string name;
    if (!_Sonvik_FormatName(e.name, c, name, kSonvikNameSize))
        return false;

    TRepoSound r;
    r.source = TSoundSource(key.soundID, key.subID, c[0], c[1], c[2], c[3]);
    r.sourceTo = r.source;
    // The copy counts on the limit passed to _Sonvik_FormatName to keep the name within the
    // record.
    std::memcpy(r.name, name.c_str(), name.size() + 1);
    r.controlID = e.controlID;
    if (pair >= 0) {
        r.packOffsets.Add(e.packOffsets.items[pair]);
        r.packLengths.Add(e.packLengths.items[pair]);
    }
    r.category = e.category;
    r.ownProperties = e.ownProperties;
    r.properties = e.ownProperties ? e.properties : defaultProperties_[e.category < 9 ? e.category : 0];
    // The control comes from the repository entry, whatever the copied properties carry.
    r.properties.controlID = r.controlID;
    out = r;
    return true;
}

bool CSonvikSoundManager::GetRepoSound(TSoundSource key, TRepoSound& out, bool useMarks)
{
    // The first entry that accepts the indices wins. With ranges 1 to 3 and 10 to 12 under one
    // key, index 11 is refused by the first entry and resolved by the second.
    for (int i = 0; i < repoSounds_.count; ++i) {
        const TRepoSound& e = repoSounds_.items[i];
        if (e.source.soundID == key.soundID && e.source.subID == key.subID && ResolveEntry(e, key, out, useMarks))
            return true;
    }
    return false;
}

bool CSonvikSoundManager::GetRepoSound(TSoundSource key, TSoundCategory category, TRepoSound& out, bool useMarks)
{
    if (!GetRepoSound(key, out, useMarks))
        return false;
    out.category = category;
    GetDefaultProperties(category, out.properties);
    // The properties were just replaced as a whole, so the sound's own control ID is put back.
    out.properties.controlID = out.controlID;
    out.ownProperties = true;
    return true;
}

bool CSonvikSoundManager::GetRepoSound(TSoundSource key, TSoundProperties properties, TRepoSound& out, bool useMarks)
{
    if (!GetRepoSound(key, out, useMarks))
        return false;
    out.properties = properties;
    out.properties.controlID = out.controlID;
    out.ownProperties = true;
    return true;
}

bool CSonvikSoundManager::NamesOneSound(const TSoundSource& key)
{
    // All entries of the key are examined, since any of them may resolve it. A list with several
    // rows, or a range with different ends, at a position the key leaves open means a draw. A key
    // the repository does not know also answers true.
    for (int i = 0; i < repoSounds_.count; ++i) {
        const TRepoSound& e = repoSounds_.items[i];
        if (e.source.soundID != key.soundID || e.source.subID != key.subID)
            continue;
        if (AllAny(key) && e.variants.count > 1)
            return false;
        for (int p = 0; p < 4; ++p) {
            const uint16_t a = e.source.index[p];
            if (key.index[p] != kSonvikAnyIndex || a == kSonvikAnyIndex)
                continue;
            if (a == kSonvikListIndex ? e.variants.count > 1 : e.sourceTo.index[p] != a)
                return false;
        }
    }
    return true;
}

// --- Use marks ---------------------------------------------------------------------------------------

bool CSonvikSoundManager::SourceMarkUsed(TSoundSource key)
{
    TRepoSound* e = FirstEntry(key);
    const int v = e ? FindVariant(*e, key) : -1;
    if (v < 0 || v >= e->usedMarks.count)
        return false;
    // The order grows only when a mark goes from clear to set, so marking a used variant again
    // does not make it the latest.
    if (!e->usedMarks.items[v])
        e->usedOrder.Add(static_cast<uint32_t>(v));
    e->usedMarks.items[v] = 1;
    return true;
}

bool CSonvikSoundManager::SourceUnmarkUsed(TSoundSource key)
{
    TRepoSound* e = FirstEntry(key);
    const int v = e ? FindVariant(*e, key) : -1;
    if (v < 0 || v >= e->usedMarks.count)
        return false;
    // Only the newest use is taken off the order, so the one before it becomes the variant that
    // SourceFindUnused avoids.
    if (e->usedOrder.count > 0 && e->usedOrder.items[e->usedOrder.count - 1] == static_cast<uint32_t>(v))
        e->usedOrder.SetSize(e->usedOrder.count - 1);
    e->usedMarks.items[v] = 0;
    return true;
}

bool CSonvikSoundManager::SourceResetUsed(TSoundSource key)
{
    TRepoSound* e = FirstEntry(key);
    if (!e)
        return false;
    // The answer tells whether a mark was set, not whether the sound exists.
    bool any = false;
    for (int i = 0; i < e->usedMarks.count; ++i) {
        any = any || e->usedMarks.items[i];
        e->usedMarks.items[i] = 0;
    }
    e->usedOrder.RemoveAll();
    return any;
}

bool CSonvikSoundManager::SourceFindUnused(TSoundSource& key, int avoid)
{
    TRepoSound* e = FirstEntry(key);
    // Picks an unmarked variant and writes its indices into key, but does not mark it;
    // ResolveEntry does that with SourceMarkUsed.
    if (!e || e->variants.count == 0 || e->usedMarks.count != e->variants.count)
        return false;
    const int count = e->variants.count;
    // Once every variant was used the marks start over, still avoiding the
    // last one; a second search that finds nothing gives up.
    for (int attempt = 0; attempt < 2; ++attempt) {
        // With three variants used in the order 2, 0, 1, the first search finds none, the marks
        // are cleared and 1 is carried over in avoid, so the second search gives 0 or 2. With a
        // single variant there is nothing to avoid unless the caller names it, and it is given
        // again after the reset.
        const int skip = e->usedOrder.count > 0 && count >= 2
                             ? static_cast<int>(e->usedOrder.items[e->usedOrder.count - 1])
                             : avoid;
        const int start = RandomInRange(0, count - 1);
        auto free = [&](int i) { return !e->usedMarks.items[i] && i != skip; };
        int found = -1;
        // Searches from a random start to the end and then again from the beginning, so a free
        // variant is found wherever it lies.
        for (int i = start; i < count && found < 0; ++i)
            if (free(i))
                found = i;
        for (int i = 0; i < count && found < 0; ++i)
            if (free(i))
                found = i;
        if (found >= 0) {
            std::memcpy(key.index, e->variants.items[found].index, sizeof key.index);
            return true;
        }
        SourceResetUsed(key);
        avoid = skip;
    }
    return false;
}

bool CSonvikSoundManager::SourceUsed(TSoundSource key)
{
    TRepoSound* e = FirstEntry(key);
    const int v = e ? FindVariant(*e, key) : -1;
    return v >= 0 && v < e->usedMarks.count && e->usedMarks.items[v] != 0;
}

// --- Prepared lookups -------------------------------------------------------------------------------

namespace {
// Finds a name in a stack of prepared levels, sounds or DLS collections alike.
template <typename Entry>
bool FindPrepared(const CLista<CLista<Entry>>& levels, const char* name, int& level, int& index)
{
    // The lowest level that holds the name wins, and level and index are set only on success.
    // Names compare without regard to case.
    for (int l = 0; l < levels.count; ++l) {
        const CLista<Entry>& entries = levels.items[l];
        for (int i = 0; i < entries.count; ++i) {
            if (SameName(name, entries.items[i].name)) {
                level = l;
                index = i;
                return true;
            }
        }
    }
    return false;
}
} // namespace

bool CSonvikSoundManager::IsPrepared(const TRepoSound& record, int& level, int& index)
{
    return FindPrepared(preparedLevels_, record.name, level, index);
}

bool CSonvikSoundManager::IsPrepared(const TRepoSound& record)
{
    int level, index;
    return IsPrepared(record, level, index);
}

bool CSonvikSoundManager::IsDLSPrepared(const TRepoSound& record, int& level, int& index)
{
    return FindPrepared(preparedDLSLevels_, record.name, level, index);
}

bool CSonvikSoundManager::IsDLSPrepared(const TRepoSound& record)
{
    int level, index;
    return IsDLSPrepared(record, level, index);
}

// --- Channel services ---------------------------------------------------------------------------------

void CSonvikSoundManager::FreePrepared()
{
    // Frees all levels at once, whatever their keys: first cuts each channel's links to a prepared
    // sound, then deletes the sound, then drops the DLS collections and the keys.
    if (preparedLevels_.count == 0 || preparedKeys_.count == 0)
        return;
    TSonvikChannelTable& table = ChannelTable();
    // Held to the end of the method and taken before any channel's lock, as the lock order asks.
    // It keeps the table steady while its channels are walked once for each prepared sound.
    CSonvikHold tableHold(table.lock);
    for (int l = 0; l < preparedLevels_.count; ++l) {
        CLista<TPreparedSound>& sounds = preparedLevels_.items[l];
        for (int i = 0; i < sounds.count; ++i) {
            CSonvikChannelWaveSound* prepared = sounds.items[i].sound;
            for (int c = 0; c < table.channels.count; ++c) {
                TSoundChannel* channel = table.channels.items[c];
                CSonvikHold record(channel->lock);
                if (channel->waveObject && channel->waveObject->source == prepared)
                    channel->waveObject->source = nullptr;
                // A channel playing the prepared object itself goes back to its own.
                if (prepared && channel->playable == prepared) {
                    channel->playable = channel->waveObject;
                    channel->sound3D = channel->waveObject;
                }
            }
            // Deleted only after the loop over all channels; done earlier, a channel could still
            // reach the freed object through its source or playable.
            delete static_cast<CSonvikPlayable*>(prepared);
            sounds.items[i].sound = nullptr;
        }
    }
    {
        CSonvikHold hold(preparedLock_);
        for (int l = 0; l < preparedDLSLevels_.count; ++l) {
            CLista<TPreparedDLS>& collections = preparedDLSLevels_.items[l];
            for (int i = 0; i < collections.count; ++i) {
                collections.items[i].data.reset();
            }
        }
        preparedDLSLevels_.RemoveAll();
    }
    preparedLevels_.RemoveAll();
    preparedKeys_.RemoveAll();
}

// Takes the hardware from the least important sound below the given priority, leaving the asking
// channel out. The return value tells that a channel was chosen.
bool CSonvikSoundManager::FreeHardware(TSoundPriority priority, unsigned long handle)
{
    TSonvikChannelTable& table = ChannelTable();
    CSonvikHold tableHold(table.lock);
    TSoundChannel* wanting = FindChannel(static_cast<uint32_t>(handle));
    if (!wanting)
        return false;
    CSonvikHold hold(wanting->lock);
    TSoundChannel* chosen = nullptr;
    // The strict comparison means a sound of equal priority never gives way. For a request of
    // priority 3 against sounds of 3, 2, 1 and 1, the first of the two with 1 is chosen.
    TSoundPriority lowest = priority;
    for (int i = 0; i < table.channels.count; ++i) {
        TSoundChannel* channel = table.channels.items[i];
        if (channel == wanting)
            continue;
        CSonvikHold record(channel->lock);
        if (channel->HasSound() && channel->properties.priority < lowest) {
            chosen = channel;
            lowest = channel->properties.priority;
        }
    }
    if (chosen) {
        // The channel's lock was let go after the search, so its objects are tested again before
        // use.
        CSonvikHold record(chosen->lock);
        if (chosen->playable && chosen->channelSound) {
            // The old buffer goes first, then the sound is told to do without hardware. It is
            // built again only if software is enabled; otherwise it stays without a buffer.
            chosen->channelSound->Release();
            chosen->playable->UseHardware(false);
            if (softwareEnabled_)
                chosen->channelSound->ReCreate();
        }
    }
    AdjustSoftware();
    return chosen != nullptr;
}

bool CSonvikSoundManager::ReCreateChann(void* opaque)
{
    TSoundChannel* channel = static_cast<TSoundChannel*>(opaque);
    if (!channel)
        return false;
    // Kept so that the channel can be looked up again after its lock has been given up below.
    const uint32_t handle = channel->handle;
    CSonvikHold hold(channel->lock);
    if (!channel->HasSound() || !channel->playable)
        return false;
    const TSoundProperties& props = channel->properties;
    // Hardware is asked for only when both the sound and the manager's switch want it.
    channel->playable->UseHardware(props.useHardware && hardwareEnabled_);
    if (channel->sound3D) {
        SonvikBuffer placed;
        channel->sound3D->GetDS3DB(placed);
        if (placed && soundQuality >= 0 && soundQuality <= 2)
            channel->sound3D->SetAlgorithm3D(static_cast<CSonvikSound3D::TAlgorithm3D>(soundQuality));
    }
    if (!channel->channelSound || !channel->channelSound->ReCreate())
        return false;
    bool made = true;
    if (hardwareEnabled_ && props.useHardware && !channel->playable->UsingHardware()) {
        // Copied because props refers into the channel, which may be gone once its lock is
        // released.
        const TSoundPriority priority = props.priority;
        // The table lock comes before a channel's lock, so the channel must be let go first;
        // taking the table while holding it could deadlock with a thread that locks in the proper
        // order.
        hold.Release();
        TSonvikChannelTable& table = ChannelTable();
        CSonvikHold tableHold(table.lock);
        // FreeHardware takes the table lock again on this thread, so that lock has to be
        // re-entrant.
        const bool freed = FreeHardware(priority, handle);
        // Between the two locks another thread may have freed the channel, so the old pointer is
        // not used any more; handles are not reused, so the search finds this channel or none.
        channel = FindChannel(handle);
        if (!channel)
            return false;
        CSonvikHold again(channel->lock);
        // If no other sound gave way, made stays true and the sound goes on to Finish as it was
        // first re-created, without hardware.
        if (freed && channel->HasSound() && channel->playable && channel->channelSound) {
            channel->playable->UseHardware(true);
            made = channel->channelSound->ReCreate();
        }
        return made && Finish(channel);
    }
    return Finish(channel);
}

bool CSonvikSoundManager::Finish(TSoundChannel* channel)
{
    CSonvikHold hold(channel->lock);
    const TSoundProperties props = channel->properties;
    // Without software enabled, only a sound that really got hardware may play. The sound's own
    // useSoftware is needed in either case, and a record with the plain default of false is
    // dropped here.
    if (channel->playable && (softwareEnabled_ || channel->playable->UsingHardware()) && props.useSoftware) {
        // Re-applies the volume, position and other properties to the new buffer, scaled by the
        // sound's control, and starts its play time afresh.
        channel->ApplyProperties(props, soundQuality, VolumeScale(props.controlID));
        channel->startTime = plat::TimeGetTime();
        return true;
    }
    channel->DeleteSound();
    return false;
}
