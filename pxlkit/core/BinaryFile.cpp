/*
 * Loads whole files into one memory block read through a cursor, and writes files through a C
 * stream that can pack itself on closing. On the reading side OpenEx finds the block and inflates
 * it if packed; the reads then move the cursor through Advance, which alone decides whether the
 * end was passed. On the writing side the transfers report to the writer's own Advance, which
 * keeps the file position until something makes it unknown. String fields are masked by XOR, so
 * one mask serves both directions. Errors are mostly remembered rather than returned, so callers
 * read a record and then ask Error.
 */
#include "pxlkit/core/BinaryFile.h"

#include <algorithm>
#include <cstdarg>
#include <cstring>
#include <unistd.h>
#include <vector>

#include "platform/FileSystem.h"
#include "pxlkit/core/Deflate.h"
#include "pxlkit/core/FileManager.h"
#include "pxlkit/core/Memory.h"
#include "pxlkit/core/PxlException.h"
#include "pxlkit/core/PxlFile.h"

#include <zlib.h>

namespace {

constexpr uint8_t kMask = 0x5C;           // the 16-bit and 8-bit string forms
constexpr uint8_t kPositionKey = 0xA5;    // the position-masked form

// The mask depends on the field's full length as well as the index. For n = 3 the sum at i = 0 is
// 0xB1 + 0xA5 = 0x156, cut to 0x56, and at i = 1 it is 0x75.
uint8_t PositionMask(uint32_t n, uint32_t i) { return static_cast<uint8_t>(n * 0x3B + i * 0x1F + kPositionKey); }

// The top byte is widened to unsigned first, because shifting a byte of 0x80 or more by 24 would
// reach the sign bit of an int.
uint32_t LittleU32(const uint8_t* p) { return p[0] | (p[1] << 8) | (p[2] << 16) | (uint32_t(p[3]) << 24); }

bool EndsWithMvz(const char* name)
{
    size_t n = std::strlen(name);
    if (n < 4)
        return false;
    const char* ext = name + n - 4;
    return ext[0] == '.' && plat::UpperChar(ext[1]) == 'M' && plat::UpperChar(ext[2]) == 'V' &&
           plat::UpperChar(ext[3]) == 'Z';
}

void (*gProgressCallback)(float) = nullptr;

} // namespace

// ---- reader -------------------------------------------------------------------

CMvReadBinaryFile::CMvReadBinaryFile() : manager(Pxl_Tmx_FileManager()) {}

// A manager given here serves until an open reader is closed; Close then binds the thread's own.
CMvReadBinaryFile::CMvReadBinaryFile(Tmx_FileManager* m) : manager(m) {}

// A failed open is not reported here; FicheroAbierto tells.
CMvReadBinaryFile::CMvReadBinaryFile(const char* name) : manager(Pxl_Tmx_FileManager())
{
    OpenEx(name, kMvDefaultRead);
}

// The bytes are borrowed, not copied, and must outlive the reader's use of them.
CMvReadBinaryFile::CMvReadBinaryFile(const void* data, uint32_t length) : manager(Pxl_Tmx_FileManager())
{
    OpenMemory(data, length);
}

CMvReadBinaryFile::~CMvReadBinaryFile()
{
    Close();
}

// Only forgets the block. Whatever the reader holds must go through ReleaseBlock first, as Close
// does.
void CMvReadBinaryFile::Reset(Tmx_FileManager* bound)
{
    cursor = start = nullptr;
    size = 0;
    flags = 0;
    handle = nullptr;
    manager = bound;
}

void CMvReadBinaryFile::Clear()
{
    Reset(manager);
}

void CMvReadBinaryFile::ReleaseBlock()
{
    // kMvPacked is tested first because an inflated copy has no handle and its manager pointer
    // says nothing about ownership. A caller's block has neither flag nor handle, so nothing is
    // freed.
    if (flags & kMvPacked) {
        MemFreeFun(const_cast<uint8_t*>(start));
    } else if (handle) {
        if (manager) {
            // A lent block goes back to its manager.
            manager->FreeFilePtr(handle);
        } else {
            plat::Unmap(handle->view, handle->size);
            delete handle;
        }
    }
    handle = nullptr;
}

