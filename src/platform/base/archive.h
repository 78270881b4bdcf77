#pragma once

#include <bit>
#include <concepts>
#include <cstddef>
#include <cstring>
#include <memory>
#include <string>
#include <vector>

#include "platform/base/file.h"
#include "platform/base/object.h"
#include "platform/base/string.h"

static_assert(std::endian::native == std::endian::little, "Numbers are stored as they are held.");

/// The numbers that have one size in every stored document. `long` and `bool` are not among them.
template <class T>
concept StoredNumber = std::same_as<T, BYTE> || std::same_as<T, short> || std::same_as<T, WORD> ||
    std::same_as<T, int> || std::same_as<T, UINT> || std::same_as<T, double>;

/// Stores values and objects in a file, or loads them from it. docs/file-format.md has the bytes.
///
/// Data that is cut off or corrupt raises `CArchiveException`; a failing file, `CFileException`.
class PLATFORM_API CArchive {
public:
    enum Mode : UINT { store, load };

    /// How deep objects may lie inside objects, when storing and when loading.
    static constexpr int kMaxNesting = 64;

    /// `file` stays the caller's and outlives the archive.
    CArchive(CFile* file, UINT mode, int bufferSize = 4096);
    /// Flushes, but cannot report a failure: call `Close` after storing.
    ~CArchive();
    CArchive(const CArchive&) = delete;
    CArchive& operator=(const CArchive&) = delete;

    bool IsStoring() const { return storing_; }
    bool IsLoading() const { return !storing_; }
    CFile* GetFile() const { return file_; }
    /// Brings the file's position to the archive's, so that the file can be used directly.
    void Flush();
    void Close();

    /// Stores or loads the fields in order, so that a `Serialize` lists them once.
    template <class... Fields>
    void Transfer(Fields&... fields)
    {
        if (storing_)
            (*this << ... << fields);
        else
            (*this >> ... >> fields);
    }

    template <StoredNumber T>
    CArchive& operator<<(T value)
    {
        Write(&value, sizeof value);
        return *this;
    }
    template <StoredNumber T>
    CArchive& operator>>(T& value)
    {
        // A drawing is millions of numbers, and nearly each lies whole in the buffer.
        if (used_ + sizeof value <= filled_)
            TakeBuffered(&value, sizeof value);
        else
            ReadExactly(&value, sizeof value);
        return *this;
    }
    CArchive& operator<<(const CString& text);
    CArchive& operator>>(CString& text);
    void WriteCount(DWORD count);
    DWORD ReadCount();
    void Write(const void* bytes, std::size_t count);
    void ReadExactly(void* bytes, std::size_t count);

    /// Raises unless `count` items of at least `bytesEach` can still follow. Ask before reserving
    /// memory for a count that came from the file.
    void RequireItems(LONGLONG count, std::size_t bytesEach);

    /// Writes a tag, and the object's fields unless this archive has written that address before.
    void WriteObject(const CObject* object);
    /// Keeps `temporary` alive as long as the archive. Objects made only to be written need this:
    /// a later object at the same address would be taken for one of them.
    void Retain(std::shared_ptr<const void> temporary);

    /// What a tag stands for. Both are null for the null tag.
    struct TaggedObject {
        std::unique_ptr<CObject> created;
        /// An object that this archive has handed out before, and that has its owner already.
        CObject* repeated = nullptr;
        /// Whether the reader may copy `repeated` to have its own. A few bytes could otherwise ask
        /// for any amount of memory, or for objects nested too deep to be stored again.
        bool mayCopy = false;
    };
    /// Reads an object of the class `expected` or a class derived from it; of any class when null.
    TaggedObject ReadTaggedObject(const CRuntimeClass* expected);
    /// The same for a caller who need not tell a new object, which it owns, from a repeated one.
    CObject* ReadObject(const CRuntimeClass* expected);

private:
    struct ObjectTable;

    void RequireDirection(bool storing) const;
    void Refill();
    void TakeBuffered(void* bytes, std::size_t count)
    {
        std::memcpy(bytes, buffer_.data() + used_, count);
        used_ += count;
        bytesRead_ += count;
    }
    template <StoredNumber T>
    T Next()
    {
        T value;
        *this >> value;
        return value;
    }
    std::string ReadBytes(DWORD count);

    void WriteReference(DWORD index, bool toClass);
    void WriteClass(const CRuntimeClass& serialClass);
    std::unique_ptr<CObject> ReadNewObject(const CRuntimeClass& serialClass);
    const CRuntimeClass* ReadNewClass();
    void SerializeNested(CObject& object);

    CFile* file_;
    bool storing_;
    bool closed_ = false;
    std::vector<char> buffer_;
    std::size_t used_ = 0;    // bytes of the buffer that are written, or consumed
    std::size_t filled_ = 0;  // bytes of the buffer that came from the file
    ULONGLONG bytesRead_ = 0;
    int nesting_ = 0;
    std::unique_ptr<ObjectTable> table_;
};

inline CArchive& operator<<(CArchive& ar, const CObject* object)
{
    ar.WriteObject(object);
    return ar;
}

/// Reads one tagged object of the pointer's class, as `ReadObject` does.
template <std::derived_from<CObject> T>
CArchive& operator>>(CArchive& ar, T*& object)
{
    object = static_cast<T*>(ar.ReadObject(RUNTIME_CLASS(T)));
    return ar;
}
