#include "EditCommands.h"
#include "EditPanel.h"
#include "LimitedLineEdit.h"
#include "ListBuilders.h"
#include "ListFormat.h"
#include "WindowHarness.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QInputMethodEvent>
#include <QPushButton>
#include <QTableView>
#include <QToolBar>

namespace {

const QString kLoose = QStringLiteral("All changes will be loose, proceed anyway ? ");
const QString kDelete = QStringLiteral("Are you sure to delete selected IPTV service ? ");

// The edit panel's controls, by their component names.
struct Panel
{
    explicit Panel(TForm_Main& w)
        : panel(w.findChild<EditPanel*>("NxHp_edit")), name(w.findChild<LimitedLineEdit*>("NxEd_IPTV_name")),
          url(w.findChild<LimitedLineEdit*>("NxEd_IPTV_churl")),
          picon(w.findChild<LimitedLineEdit*>("NxEd_IPTV_picurl")),
          adult(w.findChild<QCheckBox*>("NxCb_IPTV_ap")), save(w.findChild<QPushButton*>("NxBu_IPTV_save")),
          cancel(w.findChild<QPushButton*>("NxBu_IPTV_cancel"))
    {
    }
    EditPanel* panel;
    LimitedLineEdit* name;
    LimitedLineEdit* url;
    LimitedLineEdit* picon;
    QCheckBox* adult;
    QPushButton* save;
    QPushButton* cancel;
};

// A window whose list holds n numbered services with row `selected` selected.
struct EditHarness : WindowHarness
{
    EditHarness(int rows = 0, int selected = -1) : p(*window)
    {
        readNumbered(document(), rows);
        list().setSelectedRow(selected);
    }
    EditCommands& edits() { return window->commands().edits(); }
    bool editing() const
    {
        return !p.panel->isHidden() && !window->toolbar()->isEnabled() && !window->grid()->isEnabled();
    }
    bool browsing() const
    {
        return p.panel->isHidden() && window->toolbar()->isEnabled() && window->grid()->isEnabled();
    }
    Panel p;
};

} // namespace

class EditCommandsTest : public QObject
{
    Q_OBJECT

private slots:
    void addInsertsAfterTheSelectedRowAndOpensThePanel_data()
    {
        QTest::addColumn<int>("rows");
        QTest::addColumn<int>("selected");
        QTest::addColumn<int>("number");
        QTest::newRow("empty list") << 0 << -1 << 1;
        QTest::newRow("third row selected") << 5 << 2 << 4;
        QTest::newRow("last row selected") << 3 << 2 << 4;
        QTest::newRow("rows, none selected") << 3 << -1 << 1;
    }
    void addInsertsAfterTheSelectedRowAndOpensThePanel()
    {
        QFETCH(int, rows);
        QFETCH(int, selected);
        QFETCH(int, number);
        EditHarness h(rows, selected);
        h.edits().Butt_insClick();
        const int added = number - 1;
        QCOMPARE(h.list().RowCount(), rows + 1);
        QCOMPARE(h.list().at(added), Service{});
        QCOMPARE(h.list().SelectedRow(), added);
        if (added > 0) QCOMPARE(h.list().at(added - 1).name, QStringLiteral("S%1").arg(added - 1));
        QVERIFY(h.editing());
        QCOMPARE(h.p.panel->caption(), QStringLiteral("IPTV Service %1").arg(number));
        QCOMPARE(h.p.name->text(), QStringLiteral("Fake Channel #%1").arg(number));
        QCOMPARE(h.p.url->text(), QStringLiteral("http://LinktoFakeChannel#%1").arg(number));
        QCOMPARE(h.p.picon->text(), QLatin1String(EditCommands::PlaceholderPicon));
        QVERIFY(h.p.picon->text().startsWith("http://") && h.p.picon->text().endsWith(".jpg"));
        QCOMPARE(h.window->focusWidget(), h.p.name);
        QVERIFY(!h.document().ListModified());
        QVERIFY(h.prompts.boxes.isEmpty());
    }

