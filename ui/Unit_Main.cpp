#include "Unit_Main.h"

#include "CheckCommand.h"
#include "EditorCommands.h"
#include "FileHandover.h"
#include "FilterBar.h"
#include "Global.h"
#include "GroupColumn.h"
#include "HeaderPanel.h"
#include "ListDocument.h"
#include "ListFormat.h"
#include "ListHistory.h"
#include "PlayCommand.h"
#include "Prompts.h"
#include "ServiceFilter.h"
#include "ServiceList.h"
#include "SettingsStore.h"
#include "SingleInstance.h"
#include "ToolbarIcons.h"
#include "TransferCommands.h"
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
#include <QTableView>
#include <QToolBar>
#include <QVBoxLayout>

namespace {

struct ToolButtonSpec
{
    const char* name;
    const char* hint;
    int icon;
    int gapBefore; // width of the separator before the button, 0 for none
};

// The toolbar, left to right.
constexpr ToolButtonSpec kToolButtons[] = {
    {"btnopen", "Open file", 0, 0},       {"btnsync", "Syncronize", 14, 0},
    {"btndownload", "Download", 13, 0},   {"btnsave", "Save file", 1, 0},
    {"btnadd", "Add service", 2, 8},      {"btnedit", "Edit service", 3, 0},
    {"btndel", "Delete service", 4, 0},   {"btnup", "Move Row Up", 5, 8},
    {"btndown", "Move Row Down", 6, 0},   {"btncapitalize", "Capitalize", 7, 8},
    {"btnuppercase", "Upper Case", 8, 0}, {"btnlowercase", "Lower Case", 9, 0},
    {"btnsearch", "Search", 10, 8},       {"btnplay", "Play", 11, 10},
    {"BtnOpt", "Option", 17, 11},         {"btninfo", "Info", 15, 0},
    {"ToolButton6", "Exit", 12, 268},
};
constexpr int kStretchingGap = 268;
constexpr QSize kDefaultSize(729, 507);

} // namespace

TForm_Main::TForm_Main(Global& global, Prompts& prompts, const QStringList& arguments, QWidget* parent)
    : QWidget(parent), m_global(global), m_prompts(prompts), m_arguments(arguments)
{
    setObjectName(QStringLiteral("Form_Main"));
    setWindowFlags(Qt::Window | Qt::FramelessWindowHint);
    resize(kDefaultSize);
    setMinimumSize(320, 200);
    setWindowTitle(baseTitle());

    m_document = new ListDocument(prompts, this);
    m_services = &m_document->services();
    m_filter = new ServiceFilter(*m_services, this);
    // While rows go, the grid moves its focus off them; the list picks the row to select itself.
    // Connected before the grid's own handlers, so the flag is up before they run.
    connect(m_filter, &QAbstractItemModel::rowsAboutToBeRemoved, this, [this] { m_rowsGoing = true; });
    connect(m_filter, &QAbstractItemModel::rowsRemoved, this, [this] { m_rowsGoing = false; });
    m_history = new ListHistory(*m_document, this);
    m_mode = new WindowMode(this);
    connect(m_history, &ListHistory::selectRows, this, &TForm_Main::selectRows);
    auto* outer = new QVBoxLayout(this);
    outer->setContentsMargins(0, 0, 0, 0);
    m_header = new HeaderPanel(HeaderPanel::Scheme::Silver, 29, 11, this);
    m_header->setObjectName(QStringLiteral("NxHp_MAin"));
    m_header->setIcon(ToolbarIcons::icon(11, style()));
    outer->addWidget(m_header);

    buildToolbar();
    buildGrid();
    m_check = new CheckCommand(m_prompts, *m_history, *m_mode, m_grid);
    connect(m_document, &ListDocument::saved, m_check, &CheckCommand::clearResults);
    m_status = new QLabel(QStringLiteral("No File Open"), m_header);
    m_status->setObjectName(QStringLiteral("Nxhp_filename"));
    m_status->setFixedHeight(20);
    m_status->setContentsMargins(6, 0, 6, 0);
    m_status->setForegroundRole(QPalette::Link); // the hot-light colour
    // Without a frame, the corner grip is how the window is resized.
    auto* statusRow = new QHBoxLayout;
    statusRow->setContentsMargins(0, 0, 0, 0);
    statusRow->addWidget(m_status, 1);
    auto* grip = new QSizeGrip(m_header);
    grip->setObjectName(QStringLiteral("sizeGrip"));
    statusRow->addWidget(grip, 0, Qt::AlignRight | Qt::AlignBottom);
    m_header->body()->addLayout(statusRow);
    m_commands = new EditorCommands(*this);

    FormCreate();
    setGeometry(WindowPlace::choose(WindowPlace::load(*m_settings), kDefaultSize, WindowPlace::workAreas()));
    new TransferCommands(*this);
}

TForm_Main::~TForm_Main() = default;

ServiceList& TForm_Main::services()
{
    return *m_services;
}

