/*
 * Builds the help dialog out of the actions the program has already made, one table row per
 * action, so the rows follow those actions and not a list kept here. showFor raises the dialog
 * that is open under the parent or makes one; the constructor fills the table, adds the notes and
 * the Close button, and sizes the window to the table. The dialog belongs to its parent and is
 * deleted when closed, so no pointer to it is kept between calls.
 */
#include "KeyHelp.h"

#include "AboutText.h"
#include "CommandActions.h"
#include "WindowFit.h"

#include <QAction>
#include <QCoreApplication>
#include <QDialogButtonBox>
#include <QHeaderView>
#include <QLabel>
#include <QTableWidget>
#include <QVBoxLayout>

namespace {

// Joins the shortcuts in the platform's own spelling: an action with F1 and Ctrl+H gives "F1 or
// Ctrl+H" in English, and one without shortcuts gives an empty cell.
QString keysOf(const QAction* action)
{
    QStringList keys;
    for (const QKeySequence& key : action->shortcuts())
        keys << key.toString(QKeySequence::NativeText);
    return keys.join(QCoreApplication::translate("KeyHelp", " or "));
}

} // namespace

void KeyHelp::showFor(QWidget& parent, const CommandActions& actions)
{
    // The constructor makes the dialog a direct child of parent, so the search need go no deeper.
    // The actions are read only when a new dialog is made.
    KeyHelp* help = parent.findChild<KeyHelp*>(QString(), Qt::FindDirectChildrenOnly);
    if (!help) help = new KeyHelp(parent, actions);
    help->show();
    help->raise();
    help->activateWindow();
}

KeyHelp::KeyHelp(QWidget& parent, const CommandActions& actions) : QDialog(&parent)
{
    setObjectName(QStringLiteral("KeyHelp"));
    // Once closed the dialog is gone, so the next showFor builds a fresh one from the actions as
    // they are then.
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowTitle(tr("Kivora - Keys and buttons"));

    const std::vector<CommandActions::Built>& rows = actions.built();
    auto* table = new QTableWidget(int(rows.size()), 3, this);
    table->setObjectName(QStringLiteral("keys"));
    table->setHorizontalHeaderLabels({tr("Button"), tr("Keys"), tr("What it does")});
    table->verticalHeader()->hide();
    table->setEditTriggers(QAbstractItemView::NoEditTriggers);
    table->setSelectionMode(QAbstractItemView::NoSelection);
    table->setFocusPolicy(Qt::NoFocus);
    table->setWordWrap(false);
    for (int row = 0; row < int(rows.size()); ++row) {
        const QAction* a = rows[size_t(row)].action;
        auto* button = new QTableWidgetItem(a->icon(), a->text());
        button->setData(Qt::UserRole, a->objectName());
        table->setItem(row, 0, button);
        table->setItem(row, 1, new QTableWidgetItem(keysOf(a)));
        table->setItem(row, 2, new QTableWidgetItem(rows[size_t(row)].entry->shownHelp()));
    }
    table->resizeColumnsToContents();
    table->horizontalHeader()->setStretchLastSection(true);

    auto* note = new QLabel(tr("A file dropped on the window is opened as Open does. Shift- and Ctrl-click "
                               "select several rows; dragging selected rows moves them."),
                            this);
    auto* about = new QLabel(aboutText(), this);
    about->setObjectName(QStringLiteral("about"));
    about->setWordWrap(true);
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Close, this);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(table);
    layout->addWidget(note);
    layout->addWidget(about);
    layout->addWidget(buttons);

    // As large as the whole table, where the screen has the room; the table scrolls in a
    // smaller window, which the window manager may shrink further.
    int width = table->verticalHeader()->width() + 4;
    for (int c = 0; c < table->columnCount(); ++c)
        width += table->columnWidth(c);
    // Row 0 can stand for all rows because no row is resized here: 20 rows of 30 under a header of
    // 25 give 25 + 600 + 4 = 629.
    const int height = table->horizontalHeader()->height() + table->rowHeight(0) * table->rowCount() + 4;
    // The minimum is raised just long enough for sizeHint to count the whole table, then dropped;
    // left in place, it would keep the user from making the window smaller.
    table->setMinimumSize(width, height);
    const QSize whole = sizeHint();
    table->setMinimumSize(0, 0);
    resize(whole);
    WindowFit::keep(*this);
}
