/*
 * Builds the main window and owns the objects that its commands share. The constructor makes the
 * list with its filter and history first, then the widgets that show them, then the Session
 * through which the command objects reach it all. Last it runs FormCreate, which opens the
 * settings store and deals with a list file named on the command line. Each step uses pointers set
 * by earlier ones, so the order of construction matters throughout. On closing, the layout goes
 * back to the same settings store that it was restored from.
 */
#include "Unit_Main.h"

#include "CheckCommand.h"
#include "CommandActions.h"
#include "EditPanel.h"
#include "EditorCommands.h"
#include "FileCommands.h"
#include "FileHandover.h"
#include "FileWork.h"
#include "FilterBar.h"
#include "Global.h"
#include "GridColumns.h"
#include "GridRows.h"
#include "GridSelection.h"
#include "GroupColumn.h"
#include "GroupCommands.h"
#include "GroupsPane.h"
#include "HeaderPanel.h"
#include "KeyboardToolbar.h"
#include "ListCommands.h"
#include "ListDocument.h"
#include "ListFormat.h"
#include "ListHistory.h"
#include "ListStatus.h"
#include "OverlayLayout.h"
#include "Prompts.h"
#include "ServiceFilter.h"
#include "ServiceList.h"
#include "Session.h"
#include "SettingsStore.h"
#include "SingleInstance.h"
#include "ToolbarIcons.h"
#include "TransferCommands.h"
#include "WindowCommands.h"
#include "WindowMode.h"
#include "WindowPlace.h"

#include <QAction>
#include <QCloseEvent>
#include <QCoreApplication>
#include <QFileInfo>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QSettings>
#include <QSizeGrip>
#include <QSplitter>
#include <QTableView>
#include <QToolBar>
#include <QVBoxLayout>

namespace {

// Used twice: as the size before any saved place is known, and as an argument to
// WindowPlace::choose.
constexpr QSize kDefaultSize(729, 507);

} // namespace

// The null instance tells VerifyParameters that the single-instance name has still to be acquired.
TForm_Main::TForm_Main(Global& global, Prompts& prompts, const QStringList& arguments)
    : TForm_Main(global, prompts, arguments, nullptr)
{
}

