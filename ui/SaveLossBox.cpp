/*
 * Shows up to two information boxes in turn: first the document's own loss text, then a text built
 * from its recorded losses and its services. The hint handed to the second takes its menu wording
 * and key from the action table, so it follows whatever the table holds.
 */
#include "SaveLossBox.h"

#include "ActionTable.h"
#include "ListDocument.h"
#include "Prompts.h"
#include "SaveLosses.h"

#include <QCoreApplication>
#include <cstring>

namespace {

// The command as the window offers it: its menu text and its keys.
QString latinNamesHint()
{
    // The entry found must have at least one key, since first() may not be called on an empty
    // list. With no such entry the hint is empty.
    for (const ActionEntry& entry : actionTable())
        if (std::strcmp(entry.name, "actLatinNames") == 0)
            return QCoreApplication::translate(
                       "SaveLossBox", "\"%1\" (%2, in the list's right-click menu) writes the selected "
                                      "names in Latin letters.")
                .arg(entry.shownText(), entry.keys.first().toString(QKeySequence::NativeText));
    return {};
}

} // namespace

void showSaveLosses(const ListDocument& document, Prompts& prompts)
{
    if (const QString& lost = document.lossText(); !lost.isEmpty()) prompts.information(lost);
    const QString text = SaveLossesText::of(document.losses(), document.services(), latinNamesHint());
    if (!text.isEmpty()) prompts.information(text);
}
