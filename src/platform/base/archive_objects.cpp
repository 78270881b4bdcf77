/*
 * Writes pointers to objects as tags and turns the tags back into objects. Classes and objects
 * share one run of indexes in the archive's table: the first appearance stores the content and
 * takes an index, and a later one is only a reference to that index. Both directions must
 * therefore enter things in the same order: the class, then the object, then whatever its
 * `Serialize` brings in.
 */
#include "platform/base/archive.h"
#include "platform/base/private/archive_table.h"
#include "platform/base/scoped_value.h"

namespace {

constexpr WORD kNullTag = 0;
constexpr WORD kNewClassTag = 0xFFFF;
/// Stands for a tag of 32 bits, which follows.
constexpr WORD kLongTag = 0x7FFF;
// Set in a tag that refers to a class, clear in one that refers to an object.
constexpr WORD kClassBit = 0x8000;
constexpr DWORD kLongClassBit = 0x80000000;

void Require(bool condition, CArchiveException::Cause cause)
{
    if (!condition)
        throw CArchiveException(cause);
}

// `found` is null when an index leads to the wrong kind of entry, or to an object that is still
// being read.
void RequireKind(const CRuntimeClass* found, const CRuntimeClass* expected)
{
    Require(found, CArchiveException::badIndex);
    Require(!expected || found->IsDerivedFrom(expected), CArchiveException::badClass);
}

}  // namespace

void CArchive::WriteObject(const CObject* object)
{
    if (!object) {
        *this << kNullTag;
        return;
    }
    if (const auto known = table_->indexes.find(object); known != table_->indexes.end()) {
        WriteReference(known->second, false);
        return;
    }
    WriteClass(*object->GetRuntimeClass());
    // Entered before the fields are written, so that its index comes before those of the objects
    // inside it. `ReadNewObject` takes its slot at the same point.
    table_->FindOrEnter(object);
    // Serialize serves both directions, and so is not const.
    SerializeNested(const_cast<CObject&>(*object));
}

void CArchive::Retain(std::shared_ptr<const void> temporary)
{
    table_->retained.push_back(std::move(temporary));
}

void CArchive::WriteReference(DWORD index, bool toClass)
{
    // 0x7FFF itself needs the long form: as a short tag it would equal `kLongTag`, and with the
    // class bit it would equal `kNewClassTag`. A class at index 5 is written as 0x8005.
    if (index < kLongTag)
        *this << static_cast<WORD>(toClass ? index | kClassBit : index);
    else
        *this << kLongTag << (toClass ? index | kLongClassBit : index);
}

void CArchive::WriteClass(const CRuntimeClass& serialClass)
{
    Require(serialClass.m_wSchema != CRuntimeClass::kNoSchema, CArchiveException::badClass);
    // Zero means that the class was entered just now, so its schema and name must follow.
    if (const DWORD index = table_->FindOrEnter(&serialClass)) {
        WriteReference(index, true);
        return;
    }
    const std::string_view name = serialClass.m_lpszClassName;
    *this << kNewClassTag << static_cast<WORD>(serialClass.m_wSchema)
          << static_cast<WORD>(name.size());
    Write(name.data(), name.size());
}

CArchive::TaggedObject CArchive::ReadTaggedObject(const CRuntimeClass* expected)
{
    const auto tag = Next<WORD>();
    if (tag == kNullTag)
        return {};

    const CRuntimeClass* serialClass = nullptr;
    if (tag == kNewClassTag) {
        serialClass = ReadNewClass();
    } else {
        const DWORD reference = tag == kLongTag ? Next<DWORD>() : tag;
        // The class bit is the top bit of whichever width was read, so 0x8005 is class 5, while a
        // long tag keeps its bit 15 as part of the index.
        const DWORD classBit = tag == kLongTag ? kLongClassBit : kClassBit;
        const ObjectTable::Entry entry = table_->At(reference & ~classBit);
        if (!(reference & classBit)) {
            // The object may have been deleted since, so it is not asked for its class.
            RequireKind(entry.classOfObject, expected);
            return {nullptr, entry.object, table_->BookCopy(entry, nesting_, bytesRead_)};
        }
        serialClass = entry.serialClass;
    }
    RequireKind(serialClass, expected);
    return {ReadNewObject(*serialClass)};
}

CObject* CArchive::ReadObject(const CRuntimeClass* expected)
{
    TaggedObject tagged = ReadTaggedObject(expected);
    return tagged.created ? tagged.created.release() : tagged.repeated;
}

const CRuntimeClass* CArchive::ReadNewClass()
{
    const auto schema = Next<WORD>();
    const CRuntimeClass* serialClass = CRuntimeClass::FromName(ReadBytes(Next<WORD>()));
    Require(serialClass, CArchiveException::badClass);
    // The schema must match exactly; data with any other number is refused.
    Require(serialClass->m_wSchema == schema, CArchiveException::badSchema);
    table_->entries.push_back({serialClass});
    return serialClass;
}

std::unique_ptr<CObject> CArchive::ReadNewObject(const CRuntimeClass& serialClass)
{
    // The object takes its index now, but cannot be referred to until it is whole: nothing may
    // hold itself.
    const std::size_t index = table_->entries.size();
    table_->entries.emplace_back();
    std::unique_ptr<CObject> object(serialClass.CreateObject());
    const ULONGLONG start = bytesRead_ + table_->bytesRepeated;
    // Measures the levels this object takes up. At `nesting_` 2 with one object inside, `deepest`
    // starts at 3, the inner object raises it to 4, and 4 - 2 records two levels.
    const int deepestBefore = std::exchange(table_->deepest, nesting_ + 1);
    SerializeNested(*object);
    table_->entries[index] = {nullptr, object.get(), &serialClass,
                              bytesRead_ + table_->bytesRepeated - start,
                              table_->deepest - nesting_};
    // Gives the enclosing object the deeper of the two, so that a shallow object does not hide a
    // deeper one read before it.
    table_->deepest = std::max(table_->deepest, deepestBefore);
    return object;
}

void CArchive::SerializeNested(CObject& object)
{
    // The outermost object enters at 0, so 64 levels pass and the 65th raises.
    Require(nesting_ < kMaxNesting, CArchiveException::tooDeep);
    const ScopedValue deeper(nesting_, nesting_ + 1);
    object.Serialize(*this);
}
