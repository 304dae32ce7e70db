#pragma once
#include <cstdint>

class CMvReadBinaryFile;
class CMvWriteBinaryFile;
class CMenuSoundDirector;
struct CMatchSimSettings;

// How matches are shown and controlled: the match type, each side's control
// method and keys, the 3D interface, device and mode, the graphics, camera and
// sound options and the match length. The main window owns one record for the
// program's life; it lives in "save\partido.dat" (111 bytes).
class CMatchDisplaySettings {
public:
    static constexpr uint32_t kFileSize = 111;
    static constexpr int kKeys = 8;
    static constexpr int kExtraKeys = 4;

    // A new record holds the defaults of a machine without 3D or sound, so
    // that fields a file leaves alone are defined.
    CMatchDisplaySettings();

    // Fills every field from the hardware; the director's device entries
    // count when it is given and active.
    void SetDefaults(CMenuSoundDirector* director = nullptr);
    // The 111 bytes from the file's position. A file too short for them, or
    // not open, or a record whose interface id, brightness, colour depth or
    // volumes lie out of range, changes nothing and answers false: the caller
    // then takes the hardware defaults.
    bool Read(CMvReadBinaryFile& file);
    // False when the file is not open or took fewer bytes (its position is
    // then set back to where the record began).
    bool Write(CMvWriteBinaryFile& file);
    // The 111 bytes that Write stores.
    void Encode(uint8_t (&data)[kFileSize]);
    // What the quick simulation reads of the record.
    CMatchSimSettings ForSimulation() const;

    void SetResolutionIndex(uint32_t index);
    void SetResolutionCode();
    void CheckMode();

    uint32_t matchType = 4;
    uint32_t control[2] = {0, 0};
    uint16_t keys[2][kKeys] = {};
    uint16_t extraKeys[2][kExtraKeys] = {};
    uint32_t api = 0;
    uint32_t resolution = 3;
    uint32_t device = 0;
    uint16_t width = 640;
    uint16_t height = 480;
    uint32_t shadows = 0;
    uint8_t grass = 1;
    uint8_t nightMatch = 1;
    uint32_t stadiumQuality = 2;
    uint8_t atmosphericEffects = 0;
    uint32_t camera = 8;
    uint8_t autoReplays = 1;
    uint8_t waitVerticalRefresh = 0;
    uint8_t antialiasing = 0;
    uint8_t officialsVisible = 0;
    uint8_t interpolation = 0;
    uint32_t stadiumDetail = 0;
    uint32_t textureFilter = 3;
    uint8_t lighting = 0;
    uint16_t brightness = 50;
    uint16_t colourDepth = 16;
    uint8_t soundEffects = 0;
    uint8_t ambientSound = 0;
    uint8_t commentary = 0;
    uint8_t soundOn = 0;
    uint32_t sound3DQuality = 2;
    uint16_t masterVolume = 0;
    uint16_t effectsVolume = 0;
    uint16_t ambientVolume = 0;
    uint16_t commentaryVolume = 0;
    uint8_t eax = 0;
    uint8_t hardwareMixing = 0;
    uint16_t soundDevice = 0;
    uint32_t matchLength = 1;
    uint32_t viewerLevel[3] = {1, 1, 1};
    uint8_t viewerSwitch[8] = {1, 0, 0, 0, 0, 0, 0, 0};
};

bool operator==(const CMatchDisplaySettings& a, const CMatchDisplaySettings& b);
