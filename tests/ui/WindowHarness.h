#pragma once

#include "BackgroundQuery.h"
#include "EditorCommands.h"
#include "FileCommands.h"
#include "FileWork.h"
#include "Global.h"
#include "ListDocument.h"
#include "RecordingPrompts.h"
#include "ScriptedFileChooser.h"
#include "ServiceList.h"
#include "TestEnvironment.h"
#include "Unit_Main.h"
#include "UnsavedChange.h"
#include "VeltaFile.h"

#include <QApplication>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>
#include <memory>

// A main window with its own state, scripted boxes and scripted file choice, and a folder
// for the files a test reads and writes.
struct WindowHarness
{
    TestEnvironment env;
    QTemporaryDir files;
    Global global;
    RecordingPrompts prompts;
    ScriptedFileChooser chooser;
    std::unique_ptr<TForm_Main> window;

    WindowHarness()
    {
        // A command's reads and saves are taken before it returns, however slow the machine:
        // the test looks at the list and the files as a user does once any box has gone.
        FileWork::setWaitMs(600000);
        window = std::make_unique<TForm_Main>(global, prompts, QStringList{});
        window->commands().files().setFileChooser(chooser);
    }

    // A query of the list (sort, duplicates) that outlasts the window's short wait answers
    // later, under its progress box: a test waits for it as a user waits for the box to go
    // and the window to take the keys again.
    void waitForQueries()
    {
        QTRY_VERIFY(window->findChildren<BackgroundQuery*>().isEmpty());
        QTRY_VERIFY(!window->isVisible() || QApplication::focusWidget());
    }

    ServiceList& list() { return window->services(); }
    ListDocument& document() { return window->document(); }
    // An unsaved change that leaves the list as it is: the window starts unmodified.
    void makeUnsavedChange() { ::makeUnsavedChange(*window); }
    FileCommands& fileCommands() { return window->commands().files(); }

    QStringList names()
    {
        QStringList n;
        for (const Service& s : list().services())
            n << s.name;
        return n;
    }

    QString path(const QString& name) const { return files.filePath(name); }

    QString writeFile(const QString& name, const QByteArray& bytes) const
    {
        QFile f(path(name));
        if (!f.open(QIODevice::WriteOnly) || f.write(bytes) != bytes.size())
            qFatal("cannot write the test file %s", qPrintable(f.fileName()));
        return f.fileName();
    }

    static QByteArray readFile(const QString& path)
    {
        QFile f(path);
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }
};
