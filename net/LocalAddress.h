#pragma once

#include <QString>

struct sockaddr;

// Loopback, link-local, private, unspecified (which reaches this machine) and unique-local
// addresses, IPv4-mapped ones included: the user's own machine and network.
bool isLocalNetworkAddress(const QString& address);
bool isLocalNetworkAddress(const sockaddr* address);

// The host of a URL as written is such an address, or names this machine ("localhost").
bool isLocalNetworkHost(const QString& host);
