#include "Unit_Main.h"

#include "CheckCommand.h"
#include "EditorCommands.h"
#include "Global.h"
#include "HeaderPanel.h"
#include "ListDocument.h"
#include "ListFormat.h"
#include "PlayCommand.h"
#include "Prompts.h"
#include "ServiceList.h"
#include "SettingsStore.h"
#include "SingleInstance.h"
#include "ToolbarIcons.h"
#include "TransferCommands.h"

#include <QAction>
#include <QCoreApplication>
#include <QGuiApplication>
#include <QHeaderView>
#include <QLabel>
#include <QScreen>
#include <QSettings>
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
    {"btnopen", "Open file", 0, 0},
    {"btnsync", "Syncronize", 14, 0},
    {"btndownload", "Download", 13, 0},
    {"btnsave", "Save file", 1, 0},
    {"btnadd", "Add service", 2, 8},
    {"btnedit", "Edit service", 3, 0},
    {"btndel", "Delete service", 4, 0},
    {"btnup", "Move Row Up", 5, 8},
    {"btndown", "Move Row Down", 6, 0},
    {"btncapitalize", "Capitalize", 7, 8},
    {"btnuppercase", "Upper Case", 8, 0},
    {"btnlowercase", "Lower Case", 9, 0},
    {"btnsearch", "Search", 10, 8},
    {"btnplay", "Play", 11, 10},
    {"BtnOpt", "Option", 17, 11},
    {"btninfo", "Info", 15, 0},
    {"ToolButton6", "Exit", 12, 268},
};

} // namespace

TForm_Main::TForm_Main(Global& global, Prompts& prompts, const QStringList& arguments, QWidget* parent)
    : QWidget(parent), m_global(global), m_prompts(prompts), m_arguments(arguments)
{
    setObjectName(QStringLiteral("Form_Main"));
    setWindowFlags(Qt::Window | Qt::FramelessWindowHint);
    setFixedSize(729, 507);
    setWindowTitle(baseTitle());

    m_document = new ListDocument(prompts, this);
    m_services = &m_document->services();
    auto* outer = new QVBoxLayout(this);
    outer->setContentsMargins(0, 0, 0, 0);
    m_header = new HeaderPanel(HeaderPanel::Scheme::Silver, 29, 11, this);
    m_header->setObjectName(QStringLiteral("NxHp_MAin"));
    m_header->setIcon(ToolbarIcons::icon(11, style()));
    outer->addWidget(m_header);

    buildToolbar();
    buildGrid();
    m_check = new CheckCommand(*m_document, m_prompts, m_grid);
    connect(m_document, &ListDocument::saved, m_check, &CheckCommand::clearResults);
    m_status = new QLabel(QStringLiteral("No File Open"), m_header);
    m_status->setObjectName(QStringLiteral("Nxhp_filename"));
    m_status->setFixedHeight(20);
    m_status->setContentsMargins(6, 0, 6, 0);
    QPalette pal = m_status->palette();
    pal.setColor(QPalette::WindowText, pal.color(QPalette::Link)); // the hot-light colour
    m_status->setPalette(pal);
    m_header->body()->addWidget(m_status);
    m_commands = new EditorCommands(*this);

    if (const QScreen* screen = QGuiApplication::primaryScreen()) {
        const QRect work = screen->availableGeometry();
        move(work.x() + (work.width() - width()) / 2, work.y() + (work.height() - height()) / 2);
    }

    FormCreate();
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
    m_grid->setModel(m_services);
    m_grid->setSelectionBehavior(QAbstractItemView::SelectRows);
    m_grid->setSelectionMode(QAbstractItemView::SingleSelection);
    m_grid->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_grid->setShowGrid(true);
    m_grid->setSortingEnabled(false);
    m_grid->setWordWrap(false);
    m_grid->verticalHeader()->hide();
    // Fixed, uniform rows keep a list of a million services as quick to scroll as ten.
    m_grid->verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    m_grid->verticalHeader()->setMinimumSectionSize(15);
    m_grid->verticalHeader()->setDefaultSectionSize(15);
    QHeaderView* h = m_grid->horizontalHeader();
    h->setSectionResizeMode(QHeaderView::Fixed);
    h->setSectionsMovable(false);
    h->setSectionsClickable(false);
    const int widths[ServiceList::ColumnCount] = {60, 200, 200, 200, 40};
    for (int c = 0; c < ServiceList::ColumnCount; ++c)
        m_grid->setColumnWidth(c, widths[c]);
    m_header->body()->addWidget(m_grid, 1);

    connect(m_services, &ServiceList::selectedRowChanged, this, &TForm_Main::syncSelectionToGrid);
    connect(m_services, &ServiceList::modelReset, this, [this] { syncSelectionToGrid(m_services->SelectedRow()); });
    connect(m_services, &ServiceList::scrollRequested, this,
            [this](int row) { m_grid->scrollTo(m_services->index(row, ServiceList::ColName)); });
    connect(m_grid->selectionModel(), &QItemSelectionModel::currentRowChanged, this,
            [this](const QModelIndex& current) {
                if (current.isValid() && current.row() != m_services->SelectedRow())
                    m_services->setSelectedRow(current.row());
            });
}

void TForm_Main::syncSelectionToGrid(int row)
{
    QItemSelectionModel* sel = m_grid->selectionModel();
    if (row < 0) {
        sel->clear();
        return;
    }
    const QModelIndex idx = m_services->index(row, ServiceList::ColName);
    if (sel->currentIndex().row() != row || !sel->isRowSelected(row))
        sel->setCurrentIndex(idx, QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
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

void TForm_Main::VerifyParameters()
{
    m_instance = std::make_unique<SingleInstance>();
    if (!m_instance->acquire()) {
        m_prompts.error(QStringLiteral("KIVORA is already running"));
        QMetaObject::invokeMethod(QCoreApplication::instance(), &QCoreApplication::quit, Qt::QueuedConnection);
        return;
    }
    const QString path = commandLinePath(m_arguments);
    const qsizetype dot = path.lastIndexOf(QLatin1Char('.'));
    const qsizetype sep = std::max({path.lastIndexOf(QLatin1Char('/')), path.lastIndexOf(QLatin1Char('\\')),
                                    path.lastIndexOf(QLatin1Char(':'))});
    // Only this exact extension opens, unlike the case-blind choice of a dropped file.
    if (dot < 0 || dot < sep || path.mid(dot) != QLatin1String(".uiptv"))
        return;
    m_document->readFile(path, *ListFormats::forPath(path));
}

void TForm_Main::NxGl_ExitClick()
{
    if (!m_document->mayLoseChanges(ListDocument::exitQuestion())) return;
    close();
}
