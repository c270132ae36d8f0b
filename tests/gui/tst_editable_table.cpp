// The editable table: columns and their defaults, stripes, in-place editing reported cell by
// cell, the create button, the owner's last cell, and fields that keep what is typed in them
// across rebuilds by cell identity.

#include "core/Json.h"
#include "gui/Theme.h"
#include "widgets/EditableTable/editable.h"

#include <QLabel>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QSignalSpy>
#include <QTest>
#include <QVBoxLayout>
#include <QtTest>

using namespace kestova;

namespace {

struct Change {
    QString key;
    int row;
    QString text;
    bool operator==(const Change &o) const { return key == o.key && row == o.row && text == o.text; }
};

Json row(const QString &id, const QString &name, const QString &date, const QString &description = {})
{
    Json r = Json::object();
    r["name"] = toStd(name);
    r["date"] = toStd(date);
    r["description"] = toStd(description);
    r["saved"] = true;
    r["uniqueId"] = toStd(id);
    return r;
}

QList<QVariantMap> threeColumns()
{
    return {
        {{"title", "Name"}, {"key", "name"}, {"widthFactor", 0.2}},
        {{"title", "Date"}, {"key", "date"}, {"widthFactor", 0.16}, {"editable", false}},
        {{"title", "Description"}, {"key", "description"}, {"widthFactor", 0.35}},
    };
}

} // namespace

QT_BEGIN_NAMESPACE
namespace QTest {
template <>
char *toString(const Change &c)
{
    return qstrdup(qPrintable(QStringLiteral("(%1, %2, \"%3\")").arg(c.key).arg(c.row).arg(c.text)));
}
} // namespace QTest
QT_END_NAMESPACE

class TstEditableTable : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() { theme::loadFonts(); }
    void init();
    void cleanup();

    void columnDescriptions_data();
    void columnDescriptions();
    void columnWidthsFollowTheWindow();
    void emptyTableShowsCreateButtonAndHeaders();
    void createButtonAsksTheOwner();
    void stripesAndValuesAsText();
    void typingReportsEveryChange();
    void cellsThatCannotBeEditedTakeNoFocus();
    void editingBorderOnlyWhileFocused();
    void rebuildKeepsTypedTextAndCursor();
    void fieldsStayWithTheirRowWhenRowsComeAndGo();
    void lastCellIsTheOwners();
    void scrollsSidewaysWhenWiderThanItsSpace();

private:
    // A window of the tool's size holding the table.
    QWidget *m_window = nullptr;
    Editable *m_table = nullptr;
    QList<Change> m_changes;
    int m_creates = 0;
};

void TstEditableTable::init()
{
    m_window = new QWidget;
    m_window->resize(1024, 480);
    auto *layout = new QVBoxLayout(m_window);
    m_table = new Editable(m_window);
    layout->addWidget(m_table);
    m_changes.clear();
    m_creates = 0;
    m_table->setOnCreate([this] { ++m_creates; });
    m_table->setOnCellChanged([this](const QString &key, int r, const QString &text) { m_changes.append({key, r, text}); });
    m_table->setColumns(threeColumns());
    m_window->show();
    QVERIFY(QTest::qWaitForWindowExposed(m_window));
    m_window->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(m_window));
}

void TstEditableTable::cleanup()
{
    delete m_window;
    m_window = nullptr;
    m_table = nullptr;
}

void TstEditableTable::columnDescriptions_data()
{
    QTest::addColumn<QVariantMap>("description");
    QTest::addColumn<qreal>("widthFactor");
    QTest::addColumn<bool>("editable");

    QTest::newRow("title and key only") << QVariantMap{{"title", "A"}, {"key", "a"}} << 0.2 << true;
    QTest::newRow("all given") << QVariantMap{{"title", "A"}, {"key", "a"}, {"widthFactor", 0.35}, {"editable", false}}
                               << 0.35 << false;
    QTest::newRow("editable given true") << QVariantMap{{"title", "A"}, {"key", "a"}, {"editable", true}} << 0.2 << true;
    QTest::newRow("factor not a number") << QVariantMap{{"title", "A"}, {"key", "a"}, {"widthFactor", "wide"}} << 0.2
                                         << true;
    QTest::newRow("factor zero") << QVariantMap{{"title", "A"}, {"key", "a"}, {"widthFactor", 0}} << 0.2 << true;
}

