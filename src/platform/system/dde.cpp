/*
 * Runs the DDE calls over named sockets. A table of instances holds the callback and offered
 * services of each; a service turns an accepted connection into a server-side conversation, while
 * connecting makes a client-side one. Conversations live in a list of their own and are tied to an
 * instance only by its number, so ending an instance has to go through both.
 */
#include "platform/system/dde.h"

#include <list>
#include <map>

#include "platform/system/private/dde_conversation.h"
#include "platform/system/private/named_socket.h"
#include "platform/windows/private/lasting.h"

namespace {

/// A name on offer. Each connection made to it becomes a conversation.
class Service {
public:
    // The watch's callback keeps `this`, so a service must never move. `Instance` therefore holds
    // its services in a `std::list` and builds them in place.
    Service(std::unique_ptr<NamedSocket> socket, DWORD instance, PFNCALLBACK callback)
        : socket_(std::move(socket)),
          watch_(socket_->GetDescriptor(), [=, this] { Accept(instance, callback); })
    {}

private:
    void Accept(DWORD instance, PFNCALLBACK callback) const
    {
        // `Begin` enters the conversation in the shared list, which alone keeps it alive once this
        // statement is over.
        if (Descriptor client = socket_->Accept(); client.IsOpen())
            std::make_shared<DdeServerSide>(instance, callback, std::move(client))->Begin();
    }

    // Declared before the watch, so that it is open when the watch takes its descriptor and is
    // closed only after the watch is gone.
    std::unique_ptr<NamedSocket> socket_;
    DescriptorWatch watch_;
};

struct Instance {
    PFNCALLBACK callback = nullptr;
    std::list<Service> services;
};

struct Instances {
    std::map<DWORD, Instance> running;
    // Counted up before use and not lowered when an instance ends: the first instance is 1, and 0
    // stays free to mean failure.
    DWORD last = 0;
};

Instance* FindInstance(DWORD instance)
{
    auto& running = Lasting<Instances>().running;
    const auto found = running.find(instance);
    return found == running.end() ? nullptr : &found->second;
}

}  // namespace

DWORD DdeInitializeA(PFNCALLBACK callback)
{
    if (!callback)
        return 0;
    Instances& instances = Lasting<Instances>();
    instances.running[++instances.last].callback = callback;
    return instances.last;
}

BOOL DdeUninitialize(DWORD instance)
{
    // `All` returns a copy, so `End` can take conversations out of the list during the loop.
    // Ending them from here sends this instance's callback no `XTYP_DISCONNECT`.
    for (const auto& conversation : DdeConversation::All()) {
        if (conversation->GetInstance() == instance)
            conversation->End();
    }
    return Lasting<Instances>().running.erase(instance) != 0;
}

HCONV DdeConnect(DWORD instance, HSZ service, HSZ topic)
{
    const Instance* owner = FindInstance(instance);
    if (!owner)
        return {};
    const CString serviceName = DdeQueryStringA(service);
    Descriptor server = NamedSocket::Connect(LinkKind::kDdeService, serviceName.View());
    if (!server.IsOpen())
        return {};

    const auto client =
        std::make_shared<DdeClientSide>(instance, owner->callback, std::move(server));
    // Must precede `Establish`, since sending needs the watch that `Begin` sets up.
    client->Begin();
    if (client->Establish(serviceName, DdeQueryStringA(topic)))
        return client->GetHandle();
    // Does no harm if the server's hanging up has already ended the conversation.
    client->End();
    return {};
}

BOOL DdeIsConnected(HCONV conversation)
{
    return DdeConversation::Find(conversation) != nullptr;
}

BOOL DdeHasConversations()
{
    return !DdeConversation::All().empty();
}

HDDEDATA DdeClientTransaction(std::string_view data, HCONV conversation, HSZ item, UINT format,
                              UINT type, DWORD milliseconds)
{
    // Null for an unknown handle and for the server side of a conversation. The shared pointer
    // keeps the client alive if it ends during the wait.
    const auto client =
        std::dynamic_pointer_cast<DdeClientSide>(DdeConversation::Find(conversation));
    if (!client)
        return FALSE;
    const std::optional<std::string> answer = client->Transact(
        {.type = type, .format = format, .item = DdeQueryStringA(item), .data = std::string(data)},
        std::chrono::milliseconds(milliseconds));
    if (!answer)
        return FALSE;
    return type == XTYP_REQUEST ? DdeCreateDataHandle(*answer) : TRUE;
}

BOOL DdeNameService(DWORD instance, HSZ service)
{
    Instance* owner = FindInstance(instance);
    const CString name = DdeQueryStringA(service);
    if (!owner || name.IsEmpty())
        return FALSE;
    std::unique_ptr<NamedSocket> socket = NamedSocket::Listen(LinkKind::kDdeService, name.View());
    if (!socket)
        return FALSE;
    owner->services.emplace_back(std::move(socket), instance, owner->callback);
    return TRUE;
}

void DdePostAdvise(DWORD instance, HSZ topic, HSZ item)
{
    // The copy may hold conversations that a callback has ended meanwhile; those no longer ask for
    // data or send any.
    for (const auto& conversation : DdeConversation::All()) {
        auto* server = dynamic_cast<DdeServerSide*>(conversation.get());
        if (server && server->GetInstance() == instance)
            server->Advise(DdeQueryStringA(topic), DdeQueryStringA(item));
    }
}
