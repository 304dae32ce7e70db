/*
 * Holds the match settings record: it builds defaults from the machine's hardware, turns the
 * record into 111 file bytes and back, and keeps the picture size and its resolution index in
 * agreement. Reading first tests the fields that would otherwise be taken as stored, then walks
 * the bytes in one fixed order; encoding walks the same order, so the two sequences must change
 * together. Width and height are the authority for the size, and the index is worked out from them
 * again on reading and on encoding. Callers fall back to the hardware defaults when a record is
 * refused.
 */
#include "manager/app/program/MatchDisplaySettings.h"

#include <cstring>
#include <iterator>
#include <tuple>

#include "manager/app/sound/MenuSoundDirector.h"
#include "manager/competitions/engine/QuickSimulation.h"
#include "manager/database/GameConfig.h"
#include "pxlkit/core/BinaryFile.h"
#include "pxlkit/core/CpuId.h"
#include "pxlkit/core/Memory.h"
#include "pxlkit/gui/MainWindow.h"
#include "pxlkit/gui/Pxl_API.h"

namespace {

// Both sides start with this same row of keys; the extra keys in the next table differ by side.
constexpr uint16_t kDefaultKeys[CMatchDisplaySettings::kKeys] = {0x148, 0x150, 0x14B, 0x14D, 0x1F, 0x20, 0x1E, 0x11};
constexpr uint16_t kDefaultExtraKeys[2][CMatchDisplaySettings::kExtraKeys] = {{2, 3, 4, 5}, {8, 9, 10, 11}};

struct Size {
    uint16_t width, height;
};
// The sizes of the resolution indices 0-5; 6 stands for any other size.
constexpr Size kResolutions[] = {{320, 200}, {320, 240}, {640, 400}, {640, 480}, {800, 600}, {1024, 768}};
// Doubles as the loop bound of the size search, so it must equal the number of entries in
// kResolutions. A size added to the table moves this value and with it the meaning of a stored 6.
constexpr uint32_t kOtherSize = 6;

constexpr unsigned long kLargeMemory = 33554432;
// Used only when asking whether a mode exists. The record stores 16 instead, because 34 is above
// kMaxColourDepth and would make Read refuse the record.
constexpr uint32_t kDepthAny16 = 34;

// Both numbers must match an entry exactly: 800 by 600 gives 4, while 800 by 480 matches none and
// gives 6.
uint32_t ResolutionOf(uint16_t width, uint16_t height)
{
    for (uint32_t i = 0; i < kOtherSize; ++i)
        if (kResolutions[i].width == width && kResolutions[i].height == height)
            return i;
    return kOtherSize;
}

bool ValidMode(uint32_t api, uint32_t device, int width, int height, uint32_t depth)
{
    return CPxlMainWindow::ValidMode(static_cast<TIdAPI>(api), static_cast<int>(device), width, height, depth, true);
}

// The record's bytes in the file's order.
class Bytes {
public:
    // The cursor moves on with every call and knows no end, so the caller must supply a buffer
    // that covers the whole sequence of reads or writes.
    explicit Bytes(uint8_t* data) : p_(data) {}
    uint8_t Byte() { return *p_++; }
    uint16_t Word()
    {
        // Low byte first: 0x48 followed by 0x01 gives 0x148.
        const uint16_t v = static_cast<uint16_t>(p_[0] | p_[1] << 8);
        p_ += 2;
        return v;
    }
    uint32_t DWord()
    {
        // The top byte is widened to unsigned before its shift, since a value of 0x80 or more
        // moved up 24 bits would not fit a signed int.
        const uint32_t v = static_cast<uint32_t>(p_[0] | p_[1] << 8 | p_[2] << 16) | static_cast<uint32_t>(p_[3]) << 24;
        p_ += 4;
        return v;
    }
    // Keeps the low eight bits only. PutDWord relies on this when it passes the shifted value
    // unmasked, and the enumerated fields must stay below 256 to survive.
    void PutByte(uint32_t v) { *p_++ = static_cast<uint8_t>(v); }
    void PutWord(uint16_t v)
    {
        PutByte(v & 0xFF);
        PutByte(v >> 8);
    }
    void PutDWord(uint32_t v)
    {
        for (int i = 0; i < 4; ++i)
            PutByte(v >> (8 * i));
    }

private:
    uint8_t* p_;
};

// The limit is inclusive. A larger value leaves the field as it was, but its byte has already been
// consumed, so the following fields stay aligned. A camera byte of 20 against a limit of 14 keeps
// the earlier camera.
void TakeEnum(uint32_t& field, uint8_t value, uint32_t last)
{
    if (value <= last)
        field = value;
}

// The fields the reading rules take as stored, checked against their ranges
// before any is used: one out of range marks the record as damaged.
constexpr uint32_t kApiAt = 52;
// These offsets follow from the order in Encode. Four single bytes and two sides of 12 words (24
// bytes each) put the interface at 52; the fields after it bring brightness to 89, colour depth to
// 91 and the first volume to 100. Inserting a field earlier in the record shifts them all.
constexpr uint32_t kBrightnessAt = 89;
constexpr uint32_t kColourDepthAt = 91;
constexpr uint32_t kVolumesAt = 100;
constexpr int kVolumes = 4;
constexpr uint32_t kMaxPercent = 100;
constexpr uint32_t kMaxColourDepth = 32;

// Works on the raw bytes so that Read can refuse a record before it has changed a single member.
// The device number is not tested here, because Read limits it to the devices present.
bool StoredFieldsInRange(const uint8_t* data)
{
    auto word = [data](uint32_t at) { return static_cast<uint32_t>(data[at] | data[at + 1] << 8); };
    const uint32_t api = static_cast<uint32_t>(data[kApiAt] | data[kApiAt + 1] << 8 | data[kApiAt + 2] << 16) |
                         static_cast<uint32_t>(data[kApiAt + 3]) << 24;
    // The interface id must be below the number of entries in NombresDLL, as Read passes it on to
    // GetAPI. Brightness and colour depth may equal their limits.
    if (api >= std::size(NombresDLL) || word(kBrightnessAt) > kMaxPercent || word(kColourDepthAt) > kMaxColourDepth)
        return false;
    for (int i = 0; i < kVolumes; ++i)
        if (word(kVolumesAt + 2 * static_cast<uint32_t>(i)) > kMaxPercent)
            return false;
    return true;
}

// The two differ for bytes above 1: a stored 2 counts as on with NonZero and as off with IsOne.
// Swapping one for the other changes how such a record is read.
uint8_t NonZero(uint8_t v) { return v != 0 ? 1 : 0; }
uint8_t IsOne(uint8_t v) { return v == 1 ? 1 : 0; }

} // namespace

