#pragma once

#include <QString>
#include <QStringList>

// Every message box, confirmation and input box goes through this seam, so readers,
// writers and commands can be driven by tests and by the command-line tool.
class Prompts
{
public:
    virtual ~Prompts() = default;
    virtual void error(const QString& text) = 0;
    virtual void warning(const QString& text) = 0;
    virtual void information(const QString& text) = 0;
    // True only when the user answers Yes.
    virtual bool confirm(const QString& text) = 0;
    // The text of the field; empty after Cancel.
    virtual QString inputText(const QString& caption, const QString& prompt) = 0;
    // The same, the field completing the texts of choices as the user types.
    virtual QString inputChoice(const QString& caption, const QString& prompt, const QStringList& choices)
    {
        Q_UNUSED(choices);
        return inputText(caption, prompt);
    }
    // A reader's error in a file, at a line counted from 1 (0: no line). A box shows the
    // reader's text alone; a log line may say where.
    virtual void readError(const QString& file, qint64 line, const QString& text)
    {
        Q_UNUSED(file);
        Q_UNUSED(line);
        error(text);
    }
};
