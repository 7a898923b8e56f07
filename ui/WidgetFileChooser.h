#pragma once

#include "FileChooser.h"

#include <QStringList>
#include <functional>

class QFileDialog;
class QSettings;
class QWidget;

// File choice through Qt's own file dialogs (not the platform's), which the program can
// place: the open dialog opens at the main window's top-left corner on every platform. With a
// settings store, each dialog's first use in a run starts in the folder of its last choice.
class WidgetFileChooser : public FileChooser
{
public:
    using Store = std::function<QSettings*()>; // null while no store is open
    explicit WidgetFileChooser(QWidget* mainWindow, Store store = {});

    bool execute(OpenDialog& dialog) override;
    bool execute(SaveDialog& dialog) override;

    // "Name|*.a;*.b|Other|*.c" -> {"Name (*.a *.b)", "Other (*.c)"}.
    static QStringList nameFilters(const QString& filter);

private:
    void OpenDialog1Show(QFileDialog& dialog) const;
    QString lastFolder(const char* key) const;
    void keepFolder(const char* key, const QString& chosen) const;

    QWidget* m_mainWindow;
    Store m_store;
};
