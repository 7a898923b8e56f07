#pragma once

#include "FileChooser.h"

#include <QStringList>

class QFileDialog;
class QWidget;

// File choice through Qt's own file dialogs (not the platform's), which the program can
// place: the open dialog opens at the main window's top-left corner on every platform.
class WidgetFileChooser : public FileChooser
{
public:
    explicit WidgetFileChooser(QWidget* mainWindow);

    bool execute(OpenDialog& dialog) override;
    bool execute(SaveDialog& dialog) override;

    // "Name|*.a;*.b|Other|*.c" -> {"Name (*.a *.b)", "Other (*.c)"}.
    static QStringList nameFilters(const QString& filter);

private:
    void OpenDialog1Show(QFileDialog& dialog) const;

    QWidget* m_mainWindow;
};
