/*
 * Checks the splash window by itself: its parts, its place, the choice of its title face and the
 * course of a run. play() feeds fixed effect numbers to the splash and records each step before
 * the splash's own handler acts, so the whole sequence can be compared. Placement and face choice
 * are tested as plain functions on given values, independent of the screen and the installed
 * fonts.
 */
#include "Global.h"
#include "PicShow.h"
#include "PictureFixtures.h"
#include "QuickSplash.h"
#include "SplashFont.h"
#include "Transitions.h"
#include "Unit_splash.h"

#include <QLabel>
#include <QList>
#include <QTest>

// One OnProgress call as the splash's handler sees it, before it acts.
struct StepSeen
{
    int progress;
    bool reverse;
    int style;
    // QCOMPARE needs this to compare the recorded list with the expected one.
    bool operator==(const StepSeen&) const = default;
};
Q_DECLARE_METATYPE(QList<StepSeen>)

namespace QTest {
// QCOMPARE prints a differing step through this, for example "(96 down style 140)". Qt Test
// releases the returned string with delete[], which is why it is made by qstrdup().
template <> char* toString(const StepSeen& s)
{
    return qstrdup(qPrintable(
        QStringLiteral("(%1 %2 style %3)").arg(s.progress).arg(s.reverse ? "down" : "up").arg(s.style)));
}
} // namespace QTest

class SplashTest : public QObject
{
    Q_OBJECT

    // Plays a quick run with the given effects drawn in turn; returns what each step saw.
    static QList<StepSeen> play(TForm_Splash& splash, const QList<int>& draws, int* drawn = nullptr)
    {
        makeQuick(splash);
        int next = 0;
        // value() gives 0 for a draw beyond the list instead of failing, and next still counts it,
        // so a surplus draw shows up in drawn.
        splash.randomStyle = [&] { return draws.value(next++); };
        QList<StepSeen> seen;
        // A copy of the splash's handler, taken before it is replaced. The recorder must call it,
        // for it is what turns the run at the top.
        const auto handler = splash.picShow()->OnProgress;
        // This lambda and the one for randomStyle refer to locals of play(), so the same splash
        // must not be run again after play() returns.
        splash.picShow()->OnProgress = [&](PicShow& sender) {
            // Noted before the handler is called, because at 100 that call changes direction and
            // effect; the top step is therefore still seen as rising with the first effect.
            seen.append({sender.Progress(), sender.Reverse(), sender.Style()});
            handler(sender);
        };
        Global g;
        splash.Splash(g);
        if (drawn) *drawn = next;
        return seen;
    }

private slots:
    void aRunRisesWithOneEffectTurnsAndSinksWithAnother_data()
    {
        QTest::addColumn<int>("first");
        QTest::addColumn<int>("second");
        QTest::newRow("two effects") << 17 << 140;
        // With equal numbers the steps alone could not show a missing second draw; the count of
        // draws does.
        QTest::newRow("the same effect twice") << 5 << 5;
        QTest::newRow("the ends of the range") << 176 << 1;
    }
    void aRunRisesWithOneEffectTurnsAndSinksWithAnother()
    {
        QFETCH(int, first);
        QFETCH(int, second);
        TForm_Splash splash;
        int drawn = 0;
        const QList<StepSeen> seen = play(splash, {first, second}, &drawn);
        QList<StepSeen> expected;
        // 25 steps up, 4 to 100, then 25 down, 96 to 0. The top appears once, on the way up.
        for (int p = 4; p <= 100; p += 4)
            expected.append({p, false, first});
        for (int p = 96; p >= 0; p -= 4)
            expected.append({p, true, second});
        QCOMPARE(seen, expected);
        QCOMPARE(drawn, 2);
        // Finished: still up, showing the desktop image again.
        QVERIFY(splash.isVisible());
        PicShow* show = splash.picShow();
        QCOMPARE(rgb32(show->grab().toImage()),
                 Transitions::tiledBackground(show->BgPicture(), show->size()));
    }

    void aRunSamplesShiftAndSetsTheTitle_data()
    {
        QTest::addColumn<bool>("shift");
        QTest::newRow("shift down") << true;
        QTest::newRow("shift up") << false;
    }
    void aRunSamplesShiftAndSetsTheTitle()
    {
        QFETCH(bool, shift);
        TForm_Splash splash;
        makeQuick(splash);
        QCOMPARE(splash.label()->text(), QStringLiteral("Kivora Version 2.0 CR"));
        bool labelSetBeforeShift = false;
        // Called during the run, so it can note whether the label already has its new text when
        // the Shift key is sampled.
        splash.shiftDown = [&] {
            labelSetBeforeShift = splash.label()->text() == QStringLiteral("Kivora 2.2 Pellune");
            return shift;
        };
        Global g;
        // Starts with the opposite value, so a run that leaves the mode alone fails in both rows.
        g.AdminMode = !shift;
        splash.Splash(g);
        QCOMPARE(g.AdminMode, shift);
        QVERIFY(labelSetBeforeShift);
    }