// The members' initialisers supply everything but the keys, which are copied here from the tables.
CMatchDisplaySettings::CMatchDisplaySettings()
{
    for (int side = 0; side < 2; ++side) {
        std::memcpy(keys[side], kDefaultKeys, sizeof kDefaultKeys);
        std::memcpy(extraKeys[side], kDefaultExtraKeys[side], sizeof kDefaultExtraKeys[side]);
    }
}

// An index of 6 or more is stored without touching width and height, so a size outside the table
// is kept.
void CMatchDisplaySettings::SetResolutionIndex(uint32_t index)
{
    resolution = index;
    if (index < kOtherSize) {
        width = kResolutions[index].width;
        height = kResolutions[index].height;
    }
}

// Derives the index from the current size. For a listed size the width and height written back are
// the same; for another size only the index changes, to 6.
void CMatchDisplaySettings::SetResolutionCode() { SetResolutionIndex(ResolutionOf(width, height)); }

void CMatchDisplaySettings::CheckMode()
{
    SetResolutionCode();
    if (!ValidMode(api, device, width, height, 0) && device != 0 && width != 640 && height != 480) {
        device = 0;
        width = 640;
        height = 480;
        resolution = 3;
    }
}

// Later choices build on earlier ones, so the order matters: first the interface, then its last
// device, then a mode that device offers, then the graphics by memory and texture support, and
// finally the sound. The director may be null; the sound devices are then counted through the
// game's own library and no device entry is consulted.
void CMatchDisplaySettings::SetDefaults(CMenuSoundDirector* director)
{
    matchType = CPxlMainWindow::Is3DOK() ? 3 : 4;
    viewerSwitch[7] = 0;
    control[0] = control[1] = 0;
    for (int side = 0; side < 2; ++side) {
        std::memcpy(keys[side], kDefaultKeys, sizeof kDefaultKeys);
        std::memcpy(extraKeys[side], kDefaultExtraKeys[side], sizeof kDefaultExtraKeys[side]);
    }

    CPxl_API* direct = CPxlMainWindow::GetAPI(kApiDirectX);
    if (direct && direct->Can3D())
        api = kApiDirectX;
    else if (CPxlMainWindow::GetAPI(kApiSoftwareMMX))
        api = kApiSoftwareMMX;
    else
        api = kApiSoftware;
    // Null when not even the plain software interface is loaded, the last choice above being made
    // without a test. The uses below check for it.
    CPxl_API* chosen = CPxlMainWindow::GetAPI(static_cast<TIdAPI>(api));

    officialsVisible = cpuID.family >= 6 ? 1 : 0;
    interpolation = lighting = api == kApiDirectX ? 1 : 0;
    nightMatch = 1;
    autoReplays = 1;
    waitVerticalRefresh = 0;
    antialiasing = 0;
    stadiumDetail = optStadiumWorks ? 0 : 1;

    // Without any loaded interface the first device stands for the last one.
    const int count = chosen ? chosen->GetNumDevices() : 0;
    const uint32_t last = count > 0 ? static_cast<uint32_t>(count - 1) : 0;
    // Two forms of the same choice: the code goes to the mode query, the plain number of bits into
    // the record.
    const uint32_t depthCode = api != kApiSoftware ? kDepthAny16 : 8;
    const uint16_t plainDepth = api != kApiSoftware ? 16 : 8;
    const unsigned long memory = GetTotalPhysMem();
    device = last;
    // 640 by 480 needs both the mode and at least 33554432 bytes (32 MB) of memory. A machine with
    // less tries 320 by 240, and if that is missing too, takes the first mode listed for the
    // device.
    if (ValidMode(api, last, 640, 480, depthCode) && memory >= kLargeMemory) {
        width = 640;
        height = 480;
        colourDepth = plainDepth;
    } else if (ValidMode(api, last, 320, 240, depthCode)) {
        width = 320;
        height = 240;
        colourDepth = plainDepth;
    } else {
        const CLista<TModeInfo>* modes = CPxlMainWindow::Modes(static_cast<int>(last));
        if (modes && modes->count > 0) {
            width = static_cast<uint16_t>(modes->items[0].width);
            height = static_cast<uint16_t>(modes->items[0].height);
            colourDepth = static_cast<uint16_t>(modes->items[0].pixel.bits);
        } else {
            // With no mode listed either, the record still gets a definite size, though none was
            // confirmed.
            width = 640;
            height = 480;
            colourDepth = plainDepth;
        }
    }
    SetResolutionCode();
    CheckMode();

    // The limit is 5 MB for device 0 and 4 MB for a later one. A device with 4.5 MB therefore
    // counts as low on memory when it is the first, but not when it is the second.
    const uint32_t threshold = last == 0 ? 5242880u : 4194304u;
    CDevice* dev = chosen ? chosen->GetDevice(static_cast<int>(last)) : nullptr;
    const bool lowTextureMemory = dev && dev->GetTextureMemory(false) < threshold;
    // A smaller number stands for a higher filtering level: level 3 is stored as 0, level 2 as 1,
    // level 1 as 2 and none as 3. Low texture memory rules out the two higher levels even where
    // the device supports them. Without a device the value is 1.
    if (!dev)
        textureFilter = 1;
    else if (lowTextureMemory)
        textureFilter = dev->CanTextureFiltering(1) ? 2 : 3;
    else if (dev->CanTextureFiltering(3))
        textureFilter = 0;
    else if (dev->CanTextureFiltering(2))
        textureFilter = 1;
    else if (dev->CanTextureFiltering(1))
        textureFilter = 2;
    else
        textureFilter = 3;

    brightness = 50;
    // Exactly 32 MB already counts as large.
    const bool large = memory >= kLargeMemory;
    viewerLevel[0] = viewerLevel[1] = viewerLevel[2] = large ? 0 : 1;
    atmosphericEffects = large ? 1 : 0;
    viewerSwitch[6] = large ? 1 : 0;
    stadiumQuality = large ? (lowTextureMemory ? 1 : 0) : 2;
    viewerSwitch[2] = viewerSwitch[3] = large ? 1 : 0;
    shadows = large ? 2 : 0;
    grass = 1;
    viewerSwitch[0] = 1;

    CMenuSoundLibrary& library = director ? director->Library() : GameSoundLibrary();
    const int n = library.NDevices();
    soundEffects = ambientSound = commentary = soundOn = n != 0 ? 1 : 0;
    soundDevice = static_cast<uint16_t>(n >= 2 && director ? director->device : 0);
    const bool active = director && director->IsActive();
    // The index is checked against the entries, so a director that is inactive or has no entry for
    // the device gives null, and hardware mixing and EAX then stay off.
    const CSoundDeviceCaps* caps =
        active && soundDevice < director->deviceCaps.size() ? &director->deviceCaps[soundDevice] : nullptr;
    hardwareMixing = caps && (caps->hardwareChannels > 0 || caps->hardware3DChannels > 0) ? 1 : 0;
    // Ambient sound goes off here, before the EAX switch and the ambient volume are derived from
    // it. The last branch may use caps unchecked, because hardwareMixing is 1 only when caps is
    // not null.
    if (cpuID.family < 6) {
        ambientSound = 0;
        sound3DQuality = 2;
    } else if (!hardwareMixing) {
        sound3DQuality = 2;
    } else {
        sound3DQuality = caps->fewHardware3D ? 2 : 0;
    }
    eax = soundEffects && ambientSound && caps && caps->haveEAX ? 1 : 0;

    camera = 8;
    // Each volume is zero when its kind of sound is off, so the flags above must be final by now.
    effectsVolume = soundEffects ? 70 : 0;
    ambientVolume = ambientSound ? 100 : 0;
    commentaryVolume = commentary ? 60 : 0;
    masterVolume = n > 0 ? 60 : 0;
    viewerSwitch[4] = viewerSwitch[5] = 0;
    matchLength = 1;
}

