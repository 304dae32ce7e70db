#pragma once
#include <cstdint>

#include "platform/File.h"
#include "pxlkit/core/Punto.h"
#include "pxlkit/core/Rectangulo.h"
#include "pxlkit/core/Str.h"

// Byte-substitution scrambler of versioned binary files: byte i (counted from
// the first byte after the version word) goes through the first table when i
// is even and the second when it is odd.
class CEncriptador {
public:
  enum : uint32_t { kScrambleNow = 1, kUnscrambleAtEnd = 2 };

  CEncriptador(uint8_t* data, uint32_t count, uint32_t flags);
  ~CEncriptador();
  CEncriptador(const CEncriptador&) = delete;
  CEncriptador& operator=(const CEncriptador&) = delete;

  static void Encripta(uint8_t* data, uint32_t count);
  static void Desencripta(uint8_t* data, uint32_t count);
  // tables: two consecutive 256-byte substitution tables.
  static void Cripta(uint8_t* data, uint32_t count, const uint8_t* tables);

private:
  uint8_t* m_data;
  uint32_t m_count;
  uint32_t m_flags;
};

// What the two streams share: a file that can be read whole into memory or
// written through a collecting buffer. Open mode bits: 0-1 access (0 read,
// 1 create and write, 2 read, 3 read and write), 2 memory buffer, 3 the
// stream's special treatment.
class CPxlStreamFile : public plat::CFile {
public:
  ~CPxlStreamFile() override;

  uint32_t Read(void* buffer, uint32_t n) override;
  void Write(const void* buffer, uint32_t n) override;
  void Flush() override;
  uint32_t GetLength() const override;
  uint32_t GetPosition() const override;
  virtual void SetPosition(uint32_t position);

  uint32_t LeeSome(void* buffer, uint32_t n) { return Read(buffer, n); }
  void EscribeSome(const void* buffer, uint32_t n) { Write(buffer, n); }
  void SaltaSome(uint32_t n);

  // Hands the buffer to the caller, who frees it with MemFreeFun; the stream
  // goes on unbuffered.
  uint8_t* GetAll();
  bool eof() const;

protected:
  CPxlStreamFile() = default;
  // Opens the file; a buffered reader loads it whole. False when the file
  // cannot be opened (cause in *error).
  bool OpenStream(const char* name, unsigned cfileFlags, bool buffered, bool write, uint32_t writeCapacity,
                  plat::CFileException* error);
  // Last look at bytes about to reach the disk; fileOffset is where data[0] goes.
  virtual void PrepareOutput(uint8_t* data, uint32_t n, uint32_t fileOffset);
  void DiscardBuffer();
  void CloseStream() noexcept;

  uint8_t* m_buffer = nullptr; // buffer start
  uint32_t m_size = 0;         // bytes allocated
  uint32_t m_cursor = 0;       // offset of the next byte
  uint32_t m_end = 0;          // offset past the last valid byte
  bool m_buffered = false;
  bool m_write = false;        // buffered writing

private:
  void WriteThrough(const void* data, uint32_t n);
};

class CBinFile : public CPxlStreamFile {
public:
  static constexpr uint32_t kWriteBuffer = 600000;
  static constexpr int kNoVersion = 0xFFFF;

  CBinFile() = default;
  // Throws plat::CFileException when the file cannot be opened.
  CBinFile(const char* name, int mode, int version = kNoVersion);
  ~CBinFile() override;

  int16_t Version() const { return m_version; }
  void ReadVers();
  void WriteVers();

  CBinFile& operator<<(char v) { return Put(&v, 1); }
  CBinFile& operator<<(unsigned char v) { return Put(&v, 1); }
  CBinFile& operator<<(short v) { return Put(&v, 2); }
  CBinFile& operator<<(unsigned short v) { return Put(&v, 2); }
  CBinFile& operator<<(int v) { return Put(&v, 4); }
  CBinFile& operator<<(long v) { return *this << int32_t(v); }          // 32 bits on disk
  CBinFile& operator<<(unsigned long v) { return *this << uint32_t(v); } // 32 bits on disk
  CBinFile& operator<<(unsigned int v) { return Put(&v, 4); }
  CBinFile& operator<<(float v) { return Put(&v, 4); }
  CBinFile& operator<<(double v) { return Put(&v, 8); }
  CBinFile& operator<<(const CStr<16>& s) { return Put(static_cast<const char*>(s), 16); }
  CBinFile& operator<<(const CStr<32>& s) { return Put(static_cast<const char*>(s), 32); }
  CBinFile& operator<<(const CStr<256>& s) { return Put(static_cast<const char*>(s), 256); }
  CBinFile& operator<<(const CPunto& p);
  CBinFile& operator<<(const CRectangulo& r);

