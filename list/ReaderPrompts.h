#pragma once

#include "Prompts.h"

#include <QString>
#include <functional>

// The prompts a reader is given: everything goes through to the document's prompts, and an
// error goes as a read error that knows the file and the line the reader has reached.
class ReaderPrompts : public Prompts
{
public:
    ReaderPrompts(Prompts& to, QString file, std::function<qint64()> line = {})
        : m_to(to), m_file(std::move(file)), m_line(std::move(line))
    {
    }

    void error(const QString& text) override { m_to.readError(m_file, m_line ? m_line() : 0, text); }
    void warning(const QString& text) override { m_to.warning(text); }
    void information(const QString& text) override { m_to.information(text); }
    bool confirm(const QString& text) override { return m_to.confirm(text); }
    QString inputText(const QString& caption, const QString& prompt) override
    {
        return m_to.inputText(caption, prompt);
    }

private:
    Prompts& m_to;
    QString m_file;
    std::function<qint64()> m_line;
};