void CMvReadBinaryFile::Close()
{
    // A reader that is not open keeps its manager binding, which OpenEx relies on when it saves
    // the binding just after this call.
    if (!(flags & kMvOpen))
        return;
    ReleaseBlock();
    Reset(Pxl_Tmx_FileManager());
}

bool CMvReadBinaryFile::OpenEx(const char* name, uint32_t openFlags)
{
    Close();
    if (!name || !*name)
        return false;
    Tmx_FileManager* bound = manager;
    // A file on disk wins over one in the manager, which is asked only when the disk has none of
    // that name.
    if (plat::GetFileAttributes(name) == plat::kInvalidAttributes) {
        uint32_t length = 0;
        handle = bound ? bound->GetFilePtrEx(name, &length) : nullptr;
        if (handle) {
            start = handle->data;
            size = length;
        }
    } else {
        // A null manager marks the view as the reader's own, so that ReleaseBlock unmaps it
        // instead of handing it to a manager.
        manager = nullptr;
        plat::FileHandle f = plat::OpenForReading(name);
        uint64_t length = 0;
        const uint8_t* view = nullptr;
        // Empty files and files whose length does not fit 32 bits are not mapped, so opening them
        // fails.
        if (f != plat::kInvalidFile && plat::GetFileSize(f, length) && length > 0 && length <= 0xFFFFFFFFu)
            view = plat::MapReadOnly(f, length);
        plat::CloseFile(f);
        if (view) {
            handle = new Tmx_MemHandle;
            handle->view = handle->data = const_cast<uint8_t*>(view);
            handle->size = handle->storedSize = static_cast<uint32_t>(length);
            start = view;
            size = static_cast<uint32_t>(length);
        }
    }
    if (!start) {
        // Nothing to read: keep the binding to the manager for the next open.
        handle = nullptr;
        manager = bound;
        size = 0;
        return false;
    }
    cursor = start;
    flags = openFlags | kMvOpen;
    // In openFlags kMvPacked is only a request. Left set, it would make ReleaseBlock free a mapped
    // or lent block as if it were an inflated copy; Unpack sets it once that is true.
    flags &= ~(kMvPacked | kMvOverrun);
    // The name or the flag only prompts the test; the first four bytes decide. A file named .mvz
    // without them is read as it stands.
    if ((EndsWithMvz(name) || (openFlags & kMvPacked)) && size >= 4 && std::memcmp(start, "MVZ1", 4) == 0) {
        if (!Unpack()) {
            // Close can give the block back because kMvOpen is already set, but it binds the
            // thread's manager, so the earlier binding is restored after it.
            Close();
            manager = bound;
            return false;
        }
    }
    return true;
}

// Replaces the packed block by its inflated copy. A stream that does not
// inflate to exactly the length of its header is a damaged file.
bool CMvReadBinaryFile::Unpack()
{
    if (size < kMvzHeaderSize)
        return false;
    uint32_t length = LittleU32(start + 4);
    uint32_t packed = size - kMvzHeaderSize;
    // The length comes from the file, so it is checked before it sizes an allocation; the upper
    // limit is what MemAllocFun's signed argument can hold.
    if (!PlausibleInflatedSize(packed, length) || length > 0x7FFFFFFFu)
        return false;
    auto* copy = static_cast<uint8_t*>(MemAllocFun(static_cast<int32_t>(length)));
    uint32_t produced = 0;
    int r = InflateBuffer(start + kMvzHeaderSize, packed, copy, length, produced);
    if (r != Z_STREAM_END || produced != length) {
        MemFreeFun(copy);
        return false;
    }
    // The order matters: inflating has finished with the old block, and ReleaseBlock still sees
    // the manager and flags that tell how that block was obtained.
    ReleaseBlock();
    manager = Pxl_Tmx_FileManager();
    start = cursor = copy;
    size = length;
    flags |= kMvPacked;
    return true;
}

