/*
 * Gives a file object over a POSIX descriptor, with errno values turned into exception causes.
 * Open maps the name to the disk and accepts regular files only; the reads, writes and seeks then
 * work straight on the descriptor, with no buffer between. A descriptor of -1 means closed, and
 * the calls that need a file throw invalidFile in that state.
 */
#include "platform/File.h"

#include <cerrno>
#include <climits>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include "platform/FileSystem.h"

namespace plat {

int CFileException::OsErrorToException(long osError) {
  switch (osError) {
  case 0: return none;
  case ENOENT: return fileNotFound;
  case ENOTDIR:
  case ENAMETOOLONG:
  case ELOOP: return badPath;
  case EMFILE:
  case ENFILE: return tooManyOpenFiles;
  case EACCES:
  case EPERM:
  case EROFS:
  case EISDIR: return accessDenied;
  case EBADF: return invalidFile;
  case ENOSPC:
  case EFBIG: return diskFull;
  case EINVAL:
  case ESPIPE: return badSeek;
  case EIO: return hardIO;
  default: return genericException;
  }
}

CFile::CFile(const char* name, unsigned flags) {
  CFileException e;
  // When this throws, no destructor runs; none is needed, as a failed Open leaves no descriptor
  // behind.
  if (!Open(name, flags, &e)) throw e;
}

// Abort and not Close, because Close can throw and a destructor must not.
CFile::~CFile() { Abort(); }

bool CFile::Open(const char* name, unsigned flags, CFileException* error) {
  // A file already open is let go first, so after a failed Open the object is closed.
  Abort();
  std::string path;
  if (!name || !DiskPath(name, path)) {
    if (error) *error = CFileException(CFileException::badPath, ENOENT, name ? name : "");
    return false;
  }
  // The low two bits hold the access mode; the sharing bits are left out of the calculation.
  int access = flags & 3;
  int oflags = access == modeWrite ? O_WRONLY : access == modeReadWrite ? O_RDWR : O_RDONLY;
  if (flags & modeCreate) {
    oflags |= O_CREAT;
    // Creating empties an existing file unless modeNoTruncate is given too.
    if (!(flags & modeNoTruncate)) oflags |= O_TRUNC;
  }
  // Never waits on a FIFO or a device in a file's place: it is refused.
  int fd = ::open(path.c_str(), oflags | O_CLOEXEC | O_NONBLOCK | O_NOCTTY, 0644);
  if (fd < 0) {
    if (error) *error = CFileException(CFileException::OsErrorToException(errno), errno, name);
    return false;
  }
  struct stat st = {};
  // The type is asked of the open descriptor, not of the path, so it cannot change between test
  // and use. A folder opens for reading without an error and is caught here.
  if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
    const int why = S_ISDIR(st.st_mode) ? EISDIR : EINVAL;
    ::close(fd);
    if (error) *error = CFileException(CFileException::accessDenied, why, name);
    return false;
  }
  m_hFile = fd;
  m_strFileName = name;
  return true;
}

void CFile::Close() {
  if (m_hFile < 0) return;
  int fd = m_hFile;
  // Cleared before closing, so the object counts as closed even when the error is thrown, and the
  // descriptor is not closed twice.
  m_hFile = -1;
  if (::close(fd) != 0) ThrowOsError(errno);
}

void CFile::Abort() {
  if (m_hFile >= 0) ::close(m_hFile);
  m_hFile = -1;
}

void CFile::ThrowOsError(int osError) const {
  throw CFileException(CFileException::OsErrorToException(osError), osError, m_strFileName);
}

uint32_t CFile::Read(void* buffer, uint32_t n) {
  if (m_hFile < 0) ThrowOsError(EBADF);
  uint32_t done = 0;
  while (done < n) {
    ssize_t r = ::read(m_hFile, static_cast<char*>(buffer) + done, n - done);
    if (r < 0 && errno == EINTR) continue;
    if (r < 0) ThrowOsError(errno);
    // Zero bytes is the end of the file, the one case that returns a short count; an error throws
    // instead.
    if (r == 0) break;
    done += uint32_t(r);
  }
  return done;
}

void CFile::Write(const void* buffer, uint32_t n) {
  if (m_hFile < 0) ThrowOsError(EBADF);
  uint32_t done = 0;
  while (done < n) {
    ssize_t r = ::write(m_hFile, static_cast<const char*>(buffer) + done, n - done);
    if (r < 0 && errno == EINTR) continue;
    if (r < 0) ThrowOsError(errno);
    // A write that makes no progress is reported as a full disk, which also keeps the loop from
    // running for ever.
    if (r == 0) ThrowOsError(ENOSPC);
    done += uint32_t(r);
  }
}

void CFile::Flush() {
  // Nothing is buffered here, so only the open state is checked.
  if (m_hFile < 0) ThrowOsError(EBADF);
}

uint32_t CFile::Seek(int32_t offset, unsigned from) {
  if (m_hFile < 0) ThrowOsError(EBADF);
  int whence = from == current ? SEEK_CUR : from == end ? SEEK_END : SEEK_SET;
  off_t pos = ::lseek(m_hFile, offset, whence);
  if (pos < 0) ThrowOsError(errno);
  return uint32_t(pos);
}

uint32_t CFile::GetLength() const {
  if (m_hFile < 0) ThrowOsError(EBADF);
  struct stat st;
  if (::fstat(m_hFile, &st) != 0) ThrowOsError(errno);
  // A longer file reports 0xFFFFFFFF instead of a wrapped, small length.
  return st.st_size > UINT32_MAX ? UINT32_MAX : uint32_t(st.st_size);
}

uint32_t CFile::GetPosition() const {
  if (m_hFile < 0) ThrowOsError(EBADF);
  off_t pos = ::lseek(m_hFile, 0, SEEK_CUR);
  if (pos < 0) ThrowOsError(errno);
  return uint32_t(pos);
}

} // namespace plat
