// The adjustment tab: the chart built from the channels controller's groups (series, axes,
// bands, titles, value labels), the trim buttons under it, and the tab after a real read.

#include "support/ProductAccess.h"
#include "support/AdjustScreen.h"
#include "support/UnitFixture.h"

#include "screens/adjustment/Adjustment.h"
#include "gui/Theme.h"
#include "models/Channel.h"
#include "widgets/Buttons.h"

#include <QAbstractButton>
#include <QAreaSeries>
#include <QBarCategoryAxis>
#include <QBarSeries>
#include <QBarSet>
#include <QChart>
#include <QChartView>
#include <QEasingCurve>
#include <QGraphicsRectItem>
#include <QGraphicsScene>
#include <QGraphicsSimpleTextItem>
#include <QLabel>
#include <QLineSeries>
#include <QMouseEvent>
#include <QTest>
#include <QValueAxis>
#include <algorithm>

using namespace kestova;
using kestova::testing::UnitFixture;

namespace {

std::shared_ptr<Channel> planChannel(int index, int khz, const QString &label)
{
    Channel::Values v;
    v.index = index;
    v.infreq = khz;
    v.outfreq = khz;
    v.bandwidth = 8000;
    v.label = label;
    return std::make_shared<Channel>(v);
}

std::shared_ptr<BarGroup> group(int x, double measured, double target, int tooltipBar = 1)
{
    auto g = std::make_shared<BarGroup>(Utils::makeGroupData(x, measured, target));
    g->tooltipBar = tooltipBar;
    return g;
}

// The heights of the bars of the shown groups (a set may hold more, out of the axis range).
QList<qreal> values(const Adjustment &tab, const QBarSet *set)
{
    QList<qreal> out;
    for (int i = 0; i < tab.groupCount(); ++i)
        out.append(set->at(i));
    return out;
}

// The chart's own bar rectangles of one colour, in the tab's coordinates, left to right.
QList<QRectF> drawnBars(const Adjustment &tab, const QColor &color)
{
    auto *view = tab.findChild<QChartView *>();
    QList<QRectF> out;
    for (QGraphicsItem *item : view->scene()->items()) {
        auto *rect = dynamic_cast<QGraphicsRectItem *>(item);
        if (!rect || !rect->isVisible() || rect->brush().color() != color || rect->rect().width() <= 0)
            continue;
        const QRectF inScene = rect->mapRectToScene(rect->rect());
        const QRectF inViewport = view->viewportTransform().mapRect(inScene);
        out.append(inViewport.translated(view->viewport()->mapTo(&tab, QPoint(0, 0))));
    }
    std::sort(out.begin(), out.end(), [](const QRectF &a, const QRectF &b) { return a.left() < b.left(); });
    return out;
}

void moveOverChart(Adjustment &tab, QPointF inTab)
{
    auto *view = tab.findChild<QChartView *>();
    const QPointF at = inTab - QPointF(view->viewport()->mapTo(&tab, QPoint(0, 0)));
    QMouseEvent move(QEvent::MouseMove, at, view->viewport()->mapToGlobal(at), Qt::NoButton, Qt::NoButton,
                     Qt::NoModifier);
    QCoreApplication::sendEvent(view->viewport(), &move);
}

} // namespace

