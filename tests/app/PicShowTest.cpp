/*
 * Plays the transition control on noise pictures and records its progress at every step. Execute()
 * returns when the run is over but serves events between steps, which lets a handler or a timer
 * turn the run, call Execute() again or destroy the control midway. A rising run ends on the
 * stretched picture, a sinking one on the tiled background.
 */
#include "PicShow.h"
#include "PictureFixtures.h"
#include "Transitions.h"

#include <QList>
#include <QPointer>
#include <QTest>
#include <QTimer>
#include <chrono>
#include <memory>

// Runs of the transition control, with the step delay taken out.
class PicShowTest : public QObject
{
    Q_OBJECT

    std::unique_ptr<QWidget> window;
    // The window owns the control, and one test destroys that window during a run; the QPointer
    // then turns null instead of dangling.
    QPointer<PicShow> show;
    QList<int> steps; // the progress at each OnProgress

    // Includes the end when a step lands on it: range(96, 0, -4) gives 96, 92 and so on to 0, 25
    // values. by must not be 0, or the loop may never end.
    static QList<int> range(int from, int to, int by)
    {
        QList<int> values;
        for (int v = from; by > 0 ? v <= to : v >= to; v += by)
            values.append(v);
        return values;
    }

private slots:
    void init()
    {
        window = std::make_unique<QWidget>();
        show = new PicShow(window.get());
        show->setGeometry(0, 0, 375, 158);
        show->delay = std::chrono::milliseconds(0);
        // Different seeds keep the picture and the background apart, so an end frame can match
        // only the right one.
        show->setPicture(noisePicture({239, 77}, 7));
        show->setBgPicture(noisePicture({381, 239}, 8));
        steps.clear();
        show->OnProgress = [this](PicShow& sender) { steps.append(sender.Progress()); };
    }

    void aRunStepsByFourToItsEnd_data()
    {
        QTest::addColumn<bool>("reverse");
        QTest::addColumn<QList<int>>("expected");
        // The value a run starts from is not reported: the first step up is 4, the first one down
        // 96.
        QTest::newRow("forward") << false << range(4, 100, 4);
        QTest::newRow("back") << true << range(96, 0, -4);
    }
    void aRunStepsByFourToItsEnd()
    {
        QFETCH(bool, reverse);
        QFETCH(QList<int>, expected);
        show->setReverse(reverse);
        show->Execute();
        QCOMPARE(steps, expected);
        QCOMPARE(show->Progress(), expected.last());
        const QImage last = rgb32(show->grab().toImage());
        const QImage end = reverse ? Transitions::tiledBackground(show->BgPicture(), show->size())
                                   : Transitions::stretchedPicture(show->Picture(), show->size());
        QCOMPARE(last, end);
    }

    void turningAtTheTopInTheHandlerRunsBackDown()
    {
        show->OnProgress = [this](PicShow& sender) {
            steps.append(sender.Progress());
            // The control looks at the direction again after the handler, so the run goes on from
            // 100 instead of ending there. 100 is seen once, which makes 50 steps in all.
            if (sender.Progress() == 100) sender.setReverse(true);
        };
        show->Execute();
        QCOMPARE(steps, range(4, 100, 4) + range(96, 0, -4));
    }

    void withoutAPictureNothingHappens()
    {
        show->setPicture(QImage());
        show->Execute();
        QVERIFY(steps.isEmpty());
        QCOMPARE(show->Progress(), 0);
    }

    void executeDuringARunIsIgnored()
    {
        show->OnProgress = [this](PicShow& sender) {
            steps.append(sender.Progress());
            // Called at every step; a nested run would add values to the list or restart the
            // count.
            sender.Execute();
        };
        show->Execute();
        QCOMPARE(steps, range(4, 100, 4));
    }

    void eventsAreServedBetweenSteps()
    {
        int progressWhenServed = -1;
        QTimer::singleShot(0, this, [&] { progressWhenServed = show->Progress(); });
        show->Execute();
        // The first step is made before events are served, hence 4; -1 would mean that the timer
        // never fired during the run.
        QCOMPARE(progressWhenServed, 4);
    }

    void theRunEndsWhenTheWindowGoesDuringIt()
    {
        show->OnProgress = [this](PicShow& sender) {
            steps.append(sender.Progress());
            // Destroyed from a timer, so the window goes while the control serves events and not
            // while its own handler is being called. No step 44 follows.
            if (sender.Progress() == 40) QTimer::singleShot(0, this, [this] { window.reset(); });
        };
        show->Execute(); // returns early without touching the freed control
        QVERIFY(show.isNull());
        QCOMPARE(steps, range(4, 40, 4));
    }

    void styleTakesOnlyTheNumbersOfTheEffects_data()
    {
        QTest::addColumn<int>("requested");
        QTest::addColumn<int>("inForce");
        QTest::newRow("first") << 1 << 1;
        QTest::newRow("last") << 176 << 176;
        QTest::newRow("above the last") << 177 << 9;
        QTest::newRow("zero") << 0 << 9;
        QTest::newRow("negative") << -5 << 9;
    }
    void styleTakesOnlyTheNumbersOfTheEffects()
    {
        QFETCH(int, requested);
        QFETCH(int, inForce);
        // Sets a known style first, so that a refused number shows by leaving 9 in force.
        show->setStyle(9);
        show->setStyle(requested);
        QCOMPARE(show->Style(), inForce);
    }
};

QTEST_MAIN(PicShowTest)
#include "PicShowTest.moc"