void TForm_Main::buildToolbar()
{
    m_toolbar = new QToolBar(m_header);
    m_toolbar->setObjectName(QStringLiteral("ToolBar_cmd"));
    m_toolbar->setFixedHeight(34);
    m_toolbar->setIconSize(QSize(16, 16));
    m_toolbar->setToolButtonStyle(Qt::ToolButtonIconOnly);
    m_toolbar->setMovable(false);
    m_toolbar->layout()->setSpacing(0);
    m_toolbar->setContentsMargins(0, 0, 0, 0);
    for (const ToolButtonSpec& spec : kToolButtons) {
        if (spec.gapBefore > 0) {
            auto* gap = new QWidget(m_toolbar);
            gap->setFixedWidth(spec.gapBefore);
            // The wide gap before Exit keeps it at the right end of a wider window and gives
            // way in a narrower one.
            if (spec.gapBefore >= kStretchingGap) {
                gap->setMinimumWidth(8);
                gap->setMaximumWidth(QWIDGETSIZE_MAX);
                gap->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Preferred);
            }
            m_toolbar->addWidget(gap);
        }
        QAction* act = m_toolbar->addAction(ToolbarIcons::icon(spec.icon, style()), QLatin1String(spec.hint));
        act->setObjectName(QLatin1String(spec.name));
        act->setToolTip(QLatin1String(spec.hint));
        // Narrow buttons, so the whole row with its gaps fits the window without overflow.
        m_toolbar->widgetForAction(act)->setFixedSize(23, 22);
    }
    connect(action(QStringLiteral("ToolButton6")), &QAction::triggered, this, &TForm_Main::NxGl_ExitClick);
    connect(action(QStringLiteral("btnplay")), &QAction::triggered, this,
            [this] { btnplayClick(*m_services, m_global.AdminMode, m_prompts, this); });
    m_header->body()->addWidget(m_toolbar);
}

void TForm_Main::buildGrid()
{
    m_grid = new QTableView(m_header);
    m_grid->setObjectName(QStringLiteral("NextGrid_IPTV"));
    m_grid->setModel(m_filter);
    m_grid->setSelectionBehavior(QAbstractItemView::SelectRows);
    m_grid->setSelectionMode(QAbstractItemView::ExtendedSelection);
    // Selected rows are dragged to a new place; the filter asks for the move on the drop.
    m_grid->setDragEnabled(true);
    m_grid->setDragDropMode(QAbstractItemView::InternalMove);
    m_grid->setDragDropOverwriteMode(false);
    m_grid->setDropIndicatorShown(true);
    m_grid->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_grid->setShowGrid(true);
    m_grid->setSortingEnabled(false);
    m_grid->setWordWrap(false);
    m_grid->verticalHeader()->hide();
    // Fixed, uniform rows keep a list of a million services as quick to scroll as ten; tall
    // enough for the font's accents and descenders, 15 pixels at the least.
    const int rowHeight = std::max(15, m_grid->fontMetrics().height() + 1);
    m_grid->verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    m_grid->verticalHeader()->setMinimumSectionSize(rowHeight);
    m_grid->verticalHeader()->setDefaultSectionSize(rowHeight);
    QHeaderView* h = m_grid->horizontalHeader();
    h->setSectionResizeMode(QHeaderView::Fixed);
    h->setSectionsMovable(false);
    h->setSectionsClickable(false);
    const int widths[] = {60, 200, 200, 200, 40};
    for (int c = 0; c <= ServiceList::ColAdult; ++c)
        m_grid->setColumnWidth(c, widths[c]);
    GroupColumn::install(*m_grid);
    m_header->body()->addWidget(m_grid, 1);
    m_filterBar = new FilterBar(*m_filter, m_grid, m_header);
    m_header->body()->addWidget(m_filterBar);

    connect(m_services, &ServiceList::selectedRowChanged, this, &TForm_Main::syncSelectionToGrid);
    connect(m_filter, &QAbstractItemModel::modelReset, this,
            [this] { syncSelectionToGrid(m_services->SelectedRow()); });
    connect(m_services, &ServiceList::scrollRequested, this, [this](int row) {
        const int shown = m_filter->gridRow(row);
        if (shown >= 0) m_grid->scrollTo(m_filter->index(shown, ServiceList::ColName));
    });
    connect(m_grid->selectionModel(), &QItemSelectionModel::currentRowChanged, this,
            [this](const QModelIndex& current) {
                if (m_rowsGoing || !current.isValid() ||
                    m_filter->listRow(current.row()) == m_services->SelectedRow())
                    return;
                // The grid is about to set its selection (Ctrl toggles, Shift extends): the
                // list follows without selecting the row alone.
                m_gridMovedCurrent = true;
                m_services->setSelectedRow(m_filter->listRow(current.row()));
                m_gridMovedCurrent = false;
            });
}

