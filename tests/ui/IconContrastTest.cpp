#include "Contrast.h"
#include "HeaderPanel.h"
#include "KeyHelp.h"
#include "ShownWindow.h"

#include <QAction>
#include <QApplication>
#include <QLabel>
#include <QStyleFactory>
#include <QTableWidget>
#include <QTest>
#include <QToolBar>
#include <memory>

// Every icon of the toolbar, of the header and of the F1 table stands out from what it is
// drawn on, in a light theme and in a dark one: as the user sees the window, not as the icon
// files are.
class IconContrastTest : public QObject
{
    Q_OBJECT

    // At 1x an icon is 16 x 16: a stroke as long as the icon is what the eye finds.
    static constexpr int kLeastInk = 16;

    static QString faint(const QImage& picture, const QRect& r, const QString& what)
    {
        const int ink = Contrast::standingOut(picture, r);
        return ink >= kLeastInk ? QString() : QStringLiteral("%1 (%2 pixels stand out)").arg(what).arg(ink);
    }

private slots:
    void everyIconStandsOut_data()
    {
        QTest::addColumn<QPalette>("palette");
        QTest::newRow("light") << QStyleFactory::create(QStringLiteral("Fusion"))->standardPalette();
        QTest::newRow("dark") << Contrast::darkPalette();
    }

    void everyIconStandsOut()
    {
        QFETCH(QPalette, palette);
        QApplication::setStyle(QStyleFactory::create(QStringLiteral("Fusion")));
        QApplication::setPalette(palette);
        auto shown = std::make_unique<ShownWindow>();
        TForm_Main& w = shown->w;
        QVERIFY(QTest::qWaitForWindowExposed(&w));
        QStringList found;

        QImage picture = w.grab().toImage();
        const qreal ratio = picture.devicePixelRatio();
        const auto area = [&](const QWidget* part, const QWidget& in) {
            return QRect(part->mapTo(&in, QPoint(0, 0)) * ratio, part->size() * ratio);
        };
        for (QAction* a : w.toolbar()->actions())
            if (!a->objectName().isEmpty())
                found << faint(picture, area(w.toolbar()->widgetForAction(a), w), a->objectName());
        const auto* headerIcon = w.header()->findChildren<QLabel*>().value(0);
        QVERIFY(headerIcon && !headerIcon->pixmap().isNull());
        found << faint(picture, area(headerIcon, w), QStringLiteral("header icon"));

        QTest::keyClick(&w, Qt::Key_F1);
        auto* help = w.findChild<KeyHelp*>();
        QVERIFY(help && QTest::qWaitForWindowExposed(help));
        auto* table = help->findChild<QTableWidget*>(QStringLiteral("keys"));
        picture = table->viewport()->grab().toImage();
        for (int row = 0; row < table->rowCount(); ++row) {
            if (table->item(row, 0)->icon().isNull()) continue;
            const QRect cell = table->visualItemRect(table->item(row, 0));
            const QRect icon(cell.topLeft() * ratio, QSize(cell.height() + 4, cell.height()) * ratio);
            found << faint(picture, icon, QStringLiteral("help row %1").arg(row));
        }
        found.removeAll(QString());
        QVERIFY2(found.isEmpty(), qPrintable(found.join(QLatin1String(", "))));
    }
};

QTEST_MAIN(IconContrastTest)
#include "IconContrastTest.moc"