    void addThenSaveStoresTheProposalAndTheCheckBoxState()
    {
        EditHarness h;
        readServices(h.document(), {{"S0", "http://h/0", {}, false},
                                    {"S1", "http://h/1", {}, true},
                                    {"S2", "http://h/2", {}, false}});
        // Edit a service marked adult and save it: the check box keeps that state for Add.
        h.list().setSelectedRow(1);
        h.edits().Butt_modClick();
        QVERIFY(h.p.adult->isChecked());
        h.p.save->click();
        h.window->history().undo(); // the edit changed nothing: back to the list as it was read
        h.edits().Butt_insClick();
        QVERIFY(h.p.adult->isChecked());
        h.p.save->click();
        QVERIFY(h.browsing());
        QVERIFY(h.document().ListModified());
        QCOMPARE(h.list().SelectedRow(), 2);
        QCOMPARE(h.list().at(2), (Service{"Fake Channel #3", "http://LinktoFakeChannel#3",
                                          QLatin1String(EditCommands::PlaceholderPicon), true}));
        QCOMPARE(h.names(), (QStringList{"S0", "S1", "Fake Channel #3", "S2"}));
    }

    void addThenCancelRemovesTheNewRowWithoutAsking_data()
    {
        QTest::addColumn<bool>("modified");
        QTest::newRow("unmodified") << false;
        QTest::newRow("modified") << true;
    }
    void addThenCancelRemovesTheNewRowWithoutAsking()
    {
        QFETCH(bool, modified);
        EditHarness h(5, 2);
        if (modified) h.makeUnsavedChange();
        h.edits().Butt_insClick();
        h.p.cancel->click();
        QVERIFY(h.browsing());
        QCOMPARE(h.names(), (QStringList{"S0", "S1", "S2", "S3", "S4"}));
        QCOMPARE(h.list().SelectedRow(), 3); // the row that took the new row's place
        QCOMPARE(h.document().ListModified(), modified);
        QVERIFY(h.prompts.boxes.isEmpty());
    }