bool CMvReadBinaryFile::Open(const char* format, ...)
{
    char name[256];
    va_list args;
    va_start(args, format);
    // A formatted name longer than 255 characters is cut, and the cut name is the one opened.
    std::vsnprintf(name, sizeof name, format, args);
    va_end(args);
    return OpenEx(name, kMvDefaultRead);
}

// The block is taken as it is, with no test for the MVZ format. Null or empty data leaves the
// reader closed.
bool CMvReadBinaryFile::OpenMemory(const void* data, uint32_t length)
{
    Close();
    if (!data || length == 0)
        return false;
    start = cursor = static_cast<const uint8_t*>(data);
    size = length;
    flags = kMvOpen;
    return true;
}

void CMvReadBinaryFile::Advance(uint64_t n)
{
    if (!start) {
        flags |= kMvOverrun;
        return;
    }
    // Computed in 64 bits so that a large n cannot wrap round to a valid position. With size 10
    // and the cursor at 8, n = 2 lands on 10, the plain end, while n = 4 gives 12, which sets the
    // overrun and parks the cursor at 11.
    uint64_t pos = uint64_t(cursor - start) + n;
    if (pos > size) {
        flags |= kMvOverrun;
        pos = uint64_t(size) + 1;
    }
    cursor = start + pos;
}

void CMvReadBinaryFile::Take(void* out, uint32_t n)
{
    // With two bytes left, a request for four copies two, zeroes two and still advances by four,
    // which is what raises the overrun. Without a block everything is zeroed.
    uint32_t avail = (start && cursor < start + size) ? static_cast<uint32_t>(start + size - cursor) : 0;
    uint32_t copy = std::min(n, avail);
    if (copy)
        std::memcpy(out, cursor, copy);
    if (copy < n)
        std::memset(static_cast<uint8_t*>(out) + copy, 0, n - copy);
    Advance(n);
}

uint8_t CMvReadBinaryFile::ReadByte()
{
    uint8_t b[1];
    Take(b, 1);
    return b[0];
}

uint16_t CMvReadBinaryFile::ReadWORD()
{
    uint8_t b[2];
    Take(b, 2);
    return static_cast<uint16_t>(b[0] | (b[1] << 8));
}

uint32_t CMvReadBinaryFile::ReadDWORD()
{
    uint8_t b[4];
    Take(b, 4);
    return LittleU32(b);
}

// Answers the count asked for, even when fewer bytes were there; Error tells the difference.
uint32_t CMvReadBinaryFile::Read(void* buffer, uint32_t n)
{
    Take(buffer, n);
    return n;
}

// n is the field's width in the file. A narrower field is extended with zeros, not with its sign,
// so one byte 0xFF reads as 255; of a wider one the low four bytes count and the rest is skipped.
uint32_t CMvReadBinaryFile::Read(int32_t* value, uint32_t n)
{
    uint8_t b[4] = {};
    Take(b, std::min<uint32_t>(n, 4));
    if (n > 4)
        Advance(n - 4);
    *value = static_cast<int32_t>(LittleU32(b));
    return n;
}

uint32_t CMvReadBinaryFile::Read(int16_t* value, uint32_t n)
{
    // As for 32 bits: one byte 0xFF reads as 255, not -1.
    uint8_t b[2] = {};
    Take(b, std::min<uint32_t>(n, 2));
    if (n > 2)
        Advance(n - 2);
    *value = static_cast<int16_t>(b[0] | (b[1] << 8));
    return n;
}

uint32_t CMvReadBinaryFile::Read(float* value)
{
    // Copied as the bytes lie, so unlike ReadDWORD this needs the host to share the file's byte
    // order.
    Take(value, 4);
    return 4;
}

uint32_t CMvReadBinaryFile::Read(double* value)
{
    Take(value, 8);
    return 8;
}

// Reads up to a newline, which is kept, or a zero byte, which is passed but not counted. The
// answer points at the terminator, not at the start: "ab" and a newline give buffer + 3. Text that
// ends with the block and has neither is stored, but the answer is null, since the missing byte
// counts as an overrun.
char* CMvReadBinaryFile::ReadString(char* buffer, uint32_t n)
{
    if (!start)
        return nullptr;
    // Without room for a terminator nothing may be written, and the cursor stays.
    if (n == 0)
        return cursor > start + size ? nullptr : buffer;
    uint32_t i = 0;
    while (i + 1 < n) {
        char c = cursor < start + size ? static_cast<char>(*cursor) : 0;
        Advance(1);
        buffer[i++] = c;
        if (c == '\n' || c == 0)
            break;
    }
    if (i > 0 && buffer[i - 1] == 0)
        --i;
    buffer[i] = 0;
    return cursor > start + size ? nullptr : buffer + i;
}

