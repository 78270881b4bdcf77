/*
 * Moves values between memory and a file through one buffer, in one direction per archive. When
 * storing, the bytes before used_ wait to be written; when loading, those from used_ up to filled_
 * are still unread. Write and ReadExactly move the bytes, Flush and Refill exchange the buffer
 * with the file, and counts and strings are coded on top of them. The file must outlive the
 * archive, which neither closes nor deletes it.
 */
#include "platform/base/archive.h"

#include <algorithm>
#include <cstring>
#include <utility>

#include "platform/base/private/archive_table.h"

namespace {

// A number too large for its field is written as the field's largest value and then in full.
constexpr BYTE kByteEscape = 0xFF;
constexpr WORD kWordEscape = 0xFFFF;
/// No length: it marks a string of wide characters, which no document holds.
constexpr WORD kWideStringMark = 0xFFFE;

}  // namespace

// A buffer size of 0 or less becomes 1, because the copy loops could make no progress with an
// empty buffer. Any mode other than exactly store means loading.
CArchive::CArchive(CFile* file, UINT mode, int bufferSize)
    : file_(file),
      storing_(mode == store),
      buffer_(static_cast<std::size_t>(std::max(bufferSize, 1))),
      table_(std::make_unique<ObjectTable>())
{
    if (!file_)
        AfxThrowInvalidArgException();
}

CArchive::~CArchive()
{
    // An exception that left a destructor would end the program. Call Close first where a failed
    // write must be noticed.
    try {
        Close();
    } catch (const CException&) {
        // Only a caller of Close can be told.
    }
}

void CArchive::Flush()
{
    // Both marks are cleared before the file is touched, so bytes whose write throws are not
    // written again by a later Close. When loading, the file steps back over what was read ahead:
    // with 4096 filled and 100 used it moves by -3996, to just behind the last byte taken.
    const std::size_t used = std::exchange(used_, 0);
    const std::size_t filled = std::exchange(filled_, 0);
    if (storing_ && used > 0)
        file_->Write(buffer_.data(), static_cast<UINT>(used));
    else if (filled > used)
        file_->Seek(-static_cast<LONGLONG>(filled - used), CFile::current);
}

void CArchive::Close()
{
    // Marked as closed before the flush, so that after a failure the destructor does not try
    // again.
    if (std::exchange(closed_, true))
        return;
    Flush();
    if (storing_)
        file_->Flush();
}

void CArchive::RequireDirection(bool storing) const
{
    if (storing != storing_)
        throw CArchiveException(storing ? CArchiveException::readOnly
                                        : CArchiveException::writeOnly);
}

void CArchive::Write(const void* bytes, std::size_t count)
{
    RequireDirection(true);
    for (const auto* from = static_cast<const char*>(bytes); count > 0;) {
        // A full buffer is emptied only when more bytes arrive. With a buffer of 4, writing 10
        // bytes copies 4, 4 and 2, flushes twice and leaves 2 waiting.
        if (used_ == buffer_.size())
            Flush();
        const std::size_t taken = std::min(count, buffer_.size() - used_);
        std::memcpy(buffer_.data() + used_, from, taken);
        used_ += taken;
        from += taken;
        count -= taken;
    }
}

void CArchive::ReadExactly(void* bytes, std::size_t count)
{
    RequireDirection(false);
    for (auto* to = static_cast<char*>(bytes); count > 0;) {
        if (used_ == filled_)
            Refill();
        const std::size_t taken = std::min(count, filled_ - used_);
        TakeBuffered(to, taken);
        to += taken;
        count -= taken;
    }
}

void CArchive::Refill()
{
    // Resets the marks. Were bytes still unread, it would also step the file back so that they are
    // read again and not lost.
    Flush();
    filled_ = file_->Read(buffer_.data(), static_cast<UINT>(buffer_.size()));
    if (filled_ == 0)
        throw CArchiveException(CArchiveException::endOfFile);
}

// Checks a count from the file before memory is set aside for it, so that a damaged one ends in an
// exception and not in a huge allocation.
void CArchive::RequireItems(LONGLONG count, std::size_t bytesEach)
{
    if (count < 0)
        throw CArchiveException(CArchiveException::badValue);
    const auto fitsIn = [&](ULONGLONG bytes) {
        // Divides because a product of count and size could overflow. Items of size 0 always fit.
        return bytesEach == 0 || static_cast<ULONGLONG>(count) <= bytes / bytesEach;
    };
    // The buffer answers for nearly every count, and the file is not asked.
    const std::size_t buffered = filled_ - used_;
    if (fitsIn(buffered))
        return;
    const ULONGLONG length = file_->GetLength();
    // The file already stands behind the buffered bytes, so they are added to the rest. With
    // length 1000, position 512 and 12 buffered, 500 remain: 125 items of 4 bytes fit, 126 do not.
    // The minimum keeps the unsigned difference from wrapping when the position lies past the end.
    if (!fitsIn(buffered + length - std::min(length, file_->GetPosition())))
        throw CArchiveException(CArchiveException::endOfFile);
}

void CArchive::WriteCount(DWORD count)
{
    // 65534 still fits in the word. 65535 is the escape itself, and so is written in full after
    // it.
    if (count < kWordEscape)
        *this << static_cast<WORD>(count);
    else
        *this << kWordEscape << count;
}

DWORD CArchive::ReadCount()
{
    const auto count = Next<WORD>();
    return count == kWordEscape ? Next<DWORD>() : count;
}

CArchive& CArchive::operator<<(const CString& text)
{
    const auto length = static_cast<DWORD>(text.GetLength());
    // Up to 254 the length takes one byte; 300 is the byte escape and then a word. The word form
    // stops at 65533, since the next value is the mark for wide strings, so 65534 already takes
    // the full form.
    if (length < kByteEscape)
        *this << static_cast<BYTE>(length);
    else if (length < kWideStringMark)
        *this << kByteEscape << static_cast<WORD>(length);
    else
        *this << kByteEscape << kWordEscape << length;
    Write(text.GetString(), length);
    return *this;
}

CArchive& CArchive::operator>>(CString& text)
{
    DWORD length = Next<BYTE>();
    if (length == kByteEscape) {
        length = Next<WORD>();
        if (length == kWideStringMark)
            throw CArchiveException(CArchiveException::badValue);
        if (length == kWordEscape)
            length = Next<DWORD>();
    }
    // Assigned only once all bytes have been read, so a failure leaves the caller's string as it
    // was.
    text = CString(ReadBytes(length));
    return *this;
}

std::string CArchive::ReadBytes(DWORD count)
{
    RequireItems(count, 1);
    std::string bytes(count, '\0');
    ReadExactly(bytes.data(), bytes.size());
    return bytes;
}