// Members are assigned only after the length and range tests have passed. From there on a field
// with a bad value keeps what it held or is corrected, and the record is still accepted.
bool CMatchDisplaySettings::Read(CMvReadBinaryFile& file)
{
    if (!file.FicheroAbierto() || file.Error())
        return false;
    // Comparing the position with the size first keeps the subtraction from wrapping below zero.
    // With the position at 0, a file of 110 bytes is refused and one of 111 is read.
    const uint32_t at = file.Tell();
    // A short record is not read at all: no field takes a half-read value.
    if (at > file.size || file.size - at < kFileSize)
        return false;
    uint8_t data[kFileSize];
    file.Read(data, kFileSize);
    if (!StoredFieldsInRange(data))
        return false;
    Bytes in(data);

    TakeEnum(matchType, in.Byte(), 4);
    // The stored match type gives way to 4 on a machine without 3D, whatever the file says.
    if (!CPxlMainWindow::Is3DOK())
        matchType = 4;
    viewerSwitch[7] = NonZero(in.Byte());
    TakeEnum(control[0], in.Byte(), 4);
    TakeEnum(control[1], in.Byte(), 4);
    for (int side = 0; side < 2; ++side) {
        for (uint16_t& k : keys[side])
            k = in.Word();
        for (uint16_t& k : extraKeys[side])
            k = in.Word();
    }
    api = in.DWord();
    device = in.DWord();
    CPxl_API* stored = CPxlMainWindow::GetAPI(static_cast<TIdAPI>(api));
    // The record may come from a machine with other hardware. A stored device 3 becomes 1 when the
    // interface now has two devices, and 0 when it has none or is not loaded.
    const int count = stored ? stored->GetNumDevices() : 0;
    if (count <= 0)
        device = 0;
    else if (device > static_cast<uint32_t>(count - 1))
        device = static_cast<uint32_t>(count - 1);
    // The index byte must be consumed to reach the size, but its value does not last:
    // SetResolutionCode replaces it with the index of the width and height just read.
    TakeEnum(resolution, in.Byte(), 6);
    width = in.Word();
    height = in.Word();
    SetResolutionCode();
    if (!ValidMode(api, device, width, height, 0) && device != 0 && width != 640 && height != 480) {
        device = 0;
        SetResolutionIndex(3);
        CheckMode();
    }
    viewerSwitch[2] = NonZero(in.Byte());
    viewerSwitch[3] = IsOne(in.Byte());
    TakeEnum(shadows, in.Byte(), 2);
    grass = IsOne(in.Byte());
    TakeEnum(stadiumQuality, in.Byte(), 2);
    for (uint32_t& level : viewerLevel)
        TakeEnum(level, in.Byte(), 1);
    viewerSwitch[1] = NonZero(in.Byte());
    atmosphericEffects = NonZero(in.Byte());
    viewerSwitch[6] = NonZero(in.Byte());
    viewerSwitch[0] = NonZero(in.Byte());
    TakeEnum(camera, in.Byte(), 14);
    viewerSwitch[4] = IsOne(in.Byte());
    viewerSwitch[5] = IsOne(in.Byte());
    officialsVisible = IsOne(in.Byte());
    interpolation = IsOne(in.Byte());
    lighting = IsOne(in.Byte());
    nightMatch = IsOne(in.Byte());
    autoReplays = IsOne(in.Byte());
    waitVerticalRefresh = IsOne(in.Byte());
    antialiasing = IsOne(in.Byte());
    TakeEnum(stadiumDetail, in.Byte(), 1);
    TakeEnum(textureFilter, in.Byte(), 3);
    brightness = in.Word();
    colourDepth = in.Word();
    soundOn = IsOne(in.Byte());
    soundEffects = IsOne(in.Byte());
    ambientSound = IsOne(in.Byte());
    commentary = IsOne(in.Byte());
    TakeEnum(sound3DQuality, in.Byte(), 2);
    soundDevice = in.Word();
    masterVolume = in.Word();
    effectsVolume = in.Word();
    ambientVolume = in.Word();
    commentaryVolume = in.Word();
    eax = IsOne(in.Byte());
    hardwareMixing = IsOne(in.Byte());
    TakeEnum(matchLength, in.Byte(), 3);
    return true;
}