// The raw pointer members have no initial value, so a step moved above the one that creates its
// arguments would read an indeterminate pointer.
TForm_Main::TForm_Main(Global& global, Prompts& prompts, const QStringList& arguments,
                       std::unique_ptr<SingleInstance> instance)
    : QWidget(nullptr), m_global(global), m_prompts(prompts), m_arguments(arguments),
      m_instance(std::move(instance))
{
    setObjectName(QStringLiteral("Form_Main"));
    setWindowFlags(Qt::Window | Qt::FramelessWindowHint);
    resize(kDefaultSize);
    setMinimumSize(320, 200);
    setWindowTitle(baseTitle());

    m_document = new ListDocument(prompts, this);
    // Points into the document, which owns the service list; the window must not delete it
    // separately.
    m_services = &m_document->services();
    m_filter = new ServiceFilter(*m_services, this);
    m_history = new ListHistory(*m_document, this);
    m_mode = new WindowMode(*this);
    auto* outer = new QVBoxLayout(this);
    outer->setContentsMargins(0, 0, 0, 0);
    m_header = new HeaderPanel(HeaderPanel::Scheme::Silver, 29, 11, this);
    m_header->setObjectName(QStringLiteral("NxHp_MAin"));
    m_header->setIcon(ToolbarIcons::icon(11));
    outer->addWidget(m_header);

    // The order of these calls is also the order of the rows in the header's body: toolbar, split
    // grid, filter bar and, further down, the status row.
    buildToolbar();
    buildGrid();
    m_status = new QLabel(tr("No File Open"), m_header);
    m_status->setObjectName(QStringLiteral("Nxhp_filename"));
    m_status->setFixedHeight(20);
    m_status->setContentsMargins(6, 0, 6, 0);
    m_status->setForegroundRole(QPalette::Link); // the hot-light colour
    // Without a frame, the corner grip is how the window is resized.
    auto* statusRow = new QHBoxLayout;
    statusRow->setContentsMargins(0, 0, 0, 0);
    statusRow->addWidget(m_status, 1);
    m_counts = new ListStatus(*m_document, *m_grid, m_header);
    m_counts->setFixedHeight(20);
    statusRow->addWidget(m_counts);
    auto* grip = new QSizeGrip(m_header);
    grip->setObjectName(QStringLiteral("sizeGrip"));
    statusRow->addWidget(grip, 0, Qt::AlignRight | Qt::AlignBottom);
    m_header->body()->addLayout(statusRow);

    // Needs m_selection and m_rows from buildGrid, and has to exist before the command objects
    // below, which are built with it.
    m_session = std::make_unique<Session>(Session{*m_document, *m_history, m_prompts, m_global, *m_selection,
                                                  *m_filter, *m_rows, *m_mode, *this,
                                                  [this](const QString& path) { setStatusText(path); }});
    // Another list: a filter typed for the last one would show it empty.
    connect(m_document, &ListDocument::read, m_filterBar, [this] {
        if (!m_document->MergeMode()) m_filterBar->dismiss();
    });
    m_check = new CheckCommand(m_prompts, *m_history, *m_mode, m_grid);
    connect(m_document, &ListDocument::saved, m_check, &CheckCommand::clearResults);
    m_commands = new EditorCommands(*m_session, *m_toolbar, *m_grid, *m_filterBar);
    m_gridLayout->addOverlay(&m_commands->panel(), EditPanel::GridInsets);
    m_transfers = new TransferCommands(*m_session, *m_header);
    m_windowCommands = new WindowCommands(*m_session, *m_toolbar);
    m_groupCommands = new GroupCommands(*m_session, *m_groupsPane);
    // Takes the command objects themselves, so all of them must exist by now. action() works only
    // from here on, which is why the Undo, Redo and pane actions are looked up afterwards.
    m_actions = new CommandActions({m_commands->files(), m_commands->edits(), m_commands->lists(),
                                    *m_transfers, *m_check, *m_windowCommands, *m_groupCommands},
                                   *m_toolbar, *m_grid, *this);
    m_commands->lists().showHistoryOn(*action(QStringLiteral("actUndo")), *action(QStringLiteral("actRedo")));
    QAction* paneToggle = action(QStringLiteral("actGroupsPane"));
    m_grid->horizontalHeader()->addAction(paneToggle); // its context menu offers it
    m_groupCommands->showPaneOn(*paneToggle);

    // Comes after all commands are built, since it may open a file through them. The calls below
    // depend on it: restorePane and WindowPlace::load read m_settings, which it opens, and
    // readPassword must follow the FTP settings so that a stored password replaces theirs.
    FormCreate();
    restorePane();
    setGeometry(WindowPlace::choose(WindowPlace::load(*m_settings), kDefaultSize, WindowPlace::workAreas()));
    m_transfers->readPassword();
}

// children() is read afresh on each pass of the loop, because a deleted child leaves that list and
// may take others with it; an iterator kept across the deletions would become invalid.
TForm_Main::~TForm_Main()
{
    // Work on the list's files ends before the list goes.
    qDeleteAll(findChildren<FileWork*>(Qt::FindDirectChildrenOnly));
    // The commands hold the session, a member that goes before the base class deletes them.
    while (!children().isEmpty())
        delete children().constFirst();
}

ServiceList& TForm_Main::services()
{
    return *m_services;
}

// Only the bar itself is made here; it is handed to CommandActions once the command objects exist.
void TForm_Main::buildToolbar()
{
    m_toolbar = new KeyboardToolbar(m_header);
    m_toolbar->setObjectName(QStringLiteral("ToolBar_cmd"));
    m_toolbar->setFixedHeight(34);
    m_toolbar->setIconSize(QSize(16, 16));
    m_toolbar->setToolButtonStyle(Qt::ToolButtonIconOnly);
    m_toolbar->setMovable(false);
    m_toolbar->layout()->setSpacing(0);
    m_toolbar->setContentsMargins(0, 0, 0, 0);
    m_header->body()->addWidget(m_toolbar);
}