uint32_t CMvReadBinaryFile::DecodeField(uint32_t n, char* buffer, uint32_t capacity, bool positional)
{
    // A field of 10 in a buffer of 4 keeps 3 characters and the terminator, moves the cursor by 10
    // and answers 11.
    uint32_t keep = capacity ? std::min(n, capacity - 1) : 0;
    uint32_t avail = (start && cursor < start + size) ? static_cast<uint32_t>(start + size - cursor) : 0;
    for (uint32_t i = 0; i < keep; ++i) {
        uint8_t c = i < avail ? cursor[i] : 0;
        // The mask takes the stored length n, not the shortened one, or a cut text would come out
        // garbled. Bytes missing from the block stay 0 instead of turning into mask characters.
        if (i < avail)
            c ^= positional ? PositionMask(n, i) : kMask;
        buffer[i] = static_cast<char>(c);
    }
    if (capacity)
        buffer[keep] = 0;
    Advance(n);
    return n + 1;
}

uint32_t CMvReadBinaryFile::Decode(char* buffer, uint32_t capacity)
{
    // The length prefix is two bytes, so the field occupies n + 2 bytes although the answer is n +
    // 1. Only in the short form does the answer equal the bytes passed.
    return DecodeField(ReadWORD(), buffer, capacity, false);
}

uint32_t CMvReadBinaryFile::DecodeShort(char* buffer, uint32_t capacity)
{
    return DecodeField(ReadByte(), buffer, capacity, false);
}

uint32_t CMvReadBinaryFile::DecodeEx(char* buffer, uint32_t capacity)
{
    return DecodeField(ReadWORD(), buffer, capacity, true);
}

uint32_t CMvReadBinaryFile::SaltaDecode()
{
    uint32_t n = ReadWORD();
    Advance(n);
    return n + 1;
}

uint32_t CMvReadBinaryFile::SaltaDecodeShort()
{
    uint32_t n = ReadByte();
    Advance(n);
    return n + 1;
}

bool CMvReadBinaryFile::Seek(uint32_t offset)
{
    if (!start)
        return true;
    // An absolute seek is what clears a remembered overrun; Advance sets it again if the offset
    // lies beyond the end. The answer is true in either case.
    flags &= ~kMvOverrun;
    cursor = start;
    Advance(offset);
    return true;
}

bool CMvReadBinaryFile::SeekCur(int32_t delta)
{
    if (!start)
        return true;
    // Counts from the parked cursor after an overrun: with size 10 it stands at 11, so -1 leads to
    // 10. The overrun flag itself stays set, and a move to before the start stops at 0 and sets it
    // too.
    int64_t pos = int64_t(cursor - start) + delta;
    if (pos < 0) {
        flags |= kMvOverrun;
        pos = 0;
    }
    cursor = start;
    Advance(static_cast<uint64_t>(pos));
    return true;
}

void CMvReadBinarySharedFile::AddRef()
{
    // Tries until the lock is really held, since refs is a plain integer.
    while (!lock.Lock(CMvMutex::kInfinite)) {
    }
    ++refs;
    lock.Unlock();
}

void CMvReadBinarySharedFile::Release()
{
    while (!lock.Lock(CMvMutex::kInfinite)) {
    }
    --refs;
    lock.Unlock();
}

// ---- writer -------------------------------------------------------------------

CMvWriteBinaryFile::CMvWriteBinaryFile(const char* name)
{
    OpenEx(name, kMvDefaultWrite);
}

CMvWriteBinaryFile::~CMvWriteBinaryFile()
{
    Close();
}

