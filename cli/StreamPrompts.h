#pragma once

#include "EscapedField.h"
#include "Prompts.h"

#include <QTextStream>

// The boxes a window would show, printed as "error: ", "warning: " or "info: " lines, each
// line of a box with its own prefix, so a script can take any line alone (the names in a text
// come escaped); a reader's error says where, as FILE:LINE:, FILE escaped.
class StreamPrompts : public Prompts
{
public:
    explicit StreamPrompts(QTextStream& err) : m_err(err) {}

    void error(const QString& text) override { print("error: ", text); }
    void warning(const QString& text) override { print("warning: ", text); }
    void information(const QString& text) override { print("info: ", text); }
    // Batch runs never stop to ask.
    bool confirm(const QString& text) override
    {
        print("question: ", text);
        return false;
    }
    QString inputText(const QString&, const QString&) override { return {}; }
    void readError(const QString& file, qint64 line, const QString& text) override
    {
        const QString name = escapedField(file);
        print("error: ",
              (line > 0 ? QStringLiteral("%1:%2: ").arg(name).arg(line) : name + QStringLiteral(": ")) +
                  text);
    }

private:
    void print(const char* kind, QString text)
    {
        text.replace(QLatin1String("\r\n"), QLatin1String("\n"));
        for (const QString& line : escapedMessage(text).split(u'\n'))
            m_err << kind << line << '\n';
        m_err.flush();
    }

    QTextStream& m_err;
};
