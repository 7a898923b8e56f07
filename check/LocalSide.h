#pragma once

struct sockaddr;

// Whether a probe that could not reach its host failed on this machine's side: such a failure
// says nothing about the host.

// This process could not open a socket now for want of descriptors or memory: after a failure to
// resolve or connect, tells a host at fault from a process out of them (the resolver's own pair,
// for one, fails so).
bool descriptorsRunOut();

// The error a connection ended with means there was no route, network or source address for it.
bool isNoRouteError(int error);

// This machine has no route to the address: its own stack refuses before sending anything.
// (Unreachable from afar, a router's answer, is the host's network failing, not this one.)
bool noRouteFromHere(const sockaddr* address);
