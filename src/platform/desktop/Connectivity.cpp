/*
 * Walks the system's list of interface addresses and remembers the verdict, so that frequent calls
 * to `IsOnline` cost one clock reading and the list is fetched at most every two seconds.
 */
#include "platform/desktop/Connectivity.h"

#include <ifaddrs.h>
#include <net/if.h>
#include <netinet/in.h>

namespace topsix::platform {
namespace {

constexpr std::chrono::seconds timeBetweenLooks(2);

bool LeadsOut(const ifaddrs& interface) {
    const sockaddr* address = interface.ifa_addr;
    // An entry can come without an address, so the null test must precede any look at its family.
    if (!address || !(interface.ifa_flags & IFF_RUNNING) || (interface.ifa_flags & IFF_LOOPBACK))
        return false;
    // A link-local IPv6 address exists without any router, so it proves no network.
    if (address->sa_family == AF_INET6)
        return !IN6_IS_ADDR_LINKLOCAL(&reinterpret_cast<const sockaddr_in6*>(address)->sin6_addr);
    return address->sa_family == AF_INET;
}

bool AnyInterfaceLeadsOut() {
    ifaddrs* interfaces = nullptr;
    if (getifaddrs(&interfaces) != 0)
        return false;
    bool found = false;
    for (const ifaddrs* interface = interfaces; interface && !found; interface = interface->ifa_next)
        found = LeadsOut(*interface);
    freeifaddrs(interfaces);
    return found;
}

} // namespace

bool Connectivity::IsOnline() {
    if (const auto now = std::chrono::steady_clock::now(); now >= nextLook) {
        nextLook = now + timeBetweenLooks;
        online = AnyInterfaceLeadsOut();
    }
    return online;
}

} // namespace topsix::platform