bool CMvWriteBinaryFile::OpenEx(const char* name, uint32_t openFlags)
{
    // Closing a previous file may pack it first; its result is not passed on.
    Close();
    const char* mode = "wb";
    // Packing needs a readable stream even when the caller only writes, because Pack reads the
    // plain bytes back. Hence "w+b" for kMvPacked.
    if (openFlags & kMvAppend)
        mode = (openFlags & kMvReadAccess) ? "a+b" : "ab";
    else if (openFlags & (kMvReadAccess | kMvPacked))
        mode = "w+b";
    if (openFlags & kMvTemporary)
        stream = std::tmpfile();
    else if (name && *name)
        stream = plat::OpenStream(name, mode);
    if (!stream)
        return false;
    // The buffer has to be chosen before the first transfer on the stream.
    if (openFlags & kMvSmallBuffer)
        std::setvbuf(stream, nullptr, _IOFBF, 512);
    else if (openFlags & kMvUnbuffered)
        std::setvbuf(stream, nullptr, _IONBF, 0);
    else
        std::setvbuf(stream, nullptr, _IOFBF, 65536);
    flags = openFlags | kMvOpen;
    // A new or emptied file starts at 0; an appended one is asked once.
    Forget();
    if (!(openFlags & kMvAppend)) {
        position = 0;
        positionOf = stream;
    }
    return true;
}

bool CMvWriteBinaryFile::Seek(long offset)
{
    if (!stream)
        return false;
    if (std::fseek(stream, offset, SEEK_SET) != 0) {
        Forget();
        return false;
    }
    position = offset;
    positionOf = stream;
    return true;
}

bool CMvWriteBinaryFile::SeekCur(long delta)
{
    if (!stream)
        return false;
    // The stream is open to callers, so the kept position counts only if it belongs to the stream
    // now in place.
    const bool known = stream == positionOf && position >= 0;
    if (std::fseek(stream, delta, SEEK_CUR) != 0) {
        Forget();
        return false;
    }
    // From position 10 a delta of -4 gives 6. A delta that would go below 0 although the seek
    // succeeded shows the kept position to be wrong, so it is dropped.
    if (known && delta >= -position)
        position += delta;
    else
        Forget();
    return true;
}

bool CMvWriteBinaryFile::Open(const char* format, ...)
{
    char name[256];
    va_list args;
    va_start(args, format);
    std::vsnprintf(name, sizeof name, format, args);
    va_end(args);
    return OpenEx(name, kMvDefaultWrite);
}

bool CMvWriteBinaryFile::Pack()
{
    // Packs in place: the whole plain content is read into memory, deflated, and written back over
    // the start of the same file. The flush ends the writing phase before the stream is read.
    if (std::fflush(stream) != 0 || std::fseek(stream, 0, SEEK_END) != 0)
        return false;
    long end = std::ftell(stream);
    if (end < 0 || end > 0x7FFFFFFF)
        return false;
    uint32_t length = static_cast<uint32_t>(end);
    uint32_t capacity = DeflateCapacity(length);
    auto* plain = static_cast<uint8_t*>(MemAllocFun(static_cast<int32_t>(length)));
    uint8_t* packed = nullptr;
    // The second allocation may throw, and the first block has no owner that would free it.
    try {
        packed = static_cast<uint8_t*>(MemAllocFun(static_cast<int32_t>(capacity)));
    } catch (...) {
        MemFreeFun(plain);
        throw;
    }
    bool ok = std::fseek(stream, 0, SEEK_SET) == 0 && std::fread(plain, 1, length, stream) == length;
    uint32_t produced = 0;
    ok = ok && DeflateBuffer(plain, length, packed, capacity, produced, 9) == Z_STREAM_END;
    if (ok) {
        // The length is stored low byte first, as Unpack reads it.
        uint8_t head[kMvzHeaderSize] = {'M', 'V', 'Z', '1', uint8_t(length), uint8_t(length >> 8),
                                        uint8_t(length >> 16), uint8_t(length >> 24)};
        // The file is cut after the flush, when all packed bytes have reached it. 1000 plain bytes
        // deflated to 300 leave 308; without the cut the old plain bytes would follow them.
        ok = std::fseek(stream, 0, SEEK_SET) == 0 && std::fwrite(head, 1, sizeof head, stream) == sizeof head &&
             std::fwrite(packed, 1, produced, stream) == produced && std::fflush(stream) == 0 &&
             ftruncate(fileno(stream), produced + kMvzHeaderSize) == 0;
    }
    MemFreeFun(plain);
    MemFreeFun(packed);
    return ok;
}