    void theDefaultDrawCoversEveryEffect()
    {
        TForm_Splash splash;
        // Effects are numbered from 1, so there is one extra slot and index 0 stays false.
        QList<bool> drawn(Transitions::Count + 1, false);
        // With 176 effects drawn evenly, 20000 draws give each about 114 hits, so the chance of
        // missing one by bad luck is negligible.
        for (int i = 0; i < 20000; ++i) {
            const int style = splash.randomStyle();
            // Must come before the list is indexed: a number out of range would reach past its
            // end.
            QVERIFY2(style >= 1 && style <= Transitions::Count, qPrintable(QString::number(style)));
            drawn[style] = true;
        }
        QCOMPARE(drawn.count(true), Transitions::Count);
    }

    void theWindowHoldsItsPartsWhereTheyBelong()
    {
        TForm_Splash splash;
        QCOMPARE(splash.size(), QSize(381, 239));
        QCOMPARE(splash.label()->geometry(), QRect(20, 9, 335, 50));
        QCOMPARE(splash.label()->font().pixelSize(), 32);
        // Bold is the lower limit and not the exact value, since the face chosen may be heavier.
        QVERIFY(splash.label()->font().weight() >= QFont::Bold);
        QCOMPARE(splash.picShow()->geometry(), QRect(3, 78, 375, 158));
        QVERIFY(splash.windowFlags().testFlag(Qt::WindowStaysOnTopHint));
        // The embedded picture.
        QCOMPARE(splash.picShow()->Picture().size(), QSize(239, 77));
    }

    void placementCentresOverTheOwnerWithinTheDesktop_data()
    {
        QTest::addColumn<QRect>("owner");
        QTest::addColumn<QPoint>("desktop");
        QTest::addColumn<QPoint>("expected");
        // (729 - 381) / 2 = 174 and (507 - 239) / 2 = 134, added to the owner's corner (100, 50).
        QTest::newRow("main window") << QRect(100, 50, 729, 507) << QPoint(0, 0) << QPoint(274, 184);
        QTest::newRow("screen") << QRect(0, 0, 1280, 1024) << QPoint(0, 0) << QPoint(449, 392);
        // Halves of negative differences are truncated toward zero, not down.
        QTest::newRow("owner smaller by one") << QRect(10, 20, 380, 238) << QPoint(0, 0) << QPoint(10, 20);
        // Centring gives (-526, -266), which lies outside the desktop, so both values are raised
        // to its corner.
        QTest::newRow("owner off the left and top")
            << QRect(-700, -400, 729, 507) << QPoint(0, 0) << QPoint(0, 0);
        // The same -526 is kept here, because this desktop begins at -1920; the limit is the
        // desktop's corner and not zero.
        QTest::newRow("desktop left of zero")
            << QRect(-700, 10, 729, 507) << QPoint(-1920, 0) << QPoint(-526, 144);
    }
    void placementCentresOverTheOwnerWithinTheDesktop()
    {
        QFETCH(QRect, owner);
        QFETCH(QPoint, desktop);
        QFETCH(QPoint, expected);
        QCOMPARE(TForm_Splash::placement(owner, QSize(381, 239), desktop), expected);
    }

    void theTitleFaceIsBernardElseTheHeaviestCondensedBold_data()
    {
        QTest::addColumn<QList<FontFace>>("faces");
        QTest::addColumn<QString>("expected"); // "family/style", empty for none
        // The faces differ in one respect at a time. What marks a face as condensed stands in the
        // family name for some and in the style name for DejaVu, so both have to count.
        const FontFace bernard{"Bernard MT Condensed", "Regular", QFont::Normal, false};
        const FontFace dejavu{"DejaVu Sans", "Condensed Bold", QFont::Bold, false};
        const FontFace dejavuOblique{"DejaVu Sans", "Condensed Bold Oblique", QFont::Bold, true};
        const FontFace narrow{"Liberation Sans Narrow", "Bold", QFont::Bold, false};
        const FontFace black{"Roboto Condensed", "Black", QFont::Black, false};
        const FontFace wideBold{"DejaVu Sans", "Bold", QFont::Bold, false};
        const FontFace lightCondensed{"DejaVu Sans", "Condensed", QFont::Normal, false};
        // Bernard is taken although it is the lightest of the three and stands last in the list.
        QTest::newRow("Bernard present") << QList{dejavu, black, bernard} << "Bernard MT Condensed/Regular";
        QTest::newRow("heaviest wins") << QList{narrow, black, dejavu} << "Roboto Condensed/Black";
        // Both are Bold, so the name decides: DejaVu sorts before Liberation even though it is
        // listed second.
        QTest::newRow("ties by name") << QList{narrow, dejavu} << "DejaVu Sans/Condensed Bold";
        // The oblique face would win by name at equal weight, but its slant rules it out.
        QTest::newRow("upright only") << QList{dejavuOblique, narrow} << "Liberation Sans Narrow/Bold";
        // Each face fails by one property: the first is not condensed, the second not bold, the
        // third not upright.
        QTest::newRow("no condensed bold") << QList{wideBold, lightCondensed, dejavuOblique} << "";
        QTest::newRow("nothing installed") << QList<FontFace>{} << "";
    }
    void theTitleFaceIsBernardElseTheHeaviestCondensedBold()
    {
        QFETCH(QList<FontFace>, faces);
        QFETCH(QString, expected);
        const std::optional<FontFace> face = pickSplashFace(faces);
        QCOMPARE(face ? face->family + QLatin1Char('/') + face->style : QString(), expected);
    }
};

QTEST_MAIN(SplashTest)
#include "SplashTest.moc"
