#include "EditorCommands.h"

#include "EditCommands.h"
#include "EditPanel.h"
#include "FileCommands.h"
#include "FileDrop.h"
#include "KeyHelp.h"
#include "ListCommands.h"
#include "Unit_Main.h"
#include "WindowMode.h"

#include <QAction>
#include <QKeySequence>
#include <QTableView>
#include <QToolBar>
#include <functional>

EditorCommands::EditorCommands(TForm_Main& window)
    : QObject(&window), m_files(new FileCommands(window)), m_panel(new EditPanel(window)),
      m_edits(new EditCommands(window, *m_panel)), m_lists(new ListCommands(window))
{
    bindToolbar(window);
    new FileDrop(window, *window.toolbar(), *m_files);
    connect(window.grid(), &QAbstractItemView::doubleClicked, m_edits,
            [this, &window](const QModelIndex& index) {
                if (index.isValid() && window.mode().browsing()) m_edits->Butt_modClick();
            });
}

void EditorCommands::bindToolbar(TForm_Main& window)
{
    struct Binding
    {
        const char* action;
        QList<QKeySequence> keys;
        std::function<void()> run; // empty where the window runs the button itself
    };
    FileCommands* f = m_files;
    EditCommands* e = m_edits;
    const Binding bindings[] = {
        {"btnopen", {Qt::CTRL | Qt::Key_O}, [f] { f->NxBu_openClick(); }},
        {"btnsync", {Qt::CTRL | Qt::SHIFT | Qt::Key_O}, [f] { f->btnsyncClick(); }},
        {"btndownload", {Qt::CTRL | Qt::Key_R}, {}},
        {"btnsave", {Qt::CTRL | Qt::Key_S}, [f] { f->NxBu_SaveClick(); }},
        {"btnadd", {Qt::Key_Insert}, [e] { e->Butt_insClick(); }},
        {"btnedit", {Qt::Key_Enter, Qt::Key_F2}, [e] { e->Butt_modClick(); }},
        {"btndel", {Qt::Key_Delete}, [e] { e->Butt_cancClick(); }},
        {"btnup", {Qt::CTRL | Qt::Key_Up}, [e] { e->NxBu_upClick(); }},
        {"btndown", {Qt::CTRL | Qt::Key_Down}, [e] { e->NxBu_downClick(); }},
        {"btncapitalize", {Qt::CTRL | Qt::SHIFT | Qt::Key_C}, [e] { e->btncapitalizeClick(); }},
        {"btnuppercase", {Qt::CTRL | Qt::SHIFT | Qt::Key_U}, [e] { e->btnuppercaseClick(); }},
        {"btnlowercase", {Qt::CTRL | Qt::SHIFT | Qt::Key_L}, [e] { e->btnlowercaseClick(); }},
        {"btnsearch", {Qt::CTRL | Qt::Key_F}, [e] { e->btnsearchClick(); }},
        {"btnplay", {Qt::CTRL | Qt::Key_P}, {}},
        {"BtnOpt", {Qt::CTRL | Qt::Key_Comma}, {}},
        {"btninfo", {Qt::CTRL | Qt::Key_I}, {}},
        {"ToolButton6", {Qt::CTRL | Qt::Key_Q}, {}},
    };
    for (const Binding& b : bindings) {
        QAction* action = window.action(QLatin1String(b.action));
        if (!b.keys.isEmpty()) {
            QStringList shown;
            QList<QKeySequence> keys;
            for (const QKeySequence& key : b.keys) {
                shown << key.toString(QKeySequence::NativeText);
                keys << key;
                // Enter means both the main key (Return) and the keypad's.
                if (key == QKeySequence(Qt::Key_Enter)) keys << QKeySequence(Qt::Key_Return);
            }
            action->setShortcuts(keys);
            action->setToolTip(
                QStringLiteral("%1 (%2)").arg(action->toolTip(), shown.join(QLatin1String(" or "))));
        }
        if (b.run) connect(action, &QAction::triggered, this, b.run);
    }

    // Not a toolbar button: F1 works while the edit panel holds the toolbar disabled too.
    auto* help = new QAction(QStringLiteral("Help"), &window);
    help->setObjectName(QStringLiteral("actKeyHelp"));
    help->setShortcut(QKeySequence(Qt::Key_F1));
    help->setShortcutContext(Qt::WindowShortcut);
    window.addAction(help);
    connect(help, &QAction::triggered, this, [&window] { KeyHelp::showFor(window); });

    // The toolbar is reached from the keyboard as a menu bar is: F10 goes to its first
    // button, Tab to the next, Space presses the one with the focus.
    for (QAction* a : window.toolbar()->actions())
        if (QWidget* button = window.toolbar()->widgetForAction(a); button && !a->objectName().isEmpty())
            button->setFocusPolicy(Qt::TabFocus);
    auto* toToolbar = new QAction(QStringLiteral("Toolbar"), &window);
    toToolbar->setObjectName(QStringLiteral("actToolbarFocus"));
    toToolbar->setShortcut(QKeySequence(Qt::Key_F10));
    window.addAction(toToolbar);
    connect(toToolbar, &QAction::triggered, this, [&window] {
        if (window.toolbar()->isEnabled())
            window.toolbar()
                ->widgetForAction(window.action(QStringLiteral("btnopen")))
                ->setFocus(Qt::ShortcutFocusReason);
    });
}