bool CMvWriteBinaryFile::Close()
{
    // A stream put in place without kMvOpen is dropped here, not closed.
    if (!(flags & kMvOpen) || !stream) {
        Clear();
        return true;
    }
    bool ok = true;
    if (flags & kMvPacked)
        ok = Pack();
    // fclose stands first so that the stream is closed even after packing failed.
    ok = std::fclose(stream) == 0 && ok;
    Clear();
    return ok;
}

size_t CMvWriteBinaryFile::Write(const void* data, size_t n)
{
    if (!stream)
        return 0;
    // The stream is this object's alone: records are written a field at a
    // time, and the stream's lock would cost more than the copy; a field of
    // a few bytes goes a byte at a time into the stream's buffer.
    size_t done = 0;
    if (n <= 8) {
        const auto* bytes = static_cast<const unsigned char*>(data);
        while (done < n && putc_unlocked(bytes[done], stream) != EOF)
            ++done;
    } else {
        done = fwrite_unlocked(data, 1, n, stream);
    }
    // A partial write leaves the position unknown, and the next Tell asks the stream.
    Advance(done, n);
    return done;
}

size_t CMvWriteBinaryFile::WriteWORD(uint16_t v)
{
    uint8_t b[2] = {uint8_t(v), uint8_t(v >> 8)};
    return Write(b, 2);
}

size_t CMvWriteBinaryFile::WriteDWORD(uint32_t v)
{
    uint8_t b[4] = {uint8_t(v), uint8_t(v >> 8), uint8_t(v >> 16), uint8_t(v >> 24)};
    return Write(b, 4);
}

// Writes the characters alone, with neither length nor terminator.
int CMvWriteBinaryFile::WriteString(const char* text)
{
    if (!stream || !text)
        return EOF;
    const int r = std::fputs(text, stream);
    if (r == EOF)
        Forget();
    else
        Advance(std::strlen(text), std::strlen(text));
    return r;
}

uint32_t CMvWriteBinaryFile::EncodeField(const char* text, uint32_t maxLength, bool shortLength, bool positional)
{
    // The cut comes before masking, so the mask uses the same length the prefix stores and the
    // reader will see. A null text becomes an empty field, just the prefix with 0.
    uint32_t n = text ? static_cast<uint32_t>(std::min<size_t>(std::strlen(text), maxLength)) : 0;
    if (shortLength)
        WriteByte(static_cast<uint8_t>(n));
    else
        WriteWORD(static_cast<uint16_t>(n));
    // Names and texts are short: a buffer on the stack serves most.
    uint8_t small[256];
    // Up to 256 bytes fit on the stack; from 257 on the vector takes over. Masking goes into a
    // copy, so the caller's text is unchanged.
    std::vector<uint8_t> large(n > sizeof small ? n : 0);
    uint8_t* masked = n > sizeof small ? large.data() : small;
    for (uint32_t i = 0; i < n; ++i)
        masked[i] = static_cast<uint8_t>(text[i]) ^ (positional ? PositionMask(n, i) : kMask);
    if (n)
        Write(masked, n);
    return n + 1;
}

uint32_t CMvWriteBinaryFile::Encode(const char* text) { return EncodeField(text, 0xFFFF, false, false); }
uint32_t CMvWriteBinaryFile::EncodeShort(const char* text) { return EncodeField(text, 255, true, false); }
uint32_t CMvWriteBinaryFile::EncodeEx(const char* text) { return EncodeField(text, 0xFFFF, false, true); }

uint8_t CMvWriteBinaryFile::ReadByte()
{
    uint8_t b = 0;
    Read(&b, 1);
    return b;
}

uint16_t CMvWriteBinaryFile::ReadWORD()
{
    // Zeroed beforehand, so bytes the file does not supply read as 0.
    uint8_t b[2] = {};
    Read(b, 2);
    return static_cast<uint16_t>(b[0] | (b[1] << 8));
}

