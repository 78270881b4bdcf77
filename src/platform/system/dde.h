#pragma once

#include <string_view>

#include "platform/base/string.h"
#include "platform/base/types.h"

// Dynamic data exchange between programs of one user, on this machine and this platform layer.
//
// It all belongs to the user-interface thread. Callbacks come while that retrieves messages or
// waits for a peer's answer. No handle is ever given out twice, so one that has been freed is
// merely refused.

/// Names a service, topic or item. Texts that differ only in the case of ASCII letters have the
/// same handle, in every instance. `HSZ{}` is no name.
enum class HSZ : UINT_PTR {};
/// A conversation; `HCONV{}` is none.
enum class HCONV : UINT_PTR {};
/// A block of data; as the result of a callback or transaction, also a truth value or `DDE_FACK`.
using HDDEDATA = UINT_PTR;

/// Text that ends with a zero.
constexpr UINT CF_TEXT = 1;

constexpr HDDEDATA DDE_FNOTPROCESSED = 0;
constexpr HDDEDATA DDE_FACK = 0x8000;

/// The transactions, each with what its callback answers.
enum : UINT {
    XTYP_CONNECT = 1,  ///< TRUE to accept. In place of an item it names the service.
    XTYP_EXECUTE,      ///< `DDE_FACK`.
    XTYP_POKE,         ///< `DDE_FACK`.
    XTYP_REQUEST,      ///< New data, which the platform frees.
    XTYP_ADVSTART,     ///< TRUE to accept.
    XTYP_ADVSTOP,      ///< Ignored.
    XTYP_ADVREQ,       ///< New data for an advise loop, which the platform frees.
    XTYP_ADVDATA,      ///< Ignored. It goes to the client, as those above go to the server.
    XTYP_DISCONNECT,   ///< Ignored. The other side has ended the conversation, or has died.
};

/// The names and the data are the platform's, and are sure to last only for the call.
using PFNCALLBACK = HDDEDATA (*)(UINT type, UINT format, HCONV conversation, HSZ topic, HSZ item,
                                 HDDEDATA data);

/// Returns the new instance; 0 without a callback.
PLATFORM_API DWORD DdeInitializeA(PFNCALLBACK callback);
/// Also ends the instance's conversations and gives up its service names.
PLATFORM_API BOOL DdeUninitialize(DWORD instance);

/// `HSZ{}` for the empty text. Each other handle is freed as often as it was created.
PLATFORM_API HSZ DdeCreateStringHandleA(const CString& text);
PLATFORM_API void DdeFreeStringHandle(HSZ name);
/// The text as it was first spelt.
PLATFORM_API CString DdeQueryStringA(HSZ name);

PLATFORM_API HDDEDATA DdeCreateDataHandle(std::string_view bytes);
/// The bytes, which last until the handle is freed. Empty for anything but a data handle.
PLATFORM_API std::string_view DdeAccessData(HDDEDATA data);
PLATFORM_API void DdeFreeDataHandle(HDDEDATA data);

/// `HCONV{}` when nobody offers the service, or the server refuses or stays silent for ten seconds.
PLATFORM_API HCONV DdeConnect(DWORD instance, HSZ service, HSZ topic);
/// False once either side's end of the conversation has been noticed.
PLATFORM_API BOOL DdeIsConnected(HCONV conversation);
/// Whether any conversation of this process is connected.
PLATFORM_API BOOL DdeHasConversations();

/// Has the server carry out a transaction from `XTYP_EXECUTE` to `XTYP_ADVSTOP`, and waits for its
/// answer. Returns 0 when it refuses, goes away or takes too long; else TRUE, or for a request the
/// data, which the caller frees. An answer that comes too late is dropped.
PLATFORM_API HDDEDATA DdeClientTransaction(std::string_view data, HCONV conversation, HSZ item,
                                           UINT format, UINT type, DWORD milliseconds);

/// Offers the service until the instance ends. False when somebody offers it already.
PLATFORM_API BOOL DdeNameService(DWORD instance, HSZ service);
/// Sends what `XTYP_ADVREQ` answers to each client that has an advise loop on the item.
PLATFORM_API void DdePostAdvise(DWORD instance, HSZ topic, HSZ item);
