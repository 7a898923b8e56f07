/*
 * Edits one service's fields in a form over the grid and hands the outcome to the list's history.
 * beginEditing notes the row and purpose, switches the window to editing, disables toolbar and
 * grid and fills the fields. Save checks them and pushes an insertion or a change; Cancel drops
 * the pending row, removes a nameless one or asks first. Both leave through endEditing, which
 * reverses what beginEditing switched, so the two must stay in step.
 */
#include "EditPanel.h"

#include "LimitedLineEdit.h"
#include "ListHistory.h"
#include "ListSteps.h"
#include "Prompts.h"
#include "ServiceList.h"
#include "Session.h"
#include "ToolbarIcons.h"
#include "WindowMode.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QScrollArea>
#include <QTableView>
#include <QVBoxLayout>

namespace {

QPushButton* panelButton(const char* name, const QString& caption, const QIcon& glyph, QWidget* parent)
{
    auto* button = new QPushButton(glyph, caption, parent);
    button->setObjectName(QLatin1String(name));
    button->setFixedSize(140, 41);
    return button;
}

} // namespace

EditPanel::EditPanel(Session& session, QWidget& toolbar, QTableView& grid)
    : HeaderPanel(HeaderPanel::Scheme::Silver, 22, 11, &session.window), m_session(session),
      m_toolbar(toolbar), m_grid(grid)
{
    setObjectName(QStringLiteral("NxHp_edit"));
    setCaption(tr("IPTV Service"));
    setAutoFillBackground(true);

    // Created in tab order: name, stream URL, picon URL, adult flag, Save, Cancel.
    auto* form = new QGridLayout;
    form->setContentsMargins(16, 20, 16, 0);
    form->setHorizontalSpacing(12);
    form->setVerticalSpacing(10);
    // The row number is read once, before the label goes in: adding the label raises rowCount(),
    // so a second read would put the edit one row below it. Callers mark the label for
    // translation, and tr() looks it up here.
    const auto addField = [&](const char* name, const char* label, int limit) {
        auto* edit = new LimitedLineEdit(limit, this);
        edit->setObjectName(QLatin1String(name));
        const int row = form->rowCount();
        form->addWidget(new QLabel(tr(label), this), row, 0);
        form->addWidget(edit, row, 1);
        return edit;
    };
    m_name = addField("NxEd_IPTV_name", QT_TR_NOOP("IPTV service name"), NameLimit);
    m_url = addField("NxEd_IPTV_churl", QT_TR_NOOP("IPTV service URL"), UrlLimit);
    m_picon = addField("NxEd_IPTV_picurl", QT_TR_NOOP("IPTV picon URL"), UrlLimit);
    m_adult = new QCheckBox(tr("IPTV adult flag"), this);
    m_adult->setObjectName(QStringLiteral("NxCb_IPTV_ap"));
    form->addWidget(m_adult, form->rowCount(), 1);

    QPushButton* save = panelButton("NxBu_IPTV_save", tr("Save"), ToolbarIcons::icon(1), this);
    QPushButton* cancel = panelButton("NxBu_IPTV_cancel", tr("Cancel"),
                                      style()->standardIcon(QStyle::SP_DialogCancelButton), this);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch(1);
    buttons->addWidget(save);
    buttons->addSpacing(16);
    buttons->addWidget(cancel);
    buttons->addStretch(1);
    // What the panel has no room for scrolls, below its caption strip.
    auto* content = new QWidget;
    // Adding the form and the buttons to this column makes content the parent of their widgets,
    // which were created on the panel, so they scroll together.
    auto* column = new QVBoxLayout(content);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);
    column->addLayout(form);
    column->addStretch(1);
    column->addLayout(buttons);
    column->addSpacing(20);
    auto* scroll = new QScrollArea(this);
    scroll->setObjectName(QStringLiteral("editScroll"));
    scroll->setFrameShape(QFrame::NoFrame);
    scroll->setWidgetResizable(true);
    scroll->setWidget(content);
    scroll->viewport()->setAutoFillBackground(false);
    // Has to follow setWidget(), which turns the content's background filling on; filled, it would
    // cover the panel's own background.
    content->setAutoFillBackground(false);
    body()->addWidget(scroll);

    connect(save, &QPushButton::clicked, this, &EditPanel::NxBu_IPTV_saveClick);
    connect(cancel, &QPushButton::clicked, this, &EditPanel::NxBu_IPTV_cancelClick);
    hide();
}