void TstEditableTable::columnDescriptions()
{
    QFETCH(QVariantMap, description);
    QFETCH(qreal, widthFactor);
    QFETCH(bool, editable);

    const EditableColumn c = EditableColumn::fromMap(description);
    QCOMPARE(c.title, QStringLiteral("A"));
    QCOMPARE(c.key, QStringLiteral("a"));
    QCOMPARE(c.widthFactor, widthFactor);
    QCOMPARE(c.editable, editable);

    // The same in a table: the cell's width and whether it holds a text field.
    m_table->setColumns(QList<QVariantMap>{description});
    m_table->setRows({Json{{"a", "x"}, {"uniqueId", "1"}}});
    QTRY_COMPARE(m_table->cell(0, 0)->width(), qRound(1024 * widthFactor));
    QCOMPARE(m_table->header(0)->width(), qRound(1024 * widthFactor));
    QCOMPARE(m_table->cell(0, 0)->isEditable(), editable);
    QCOMPARE(m_table->field(0, 0) != nullptr, editable);
}

void TstEditableTable::columnWidthsFollowTheWindow()
{
    m_table->setRows({row("1", "a", "2024/01/02")});
    QTRY_COMPARE(m_table->cell(0, 2)->width(), qRound(1024 * 0.35));
    QCOMPARE(m_table->cell(0, 0)->height(), RowBuilder::cellHeight);

    m_window->resize(1200, 480);
    QTRY_COMPARE(m_table->cell(0, 2)->width(), qRound(1200 * 0.35));
    QCOMPARE(m_table->header(2)->width(), qRound(1200 * 0.35));
    QCOMPARE(m_table->cell(0, 1)->width(), qRound(1200 * 0.16));
}

void TstEditableTable::emptyTableShowsCreateButtonAndHeaders()
{
    m_table->setRows({});
    QCOMPARE(m_table->rowCount(), 0);
    QVERIFY(m_table->createButton()->isVisible());
    QVERIFY(m_table->tableHeaders()->isVisible());
    QCOMPARE(m_table->columnCount(), 3);
    QStringList titles;
    for (int c = 0; c < m_table->columnCount(); ++c)
        titles << m_table->header(c)->title();
    QCOMPARE(titles, QStringList({"Name", "Date", "Description"}));
    QVERIFY(m_table->tableRows()->findChildren<RowBuilder *>().isEmpty());
    QVERIFY(m_table->cell(0, 0) == nullptr);
}

void TstEditableTable::createButtonAsksTheOwner()
{
    m_table->setRows({row("1", "a", "d")});
    QTest::mouseClick(m_table->createButton(), Qt::LeftButton);
    QCOMPARE(m_creates, 1);
    // The table adds nothing of its own: the row shows when the owner gives it.
    QCOMPARE(m_table->rowCount(), 1);
    m_table->setRows({row("1", "a", "d"), row("2", "", "d")});
    QCOMPARE(m_table->rowCount(), 2);
}

void TstEditableTable::stripesAndValuesAsText()
{
    const QColor even(1, 2, 3), odd(4, 5, 6);
    m_table->setStripeColors(even, odd);
    Json r2 = row("c", "third", "2024/03/04");
    r2["date"] = 42; // not a text: shown as written
    m_table->setColumns(QList<QVariantMap>{
        {{"title", "Name"}, {"key", "name"}},
        {{"title", "Date"}, {"key", "date"}, {"editable", false}},
        {{"title", "Saved"}, {"key", "saved"}, {"editable", false}},
        {{"title", "Missing"}, {"key", "nothing"}, {"editable", false}},
    });
    m_table->setRows({row("a", "first", "2024/01/02"), row("b", "second", "2024/02/03"), r2});

    for (int r = 0; r < 3; ++r) {
        for (int c = 0; c < 4; ++c)
            QCOMPARE(m_table->cell(r, c)->stripe(), r % 2 == 0 ? even : odd);
    }
    QCOMPARE(m_table->field(0, 0)->fill(), even);
    QCOMPARE(m_table->field(1, 0)->fill(), odd);
    QCOMPARE(m_table->field(1, 0)->text(), QStringLiteral("second"));
    QCOMPARE(m_table->cell(1, 1)->text(), QStringLiteral("2024/02/03"));
    QCOMPARE(m_table->cell(2, 1)->text(), QStringLiteral("42"));
    QCOMPARE(m_table->cell(0, 2)->text(), QStringLiteral("true"));
    QCOMPARE(m_table->cell(0, 3)->text(), QString());
}