void TForm_Main::syncSelectionToGrid(int row)
{
    if (m_gridMovedCurrent) return;
    QItemSelectionModel* sel = m_grid->selectionModel();
    const int shown = row < 0 ? -1 : m_filter->gridRow(row);
    if (shown < 0) {
        sel->clear();
        return;
    }
    const QModelIndex idx = m_filter->index(shown, ServiceList::ColName);
    // A row already among several selected becomes the current one without dropping the others.
    if (!sel->isRowSelected(shown))
        sel->setCurrentIndex(idx, QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
    else if (sel->currentIndex().row() != shown)
        sel->setCurrentIndex(idx, QItemSelectionModel::NoUpdate);
}

std::vector<int> TForm_Main::selectedRows() const
{
    std::vector<int> rows;
    const QItemSelection selection = m_grid->selectionModel()->selection();
    for (const QItemSelectionRange& range : selection)
        for (int r = range.top(); r <= range.bottom(); ++r)
            rows.push_back(m_filter->listRow(r));
    std::sort(rows.begin(), rows.end());
    rows.erase(std::unique(rows.begin(), rows.end()), rows.end());
    return rows;
}

int TForm_Main::actedRow() const
{
    const std::vector<int> rows = selectedRows();
    if (rows.empty()) return -1;
    const int current = m_services->SelectedRow();
    return std::binary_search(rows.begin(), rows.end(), current) ? current : rows.back();
}

void TForm_Main::selectRows(const std::vector<int>& rows)
{
    // Neighbouring rows make one range: a million selected rows are a few ranges, not a million.
    QItemSelection selection;
    int first = -1, last = -2;
    const auto flush = [&] {
        if (first >= 0)
            selection.select(m_filter->index(first, 0), m_filter->index(last, ServiceList::ColumnCount - 1));
    };
    int lastListRow = -1;
    for (int row : rows) {
        const int shown = m_filter->gridRow(row);
        if (shown < 0) continue;
        lastListRow = row;
        if (shown != last + 1) {
            flush();
            first = shown;
        }
        last = shown;
    }
    flush();
    QItemSelectionModel* sel = m_grid->selectionModel();
    sel->select(selection, QItemSelectionModel::ClearAndSelect);
    if (lastListRow < 0) {
        sel->clear();
        return;
    }
    sel->setCurrentIndex(m_filter->index(m_filter->gridRow(lastListRow), ServiceList::ColName),
                         QItemSelectionModel::NoUpdate);
    m_services->setSelectedRow(lastListRow);
    m_services->ScrollToRow(rows.front());
}

QString TForm_Main::title() const
{
    return m_header->caption();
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
    return m_toolbar->findChild<QAction*>(name, Qt::FindDirectChildrenOnly);
}

void TForm_Main::FormCreate()
{
    m_global.AppDir = QCoreApplication::applicationDirPath() + QLatin1Char('/');
    const QString caption = m_global.AdminMode ? baseTitle() + QStringLiteral(" [Admin mode]") : baseTitle();
    m_header->setCaption(caption);
    setWindowTitle(caption);

    m_settings = SettingsStore::open();
    m_global.SettingsRegistry = m_settings.get();
    if (m_settings->status() != QSettings::NoError) {
        m_prompts.error(QStringLiteral("The settings store %1 can not be read").arg(m_settings->fileName()));
        return;
    }
    SettingsStore::readFtpSettings(*m_settings, m_global);
    VerifyParameters();
}

QString TForm_Main::commandLinePath(const QStringList& arguments)
{
    return arguments.join(QLatin1Char(' '));
}

QString TForm_Main::commandLineList(const QStringList& arguments)
{
    const QString path = commandLinePath(arguments);
    const qsizetype dot = path.lastIndexOf(QLatin1Char('.'));
    const qsizetype sep = std::max({path.lastIndexOf(QLatin1Char('/')), path.lastIndexOf(QLatin1Char('\\')),
                                    path.lastIndexOf(QLatin1Char(':'))});
    // Any letter case, as the file manager hands such files to us by their type.
    if (dot < 0 || dot < sep || path.mid(dot).compare(QLatin1String(".uiptv"), Qt::CaseInsensitive) != 0)
        return {};
    return path;
}

void TForm_Main::VerifyParameters()
{
    m_instance = std::make_unique<SingleInstance>();
    const QString path = commandLineList(m_arguments);
    if (!m_instance->acquire()) {
        // A file goes to the running window; without one, or when that copy does not take
        // it, the user is told.
        if (path.isEmpty() || !m_instance->handOver(QFileInfo(path).absoluteFilePath()))
            m_prompts.error(QStringLiteral("KIVORA is already running"));
        QMetaObject::invokeMethod(QCoreApplication::instance(), &QCoreApplication::quit,
                                  Qt::QueuedConnection);
        return;
    }
    new FileHandover(*this, *m_instance);
    if (path.isEmpty()) return;
    m_document->readFile(path, *ListFormats::byName(QStringLiteral("uiptv")));
}

void TForm_Main::NxGl_ExitClick()
{
    close();
}

void TForm_Main::closeEvent(QCloseEvent* event)
{
    if (!m_document->mayLoseChanges(ListDocument::exitQuestion())) {
        event->ignore();
        return;
    }
    WindowPlace::save(*m_settings, geometry());
    QWidget::closeEvent(event);
}