bool CMatchDisplaySettings::Write(CMvWriteBinaryFile& file)
{
    if (!file.FicheroAbierto())
        return false;
    uint8_t data[kFileSize];
    Encode(data);
    // Noted before writing, as a short write may already have moved the position.
    const long at = file.Tell();
    if (file.Write(data, kFileSize) != kFileSize) {
        file.Seek(at);
        return false;
    }
    return true;
}

// Not const, because it brings the resolution index up to date on the way. Each enumerated field
// takes one byte, whatever its width in memory.
void CMatchDisplaySettings::Encode(uint8_t (&data)[kFileSize])
{
    Bytes out(data);
    out.PutByte(matchType);
    out.PutByte(viewerSwitch[7]);
    out.PutByte(control[0]);
    out.PutByte(control[1]);
    for (int side = 0; side < 2; ++side) {
        for (uint16_t k : keys[side])
            out.PutWord(k);
        for (uint16_t k : extraKeys[side])
            out.PutWord(k);
    }
    out.PutDWord(api);
    // Has to come before the resolution byte is put out: a record whose size was set directly to
    // 1024 by 768 is stored with index 5, not with a stale one.
    SetResolutionIndex(ResolutionOf(width, height));
    out.PutDWord(device);
    out.PutByte(resolution);
    out.PutWord(width);
    out.PutWord(height);
    out.PutByte(viewerSwitch[2]);
    out.PutByte(viewerSwitch[3]);
    out.PutByte(shadows);
    out.PutByte(grass);
    out.PutByte(stadiumQuality);
    for (uint32_t level : viewerLevel)
        out.PutByte(level);
    out.PutByte(viewerSwitch[1]);
    out.PutByte(atmosphericEffects);
    out.PutByte(viewerSwitch[6]);
    out.PutByte(viewerSwitch[0]);
    out.PutByte(camera);
    out.PutByte(viewerSwitch[4]);
    out.PutByte(viewerSwitch[5]);
    out.PutByte(officialsVisible);
    out.PutByte(interpolation);
    out.PutByte(lighting);
    out.PutByte(nightMatch);
    out.PutByte(autoReplays);
    out.PutByte(waitVerticalRefresh);
    out.PutByte(antialiasing);
    out.PutByte(stadiumDetail);
    out.PutByte(textureFilter);
    out.PutWord(brightness);
    out.PutWord(colourDepth);
    out.PutByte(soundOn);
    out.PutByte(soundEffects);
    out.PutByte(ambientSound);
    out.PutByte(commentary);
    out.PutByte(sound3DQuality);
    out.PutWord(soundDevice);
    out.PutWord(masterVolume);
    out.PutWord(effectsVolume);
    out.PutWord(ambientVolume);
    out.PutWord(commentaryVolume);
    out.PutByte(eax);
    out.PutByte(hardwareMixing);
    out.PutByte(matchLength);
}