void TstEditableTable::typingReportsEveryChange()
{
    m_table->setRows({row("1", "a", "d", "x"), row("2", "", "d")});
    CellField *name = m_table->field(1, 0);
    QTest::mouseClick(name, Qt::LeftButton);
    QVERIFY(name->hasFocus());
    QTest::keyClicks(name, QStringLiteral("ab c"));
    QTest::keyClick(name, Qt::Key_Backspace);

    QCOMPARE(m_changes, (QList<Change>{{"name", 1, "a"}, {"name", 1, "ab"}, {"name", 1, "ab "}, {"name", 1, "ab c"},
                                       {"name", 1, "ab "}}));
    // Nothing is filtered: the blank went in as typed.
    QCOMPARE(name->text(), QStringLiteral("ab "));

    m_changes.clear();
    CellField *description = m_table->field(0, 2);
    description->setFocus();
    description->end(false);
    QTest::keyClicks(description, QStringLiteral("y"));
    QCOMPARE(m_changes, (QList<Change>{{"description", 0, "xy"}}));
}

void TstEditableTable::cellsThatCannotBeEditedTakeNoFocus()
{
    m_table->setRows({row("1", "a", "2024/01/02", "x")});
    RowBuilder *date = m_table->cell(0, 1);
    QVERIFY(!date->isEditable());
    QCOMPARE(date->focusPolicy(), Qt::NoFocus);
    QVERIFY(date->findChildren<QLineEdit *>().isEmpty());

    CellField *name = m_table->field(0, 0);
    name->setFocus();
    QTest::mouseClick(date, Qt::LeftButton);
    QTest::keyClicks(date, QStringLiteral("zz"));
    QCOMPARE(date->text(), QStringLiteral("2024/01/02"));
    // Tab goes from the name straight to the description.
    name->setFocus();
    QTest::keyClick(name, Qt::Key_Tab);
    QCOMPARE(QApplication::focusWidget(), m_table->field(0, 2));
    QVERIFY(m_changes.isEmpty());
}

void TstEditableTable::editingBorderOnlyWhileFocused()
{
    const EditingBorder border{QColor(0, 128, 128), 1, 3};
    m_table->setEditingBorder(border);
    m_table->setRows({row("1", "a", "d", "x")});
    CellField *name = m_table->field(0, 0);
    CellField *description = m_table->field(0, 2);
    QVERIFY(!name->borderShown());
    QCOMPARE(name->hasFrame(), false);
    name->setFocus();
    QVERIFY(name->borderShown());
    QVERIFY(!description->borderShown());
    description->setFocus();
    QVERIFY(!name->borderShown());
    QVERIFY(description->borderShown());
}

void TstEditableTable::rebuildKeepsTypedTextAndCursor()
{
    const QList<Json> rows{row("7", "alpha", "d"), row("8", "beta", "d")};
    m_table->setRows(rows);
    CellField *name = m_table->field(1, 0);
    name->setFocus();
    name->end(false);
    QTest::keyClicks(name, QStringLiteral("_x"));
    name->setCursorPosition(2);

    // The owner rebuilds with the rows as it holds them: old and new values alike.
    const int before = m_table->rebuildCount();
    m_table->setRows(rows);
    m_table->setRows({row("7", "alpha", "d"), row("8", "beta_x", "d")});
    QCOMPARE(m_table->rebuildCount(), before + 2);
    QCOMPARE(m_table->field(1, 0), name);
    QCOMPARE(name->text(), QStringLiteral("beta_x"));
    QCOMPARE(name->cursorPosition(), 2);
    QVERIFY(name->hasFocus());
    QCOMPARE(m_table->field(0, 0)->text(), QStringLiteral("alpha"));
}