    void saveWritesTheFieldsAsTyped_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("stored");
        QTest::newRow("apostrophes become spaces") << "Rock 'n' Roll"
                                                   << "Rock  n  Roll";
        QTest::newRow("blanks pass and stay") << "   "
                                              << "   ";
        QTest::newRow("nothing trimmed") << " One "
                                         << " One ";
    }
    void saveWritesTheFieldsAsTyped()
    {
        QFETCH(QString, name);
        QFETCH(QString, stored);
        EditHarness h(3, 1);
        h.edits().Butt_modClick();
        QCOMPARE(h.p.panel->caption(), QStringLiteral("IPTV Service 2"));
        h.p.name->setText(name);
        h.p.url->setText(" rtsp://x ");
        h.p.picon->clear();
        h.p.adult->setChecked(true);
        h.p.save->click();
        QVERIFY(h.browsing());
        QVERIFY(h.prompts.boxes.isEmpty());
        QCOMPARE(h.list().at(1), (Service{stored, " rtsp://x ", "", true}));
        QCOMPARE(h.list().SelectedRow(), 1);
        QVERIFY(h.document().ListModified());
    }

    void saveRefusesEmptyFields_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("url");
        QTest::addColumn<QString>("message");
        QTest::addColumn<QString>("focus");
        QTest::newRow("empty name") << ""
                                    << ""
                                    << "Error in field #IPTV service name#"
                                    << "NxEd_IPTV_name";
        QTest::newRow("empty stream URL") << "One"
                                          << ""
                                          << "Error in field #IPTV service URL#"
                                          << "NxEd_IPTV_churl";
    }
    void saveRefusesEmptyFields()
    {
        QFETCH(QString, name);
        QFETCH(QString, url);
        QFETCH(QString, message);
        QFETCH(QString, focus);
        EditHarness h(2, 0);
        h.edits().Butt_modClick();
        h.p.name->setText(name);
        h.p.url->setText(url);
        h.p.save->click();
        QCOMPARE(h.prompts.boxes, (QList<RecordingPrompts::Box>{{"error", message}}));
        QVERIFY(h.editing());
        QCOMPARE(h.window->focusWidget()->objectName(), focus);
        QCOMPARE(h.list().at(0).name, QStringLiteral("S0"));
        QVERIFY(!h.document().ListModified());
    }

    void cancelOfANamedRowAsks_data()
    {
        QTest::addColumn<bool>("answer");
        QTest::newRow("No") << false;
        QTest::newRow("Yes") << true;
    }
    void cancelOfANamedRowAsks()
    {
        QFETCH(bool, answer);
        EditHarness h(2, 1);
        h.prompts.confirmAnswers = {answer};
        h.edits().Butt_modClick();
        h.p.name->setText("Changed");
        h.p.cancel->click();
        QCOMPARE(h.prompts.boxes, (QList<RecordingPrompts::Box>{{"confirm", kLoose}}));
        QCOMPARE(h.editing(), !answer);
        QCOMPARE(h.p.name->text(), QStringLiteral("Changed"));
        QCOMPARE(h.names(), (QStringList{"S0", "S1"}));
        QVERIFY(!h.document().ListModified());
    }

    void cancelOfARowWithoutANameDeletesIt()
    {
        EditHarness h;
        readServices(h.document(), {{"S0", "http://h/0", {}, false},
                                    {"", "http://h/1", {}, false},
                                    {"S2", "http://h/2", {}, false}});
        h.list().setSelectedRow(1);
        h.edits().Butt_modClick();
        h.p.cancel->click();
        QVERIFY(h.browsing());
        QVERIFY(h.prompts.boxes.isEmpty());
        QCOMPARE(h.names(), (QStringList{"S0", "S2"}));
        QVERIFY(!h.document().ListModified());
    }

    void editLoadsTheRowWhole()
    {
        EditHarness h;
        const QString longName(60, u'n');
        const QString longUrl = QStringLiteral("http://h/") + QString(1100, u'u');
        std::vector<Service> services = numberedServices(2);
        services.push_back({longName, longUrl, "http://p/x.png", true});
        readServices(h.document(), services);
        h.list().setSelectedRow(2);
        h.edits().Butt_modClick();
        QCOMPARE(h.p.panel->caption(), QStringLiteral("IPTV Service 3"));
        QCOMPARE(h.p.name->text(), longName);
        QCOMPARE(h.p.url->text(), longUrl);
        QCOMPARE(h.p.picon->text(), QStringLiteral("http://p/x.png"));
        QVERIFY(h.p.adult->isChecked());
        QVERIFY(h.editing());
        QCOMPARE(h.window->focusWidget(), h.p.name);
    }

    void editWithoutASelectedRowSaysSo_data()
    {
        QTest::addColumn<int>("rows");
        QTest::newRow("empty list") << 0;
        QTest::newRow("rows, none selected") << 2;
    }
    void editWithoutASelectedRowSaysSo()
    {
        QFETCH(int, rows);
        EditHarness h(rows, -1);
        h.edits().Butt_modClick();
        QCOMPARE(h.prompts.boxes, (QList<RecordingPrompts::Box>{{"error", "Any service to edit"}}));
        QVERIFY(h.browsing());
    }

    void typingLimitsBindOnlyWhatTheUserEnters()
    {
        EditHarness h(1, 0);
        h.edits().Butt_insClick();
        QCOMPARE(h.p.name->limit(), 40);
        QCOMPARE(h.p.url->limit(), 1021);
        QCOMPARE(h.p.picon->limit(), 1021);

        h.p.name->clear();
        QTest::keyClicks(h.p.name, QString(45, u'a'));
        QCOMPARE(h.p.name->text(), QString(40, u'a'));

        // A paste is cut to the room left.
        h.p.url->load(QString(1000, u'u'));
        h.p.url->end(false);
        QGuiApplication::clipboard()->setText(QString(50, u'p'));
        h.p.url->paste();
        QCOMPARE(h.p.url->text(), QString(1000, u'u') + QString(21, u'p'));

        // A loaded text beyond the limit stays whole; it may shrink but not grow.
        h.p.name->load(QString(60, u'n'));
        h.p.name->end(false);
        QTest::keyClick(h.p.name, Qt::Key_X);
        QCOMPARE(h.p.name->text(), QString(60, u'n'));
        QTest::keyClick(h.p.name, Qt::Key_Backspace);
        QCOMPARE(h.p.name->text(), QString(59, u'n'));
        QTest::keyClick(h.p.name, Qt::Key_X);
        QCOMPARE(h.p.name->text(), QString(59, u'n'));
        h.p.name->selectAll();
        QTest::keyClicks(h.p.name, "Short");
        QCOMPARE(h.p.name->text(), QStringLiteral("Short"));
    }

    // Whatever way a character arrives, it is stored whole or not at all.
    void aCharacterThatDoesNotFitIsRefusedWhole_data()
    {
        QTest::addColumn<QString>("field");
        QTest::addColumn<QString>("how");
        QTest::addColumn<bool>("atStart"); // the cursor at the start of the text, else at its end
        QTest::addColumn<int>("room");     // the code units left below the limit
        QTest::addColumn<QString>("entered");
        QTest::addColumn<QString>("kept");
        const QString smile = QString::fromUtf8("\xF0\x9F\x98\x80"); // one character, two code units
        const QString name = "NxEd_IPTV_name", url = "NxEd_IPTV_churl", picon = "NxEd_IPTV_picurl";
        QTest::newRow("name, key, 1 free") << name << "key" << false << 1 << smile << "";
        QTest::newRow("name, key, 2 free") << name << "key" << false << 2 << smile << smile;
        QTest::newRow("name, key at the start, 1 free") << name << "key" << true << 1 << smile << "";
        QTest::newRow("name, input method, 1 free") << name << "input method" << false << 1 << smile << "";
        QTest::newRow("name, input method, 3 free")
            << name << "input method" << false << 3 << smile + smile << smile;
        QTest::newRow("name, paste of single units") << name << "paste" << false << 2 << "é€x"
                                                     << "é€";
        QTest::newRow("url, paste, 3 free") << url << "paste" << false << 3 << "ab" + smile << "ab";
        QTest::newRow("url, paste, pair inside") << url << "paste" << false << 3 << "a" + smile + "b"
                                                 << "a" + smile;
        QTest::newRow("url, paste at the start") << url << "paste" << true << 2 << "a" + smile << "a";
        QTest::newRow("url, key, 1 free") << url << "key" << false << 1 << smile << "";
        QTest::newRow("picon, paste, 1 free") << picon << "paste" << false << 1 << smile + smile << "";
        QTest::newRow("picon, paste, 4 free")
            << picon << "paste" << false << 4 << smile + smile + "c" << smile + smile;
        QTest::newRow("picon, input method, 1 free") << picon << "input method" << true << 1 << smile << "";
    }
    void aCharacterThatDoesNotFitIsRefusedWhole()
    {
        QFETCH(QString, field);
        QFETCH(QString, how);
        QFETCH(bool, atStart);
        QFETCH(int, room);
        QFETCH(QString, entered);
        QFETCH(QString, kept);
        EditHarness h;
        h.edits().Butt_insClick();
        auto* edit = h.window->findChild<LimitedLineEdit*>(field);
        QVERIFY(edit);
        const QString before(edit->limit() - room, u'x');
        edit->load(before);
        atStart ? edit->home(false) : edit->end(false);

        if (how == u"key") {
            QTest::sendKeyEvent(QTest::Click, edit, Qt::Key_unknown, entered, Qt::NoModifier);
        } else if (how == u"input method") {
            QInputMethodEvent commit;
            commit.setCommitString(entered);
            QCoreApplication::sendEvent(edit, &commit);
        } else {
            QGuiApplication::clipboard()->setText(entered);
            edit->paste();
        }
        QCOMPARE(edit->text(), atStart ? kept + before : before + kept);
    }

    void deleteAsksAndSelectsTheNextRow_data()
    {
        QTest::addColumn<int>("rows");
        QTest::addColumn<int>("selected");
        QTest::addColumn<bool>("answer");
        QTest::addColumn<QStringList>("boxes");
        QTest::addColumn<QStringList>("names");
        QTest::addColumn<int>("selectedAfter");
        const QStringList asked{kDelete};
        const QStringList none{"Any services to delete"};
        QTest::newRow("empty list") << 0 << -1 << true << none << QStringList{} << -1;
        QTest::newRow("rows, none selected") << 2 << -1 << true << none << QStringList{"S0", "S1"} << -1;
        QTest::newRow("No") << 3 << 1 << false << asked << QStringList{"S0", "S1", "S2"} << 1;
        QTest::newRow("middle row") << 3 << 1 << true << asked << QStringList{"S0", "S2"} << 1;
        QTest::newRow("last row") << 3 << 2 << true << asked << QStringList{"S0", "S1"} << 1;
        QTest::newRow("only row") << 1 << 0 << true << asked << QStringList{} << -1;
    }
    void deleteAsksAndSelectsTheNextRow()
    {
        QFETCH(int, rows);
        QFETCH(int, selected);
        QFETCH(bool, answer);
        QFETCH(QStringList, boxes);
        QFETCH(QStringList, names);
        QFETCH(int, selectedAfter);
        EditHarness h(rows, selected);
        h.prompts.confirmAnswers = {answer};
        h.edits().Butt_cancClick();
        QCOMPARE(h.prompts.texts(), boxes);
        QCOMPARE(h.names(), names);
        QCOMPARE(h.list().SelectedRow(), selectedAfter);
        QCOMPARE(h.document().ListModified(), names.size() < rows);
    }

    void movesStopAtBothEnds_data()
    {
        QTest::addColumn<int>("selected");
        QTest::addColumn<int>("step");
        QTest::addColumn<QStringList>("names");
        QTest::addColumn<int>("selectedAfter");
        const QStringList unchanged{"S0", "S1", "S2"};
        QTest::newRow("up") << 1 << -1 << QStringList{"S1", "S0", "S2"} << 0;
        QTest::newRow("down") << 1 << +1 << QStringList{"S0", "S2", "S1"} << 2;
        QTest::newRow("first row up") << 0 << -1 << unchanged << 0;
        QTest::newRow("last row down") << 2 << +1 << unchanged << 2;
        QTest::newRow("none selected, up") << -1 << -1 << unchanged << -1;
        QTest::newRow("none selected, down") << -1 << +1 << unchanged << -1;
    }
    void movesStopAtBothEnds()
    {
        QFETCH(int, selected);
        QFETCH(int, step);
        QFETCH(QStringList, names);
        QFETCH(int, selectedAfter);
        EditHarness h(3, selected);
        step < 0 ? h.edits().NxBu_upClick() : h.edits().NxBu_downClick();
        QCOMPARE(h.names(), names);
        QCOMPARE(h.list().SelectedRow(), selectedAfter);
        QCOMPARE(h.document().ListModified(), selected != selectedAfter);
        QVERIFY(h.prompts.boxes.isEmpty());
    }

    void moveOnAnEmptyListDoesNothing()
    {
        EditHarness h;
        h.edits().NxBu_upClick();
        h.edits().NxBu_downClick();
        QCOMPARE(h.list().RowCount(), 0);
        QVERIFY(!h.document().ListModified());
        QVERIFY(h.prompts.boxes.isEmpty());
    }

    void caseCommandsChangeOnlyTheSelectedName_data()
    {
        QTest::addColumn<QString>("command");
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("result");
        struct Case
        {
            const char *tag, *command, *name, *result;
        };
        const Case cases[] = {
            {"capitalize, trimmed", "cap", "  bbc ONE-hd  ", "Bbc One-hd"},
            {"capitalize, dot joins", "cap", "rai.uno", "Rai.uno"},
            {"capitalize, only spaces part words", "cap", "tv\tONE o'NEIL", "Tv\tone O'neil"},
            {"capitalize, inner blanks stay", "cap", "a  b\x01", "A  B"},
            {"capitalize, non-ASCII unchanged", "cap", "élan ÉTÉ", "élan ÉtÉ"},
            {"upper", "upper", "café tv", "CAFé TV"},
            {"upper keeps blanks", "upper", " a ", " A "},
            {"lower", "lower", "ÀBC ДОМ Tv", "Àbc ДОМ tv"},
        };
        for (const Case& c : cases)
            QTest::newRow(c.tag) << QString::fromUtf8(c.command) << QString::fromUtf8(c.name)
                                 << QString::fromUtf8(c.result);
    }
    void caseCommandsChangeOnlyTheSelectedName()
    {
        QFETCH(QString, command);
        QFETCH(QString, name);
        QFETCH(QString, result);
        EditHarness h;
        readServices(h.document(), {{"S0", "http://h/0", {}, false},
                                    {name, "http://MiXeD/a", {}, false},
                                    {name, "http://h/2", {}, false}});
        h.list().setSelectedRow(1);
        if (command == u"cap")
            h.edits().btncapitalizeClick();
        else if (command == u"upper")
            h.edits().btnuppercaseClick();
        else
            h.edits().btnlowercaseClick();
        QCOMPARE(h.list().at(1).name, result);
        QCOMPARE(h.list().at(1).url, QStringLiteral("http://MiXeD/a"));
        QCOMPARE(h.list().at(0).name, QStringLiteral("S0"));
        QCOMPARE(h.list().at(2).name, name);
        QCOMPARE(h.document().ListModified(), result != name); // a changed name is a change to save
        QVERIFY(h.prompts.boxes.isEmpty());
    }

    void caseCommandsWithoutASelectedRowDoNothing()
    {
        EditHarness h(2, -1);
        h.edits().btncapitalizeClick();
        h.edits().btnuppercaseClick();
        h.edits().btnlowercaseClick();
        QCOMPARE(h.names(), (QStringList{"S0", "S1"}));
        EditHarness empty;
        empty.edits().btnuppercaseClick();
        QVERIFY(empty.prompts.boxes.isEmpty());
    }

    void searchFindsTheFirstNameWithThePrefix_data()
    {
        QTest::addColumn<QStringList>("rows");
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("selected");
        QTest::addColumn<bool>("notFound");
        const QStringList rows{"Abb", "BBC One", "bbc two"};
        QTest::newRow("prefix, any case") << rows << "bb" << 1 << false;
        QTest::newRow("longer prefix") << rows << "BBC T" << 2 << false;
        QTest::newRow("not a substring match") << rows << "One" << 2 << true;
        QTest::newRow("empty text (Cancel)") << rows << "" << 0 << false;
        QTest::newRow("empty list") << QStringList{} << "" << -1 << true;
    }
    void searchFindsTheFirstNameWithThePrefix()
    {
        QFETCH(QStringList, rows);
        QFETCH(QString, text);
        QFETCH(int, selected);
        QFETCH(bool, notFound);
        EditHarness h;
        std::vector<Service> services;
        for (const QString& r : rows)
            services.push_back({r, "http://h", {}, false});
        readServices(h.document(), services);
        h.list().setSelectedRow(rows.size() - 1);
        h.prompts.inputAnswers = {text, text};
        h.edits().btnsearchClick();
        h.waitForQueries();
        h.edits().btnsearchClick(); // from the first row again, never from the selection
        h.waitForQueries();
        QCOMPARE(h.list().SelectedRow(), selected);
        QList<RecordingPrompts::Box> boxes{{"input", "KIVORA|Service name "}};
        if (notFound) boxes << RecordingPrompts::Box{"warning", "Service not found"};
        boxes << boxes;
        QCOMPARE(h.prompts.boxes, boxes);
        QVERIFY(!h.document().ListModified());
    }

    void hintsShowTheShortcuts()
    {
        EditHarness h;
        QStringList hints;
        for (const char* name : {"btnopen", "btnsync", "btnsave", "btnadd", "btnedit", "btndel", "btnup",
                                 "btndown", "btnsearch", "ToolButton6", "btncapitalize"})
            hints << h.window->action(name)->toolTip();
        QCOMPARE(hints,
                 (QStringList{"Open file (Ctrl+O)", "Syncronize (Ctrl+Shift+O)", "Save file (Ctrl+S)",
                              "Add service (Ins)", "Edit service (Enter or F2)", "Delete service (Del)",
                              "Move Row Up (Ctrl+Up)", "Move Row Down (Ctrl+Down)", "Search (Ctrl+F)",
                              "Exit (Ctrl+Q)", "Capitalize (Ctrl+Shift+C)"}));
    }

    void shortcutsRunTheCommandsWhileBrowsing()
    {
        EditHarness h(3, 1);
        h.window->show();
        QVERIFY(QTest::qWaitForWindowActive(h.window.get()));
        QWidget* grid = h.window->grid();
        grid->setFocus();

        QTest::keyClick(grid, Qt::Key_Down, Qt::ControlModifier);
        QCOMPARE(h.names(), (QStringList{"S0", "S2", "S1"}));
        QTest::keyClick(grid, Qt::Key_Up, Qt::ControlModifier);
        QCOMPARE(h.names(), (QStringList{"S0", "S1", "S2"}));
        QCOMPARE(h.list().SelectedRow(), 1);

        for (Qt::Key key : {Qt::Key_Return, Qt::Key_Enter, Qt::Key_F2}) {
            QTest::keyClick(grid, key);
            QVERIFY(h.editing());
            QCOMPARE(h.p.name->text(), QStringLiteral("S1"));
            // No command runs while Editing, Add included.
            QTest::keyClick(h.p.name, Qt::Key_Insert);
            QTest::keyClick(h.p.name, Qt::Key_Q, Qt::ControlModifier);
            QCOMPARE(h.list().RowCount(), 3);
            QVERIFY(h.window->isVisible());
            h.prompts.confirmAnswers = {true};
            h.p.cancel->click();
        }
        h.prompts.clear();

        QTest::keyClick(grid, Qt::Key_Insert);
        QVERIFY(h.editing());
        QCOMPARE(h.list().RowCount(), 4);
        h.p.cancel->click();

        h.prompts.inputAnswers = {"s2"};
        QTest::keyClick(grid, Qt::Key_F, Qt::ControlModifier);
        h.waitForQueries();
        QCOMPARE(h.list().SelectedRow(), 2);
        QTest::keyClick(grid, Qt::Key_Delete);
        QCOMPARE(h.prompts.texts(), (QStringList{"KIVORA|Service name ", kDelete}));

        // Saved, as the moves above left the list unsaved.
        QVERIFY(h.document().save(h.path("saved.uiptv"), *ListFormats::bySaveName("velta"), false));
        QTest::keyClick(grid, Qt::Key_O, Qt::ControlModifier);
        QTest::keyClick(grid, Qt::Key_O, Qt::ControlModifier | Qt::ShiftModifier);
        QCOMPARE(h.chooser.shown.size(), 2);
        QVERIFY(h.document().MergeMode());

        // Every row deleted, as the user does it; Exit then asks about the change.
        QTest::keyClick(grid, Qt::Key_A, Qt::ControlModifier);
        h.prompts.confirmAnswers = {true, true};
        QTest::keyClick(grid, Qt::Key_Delete);
        QCOMPARE(h.list().RowCount(), 0);
        QTest::keyClick(grid, Qt::Key_S, Qt::ControlModifier);
        QCOMPARE(h.prompts.texts().last(), QStringLiteral("Any services to save"));
        QTest::keyClick(grid, Qt::Key_Q, Qt::ControlModifier);
        QVERIFY(!h.window->isVisible());
    }

    void doubleClickOnARowEditsIt()
    {
        EditHarness h(4, 0);
        h.window->show();
        QVERIFY(QTest::qWaitForWindowExposed(h.window.get()));
        QTableView* grid = h.window->grid();
        const QPoint at = grid->visualRect(grid->model()->index(2, ServiceList::ColName)).center();
        QTest::mouseClick(grid->viewport(), Qt::LeftButton, {}, at);
        QTest::mouseDClick(grid->viewport(), Qt::LeftButton, {}, at);
        QVERIFY(h.editing());
        QCOMPARE(h.p.panel->caption(), QStringLiteral("IPTV Service 3"));
        QCOMPARE(h.p.name->text(), QStringLiteral("S2"));
    }

    void panelLiesOverTheGrid()
    {
        EditHarness h;
        QCOMPARE(h.p.panel->window(), h.window.get());
        QCOMPARE(h.p.panel->caption(), QStringLiteral("IPTV Service"));
        QVERIFY(h.p.panel->isHidden());
        QCOMPARE(h.p.save->size(), QSize(140, 41));
        QCOMPARE(h.p.cancel->size(), QSize(140, 41));
        QVERIFY(!h.p.save->icon().isNull() && !h.p.cancel->icon().isNull());
        QVERIFY(!h.p.adult->isChecked());
    }
};

QTEST_MAIN(EditCommandsTest)
#include "EditCommandsTest.moc"
