#pragma once

#include <array>
#include <memory>
#include <string_view>
#include <vector>

#include "platform/base/string.h"
#include "platform/system/dde.h"
#include "quenda2/export.h"

class DdeSession;

/// The client's side of a DDE conversation. The host sets the names, calls `DDEinitiate`, and then
/// addresses the items by their index. Each transaction waits for the peer's answer, and returns 0
/// when the peer refuses, goes away or takes too long, or the index is not an item's.
///
/// Advise data goes to the object registered with `SetDDEdata`, whichever started the loop.
///
/// A copy shares its source's conversation, which lasts until either calls `DDEterminate` or the
/// last of them is destroyed.
class QUENDA2_API CDDEOperations {
public:
    /// The codes from 0 to this, less one, are the items'.
    static constexpr int kItemCount = 20;
    enum NameCode : long {
        kFirstName = 100,  ///< Only stored, like the second.
        kSecondName,
        kService,
        kTopic,
        kAdviseItem,  ///< The item on which a peer may poke or start an advise loop.
    };
    /// In bytes.
    static constexpr int kLongestName = 299;
    /// The least size of the buffer for `callDDErequest`.
    static constexpr int kRequestBufferSize = 4096;

    CDDEOperations() = default;
    CDDEOperations(const CDDEOperations&) = default;
    CDDEOperations& operator=(const CDDEOperations&) = default;
    /// Takes itself off the `SetDDEdata` register.
    virtual ~CDDEOperations();

    /// Takes effect at the next `DDEinitiate`. Returns 0, and changes nothing, for an unknown code
    /// or a name that is too long.
    int SetDDEName(long code, const CString& name);

    /// Connects to the service and topic. An earlier conversation can no longer be addressed, but
    /// runs on, with its advise loops.
    int DDEinitiate();
    /// Ends all its conversations.
    void DDEterminate();

    int callDDEexecute(const char* command);
    int callDDEpoke(long item, const char* text);
    /// Copies the item's text, with a terminating zero, into `buffer`. A text that
    /// `kRequestBufferSize` cannot hold is a failure, and a failure copies nothing. `timeout` is in
    /// milliseconds; -1 stands for the object's own.
    int callDDErequest(long item, char* buffer, long timeout);

    /// Clears the advise flag and starts an advise loop. The buffer is not used.
    int callDDEstartadvice(long item, const char* buffer);
    /// Dispatches messages until the advise flag is set, the peer goes away or the application
    /// quits.
    void callDDEwaitadvice() const;
    /// Takes the text that has arrived, trimmed. Leaves `text` alone when there is none.
    void callDDEgetadvice(CString& text);
    int callDDEstopadvice(long item);
    /// Whether advise data has arrived that has not been taken.
    int GetAdviceFlag() const { return advised_; }

    /// Starts the peer. See `CreateProcessA` for the form of the command line.
    static void DDEcreateProcess(const CString& application, const CString& commandLine);

protected:
    int timeout_ = 2500;  ///< Of a transaction, in milliseconds.

private:
    static HDDEDATA Callback(UINT type, UINT format, HCONV conversation, HSZ topic, HSZ item,
                             HDDEDATA data);

    DWORD DDEinitClient();
    void DDEuninitClient(DWORD instance);
    HDDEDATA Transact(UINT type, long item, std::string_view data = {}, long timeout = -1) const;
    const CString& Name(NameCode code) const;

    std::array<CString, kAdviseItem - kFirstName + 1> names_;
    std::array<CString, kItemCount> items_;
    std::shared_ptr<DdeSession> session_;
    std::vector<std::shared_ptr<DdeSession>> earlierSessions_;
    bool advised_ = false;
    CString advice_;
};

/// Registers the object that receives all advise data; null for none.
QUENDA2_API void SetDDEdata(CDDEOperations* operations);
QUENDA2_API CDDEOperations* GetDDEdata();
