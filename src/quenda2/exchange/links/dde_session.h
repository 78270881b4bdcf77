#pragma once

#include <span>
#include <vector>

#include "platform/system/dde.h"

/// One DDE instance with its string handles and its conversation. The copies of a `CDDEOperations`
/// share it.
class DdeSession {
public:
    DdeSession(PFNCALLBACK callback, const CString& service, const CString& topic,
               const CString& adviseItem, std::span<const CString> items);
    ~DdeSession() { End(); }
    DdeSession(const DdeSession&) = delete;
    DdeSession& operator=(const DdeSession&) = delete;

    /// 0 when it could not be started, or has ended.
    DWORD GetInstance() const { return instance_; }
    HCONV GetConversation() const { return conversation_; }

    bool Connect();
    /// Does nothing the second time.
    void End();

    bool Execute(std::string_view command, DWORD milliseconds) const;
    /// A transaction on an item, in `CF_TEXT`. 0 for an index that is no item's.
    HDDEDATA Transact(UINT type, long item, std::string_view data, DWORD milliseconds) const;

    /// The answer to a peer that turns to this side as to a server.
    HDDEDATA Answer(UINT type, HSZ topic, HSZ item) const;

private:
    DWORD instance_;
    HSZ service_;
    HSZ topic_;
    HSZ adviseItem_;
    std::vector<HSZ> items_;
    HCONV conversation_{};
};
