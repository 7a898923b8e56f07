#include "KeyHelp.h"

#include "AboutText.h"
#include "Unit_Main.h"

#include <QAction>
#include <QDialogButtonBox>
#include <QHeaderView>
#include <QLabel>
#include <QTableWidget>
#include <QToolBar>
#include <QVBoxLayout>

namespace {

struct Purpose
{
    const char* action;
    const char* what;
};

// What each command does, by its action's name; the hints name the commands only.
constexpr Purpose kPurposes[] = {
    {"btnopen", "Replaces the list with a .uiptv, .m3u, .cfg or .txt file"},
    {"btnsync", "Merges a file into the list: services of the same name are updated, the others added"},
    {"btndownload", "Fetches the receiver's list over FTP and opens it"},
    {"btnsave", "Saves the list for the Velta (.uiptv), TM210 or TM260 (.cfg) receiver"},
    {"btnadd", "Adds a service after the selected one"},
    {"btnedit", "Edits the selected service; a double-click on a row does the same"},
    {"btndel", "Deletes the selected services"},
    {"btnup", "Moves the selected services up one row"},
    {"btndown", "Moves the selected services down one row"},
    {"btncapitalize", "Begins each word of the selected names with a capital"},
    {"btnuppercase", "Puts the selected names in capitals"},
    {"btnlowercase", "Puts the selected names in small letters"},
    {"btnsearch", "Selects the first service whose name begins with a text"},
    {"btnplay", "Plays the selected service's stream, with its picon"},
    {"BtnOpt", "Sets the receiver's FTP connection"},
    {"btninfo", "Shows the splash screen; with Shift held, turns on admin mode"},
    {"ToolButton6", "Closes Kivora"},
    {"actCheckStreams",
     "Probes every stream and picon URL of the list (also on the grid's right-click menu)"},
    {"actKeyHelp", "Shows this window"},
    {"actToolbarFocus", "Puts the focus on the toolbar: Tab moves along it, Space presses a button"},
    {"actUndo", "Takes back the last change of the list"},
    {"actRedo", "Makes the change taken back again"},
    {"actSortAscending", "Sorts the list by name, A to Z (numbers as numbers)"},
    {"actSortDescending", "Sorts the list by name, Z to A"},
    {"actFindDuplicates", "Selects the services whose name or stream URL an earlier service has"},
    {"actDeleteDuplicates", "Deletes those services, keeping the first of each group"},
    {"actFilter", "Shows only the services whose name, stream URL or group contains a text; Esc ends it"},
};

QString purposeOf(const QAction* action)
{
    for (const Purpose& p : kPurposes)
        if (action->objectName() == QLatin1String(p.action)) return QLatin1String(p.what);
    return {};
}

QString keysOf(const QAction* action)
{
    QStringList keys;
    for (const QKeySequence& key : action->shortcuts())
        keys << key.toString(QKeySequence::NativeText);
    return keys.join(QLatin1String(" or "));
}

} // namespace

void KeyHelp::showFor(TForm_Main& main)
{
    KeyHelp* help = main.findChild<KeyHelp*>(QString(), Qt::FindDirectChildrenOnly);
    if (!help) help = new KeyHelp(main);
    help->show();
    help->raise();
    help->activateWindow();
}

KeyHelp::KeyHelp(TForm_Main& main) : QDialog(&main)
{
    setObjectName(QStringLiteral("KeyHelp"));
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowTitle(QStringLiteral("Kivora - Keys and buttons"));

    QList<QAction*> actions = main.toolbar()->actions();
    actions.removeIf([](const QAction* a) { return a->isSeparator() || a->objectName().isEmpty(); });
    for (QAction* a : main.findChildren<QAction*>())
        if (!a->shortcuts().isEmpty() && !actions.contains(a)) actions << a;

    auto* table = new QTableWidget(int(actions.size()), 3, this);
    table->setObjectName(QStringLiteral("keys"));
    table->setHorizontalHeaderLabels(
        {QStringLiteral("Button"), QStringLiteral("Keys"), QStringLiteral("What it does")});
    table->verticalHeader()->hide();
    table->setEditTriggers(QAbstractItemView::NoEditTriggers);
    table->setSelectionMode(QAbstractItemView::NoSelection);
    table->setFocusPolicy(Qt::NoFocus);
    table->setWordWrap(false);
    for (int row = 0; row < actions.size(); ++row) {
        const QAction* a = actions[row];
        auto* button = new QTableWidgetItem(a->icon(), a->text());
        button->setData(Qt::UserRole, a->objectName());
        table->setItem(row, 0, button);
        table->setItem(row, 1, new QTableWidgetItem(keysOf(a)));
        table->setItem(row, 2, new QTableWidgetItem(purposeOf(a)));
    }
    table->resizeColumnsToContents();
    table->horizontalHeader()->setStretchLastSection(true);

    auto* note = new QLabel(
        QStringLiteral("A file dropped on the window is opened as Open does. Shift- and Ctrl-click "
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

    int width = table->verticalHeader()->width() + 4;
    for (int c = 0; c < table->columnCount(); ++c)
        width += table->columnWidth(c);
    const int height = table->horizontalHeader()->height() + table->rowHeight(0) * table->rowCount() + 4;
    table->setMinimumSize(width, height);
}
