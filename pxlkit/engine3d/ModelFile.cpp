// The model container file and the model level-of-detail file.
#include <cstdio>
#include <cstring>

#include "platform/FileSystem.h"
#include "pxlkit/core/PxlException.h"
#include "pxlkit/core/PxlFile.h"
#include "pxlkit/engine3d/Model.h"
#include "pxlkit/engine3d/ModelFileReader.h"

namespace {

// The container's first word is the negation of this mark plus its version.
constexpr int32_t kContainerMark = 0x800000;
constexpr int32_t kContainerVersion = 3;
// The first word of a level-of-detail file for named parts.
constexpr int32_t kNamedDetails = -7;

// Writes the low byte first whatever the machine's own order: -7 becomes F9 FF FF FF.
void PutLong(FILE* f, int32_t v) {
    uint8_t b[4];
    for (int k = 0; k < 4; ++k) b[k] = static_cast<uint8_t>(uint32_t(v) >> (8 * k));
    std::fwrite(b, 1, 4, f);
}

// Stores the bit pattern of each float, so values come back exactly as they were.
void PutPoint(FILE* f, const C3DPoint& p) {
    for (float v : {p.x, p.y, p.z}) {
        int32_t bits;
        std::memcpy(&bits, &v, 4);
        PutLong(f, bits);
    }
}

// Three separate statements fix the reading order x, y, z, matching PutPoint.
C3DPoint ReadPoint(CModelFileReader& in) {
    C3DPoint p;
    p.x = in.Float();
    p.y = in.Float();
    p.z = in.Float();
    return p;
}

} // namespace

void CPxl3DModel::Add(const char* path) {
    CPxlFile file(path);
    CModelFileReader in(file);
    try {
        // Negated the way a 32-bit word is: the lowest word stays negative.
        const int32_t negated = static_cast<int32_t>(0u - static_cast<uint32_t>(in.Long()));
        if (negated < kContainerMark) {
            // Without the mark the word already belongs to the part's data, so reading starts
            // over. The data goes to the first part, which is created unnamed if the model has
            // none.
            file.Move(0);
            if (items.count == 0) (*this)("");
            items.items[0].Add(file);
            return;
        }
        const int32_t version = negated & 0x7FFFFF;
        bool packed = false;
        // Older versions lack the packed word and the limits, and reading them would consume part
        // data.
        if (version > 2) {
            packed = in.Long() != 0;
            compressed = packed;
            if (packed) {
                limitMin = ReadPoint(in);
                limitMax = ReadPoint(in);
            }
        }
        // There is no part count: names and parts alternate up to the end of the file. Reader and
        // parts share one file position.
        while (!in.AtEnd()) {
            char itemName[128];
            in.Name(itemName);
            (*this)(itemName).Add(file);
        }
        if (version > 2 && packed) {
            CalculaIndices();
            InformaIndices();
        }
    } catch (const CModelFileDamage&) {
        // Parts added before the damage was met stay in the model.
        throw CPxlException(file.name, kPxlErrorGeneral);
    }
}

void CPxl3DModel::Save(const char* path) const {
    FILE* f = plat::OpenStream(path, "wb");
    if (!f) return;
    // The order must mirror Add: mark with version, packed word, limits just when packed, then the
    // parts.
    PutLong(f, -(kContainerMark + kContainerVersion));
    PutLong(f, compressed ? 1 : 0);
    if (compressed) {
        PutPoint(f, limitMin);
        PutPoint(f, limitMax);
    }
    for (int i = 0; i < items.count; ++i) {
        std::fwrite(items.items[i].name, 1, sizeof items.items[i].name, f);
        items.items[i].Save(f);
    }
    std::fclose(f);
}

void CPxl3DModel::AddDetail(const char* path) {
    CPxlFile file(path);
    CModelFileReader in(file);
    if (in.Left() < 4 || file.GetLong() != kNamedDetails) {
        // Closed first, as each part is given the path and not this file.
        file.Close();
        for (int i = 0; i < items.count; ++i) items.items[i].AddDetail(path);
        return;
    }
    try {
        // An entry takes at least 132 bytes, a 128-byte name and one word, which gives the count a
        // bound.
        const int32_t entries = in.Count(in.Long(), 128 + 4);
        for (int e = 0; e < entries; ++e) {
            char itemName[128];
            in.Name(itemName);
            // This changes the model's selection, which DrawSelectedSubModel uses.
            SelectSubModel(itemName);
            if (selected < items.count) {
                items.items[selected].AddDetail(file);
            } else {
                // No part of that name: its levels are read and dropped.
                CPxl3DModelItem none;
                // Skipping the read would leave the file position inside this entry, and the next
                // name would be read from its data.
                none.AddDetail(file);
            }
        }
    } catch (const CModelFileDamage&) {
        throw CPxlException(file.name, kPxlErrorGeneral);
    }
}
