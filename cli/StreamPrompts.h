#pragma once

#include "Prompts.h"

#include <QTextStream>

// The boxes a window would show, printed as "error: ", "warning: " or "info: " lines.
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

private:
    void print(const char* kind, QString text)
    {
        text.replace(QLatin1String("\r\n"), QLatin1String("\n"));
        m_err << kind << text << '\n';
        m_err.flush();
    }

    QTextStream& m_err;
};