uint32_t CMvWriteBinaryFile::ReadDWORD()
{
    uint8_t b[4] = {};
    Read(b, 4);
    return LittleU32(b);
}

// On a stream opened for both, C requires a flush or a seek between writing and reading, which is
// left to the caller.
size_t CMvWriteBinaryFile::Read(void* buffer, size_t n)
{
    if (!stream)
        return 0;
    const size_t done = std::fread(buffer, 1, n, stream);
    Advance(done, n);
    return done;
}

char* CMvWriteBinaryFile::ReadString(char* buffer, int n)
{
    // fgets does not say how many bytes it consumed, so the kept position cannot follow.
    Forget();
    return stream ? std::fgets(buffer, n, stream) : nullptr;
}

uint32_t CMvWriteBinaryFile::DecodeStreamField(uint32_t n, char* buffer, uint32_t capacity)
{
    uint32_t kept = 0;
    Forget();
    // Runs over the whole field even when the buffer is full, so the stream ends up behind it. A
    // capacity of 4 keeps 3 characters.
    for (uint32_t i = 0; i < n; ++i) {
        int c = stream ? std::fgetc(stream) : EOF;
        if (c == EOF)
            break;
        if (kept + 1 < capacity)
            buffer[kept++] = static_cast<char>(static_cast<uint8_t>(c) ^ kMask);
    }
    if (capacity)
        buffer[kept] = 0;
    return n + 1;
}

uint32_t CMvWriteBinaryFile::Decode(char* buffer, uint32_t capacity)
{
    return DecodeStreamField(ReadWORD(), buffer, capacity);
}

uint32_t CMvWriteBinaryFile::DecodeShort(char* buffer, uint32_t capacity)
{
    return DecodeStreamField(ReadByte(), buffer, capacity);
}

uint32_t CMvWriteBinaryFile::SaltaDecode()
{
    uint32_t n = ReadWORD();
    // Seeking past the end of a file is no error in C streams, so a truncated field shows only at
    // the next read.
    SeekCur(static_cast<long>(n));
    return n + 1;
}

uint32_t CMvWriteBinaryFile::SaltaDecodeShort()
{
    uint32_t n = ReadByte();
    SeekCur(static_cast<long>(n));
    return n + 1;
}

long CMvWriteBinaryFile::LongitudFichero()
{
    // Flushed first so that bytes still in the buffer count towards the length.
    if (!stream || std::fflush(stream) != 0)
        return -1;
    const long here = Tell();
    if (std::fseek(stream, 0, SEEK_END) != 0) {
        Forget();
        return -1;
    }
    const long length = std::ftell(stream);
    // Back at the old place the kept position is still right; it is dropped only when the return
    // fails or the place was unknown.
    if (here < 0 || std::fseek(stream, here, SEEK_SET) != 0)
        Forget();
    return length;
}

void CMvWriteBinaryFile::SetProgressBarCallback(void (*callback)(float))
{
    gProgressCallback = callback;
}

// ---- CMvFile ------------------------------------------------------------------

bool CMvFile::ExisteFichero(const char* name)
{
    if (!name || !*name)
        return false;
    // With a manager its answer is final; the disk is asked directly only when the thread has
    // none.
    if (Tmx_FileManager* m = Pxl_Tmx_FileManager())
        return m->ExistFile(name);
    return plat::FileExists(name);
}

bool CMvFile::AskedFileExists(const char* name)
{
    // An empty name is answered without being noted as missing.
    if (!name || !*name)
        return false;
    if (ExisteFichero(name))
        return true;
    plat::NoteMissingFile(name);
    return false;
}

uint32_t CMvFile::DecodeLine(char* text, uint32_t n)
{
    // Undoes the fixed mask only, not the positional one. The text needs room for n + 1 bytes, as
    // the terminator goes behind the last.
    for (uint32_t i = 0; i < n; ++i)
        text[i] = static_cast<char>(static_cast<uint8_t>(text[i]) ^ kMask);
    text[n] = 0;
    return n + 1;
}
