#pragma once

#include "Prompts.h"

#include <QList>
#include <QString>

// The boxes of a read or write that runs off the window's thread, kept in their order and
// shown there once the work has ended. Readers and writers only tell: a question has no one
// to answer it here, so it is refused.
class DeferredPrompts : public Prompts
{
public:
    void error(const QString& text) override { m_boxes.append({Kind::Error, text, {}, 0}); }
    void warning(const QString& text) override { m_boxes.append({Kind::Warning, text, {}, 0}); }
    void information(const QString& text) override { m_boxes.append({Kind::Information, text, {}, 0}); }
    bool confirm(const QString&) override { return false; }
    QString inputText(const QString&, const QString&) override { return {}; }
    void readError(const QString& file, qint64 line, const QString& text) override
    {
        m_boxes.append({Kind::ReadError, text, file, line});
    }

    // Shows every box kept, first first, and forgets them.
    void showTo(Prompts& prompts)
    {
        const QList<Box> boxes = std::exchange(m_boxes, {});
        for (const Box& box : boxes) {
            switch (box.kind) {
            case Kind::Error:
                prompts.error(box.text);
                break;
            case Kind::Warning:
                prompts.warning(box.text);
                break;
            case Kind::Information:
                prompts.information(box.text);
                break;
            case Kind::ReadError:
                prompts.readError(box.file, box.line, box.text);
                break;
            }
        }
    }

private:
    enum class Kind { Error, Warning, Information, ReadError };
    struct Box
    {
        Kind kind;
        QString text;
        QString file;
        qint64 line;
    };
    QList<Box> m_boxes;
};