void EditPanel::beginEditing(int row, const Service& fields, Purpose purpose)
{
    m_purpose = purpose;
    m_row = row;
    m_session.mode.setEditing(true);
    // Rows count from 0 and captions from 1: row 4 shows as "IPTV Service 5".
    setCaption(tr("IPTV Service %1").arg(row + 1));
    m_toolbar.setEnabled(false);
    show();
    raise();
    m_grid.setEnabled(false);
    m_name->load(fields.name);
    m_url->load(fields.url);
    m_picon->load(fields.picon);
    if (purpose == Purpose::Editing) m_adult->setChecked(fields.adult);
    m_name->setFocus();
}

bool EditPanel::verifych()
{
    const auto fieldFilled = [this](LimitedLineEdit* field, const char* label) {
        if (!field->text().isEmpty()) return true;
        m_session.prompts.error(tr("Error in field #%1#").arg(tr(label)));
        field->setFocus();
        return false;
    };
    // The && stops at the first empty field, so one error box appears at a time and the focus
    // lands on that field, name before URL.
    return fieldFilled(m_name, QT_TR_NOOP("IPTV service name")) &&
           fieldFilled(m_url, QT_TR_NOOP("IPTV service URL"));
}

void EditPanel::NxBu_IPTV_saveClick()
{
    // Tests the text as typed, and a failure keeps the panel open with nothing changed.
    // Apostrophes are replaced afterwards: "Kid's TV" is stored as "Kid s TV".
    if (!verifych()) return;
    // The receivers' lists do not take apostrophes in names.
    Service saved{QString(m_name->text()).replace(u'\'', u' '), m_url->text(), m_picon->text(),
                  m_adult->isChecked()};
    // The panel shows no playlist extras; an edit keeps them.
    if (m_purpose == Purpose::Editing) saved.extras = m_session.services().at(m_row).extras;
    ListHistory& history = m_session.history;
    if (m_purpose == Purpose::Adding) {
        // The empty row shown meanwhile gives way to the step's new service: undo takes it out.
        history.dropPending();
        history.push(RowsStep::insertion(history, tr("Add"), StoredServices::single(m_row, saved)));
    } else {
        // The step gets the service as it stands before the change and the new one, both for the
        // same row.
        history.push(new ChangeStep(history, tr("Edit"), m_session.services().storedAt({m_row}),
                                    StoredServices::single(m_row, saved)));
    }
    endEditing(m_row);
}

// Declining the question returns early, so the panel stays open with the typed text. The name test
// reads the list and not the field, so clearing the field while editing a named service still
// brings up the question.
void EditPanel::NxBu_IPTV_cancelClick()
{
    ListHistory& history = m_session.history;
    // An empty name marks the row Add inserted, or a nameless service: it goes without a
    // question, leaving the modified flag as it was.
    if (m_purpose == Purpose::Adding)
        history.dropPending();
    else if (m_session.services().cellText(ServiceList::ColName, m_row).isEmpty())
        history.push(RowsStep::removal(history, tr("Delete"), {m_row}), true);
    else if (!m_session.prompts.confirm(tr("All changes will be loose, proceed anyway ? ")))
        return;
    endEditing(-1);
}

void EditPanel::keyPressEvent(QKeyEvent* event)
{
    // The fields and buttons pass these keys on to the panel.
    switch (event->key()) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
        // A focused button is pressed by Enter, whichever it is.
        if (auto* button = qobject_cast<QPushButton*>(focusWidget()))
            button->click();
        else
            NxBu_IPTV_saveClick();
        break;
    case Qt::Key_Escape:
        NxBu_IPTV_cancelClick();
        break;
    default:
        HeaderPanel::keyPressEvent(event);
    }
}

void EditPanel::endEditing(int row)
{
    // Enabled before it is given the focus, which a disabled widget cannot take.
    m_grid.setEnabled(true);
    m_grid.setFocus();
    // Cancel passes -1 and leaves the selection to whatever the history has done; Save passes its
    // row, which is selected once the step has been pushed.
    if (row >= 0) {
        m_session.services().setSelectedRow(row);
        m_session.services().ScrollToRow(row);
    }
    m_toolbar.setEnabled(true);
    hide();
    // Last: results that waited for browsing may run now.
    m_session.mode.setEditing(false);
}
