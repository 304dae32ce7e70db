#pragma once
#include <cstdint>
#include <cstring>

#include "pxlkit/core/PxlFile.h"

// Thrown by CModelFileReader when a 3D data file does not hold what it
// claims; each reader turns it into its own failure.
struct CModelFileDamage {};

// Reads a 3D data file that came from outside: every count, length and name
// is held against what is left of the file before it is used, so that a
// damaged file stops the reader instead of sending it past the end.
class CModelFileReader {
public:
    explicit CModelFileReader(CPxlFile& file) : file_(file) {}

    int64_t Left() const { return file_.LengthAct(); }
    bool AtEnd() const { return file_.LengthAct() <= 0; }

    // At least `bytes` must be left.
    void Need(int64_t bytes) const {
        if (bytes < 0 || bytes > Left()) throw CModelFileDamage{};
    }
    // A count of items, each taking at least `bytesEach` bytes of the file
    // (at least one, so that no count can outgrow the file).
    int32_t Count(int32_t n, int64_t bytesEach) const {
        if (n < 0) throw CModelFileDamage{};
        Need(int64_t(n) * (bytesEach < 1 ? 1 : bytesEach));
        return n;
    }
    void Bytes(void* out, int64_t n) {
        Need(n);
        file_.Read(out, int32_t(n));
    }
    void Skip(int64_t n) {
        Need(n);
        file_.MoveRel(int32_t(n));
    }
    int32_t Long() {
        Need(4);
        return file_.GetLong();
    }
    int16_t Short() {
        Need(2);
        return file_.GetShort();
    }
    uint16_t Word() { return uint16_t(Short()); }
    uint8_t Byte() {
        uint8_t b;
        Bytes(&b, 1);
        return b;
    }
    float Float() {
        const int32_t bits = Long();
        float v;
        std::memcpy(&v, &bits, 4);
        return v;
    }
    // A 16.16 fixed-point number.
    float Fixed() { return float(Long()) / 65536.0f; }
    // A 128-byte name field; one without its terminator is damage.
    void Name(char (&out)[128]) {
        Bytes(out, 128);
        if (!std::memchr(out, 0, 128)) throw CModelFileDamage{};
    }

private:
    CPxlFile& file_;
};
