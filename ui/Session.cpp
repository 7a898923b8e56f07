/*
 * Asks the document on each call; Session stores no list itself.
 */
#include "Session.h"

#include "ListDocument.h"

ServiceList& Session::services() const
{
    return document.services();
}
