#pragma once

#include <QByteArrayView>
#include <QString>
#include <atomic>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>

namespace karven {

// The outcome of one file search. A failure always has offset -1.
struct FindResult
{
    enum class Failure
    {
        None,
        NoMemory, // the search buffer could not be obtained; the file was not touched
        Io,       // the file could not be opened, read or closed
    };

    qint64 offset = -1; // 0-based offset of the first occurrence, -1 when there is none
    Failure failure = Failure::None;
    int code = 0;        // Io: the error code of ioErrorText()'s table, or UnmappedIoError + errno
    QString errorText;   // Io: ioErrorText(code); for a FIFO, a device or a socket what it
                         // is, for a name that lost bytes why (lostBytesText)
    int systemError = 0; // Io: the errno behind the code; 0 for a FIFO, a device or a socket

    bool found() const { return offset >= 0; }
    bool failed() const { return failure != Failure::None; }

    friend bool operator==(const FindResult&, const FindResult&) = default;
};

// Codes of Linux errors that have no entry in the table: this base plus errno. Their text
// is empty.
inline constexpr int UnmappedIoError = 1000;

// The longest pattern the engine searches for; longer ones are cut to this many bytes.
inline constexpr qsizetype MaxSearchPatternLength = 255;

// The size of the search blocks: a read error fails the block it falls in as a whole.
inline constexpr qsizetype SearchBlockSize = 64512;

// The error texts of the failure box, by code: 2 "File not found", 3 "Path not found",
// 4 "Too many open files", 5 "File access denied", 6 "Invalid file handle", 12 "Invalid file
// access code", 15 "Invalid drive", 100 "Disk read error", 101 "Disk write error", 102 "File
// not assigned", 103 "File not open"; any other code gives an empty text.
QString ioErrorText(int code);

// For tests and measurements: the engine's sizes and the instructions its scan uses. Every
// choice gives the same results.
struct FileSearchOptions
{
    enum class Kernel
    {
        Best,     // AVX2 where the processor has it, else SSE2 on x86-64, else Portable
        Portable, // plain C++ that the compiler vectorises
        Sse2,     // x86-64 only
        Avx2,     // x86-64 with AVX2 only
    };

    // 0 behaves as when no buffer could be obtained; otherwise more than
    // MaxSearchPatternLength.
    qsizetype blockSize = SearchBlockSize;
    // Bytes asked for by each read; 0 is four blocks. At least blockSize.
    qsizetype readSize = 0;
    Kernel kernel = Kernel::Best;
    // Regular files of at least this many bytes are searched through a memory map instead of
    // reads, no copy of the file out of the page cache, once a first read has filled the
    // buffer (so a small file costs its reads alone). Negative: never.
    qint64 mapFrom = DefaultMapFrom;
    // For tests: called with the descriptor once the file is mapped, before it is scanned.
    std::function<void(int fd)> whileMapped;

