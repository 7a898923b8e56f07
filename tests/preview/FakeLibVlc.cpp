// Stand-ins for libraries that call themselves libvlc but cannot serve: one too old, one
// lacking an entry point. Only the names matter; nothing calls the stubs.
#include "LibVlcEntries.h"

extern "C" {

Q_DECL_EXPORT const char* libvlc_get_version()
{
    return KIVORA_FAKE_VERSION;
}

#define KIVORA_FAKE_STUB(name)                                                                               \
    Q_DECL_EXPORT void name() {}
KIVORA_LIBVLC_ENTRIES(KIVORA_FAKE_STUB)
#ifndef KIVORA_FAKE_WITHOUT_WINDOW
KIVORA_LIBVLC_WINDOW_ENTRY(KIVORA_FAKE_STUB)
#endif
}