void TstEditableTable::fieldsStayWithTheirRowWhenRowsComeAndGo()
{
    m_table->setRows({row("1", "one", "d"), row("2", "two", "d"), row("3", "three", "d")});
    CellField *two = m_table->field(1, 0);
    CellField *three = m_table->field(2, 0);
    QPointer<CellField> one = m_table->field(0, 0);
    two->setFocus();
    two->end(false);
    QTest::keyClicks(two, QStringLiteral("!"));
    QCOMPARE(m_changes.last(), (Change{"name", 1, "two!"}));

    // A row comes before them and the first one goes.
    m_table->setRows({row("9", "new", "d"), row("2", "two", "d"), row("3", "three", "d")});
    QCOMPARE(m_table->field(1, 0), two);
    QCOMPARE(m_table->field(2, 0), three);
    QCOMPARE(two->text(), QStringLiteral("two!"));
    QVERIFY(two->hasFocus());
    QCOMPARE(m_table->field(0, 0)->text(), QStringLiteral("new"));
    QTRY_VERIFY(one.isNull());

    // Order follows the rows; typing reports the row's new index, stripes follow it.
    m_table->setRows({row("3", "three", "d"), row("2", "two", "d")});
    QCOMPARE(m_table->field(0, 0), three);
    QCOMPARE(m_table->field(1, 0), two);
    QTRY_VERIFY(three->mapTo(m_window, QPoint()).y() + RowBuilder::cellHeight == two->mapTo(m_window, QPoint()).y());
    QTest::keyClicks(two, QStringLiteral("?"));
    QCOMPARE(m_changes.last(), (Change{"name", 1, "two!?"}));
    QCOMPARE(three->fill(), m_table->cell(0, 1)->stripe());
}

void TstEditableTable::lastCellIsTheOwners()
{
    QList<int> built;
    m_table->setActionBuilder([&built](int r) {
        built.append(r);
        auto *b = new QPushButton(QStringLiteral("Act %1").arg(r));
        b->setFixedWidth(90);
        return b;
    });
    m_table->setRows({row("1", "a", "d"), row("2", "b", "d")});
    QCOMPARE(built, (QList<int>{0, 1}));
    auto *second = qobject_cast<QPushButton *>(m_table->actionCell(1));
    QVERIFY(second);
    QCOMPARE(second->text(), QStringLiteral("Act 1"));
    QTRY_VERIFY(second->isVisible());
    // It sits after the last column, and the empty header cell above it is as wide.
    const int lastRight = m_table->cell(1, 2)->mapTo(m_window, QPoint(m_table->cell(1, 2)->width(), 0)).x();
    QVERIFY(second->mapTo(m_window, QPoint()).x() >= lastRight);
    QCOMPARE(m_table->iconColumn()->width(), 90);

    // A rebuild asks again; a new widget replaces the old one.
    QPointer<QPushButton> old = second;
    m_table->setRows({row("2", "b", "d")});
    QCOMPARE(qobject_cast<QPushButton *>(m_table->actionCell(0))->text(), QStringLiteral("Act 0"));
    QTRY_VERIFY(old.isNull());

    // Handing back the same widget keeps it.
    QPushButton *kept = qobject_cast<QPushButton *>(m_table->actionCell(0));
    m_table->setActionBuilder([kept](int) { return kept; });
    m_table->setRows({row("2", "b", "d")});
    QCOMPARE(m_table->actionCell(0), kept);
    QTest::qWait(0);
    QVERIFY(kept->isVisible());
}

void TstEditableTable::scrollsSidewaysWhenWiderThanItsSpace()
{
    m_table->setRows({row("1", "a", "d")});
    QTRY_VERIFY(!m_table->horizontalArea()->horizontalScrollBar()->isVisible());
    m_table->setWindowWidth(2000); // columns of a window twice as wide as the table's space
    QTRY_VERIFY(m_table->horizontalArea()->horizontalScrollBar()->isVisible());
    QVERIFY(m_table->horizontalArea()->horizontalScrollBar()->maximum() > 0);
    QCOMPARE(m_table->cell(0, 2)->width(), qRound(2000 * 0.35));
}

QTEST_MAIN(TstEditableTable)
#include "tst_editable_table.moc"