// Expects the toolbar, filter, service list and history to exist already, as it connects the grid
// to each of them.
void TForm_Main::buildGrid()
{
    // The edit panel lies over the grid, in the same layout.
    auto* gridArea = new QWidget(m_header);
    gridArea->setObjectName(QStringLiteral("gridArea"));
    m_gridLayout = new OverlayLayout(gridArea);
    m_grid = new QTableView(gridArea);
    m_gridLayout->addWidget(m_grid);
    m_toolbar->setEscapeTarget(m_grid);
    m_grid->setObjectName(QStringLiteral("NextGrid_IPTV"));
    m_selection = new GridSelection(*m_grid, *m_filter, *m_services);
    connect(m_history, &ListHistory::selectRows, m_selection, &GridSelection::selectRows);
    m_grid->setSelectionBehavior(QAbstractItemView::SelectRows);
    m_grid->setSelectionMode(QAbstractItemView::ExtendedSelection);
    // Selected rows are dragged to a new place; the filter asks for the move on the drop.
    m_grid->setDragEnabled(true);
    m_grid->setDragDropMode(QAbstractItemView::InternalMove);
    // Drops go between rows instead of replacing the row under the pointer.
    m_grid->setDragDropOverwriteMode(false);
    m_grid->setDropIndicatorShown(true);
    m_grid->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_grid->setShowGrid(true);
    m_grid->setSortingEnabled(false);
    m_grid->setWordWrap(false);
    m_rows = new GridRows(*m_grid);
    QHeaderView* h = m_grid->horizontalHeader();
    h->setSectionResizeMode(QHeaderView::Interactive); // the user drags a border to resize
    h->setSectionsMovable(false);
    h->setSectionsClickable(false);
    // The loop includes ColAdult, so the array needs ColAdult + 1 entries: five widths allow a
    // last index of 4. A further column up to ColAdult needs its width added here. These are
    // defaults, over which FormCreate calls GridColumns::restore.
    const int widths[] = {60, 200, 200, 200, 40};
    for (int c = 0; c <= ServiceList::ColAdult; ++c)
        m_grid->setColumnWidth(c, widths[c]);
    GroupColumn::install(*m_grid);
    // The Groups pane beside the grid, hidden until asked for: the default window is the grid.
    m_split = new QSplitter(Qt::Horizontal, m_header);
    m_split->setObjectName(QStringLiteral("GroupsSplit"));
    // Dragging the border can not shrink the pane to nothing, so hiding it is the one way to put
    // it away, and isHidden() is enough for savePane.
    m_split->setChildrenCollapsible(false);
    m_groupsPane = new GroupsPane(*m_services, *m_filter, m_global.AdminMode, m_split);
    // The pane is index 0 and the grid area index 1. The stretch factor below and the sizes in
    // restorePane count on this order.
    m_split->addWidget(m_groupsPane);
    m_split->addWidget(gridArea);
    // The grid takes up the change when the window is resized, while the pane keeps its width.
    m_split->setStretchFactor(1, 1);
    m_header->body()->addWidget(m_split, 1);
    m_filterBar = new FilterBar(*m_filter, m_grid, m_header);
    m_header->body()->addWidget(m_filterBar);
}

std::vector<int> TForm_Main::selectedRows() const
{
    return m_selection->selectedRows();
}

int TForm_Main::actedRow() const
{
    return m_selection->actedRow();
}

QString TForm_Main::title() const
{
    return m_header->caption();
}

QString TForm_Main::countsText() const
{
    return m_counts->text();
}

QString TForm_Main::statusText() const
{
    return m_status->text();
}

void TForm_Main::setStatusText(const QString& text)
{
    m_status->setText(text);
}

QAction* TForm_Main::action(const QString& name) const
{
    return m_actions->action(name);
}

