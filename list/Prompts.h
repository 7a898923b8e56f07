#pragma once

#include <QString>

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
};
