#pragma once

#include <QObject>

// The undo history of a document's list, as the document sees it: the modified flag follows
// its clean state. A document that follows none (kivora-cli's) is never modified.
class ChangeHistory : public QObject
{
    Q_OBJECT
public:
    using QObject::QObject;

    // True while the list stands at the history's clean state: where it was last saved, or
    // read while unmodified, or reached from there by steps that keep the flag (a Sync) only.
    virtual bool atCleanState() const = 0;

signals:
    // A step was made, undone or redone, the history started afresh, or a save moved the
    // clean state.
    void moved();
};
