/*
 * Turns the action table into live QActions, placing each on the toolbar, in the grid's context
 * menu or on the window itself. The constructor walks the table once, so table order becomes
 * button and menu order, and connects each action to its entry's handler. Handlers receive the one
 * CommandSet kept here. The built pairs are remembered so that action can find one by its object
 * name.
 */
#include "CommandActions.h"

#include "ToolbarIcons.h"
#include "WindowCommands.h"

#include <QAction>
#include <QLayout>
#include <QToolBar>
#include <QWidget>

CommandActions::CommandActions(CommandSet commands, QToolBar& toolbar, QWidget& menuOwner, QWidget& window)
    : QObject(&window), m_commands(commands)
{
    // Set on the member copy, the one the handlers are given; the caller's CommandSet does not
    // change.
    m_commands.actions = this;
    menuOwner.setContextMenuPolicy(Qt::ActionsContextMenu);
    for (const ActionEntry& entry : actionTable()) {
        QAction* action = nullptr;
        switch (entry.place) {
        case ActionPlace::Toolbar:
            action = addToToolbar(entry, toolbar);
            break;
        case ActionPlace::ContextMenu:
            if (entry.gapBefore > 0) {
                auto* separator = new QAction(&menuOwner);
                separator->setSeparator(true);
                menuOwner.addAction(separator);
            }
            action = addToWidget(entry, menuOwner);
            break;
        case ActionPlace::Window:
            action = addToWidget(entry, window);
            break;
        }
        connect(action, &QAction::triggered, this, [this, handler = entry.handler] { handler(m_commands); });
        // Keeps a pointer to the table's own entry, so the table must live as long as this object.
        m_built.push_back({&entry, action});
    }
}

QAction* CommandActions::addToToolbar(const ActionEntry& entry, QToolBar& toolbar)
{
    if (entry.gapBefore > 0) {
        auto* gap = new QWidget(&toolbar);
        gap->setFixedWidth(entry.gapBefore);
        // From this width on, the gap is a spring: the fixed width is lifted, it may shrink to 8
        // pixels, and it takes up spare room, pushing later buttons to the right.
        if (entry.gapBefore >= WindowCommands::StretchingGap) {
            gap->setMinimumWidth(8);
            gap->setMaximumWidth(QWIDGETSIZE_MAX);
            gap->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Preferred);
        }
        toolbar.addWidget(gap);
    }
    const QString hint = entry.shownText();
    QAction* action = toolbar.addAction(ToolbarIcons::icon(entry.icon), hint);
    action->setObjectName(QLatin1String(entry.name));
    QStringList shown;
    QList<QKeySequence> keys;
    for (const QKeySequence& key : entry.keys) {
        shown << key.toString(QKeySequence::NativeText);
        // shown and keys differ on purpose: an entry with Enter gets two shortcuts, but its hint
        // names the key once.
        keys << key;
        // Enter means both the main key (Return) and the keypad's.
        if (key == QKeySequence(Qt::Key_Enter)) keys << QKeySequence(Qt::Key_Return);
    }
    action->setShortcuts(keys);
    action->setToolTip(QStringLiteral("%1 (%2)").arg(hint, shown.join(tr(" or "))));
    // Narrow buttons, so the whole row with its gaps fits the window without overflow.
    QWidget* button = toolbar.widgetForAction(action);
    button->setFixedSize(23, 22);
    button->setFocusPolicy(Qt::TabFocus);
    return action;
}

QAction* CommandActions::addToWidget(const ActionEntry& entry, QWidget& owner)
{
    auto* action = new QAction(entry.shownText(), &owner);
    action->setObjectName(QLatin1String(entry.name));
    action->setShortcuts(entry.keys);
    // The keys work wherever the focus is in the window, so a context menu command needs no open
    // menu.
    action->setShortcutContext(Qt::WindowShortcut);
    owner.addAction(action);
    return action;
}

// Searches the built actions in table order and gives null for an unknown name, which callers must
// expect.
QAction* CommandActions::action(const QString& name) const
{
    for (const Built& b : m_built)
        if (name == QLatin1String(b.entry->name)) return b.action;
    return nullptr;
}
