#include "quenda2/exchange/links/dde_session.h"

#include <utility>

DdeSession::DdeSession(PFNCALLBACK callback, const CString& service, const CString& topic,
                       const CString& adviseItem, std::span<const CString> items)
    : instance_(DdeInitializeA(callback)),
      service_(DdeCreateStringHandleA(service)),
      topic_(DdeCreateStringHandleA(topic)),
      adviseItem_(DdeCreateStringHandleA(adviseItem))
{
    for (const CString& item : items)
        items_.push_back(DdeCreateStringHandleA(item));
}

bool DdeSession::Connect()
{
    conversation_ = DdeConnect(instance_, service_, topic_);
    return conversation_ != HCONV{};
}

void DdeSession::End()
{
    for (HSZ* name : {&service_, &topic_, &adviseItem_})
        DdeFreeStringHandle(std::exchange(*name, {}));
    for (const HSZ item : std::exchange(items_, {}))
        DdeFreeStringHandle(item);
    DdeUninitialize(std::exchange(instance_, 0));
    conversation_ = {};
}

bool DdeSession::Execute(std::string_view command, DWORD milliseconds) const
{
    return DdeClientTransaction(command, conversation_, {}, 0, XTYP_EXECUTE, milliseconds) != FALSE;
}

HDDEDATA DdeSession::Transact(UINT type, long item, std::string_view data, DWORD milliseconds) const
{
    if (item < 0 || item >= std::ssize(items_))
        return FALSE;
    const HSZ name = items_[static_cast<std::size_t>(item)];
    return DdeClientTransaction(data, conversation_, name, CF_TEXT, type, milliseconds);
}

HDDEDATA DdeSession::Answer(UINT type, HSZ topic, HSZ item) const
{
    const bool onTopic = topic == topic_;
    const bool onAdviseItem = onTopic && item == adviseItem_;
    switch (type) {
        case XTYP_CONNECT: return onTopic;
        case XTYP_ADVSTART: return onAdviseItem;
        case XTYP_EXECUTE: return onTopic ? DDE_FACK : DDE_FNOTPROCESSED;
        case XTYP_POKE: return onAdviseItem ? DDE_FACK : DDE_FNOTPROCESSED;
        case XTYP_ADVSTOP:
        case XTYP_DISCONNECT: return TRUE;
        default: return FALSE;
    }
}
