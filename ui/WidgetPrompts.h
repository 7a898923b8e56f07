#pragma once

#include "Prompts.h"

// The prompts as modal message boxes over the active window.
class WidgetPrompts : public Prompts
{
public:
    void error(const QString& text) override;
    void warning(const QString& text) override;
    void information(const QString& text) override;
    bool confirm(const QString& text) override;
    QString inputText(const QString& caption, const QString& prompt) override;
    QString inputChoice(const QString& caption, const QString& prompt, const QStringList& choices) override;
};