    static constexpr qint64 DefaultMapFrom = qint64(4) << 20;
};

// Whether the processor runs FileSearchOptions::Kernel k; a FileSearcher given one it does
// not run uses Best.
bool searchKernelAvailable(FileSearchOptions::Kernel k);

// Searches files for one pattern, one file at a time, reusing its buffer from file to file.
// Each object owns all of its state: use one per thread.
//
// The pattern is raw bytes compared with the file's raw bytes; a pattern typed as text is
// encoded as UTF-8 by the caller. Only its first MaxSearchPatternLength bytes count. An empty
// pattern is found at offset 0 of any file that can be opened, even an empty one. With
// ignoreCase, the letters a to z match A to Z on both sides; every other byte (accented
// letters, bytes above 127) matches only itself.
//
// A file is read from its start in blocks of blockSize bytes, consecutive blocks overlapping
// by the pattern's length; the result is the first occurrence in the blocks read before the
// end of the file or the first read error, whatever the size of the reads. An occurrence
// across a block boundary is found. Offsets are 64-bit: files over 2 GiB work.
//
// A large regular file is searched through a memory map (see FileSearchOptions::mapFrom),
// with the same results. A map of a file that another program truncates faults (SIGBUS)
// where the bytes went: such a fault, a read error met through the map, or a file whose size
// or times changed while it was scanned, makes the search read the file again from where it
// began, so the result is always one that reading the file gives. The fault is caught on the
// searching thread only and only within the map (a handler installed at the first map);
// every other SIGBUS goes to the handler there was before.
//
// Linux errors map onto the table's codes as follows. Opening: ENOENT is 2 when the file's
// folder exists and 3 when it does not; ENOTDIR, ENAMETOOLONG and ELOOP are 3; EMFILE and
// ENFILE are 4; EACCES and EPERM are 5; ENXIO and ENODEV are 15; a FIFO, a device or a socket
// is 5 without being opened (it could wait or never end). Reading: EISDIR is 5 (a
// folder given as the file is refused like a file that cannot be read), EBADF is 6, every
// other error is 100. Closing: EBADF is 6, EIO is 100. Anything else is UnmappedIoError plus
// errno.
class FileSearcher
{
public:
    FileSearcher(QByteArrayView pattern, bool ignoreCase, const FileSearchOptions& options = {});
    ~FileSearcher();
    FileSearcher(const FileSearcher&) = delete;
    FileSearcher& operator=(const FileSearcher&) = delete;

    // The file name is a path, absolute or relative to the current folder. When stop becomes
    // true the search ends at its next read and reports no occurrence.
    [[nodiscard]] FindResult search(const QString& fileName,
                                    const std::atomic<bool>* stop = nullptr);

    // The same for a path as the file system takes it (encoded). regular: a folder's walk found
    // a regular file there, so it is not looked at before it is opened.
    [[nodiscard]] FindResult searchPath(const QByteArray& path,
                                        const std::atomic<bool>* stop = nullptr,
                                        bool regular = false);

    // The same over a descriptor the caller opened, read from its current position to its
    // end; the caller closes it.
    [[nodiscard]] FindResult searchDescriptor(int fd, const std::atomic<bool>* stop = nullptr);

    // The first occurrence in bytes already in memory, or -1.
    [[nodiscard]] qsizetype searchBytes(QByteArrayView bytes) const;

    struct Needle; // the pattern prepared for the scan, in filesearch.cpp

private:
    // The search of an open descriptor; regularSize: the size of a regular file when opened,
    // or -1 when its kind is not known.
    FindResult searchOpen(int fd, const std::atomic<bool>* stop, qint64 regularSize);
    // The search through a map; nothing when the file is not mapped or must be read instead.
    std::optional<FindResult> searchMapped(int fd, const std::atomic<bool>* stop);

    struct FreeBuffer
    {
        void operator()(std::uint8_t* p) const;
    };

    bool obtainBuffer();

    std::unique_ptr<Needle> m_needle;
    FileSearchOptions m_options;
    std::unique_ptr<std::uint8_t, FreeBuffer> m_storage; // obtained by the first search
    bool m_triedStorage = false;
    qsizetype m_readSize = 0;
};

// One search of one file (see FileSearcher), with its own buffer, released at the end.
// Calls on several threads, or one nested in another through the event loop, never disturb
// each other.
[[nodiscard]] FindResult findTextInFile(QByteArrayView pattern, const QString& fileName,
                                        bool ignoreCase);

// The same with another block size, which is then also the size of each read. blockSize is 0
// (behaves as when no buffer could be obtained) or more than MaxSearchPatternLength.
[[nodiscard]] FindResult findTextInFile(QByteArrayView pattern, const QString& fileName,
                                        bool ignoreCase, qsizetype blockSize);

// What a search of the file at the encoded path gives when opening it fails with errno error.
[[nodiscard]] FindResult openFailure(const QByteArray& path, int error);

// The text of the box that reports a failed search: "Not enough memory to perform search."
// or "Cannot scan " + the file name in upper case + ".\n" + the error text + ".". Empty when
// the result is no failure.
QString findFailureMessage(const QString& fileName, const FindResult& result);

} // namespace karven