  CBinFile& operator>>(char& v) { return Get(&v, 1); }
  CBinFile& operator>>(unsigned char& v) { return Get(&v, 1); }
  CBinFile& operator>>(short& v) { return Get(&v, 2); }
  CBinFile& operator>>(unsigned short& v) { return Get(&v, 2); }
  CBinFile& operator>>(int& v) { return Get(&v, 4); }
  CBinFile& operator>>(unsigned int& v) { return Get(&v, 4); }
  CBinFile& operator>>(long& v);
  CBinFile& operator>>(unsigned long& v);
  CBinFile& operator>>(double& v) { return Get(&v, 8); }
  CBinFile& operator>>(CStr<16>& s) { return GetText(s, 16); }
  CBinFile& operator>>(CStr<32>& s) { return GetText(s, 32); }
  CBinFile& operator>>(CStr<256>& s) { return GetText(s, 256); }
  CBinFile& operator>>(CPunto& p);
  CBinFile& operator>>(CRectangulo& r);

protected:
  void PrepareOutput(uint8_t* data, uint32_t n, uint32_t fileOffset) override;

private:
  bool Scrambled() const { return m_version != -1 && (uint16_t(m_version) & 0x8000); }
  CBinFile& Put(const void* data, uint32_t n) {
    Write(data, n);
    return *this;
  }
  // A value cut short by the end of the data keeps zeros in its missing bytes.
  CBinFile& Get(void* data, uint32_t n);
  CBinFile& GetText(CStrBase& s, uint32_t n);

  int16_t m_version = -1;
};

class CTextFile : public CPxlStreamFile {
public:
  static constexpr uint32_t kWriteBuffer = 200000;
  static constexpr int kMaxToken = 256; // buffer size of strings and lines read

  CTextFile() = default;
  // A missing file opened for reading gives an empty stream; other failures
  // throw plat::CFileException.
  CTextFile(const char* name, int mode);
  ~CTextFile() override;

  char NextChar() const { return m_next; }

  uint32_t Read(void* buffer, uint32_t n) override;
  void SetPosition(uint32_t position) override;

  CTextFile& operator<<(char c);
  CTextFile& operator<<(unsigned char v);
  CTextFile& operator<<(short v);
  CTextFile& operator<<(unsigned short v);
  CTextFile& operator<<(int v);
  CTextFile& operator<<(long v);
  CTextFile& operator<<(unsigned long v);
  CTextFile& operator<<(double v);
  CTextFile& operator<<(const char* s);
  CTextFile& operator<<(const CStrBase& s) { return *this << static_cast<const char*>(s); }

  CTextFile& operator>>(char& c);
  CTextFile& operator>>(unsigned char& v) { v = static_cast<unsigned char>(ReadNumber()); return *this; }
  CTextFile& operator>>(short& v) { v = static_cast<short>(ReadNumber()); return *this; }
  CTextFile& operator>>(int& v) { v = ReadNumber(); return *this; }
  CTextFile& operator>>(long& v) { v = ReadNumber(); return *this; }
  CTextFile& operator>>(unsigned long& v) { v = uint32_t(ReadNumber()); return *this; }
  CTextFile& operator>>(double& v) { v = ReadDouble(); return *this; }
  // The buffer holds kMaxToken bytes.
  CTextFile& operator>>(char* buffer) { ReadString(buffer); return *this; }
  CTextFile& operator>>(CStrBase& s);

  int32_t ReadNumber();
  double ReadDouble();
  // Up to a blank, a control character or a comma; at most kMaxToken - 1 characters.
  char* ReadString(char* buffer);
  char* ReadString(char* buffer, int n);
  // Up to the line end; at most kMaxToken - 1 characters.
  char* ReadLine(char* buffer);
  void saltablancos();
  void saltablancosl();
  void SaltaLinea();
  void SaltaRestoLinea();
  bool LineCrossed() const { return m_lineCrossed; }

protected:
  void PrepareOutput(uint8_t* data, uint32_t n, uint32_t fileOffset) override;

private:
  static bool IsBlank(uint8_t c) { return c == ' '; }
  static bool IsControl(uint8_t c) { return c < 32; }
  // The look-ahead sits at the stream's position: reading it does not consume it.
  void LoadNext();
  void Advance();
  bool AtEnd() const { return !m_haveNext; }
  uint8_t Next() const { return static_cast<uint8_t>(m_next); }
  void Text(const char* s);

  bool m_oem = false;
  char m_next = 0; // the look-ahead, 0 at the end
  bool m_haveNext = false;
  bool m_lineCrossed = false;
};
