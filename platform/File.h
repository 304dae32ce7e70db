#pragma once
#include <cstdint>
#include <string>

// A binary file object in the manner of the class the library's streams were
// written against: open by a system name, read and write runs of bytes, length,
// position and seeking, and a file exception on failure. Names reach the disk
// through plat::DiskPath.
namespace plat {

class CFileException {
public:
  enum Cause {
    none,
    genericException,
    fileNotFound,
    badPath,
    tooManyOpenFiles,
    accessDenied,
    invalidFile,
    removeCurrentDir,
    directoryFull,
    badSeek,
    hardIO,
    sharingViolation,
    lockViolation,
    diskFull,
    endOfFile,
  };

  CFileException() = default;
  CFileException(int cause, long osError, const std::string& fileName)
      : m_cause(cause), m_lOsError(osError), m_strFileName(fileName) {}

  // The cause for an errno value.
  static int OsErrorToException(long osError);

  int m_cause = none;
  long m_lOsError = 0;
  std::string m_strFileName;
};

class CFile {
public:
  enum OpenFlags : unsigned {
    modeRead = 0x0000,
    modeWrite = 0x0001,
    modeReadWrite = 0x0002,
    shareCompat = 0x0000,
    shareExclusive = 0x0010,
    shareDenyWrite = 0x0020,
    shareDenyRead = 0x0030,
    shareDenyNone = 0x0040,
    modeCreate = 0x1000,
    modeNoTruncate = 0x2000,
  };
  enum SeekPosition { begin = 0, current = 1, end = 2 };

  CFile() = default;
  // Opens at once; throws CFileException on failure.
  CFile(const char* name, unsigned flags);
  virtual ~CFile();

  CFile(const CFile&) = delete;
  CFile& operator=(const CFile&) = delete;

  // False on failure, with the cause in *error when given. Sharing flags are
  // accepted and not enforced: nothing else opens the game's files meanwhile.
  virtual bool Open(const char* name, unsigned flags, CFileException* error = nullptr);
  virtual void Close();
  // Closes without reporting errors.
  virtual void Abort();

  // Up to n bytes; fewer at the end of the file.
  virtual uint32_t Read(void* buffer, uint32_t n);
  // All n bytes or a CFileException (diskFull when short).
  virtual void Write(const void* buffer, uint32_t n);
  virtual void Flush();

  virtual uint32_t Seek(int32_t offset, unsigned from);
  void SeekToBegin() { Seek(0, begin); }
  uint32_t SeekToEnd() { return Seek(0, end); }
  virtual uint32_t GetLength() const;
  virtual uint32_t GetPosition() const;

  bool IsOpen() const { return m_hFile >= 0; }
  const std::string& GetFilePath() const { return m_strFileName; }

protected:
  [[noreturn]] void ThrowOsError(int osError) const;

  int m_hFile = -1;
  std::string m_strFileName;
};

} // namespace plat