// Copies the match type alone; anything else in the result keeps its own initial value.
CMatchSimSettings CMatchDisplaySettings::ForSimulation() const
{
    CMatchSimSettings shown;
    shown.matchType = matchType;
    return shown;
}

// A new member has to be added to this list by hand, or records differing only there compare
// equal. The resolution index is compared as stored, so two records of the same size can differ
// until both indices are refreshed.
bool operator==(const CMatchDisplaySettings& a, const CMatchDisplaySettings& b)
{
    auto fields = [](const CMatchDisplaySettings& s) {
        return std::make_tuple(s.matchType, s.control[0], s.control[1], s.api, s.resolution, s.device, s.width,
                               s.height, s.shadows, s.grass, s.nightMatch, s.stadiumQuality, s.atmosphericEffects,
                               s.camera, s.autoReplays, s.waitVerticalRefresh, s.antialiasing, s.officialsVisible,
                               s.interpolation, s.stadiumDetail, s.textureFilter, s.lighting, s.brightness,
                               s.colourDepth, s.soundEffects, s.ambientSound, s.commentary, s.soundOn,
                               s.sound3DQuality, s.masterVolume, s.effectsVolume, s.ambientVolume,
                               s.commentaryVolume, s.eax, s.hardwareMixing, s.soundDevice, s.matchLength);
    };
    // The arrays hold plain unsigned integers without padding, so comparing their bytes compares
    // their values. The whole object could not be compared that way, as there may be padding
    // between its members.
    return fields(a) == fields(b) && std::memcmp(a.keys, b.keys, sizeof a.keys) == 0 &&
           std::memcmp(a.extraKeys, b.extraKeys, sizeof a.extraKeys) == 0 &&
           std::memcmp(a.viewerLevel, b.viewerLevel, sizeof a.viewerLevel) == 0 &&
           std::memcmp(a.viewerSwitch, b.viewerSwitch, sizeof a.viewerSwitch) == 0;
}
