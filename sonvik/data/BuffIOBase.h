#pragma once
#include <cstdint>
#include <memory>

// A buffer between a caller that moves bytes in any amounts and a derived
// class whose Flush refills (reading) or drains (writing) it a whole buffer
// at a time. While open: 0 <= pos <= valid <= size; while closed there is no
// buffer and valid and pos are 0.
//
// What Flush must do:
// - reading: refill, setting valid to the bytes now there and pos to 0, and
//   answer true; answer false at the end of the data or on an error (a refill
//   that yields no byte answers false);
// - writing: hand the valid bytes on and set valid and pos to 0 (or keep an
//   unconsumed tail at the front, valid set to its length) and answer true;
//   true at once when valid is below 1; on an error close the object and
//   answer false.
class CBuffIOBase {
public:
    virtual int Stream(void* data, int n);
    virtual void Close();
    virtual bool IsOpen() const { return buffer_ != nullptr; }
    virtual bool Reading() const { return reading_; }

    CBuffIOBase(const CBuffIOBase&) = delete;
    CBuffIOBase& operator=(const CBuffIOBase&) = delete;

protected:
    CBuffIOBase() = default;
    // Not virtual: never deleted through this base. Frees without flushing:
    // every derived class closes (and so drains) in its own destructor.
    ~CBuffIOBase() = default;

    virtual bool HaveData() const;

    // Ends a buffer that is still there (a writing one drains first), then
    // allocates size bytes; false for a size below 1.
    bool Open(bool write, int size);

    uint8_t* Buff() { return buffer_.get(); }
    int Size() const { return size_; }
    int ValidSize() const { return valid_; }
    int Pos() const { return pos_; }
    void SetPos(int pos) { pos_ = pos; }
    void SetValidSize(int valid) { valid_ = valid; }

private:
    virtual bool Flush() = 0;

    bool reading_ = false;
    int size_ = 0;
    int valid_ = 0;
    int pos_ = 0;
    std::unique_ptr<uint8_t[]> buffer_;
};