class TestAdjustment : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { theme::loadFonts(); }

    void chartFromGroups()
    {
        UnitFixture fx{QString()};
        fx.channels().channelsPlan.replace({planChannel(0, 474000, QStringLiteral("21")),
                                            planChannel(1, 482000, QStringLiteral("22")),
                                            planChannel(2, 482000, QStringLiteral("22b"))});
        Adjustment tab(testing::adjustModel());
        tab.resize(1024, 420);
        tab.show();
        QVERIFY(tab.showsEmptyText());

        fx.channels().channelBars.replace({group(474000, 80, 85), group(482000, 50, 74.5),
                                           group(602500, 60.2, 74.4, -1)});
        QTRY_VERIFY(!tab.showsEmptyText());

        // Two bars per group, measured then target, in the groups' colours.
        QCOMPARE(values(tab, tab.measuredBars()), (QList<qreal>{80, 50, 60.2}));
        QCOMPARE(values(tab, tab.targetBars()), (QList<qreal>{85, 74.5, 74.4}));
        QCOMPARE(tab.measuredBars()->brush().color(), theme::color(theme::ColorRole::Accent));
        QCOMPARE(tab.targetBars()->brush().color(), theme::color(theme::ColorRole::PageBackground));

        // Titles: the first plan channel at the group's frequency; MHz where none is.
        QCOMPARE(tab.groupTitles(), (QStringList{QStringLiteral("21"), QStringLiteral("22"), QStringLiteral("602.5")}));
        QVERIFY(!tab.uprightTitles());
        // One group per unit of the group axis; no vertical grid lines, no frame.
        QCOMPARE(tab.groupAxis()->min(), -0.5);
        QCOMPARE(tab.groupAxis()->max(), 2.5);
        QVERIFY(!tab.groupAxis()->isGridLineVisible());
        QVERIFY(!tab.groupAxis()->isLineVisible());

        // Levels 40 to 120, a grid line every 10, no frame.
        QCOMPARE(tab.levelAxis()->min(), 40.0);
        QCOMPARE(tab.levelAxis()->max(), 120.0);
        QCOMPARE(tab.levelAxis()->tickCount(), 9);
        QVERIFY(tab.levelAxis()->isGridLineVisible());
        QVERIFY(!tab.levelAxis()->isMinorGridLineVisible());
        QVERIFY(!tab.levelAxis()->isLineVisible());
        QCOMPARE(tab.levelTitles(), (QStringList{"40", "50", "60", "70", "80", "90", "100", "110", "120"}));
        // Each level title ends 20 left of the plot.
        int titlesSeen = 0;
        for (QGraphicsItem *item : tab.chart()->childItems()) {
            auto *title = dynamic_cast<QGraphicsSimpleTextItem *>(item);
            if (!title || !tab.levelTitles().contains(title->text()) || title->pos().x() >= tab.chart()->plotArea().left())
                continue;
            ++titlesSeen;
            QCOMPARE(tab.chart()->plotArea().left() - title->mapRectToParent(title->boundingRect()).right(), 20.0);
        }
        QCOMPARE(titlesSeen, 9);

        // Three green bands across every group, behind the bars.
        const QList<QAreaSeries *> bands = tab.bands();
        QCOMPARE(bands.size(), 3);
        const QList<QPair<qreal, qreal>> spans{{55, 65}, {65, 90}, {90, 100}};
        const QList<qreal> opacities{0.20, 0.35, 0.20};
        for (int i = 0; i < 3; ++i) {
            const QList<QPointF> upper = bands[i]->upperSeries()->points();
            const QList<QPointF> lower = bands[i]->lowerSeries()->points();
            QCOMPARE(upper, (QList<QPointF>{{-0.5, spans[i].second}, {2.5, spans[i].second}}));
            QCOMPARE(lower, (QList<QPointF>{{-0.5, spans[i].first}, {2.5, spans[i].first}}));
            QVERIFY(qAbs(bands[i]->brush().color().alphaF() - opacities[i]) < 0.01);
            QCOMPARE(bands[i]->brush().color().rgb(), QColor(0x4C, 0xAF, 0x50).rgb());
        }
        const QList<QAbstractSeries *> series = tab.chart()->series();
        QVERIFY(series.indexOf(tab.barSeries()) > series.indexOf(bands.last()));

        // Value labels where a group asks for one, halves away from zero.
        QCOMPARE(tab.valueLabels(), (QStringList{QStringLiteral("85"), QStringLiteral("75"), QString()}));
        // The legend names both bars in their colours and says the figures are the targets.
        const QString legend = tab.legendText();
        QVERIFY2(legend.contains(theme::color(theme::ColorRole::Accent).name()) && legend.contains(QStringLiteral("measured"))
                     && legend.contains(theme::color(theme::ColorRole::PageBackground).name()) && legend.contains(QStringLiteral("target"))
                     && legend.contains(QStringLiteral("figures: target")),
                 qPrintable(legend));

        // 150 ms, linear.
        QVERIFY(tab.chart()->animationOptions().testFlag(QChart::SeriesAnimations));
        QCOMPARE(tab.chart()->animationDuration(), Adjustment::animationMs);
        QCOMPARE(tab.chart()->animationEasingCurve().type(), QEasingCurve::Linear);

        // New heights for the same groups; then fewer groups; then none.
        fx.channels().channelBars.replace({group(474000, 81, 86), group(482000, 51, 74.4), group(602500, 61, 70)});
        QTRY_COMPARE(values(tab, tab.targetBars()), (QList<qreal>{86, 74.4, 70}));
        QCOMPARE(tab.valueLabels(), (QStringList{QStringLiteral("86"), QStringLiteral("74"), QStringLiteral("70")}));
        fx.channels().channelBars.replace({group(482000, 90, 100)});
        QTRY_COMPARE(values(tab, tab.measuredBars()), (QList<qreal>{90}));
        QCOMPARE(tab.groupTitles(), QStringList{QStringLiteral("22")});
        QCOMPARE(tab.groupAxis()->max(), 0.5);
        QCOMPARE(tab.bands().first()->upperSeries()->points().last().x(), 0.5);
        fx.channels().channelBars.clear();
        QTRY_VERIFY(tab.showsEmptyText());
    }

    void groupsAtTheSameFrequency()
    {
        UnitFixture fx{QString()};
        fx.channels().channelsPlan.replace({planChannel(0, 474000, QStringLiteral("21"))});
        fx.channels().channelBars.replace({group(474000, 80, 85), group(474000, 70, 75)});
        Adjustment tab(testing::adjustModel());
        tab.refreshNow();
        QCOMPARE(tab.groupCount(), 2);
        QCOMPARE(values(tab, tab.measuredBars()), (QList<qreal>{80, 70}));
        QCOMPARE(tab.groupTitles(), (QStringList{QStringLiteral("21"), QStringLiteral("21")}));
    }

    void valueText_data()
    {
        QTest::addColumn<double>("value");
        QTest::addColumn<QString>("text");
        QTest::newRow("74.5") << 74.5 << QStringLiteral("75");
        QTest::newRow("74.4") << 74.4 << QStringLiteral("74");
        QTest::newRow("74.6") << 74.6 << QStringLiteral("75");
        QTest::newRow("whole") << 120.0 << QStringLiteral("120");
        QTest::newRow("119.5") << 119.5 << QStringLiteral("120");
        QTest::newRow("-74.5") << -74.5 << QStringLiteral("-75");
        QTest::newRow("0.49") << 0.49 << QStringLiteral("0");
    }
    void valueText()
    {
        QFETCH(double, value);
        QFETCH(QString, text);
        QCOMPARE(Adjustment::valueText(value), text);
    }

    // A value label over its bar, kept within the chart; one wider than the chart (as while
    // the chart is not laid out yet) starts at the chart's left edge.
    void labelPlacement_data()
    {
        QTest::addColumn<QRectF>("area");
        QTest::addColumn<qreal>("centre");
        QTest::addColumn<qreal>("width");
        QTest::addColumn<qreal>("left");
        const QRectF chart(10, 0, 200, 300);
        QTest::newRow("centred over its bar") << chart << 100.0 << 30.0 << 85.0;
        QTest::newRow("held at the left edge") << chart << 12.0 << 30.0 << 10.0;
        QTest::newRow("held at the right edge") << chart << 205.0 << 30.0 << 180.0;
        QTest::newRow("as wide as the chart") << chart << 150.0 << 200.0 << 10.0;
        QTest::newRow("wider than the chart") << chart << 150.0 << 260.0 << 10.0;
        QTest::newRow("chart not laid out") << QRectF() << 0.0 << 24.0 << 0.0;
    }
    void labelPlacement()
    {
        QFETCH(QRectF, area);
        QFETCH(qreal, centre);
        QFETCH(qreal, width);
        QFETCH(qreal, left);
        QCOMPARE(Adjustment::labelLeft(area, centre, width), left);
    }

    void trimButtons()
    {
        UnitFixture fx{QString()};
        auto a = planChannel(0, 474000, QStringLiteral("21"));
        auto b = planChannel(1, 482000, QStringLiteral("22"));
        auto c = planChannel(2, 490000, QStringLiteral("23"));
        a->adjustlvl.setValue(3);
        b->adjustlvl.setValue(-3);
        fx.channels().channels.replace({a, b, c});
        fx.channels().channelBars.replace({group(474000, 80, 85), group(482000, 80, 85), group(490000, 80, 85)});
        Adjustment tab(testing::adjustModel());
        tab.resize(1024, 420);
        tab.show();
        tab.refreshNow();
        QCOMPARE(tab.adjusterCount(), 3);
        QCOMPARE(tab.adjustLabel(0)->text(), QStringLiteral("3"));
        QCOMPARE(tab.adjustLabel(1)->text(), QStringLiteral("-3"));
        QCOMPARE(tab.adjustLabel(2)->text(), QStringLiteral("0"));
        for (int i = 0; i < 3; ++i) {
            QCOMPARE(tab.upButton(i)->focusPolicy(), Qt::NoFocus);
            QVERIFY(tab.upButton(i)->width() <= 30);
        }

        // Up at 3 stays 3, yet the configuration counts as changed.
        ProductController &product = *fx.product;
        QVERIFY(!product.configChanged());
        QTest::mouseClick(tab.upButton(0), Qt::LeftButton);
        QCOMPARE(a->adjustlvl.value(), 3);
        QVERIFY(product.configChanged());

        // Down at -3 likewise.
        ProductControllerTestAccess::clearChanges(product);
        QTest::mouseClick(tab.downButton(1), Qt::LeftButton);
        QCOMPARE(b->adjustlvl.value(), -3);
        QVERIFY(product.configChanged());

        // A step within the range shows at once, without waiting for the event loop; the
        // bars stay as they are.
        ProductControllerTestAccess::clearChanges(product);
        QTest::mouseClick(tab.downButton(0), Qt::LeftButton);
        QCOMPARE(a->adjustlvl.value(), 2);
        QCOMPARE(tab.adjustLabel(0)->text(), QStringLiteral("2"));
        QTest::mouseClick(tab.upButton(2), Qt::LeftButton);
        QCOMPARE(tab.adjustLabel(2)->text(), QStringLiteral("1"));
        QVERIFY(product.configChanged());
        QCOMPARE(values(tab, tab.targetBars()), (QList<qreal>{85, 85, 85}));
        QVERIFY(fx.notices->seen.isEmpty());

        // A channel dropped from the selection takes its column with it.
        fx.channels().channels.replace({b, c});
        QTRY_COMPARE(tab.adjusterCount(), 2);
        QCOMPARE(tab.adjustLabel(0)->text(), QStringLiteral("-3"));
        QTest::mouseClick(tab.upButton(0), Qt::LeftButton);
        QCOMPARE(b->adjustlvl.value(), -2);
    }

    void barsAndButtonsLineUp_data()
    {
        QTest::addColumn<int>("groups");
        QTest::newRow("5") << 5;
        QTest::newRow("19") << 19;
        QTest::newRow("60") << 60;
    }
    void barsAndButtonsLineUp()
    {
        QFETCH(int, groups);
        UnitFixture fx{QString()};
        QList<std::shared_ptr<Channel>> plan;
        QList<std::shared_ptr<BarGroup>> bars;
        for (int i = 0; i < groups; ++i) {
            plan.append(planChannel(i, 474000 + 8000 * i, QString::number(21 + i)));
            bars.append(group(474000 + 8000 * i, 60 + i % 30, 90 + i % 20));
        }
        fx.channels().channelsPlan.replace(plan);
        fx.channels().channels.replace(plan);
        fx.channels().channelBars.replace(bars);
        Adjustment tab(testing::adjustModel());
        tab.resize(1024, 420);
        tab.show();
        QVERIFY(QTest::qWaitForWindowExposed(&tab));
        tab.refreshNow();

        // The chart draws its bars where the tab says they are (once the animation is over).
        const QColor accent = theme::color(theme::ColorRole::Accent);
        const QColor dark = theme::color(theme::ColorRole::PageBackground);
        auto near = [](const QRectF &a, const QRectF &b) {
            return qAbs(a.left() - b.left()) < 1.0 && qAbs(a.right() - b.right()) < 1.0 && qAbs(a.top() - b.top()) < 1.0;
        };
        QTRY_VERIFY(drawnBars(tab, accent).size() == groups && near(drawnBars(tab, accent).first(), tab.barRect(0, 0))
                    && near(drawnBars(tab, dark).last(), tab.barRect(groups - 1, 1)));
        const QList<QRectF> measured = drawnBars(tab, accent);
        const QList<QRectF> target = drawnBars(tab, dark);
        QCOMPARE(target.size(), groups);
        for (int i = 0; i < groups; ++i) {
            QVERIFY2(near(measured[i], tab.barRect(i, 0)), qPrintable(QStringLiteral("measured %1").arg(i)));
            QVERIFY2(near(target[i], tab.barRect(i, 1)), qPrintable(QStringLiteral("target %1").arg(i)));
            // The bars of a group stand apart, the measured one first.
            QVERIFY(measured[i].right() < target[i].left());
        }

        // Each channel's buttons stand under its group: centred between its two bars.
        QCOMPARE(tab.adjusterCount(), groups);
        for (int i = 0; i < groups; ++i) {
            const qreal groupCentre = (tab.barRect(i, 0).left() + tab.barRect(i, 1).right()) / 2;
            const QRect column = tab.adjusterGeometry(i);
            QVERIFY2(qAbs(column.center().x() - groupCentre) <= 1.5,
                     qPrintable(QStringLiteral("group %1: column %2, bars %3").arg(i).arg(column.center().x()).arg(groupCentre)));
            QVERIFY(tab.upButton(i)->isVisible());
            QVERIFY(column.bottom() < tab.height());
        }
        // Titles too many for a row stand upright; all of them stay inside the tab.
        QCOMPARE(tab.uprightTitles(), groups == 60);
        auto *view = tab.findChild<QChartView *>();
        for (QGraphicsItem *item : view->scene()->items()) {
            auto *text = dynamic_cast<QGraphicsSimpleTextItem *>(item);
            if (!text || !text->isVisible())
                continue;
            const QRectF inView = view->viewportTransform().mapRect(text->mapRectToScene(text->boundingRect()));
            QVERIFY2(QRectF(view->viewport()->rect()).adjusted(-0.5, -0.5, 0.5, 0.5).contains(inView),
                     qPrintable(QStringLiteral("%1 at %2,%3 %4x%5 in %6x%7").arg(text->text()).arg(inView.x()).arg(inView.y()).arg(inView.width()).arg(inView.height()).arg(view->viewport()->width()).arg(view->viewport()->height())));
        }

        // Neighbouring columns do not overlap.
        for (int i = 1; i < groups; ++i)
            QVERIFY(tab.adjusterGeometry(i - 1).right() < tab.adjusterGeometry(i).left());
    }

    void touchShowsTheBarsValue()
    {
        UnitFixture fx{QString()};
        fx.channels().channelBars.replace({group(474000, 80.4, 85), group(482000, 66.5, 74)});
        Adjustment tab(testing::adjustModel());
        tab.resize(1024, 420);
        tab.show();
        QVERIFY(QTest::qWaitForWindowExposed(&tab));
        tab.refreshNow();
        QCOMPARE(tab.touchLabel(), QString());

        // Within 5 of a bar counts as touching it.
        const QRectF bar = tab.barRect(1, 0);
        moveOverChart(tab, QPointF(bar.left() - 4, bar.center().y()));
        QCOMPARE(tab.touchLabel(), QStringLiteral("67"));
        moveOverChart(tab, QPointF(bar.center().x(), bar.top() - 4));
        QCOMPARE(tab.touchLabel(), QStringLiteral("67"));
        moveOverChart(tab, tab.barRect(0, 0).center());
        QCOMPARE(tab.touchLabel(), QStringLiteral("80"));
        // The target bar carries its label already.
        moveOverChart(tab, tab.barRect(0, 1).center());
        QCOMPARE(tab.touchLabel(), QString());
        // Off every bar.
        moveOverChart(tab, QPointF(bar.left() - 20, bar.center().y()));
        QCOMPARE(tab.touchLabel(), QString());
    }

    void afterReadingAUnit()
    {
        UnitFixture fx(QStringLiteral("CA-3432"));
        QVERIFY(blockingWait(fx.product->readDeviceInformation()));
        Adjustment tab(testing::adjustModel());
        tab.resize(1024, 420);
        tab.show();
        tab.refreshNow();
        // The read charts each section with slots in turn; the chart ends with every channel
        // of both, in the order of the selection, each with its buttons.
        const auto channels = fx.channels().channels.value();
        QCOMPARE(channels.size(), fx.channels().channelsOfSection(0).size() + fx.channels().channelsOfSection(2).size());
        QCOMPARE(tab.groupCount(), int(channels.size()));
        QCOMPARE(tab.adjusterCount(), int(channels.size()));
        QStringList labels;
        for (const auto &c : channels)
            labels.append(c->label);
        QCOMPARE(tab.groupTitles(), labels);
        for (int i = 0; i < channels.size(); ++i)
            QCOMPARE(tab.adjustLabel(i)->text(), QString::number(channels[i]->adjustlvl.value()));
        QVERIFY(!tab.valueLabels().contains(QString()));
        QVERIFY(!tab.showsOffline());

        // The unit pulled while nothing runs: the chart stays, marked as the last measurement,
        // and the site operations wait for a unit.
        fx.product->unitLost = true;
        tab.refreshNow();
        QVERIFY(tab.showsOffline());
        QVERIFY(!tab.levelButton()->isEnabled());
        QVERIFY(!tab.checkButton()->isEnabled());
        QCOMPARE(tab.groupCount(), int(channels.size()));
        fx.product->unitLost = false;
        tab.refreshNow();
        QVERIFY(!tab.showsOffline());
        QVERIFY(tab.levelButton()->isEnabled());
    }
};

QTEST_MAIN(TestAdjustment)
#include "tst_adjustment.moc"
