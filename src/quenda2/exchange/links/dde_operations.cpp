/*
 * Runs the client side of DDE conversations: it connects, sends commands and text, requests text,
 * and waits for advice. `DDEinitiate` makes a session from the names set before, and the calls
 * that follow go through that newest session. Advice arrives in the static `Callback`, which
 * stores it in the registered object; `callDDEwaitadvice` runs messages until then, and
 * `callDDEgetadvice` hands the text over. An object therefore has to be registered with
 * `SetDDEdata` to receive advice.
 */
#include "quenda2/exchange/links/dde_operations.h"

#include <algorithm>
#include <climits>
#include <cstring>
#include <utility>

#include "platform/system/program_start.h"
#include "platform/windows/application.h"
#include "platform/windows/message_queue.h"
#include "quenda2/exchange/links/dde_session.h"

namespace {

// `Callback` is static and finds its object here. The pointer does not own it, and the destructor
// clears it.
CDDEOperations* registered = nullptr;

std::string_view WithTerminator(const char* text)
{
    // The terminating zero is counted, so "AB" is sent as 3 bytes.
    return {text, std::strlen(text) + 1};
}

/// A peer may leave the terminating zero out.
CString TextOf(HDDEDATA data)
{
    const std::string_view bytes = DdeAccessData(data);
    return CString(bytes.substr(0, bytes.find('\0')));
}

DWORD Milliseconds(long timeout)
{
    // Cast directly, -1 would become the largest `DWORD`, which DDEML takes for an asynchronous
    // transaction.
    return static_cast<DWORD>(std::clamp<long>(timeout, 0, INT_MAX));
}

}  // namespace

void SetDDEdata(CDDEOperations* operations)
{
    registered = operations;
}

CDDEOperations* GetDDEdata()
{
    return registered;
}

CDDEOperations::~CDDEOperations()
{
    if (registered == this)
        registered = nullptr;
}

// Codes from 0 index the items, and those from `kFirstName` to `kAdviseItem` the other names. Call
// it before `DDEinitiate`, which passes the names to the session.
int CDDEOperations::SetDDEName(long code, const CString& name)
{
    if (name.GetLength() > kLongestName)
        return FALSE;
    if (code >= 0 && code < kItemCount)
        items_[static_cast<std::size_t>(code)] = name;
    else if (code >= kFirstName && code <= kAdviseItem)
        names_[static_cast<std::size_t>(code - kFirstName)] = name;
    else
        return FALSE;
    return TRUE;
}

int CDDEOperations::DDEinitiate()
{
    const DWORD instance = DDEinitClient();
    if (session_->Connect())
        return TRUE;
    // Ends the session by its own number, so that no other one is closed in its place.
    DDEuninitClient(instance);
    return FALSE;
}

void CDDEOperations::DDEterminate()
{
    if (session_)
        DDEuninitClient(session_->GetInstance());
    // The list is emptied before the loop, so a call that came in during `End` would find no
    // session to end twice.
    for (const auto& session : std::exchange(earlierSessions_, {}))
        session->End();
}

int CDDEOperations::callDDEexecute(const char* command)
{
    return command && session_ &&
           session_->Execute(WithTerminator(command), Milliseconds(timeout_));
}

int CDDEOperations::callDDEpoke(long item, const char* text)
{
    return text && Transact(XTYP_POKE, item, WithTerminator(text));
}

int CDDEOperations::callDDErequest(long item, char* buffer, long timeout)
{
    // A null buffer starts no transaction. A negative `timeout` stands for the object's own.
    const HDDEDATA data = buffer ? Transact(XTYP_REQUEST, item, {}, timeout) : FALSE;
    if (!data)
        return FALSE;
    const CString text = TextOf(data);
    // The text has been copied by now, so the handle can be freed ahead of the length test and is
    // released on either outcome.
    DdeFreeDataHandle(data);
    // The buffer must hold `kRequestBufferSize` bytes, its size not being passed. A text of
    // exactly that length is refused, as its terminating zero would not fit.
    if (text.GetLength() >= kRequestBufferSize)
        return FALSE;
    std::ranges::copy(WithTerminator(text), buffer);
    return TRUE;
}

int CDDEOperations::callDDEstartadvice(long item, const char* /*buffer*/)
{
    // Cleared before the transaction, since advice could arrive while it runs and would be lost if
    // the flag were cleared after it.
    advised_ = false;
    return Transact(XTYP_ADVSTART, item) != FALSE;
}

void CDDEOperations::callDDEwaitadvice() const
{
    const HCONV conversation = session_ ? session_->GetConversation() : HCONV{};
    // A program that had no main window to begin with is not taken to be quitting.
    const bool hadMainWindow = AfxGetMainWnd() != nullptr;
    const auto isQuitting = [&] { return hadMainWindow && !AfxGetMainWnd(); };
    // The registered object may have no conversation itself and wait for another one's advice.
    const auto mayBeAdvised = [&] {
        // Reads no member: `conversation` is a local copy, and `registered == this` just compares
        // addresses.
        return conversation != HCONV{} ? DdeIsConnected(conversation)
                                       : registered == this && DdeHasConversations();
    };
    // The flag comes last: a message that ends the wait otherwise may have destroyed this object.
    RunMessagesWhile([&] { return !isQuitting() && mayBeAdvised() && !advised_; });
}

void CDDEOperations::callDDEgetadvice(CString& text)
{
    // Each advice is handed out once. Without a new one `text` stays as it was, and of several
    // that arrive between two calls the last one counts.
    if (std::exchange(advised_, false))
        text = std::exchange(advice_, {}).Trim();
}

int CDDEOperations::callDDEstopadvice(long item)
{
    return Transact(XTYP_ADVSTOP, item) != FALSE;
}

void CDDEOperations::DDEcreateProcess(const CString& application, const CString& commandLine)
{
    CreateProcessA(application, commandLine);
}

HDDEDATA CDDEOperations::Callback(UINT type, UINT /*format*/, HCONV /*conversation*/, HSZ topic,
                                  HSZ item, HDDEDATA data)
{
    if (!registered)
        return DDE_FNOTPROCESSED;
    if (type != XTYP_ADVDATA)
        return registered->session_ ? registered->session_->Answer(type, topic, item) : FALSE;
    // The text is stored before the flag that ends the wait. The data handle is not freed, as it
    // belongs to DDEML during a callback, unlike the result of a request.
    registered->advice_ = TextOf(data);
    registered->advised_ = true;
    return DDE_FACK;
}

DWORD CDDEOperations::DDEinitClient()
{
    // The previous session is set aside, not ended; `DDEterminate` ends it later.
    if (session_)
        earlierSessions_.push_back(session_);
    session_ = std::make_shared<DdeSession>(Callback, Name(kService), Name(kTopic),
                                            Name(kAdviseItem), items_);
    return session_->GetInstance();
}

void CDDEOperations::DDEuninitClient(DWORD instance)
{
    if (session_ && session_->GetInstance() == instance)
        std::exchange(session_, nullptr)->End();
}

HDDEDATA CDDEOperations::Transact(UINT type, long item, std::string_view data, long timeout) const
{
    const DWORD milliseconds = Milliseconds(timeout < 0 ? timeout_ : timeout);
    // Without a session the result is a null handle, which the callers treat as failure.
    return session_ ? session_->Transact(type, item, data, milliseconds) : FALSE;
}

const CString& CDDEOperations::Name(NameCode code) const
{
    return names_[static_cast<std::size_t>(code - kFirstName)];
}
