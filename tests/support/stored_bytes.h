#pragma once

#include <string>
#include <string_view>

#include "platform/base/archive.h"

/// The bytes that `store(CArchive&)` writes.
template <class Store>
std::string BytesWrittenBy(Store store)
{
    CMemFile file;
    CArchive ar(&file, CArchive::store);
    store(ar);
    ar.Close();
    return std::string(file.Bytes());
}

/// Lets `load(CArchive&)` read from `bytes`.
template <class Load>
void ReadBytesWith(std::string_view bytes, Load load)
{
    CMemFile file(bytes);
    CArchive ar(&file, CArchive::load);
    load(ar);
}

/// The object's own record, without a class tag.
inline std::string StoredBytes(CObject& object)
{
    return BytesWrittenBy([&](CArchive& ar) { object.Serialize(ar); });
}

inline void LoadFromBytes(CObject& object, std::string_view bytes)
{
    ReadBytesWith(bytes, [&](CArchive& ar) { object.Serialize(ar); });
}