void TForm_Main::FormCreate()
{
    m_global.AppDir = QCoreApplication::applicationDirPath() + QLatin1Char('/');
    const QString caption = m_global.AdminMode ? baseTitle() + tr(" [Admin mode]") : baseTitle();
    // The window has no frame, so the header strip shows the caption; the window title serves the
    // desktop's task bar and window switcher.
    m_header->setCaption(caption);
    setWindowTitle(caption);

    m_settings = SettingsStore::open();
    // Lent, not given: the window owns the store, and the options dialog writes through this
    // pointer.
    m_global.SettingsRegistry = m_settings.get();
    if (m_settings->status() != QSettings::NoError) {
        m_prompts.error(tr("The settings store %1 can not be read").arg(m_settings->fileName()));
        return;
    }
    SettingsStore::readFtpSettings(*m_settings, m_global);
    GridColumns::restore(*m_grid, *m_settings);
    // Last, because it may read a list or ask the program to quit.
    VerifyParameters();
}

// An unquoted "/tv/my list.uiptv" arrives as "/tv/my" and "list.uiptv" and is joined into one path
// again. A run of several blanks comes back as one. The list must not contain the program's own
// name, which would become part of the path.
QString TForm_Main::commandLinePath(const QStringList& arguments)
{
    return arguments.join(QLatin1Char(' '));
}

QString TForm_Main::commandLineList(const QStringList& arguments)
{
    const QString path = commandLinePath(arguments);
    // Any letter case, as the file manager hands such files to us by their type.
    return ListFormats::forPath(path) ? path : QString();
}

void TForm_Main::VerifyParameters()
{
    const QString path = commandLineList(m_arguments);
    // A window made without the start takes the name itself, and hands over to a copy that has it.
    if (!m_instance) {
        m_instance = std::make_unique<SingleInstance>();
        if (!m_instance->acquire()) {
            FileHandover::giveToRunningCopy(*m_instance, m_prompts, path);
            // Queued because this can run inside the constructor, before the event loop starts,
            // when a direct quit() would have no effect.
            QMetaObject::invokeMethod(QCoreApplication::instance(), &QCoreApplication::quit,
                                      Qt::QueuedConnection);
            return;
        }
    }
    // Made before the test for an empty path, so that a window started without a file has its
    // handover object too.
    new FileHandover(*this, *m_status, *m_mode, m_commands->files(), *m_instance);
    if (path.isEmpty()) return;
    // A path that is not empty has passed commandLineList, which found a format for it, so the
    // pointer is not null here.
    const ListFormat& format = *ListFormats::forPath(path);
    // Formats are compared by address, so forPath and byName have to return the same object for
    // one format; a copy would not match.
    if (&format == ListFormats::byName(QStringLiteral("uiptv")))
        m_document->readFile(path, format);
    else
        m_commands->files().openDropped(path);
}

void TForm_Main::restorePane()
{
    if (!m_settings) return;
    const int width = m_settings->value(QStringLiteral("GroupsPane/Width"), 0).toInt();
    // Runs before the saved geometry is applied, so the window is still 729 wide: a saved width of
    // 180 gives sizes of 180 and 549. The lower bound of 1 keeps the grid's share positive when
    // the saved width exceeds the window's.
    if (width > 0) m_split->setSizes({width, std::max(1, this->width() - width)});
    // The pane starts hidden, so one toggle shows it.
    if (m_settings->value(QStringLiteral("GroupsPane/Shown"), false).toBool()) m_groupCommands->togglePane();
}

void TForm_Main::savePane()
{
    // isHidden() reports only an explicit hide of the pane itself. isVisible() would also be false
    // whenever the window around it is not shown.
    m_settings->setValue(QStringLiteral("GroupsPane/Shown"), !m_groupsPane->isHidden());
    // The width is left alone while the pane is hidden, so the last one used remains for the next
    // time it is shown.
    if (!m_groupsPane->isHidden())
        m_settings->setValue(QStringLiteral("GroupsPane/Width"), m_groupsPane->width());
}

void TForm_Main::closeEvent(QCloseEvent* event)
{
    // Nothing is saved until the close is certain; a refused close leaves both the window and the
    // stored layout as they were.
    if (!m_document->mayLoseChanges(ListDocument::exitQuestion())) {
        event->ignore();
        return;
    }
    GridColumns::save(*m_grid, *m_settings);
    WindowPlace::save(*m_settings, geometry());
    savePane();
    QWidget::closeEvent(event);
}
