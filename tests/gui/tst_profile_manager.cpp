// The profile manager hosted as the home page hosts it: row buttons and the name check,
// write with the "Overwrite" question, delete, load, the close question while rows are
// edited, and the listing filling the table as files are found.

#include "ProfilesFixture.h"

#include "Controllers/MainInfoController.h"
#include "Controllers/ProductController.h"
#include "screens/profiles/ProfileTableView.h"
#include "gui/Theme.h"
#include "WidgetServices.h"
#include "models/MainInfo.h"
#include "widgets/Buttons.h"
#include "widgets/EditableTable/editable.h"
#include "widgets/QuestionDialog.h"

#include <QLabel>
#include <QScrollArea>

#include <QDate>
#include <QFile>
#include <QRegularExpression>
#include <QSignalSpy>
#include <QToolButton>
#include <QTest>
#include <QVBoxLayout>
#include <QtTest>
#include <memory>

using namespace kestova;
using namespace kestova::test;
using namespace kestova::testing;

namespace {

// Types like a keyboard, letters outside Latin-1 included (keyClicks takes Latin-1 only).
void typeText(QWidget *widget, const QString &text)
{
    // Each character is sent as a press and a release carrying the character as the event's text,
    // so the field receives "Š" as it stands. Only ASCII letters and digits get a real key code,
    // taken from the upper-case character: "b" becomes 0x42, which is Qt::Key_B. "_" and "Š" go
    // out as Key_unknown and rely on the text alone.
    for (const QChar c : text) {
        const Qt::Key key = c.isLetterOrNumber() && c.unicode() < 0x80 ? Qt::Key(c.toUpper().unicode()) : Qt::Key_unknown;
        QTest::sendKeyEvent(QTest::Press, widget, key, QString(c), Qt::NoModifier);
        QTest::sendKeyEvent(QTest::Release, widget, key, QString(c), Qt::NoModifier);
    }
}

// Uses the format expected in the Date column, so a cell's text can be compared with it directly.
QString today() { return QDate::currentDate().toString(QStringLiteral("yyyy/MM/dd")); }

// Reads the description back from the file itself, so the tests check what reached the disk and
// not what the table shows. A file that cannot be opened or has no description gives a marker
// text, which lets QTRY_COMPARE keep trying and shows the reason if it gives up.
QString descriptionIn(const QString &path)
{
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly))
        return QStringLiteral("<unreadable>");
    // With exceptions switched off, malformed JSON gives a discarded value. is_object() is false
    // for that, so a half-written file ends in the "<no description>" marker and does not throw.
    const Json doc = Json::parse(f.readAll().toStdString(), nullptr, false);
    return doc.is_object() && doc.contains("description") ? toQString(doc["description"].get<std::string>())
                                                            : QStringLiteral("<no description>");
}

// The enabled states of one row's buttons, compared as a whole so that a failed check prints all
// three through the toString() below.
struct Buttons {
    bool write;
    bool remove;
    bool load;
    bool operator==(const Buttons &o) const { return write == o.write && remove == o.remove && load == o.load; }
};

} // namespace

// These macros place the specialization in Qt's own namespace when Qt was built with one;
// otherwise they expand to nothing.
QT_BEGIN_NAMESPACE
namespace QTest {
// QCOMPARE calls this to print the two values when they differ.
template <>
char *toString(const Buttons &b)
{
    // The text has to be a heap copy: qPrintable() points into a temporary that is gone after this
    // statement, and QtTest frees the result with delete[], which matches qstrdup().
    return qstrdup(qPrintable(QStringLiteral("write %1, delete %2, load %3")
                                  .arg(b.write ? "on" : "off", b.remove ? "on" : "off", b.load ? "on" : "off")));
}
} // namespace QTest
QT_END_NAMESPACE

class TstProfileManager : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() { theme::loadFonts(); }
    void init();
    void cleanup();

    void dialogSizeAndColumns();
    void newRowButtons();
    void newRowTakesTheCursor();
    void nameCheck_data();
    void nameCheck();
    void listedRowsWriteOnlyAfterAnEdit();
    void writeThenOverwrite();
    void overwriteNamesAChangeOnDisk();
    void closesAtOnceWithoutEdits();
    void closeAsksWhileRowsAreEdited();
    void writtenRowNoLongerAsks();
    void deleteKeepsTheManagerOpen();
    void loadAppliesTheProfileAndCloses();
    void loadOfAVanishedFileStaysOpen();
    void listingFillsAsFilesAreFound();
    void helpLines();
    void marksProfilesOutOfThePlan();

private:
    // Opens the manager as the home page does: the listing first, then the dialog.
    void openManager();
    // Goes through m_dialog without a check, so it may only be used while the manager exists.
    // After a close that succeeded, the tests look at m_fixture->files instead.
    Editable *table() const { return m_dialog->view()->table(); }
    ProfileRowActions *actions(int row) const { return m_dialog->view()->rowActions(row); }
    Buttons buttons(int row) const;
    // Lets the view's deferred refresh run.
    static void settle() { QCoreApplication::processEvents(); }
    QuestionDialog *openQuestion() const;
    void typeInto(int row, int column, const QString &text);
    // Shows the questions that go through the question service as dialogs a test can click.
    // Without this call "Overwrite" and "Channel plan" are answered by m_fixture->questions; the
    // "Delete" and "Close" questions open as dialogs either way.
    void useRealQuestions() { ui::setQuestionService(std::make_shared<DialogQuestions>(m_window)); }

    std::unique_ptr<ProfilesFixture> m_fixture;
    QWidget *m_window = nullptr;
    QPointer<ProfileManagerDialog> m_dialog;
};

void TstProfileManager::init()
{
    // The fixture comes first because openManager() takes the session from it, and cleanup() drops
    // it last for the same reason.
    m_fixture = std::make_unique<ProfilesFixture>();
    m_window = new QWidget;
    m_window->resize(1024, 480);
    m_window->show();
    QVERIFY(QTest::qWaitForWindowExposed(m_window));
    m_window->activateWindow();
    // A widget only reports hasFocus() in the active window, so the cursor check in
    // newRowTakesTheCursor() depends on this wait.
    QVERIFY(QTest::qWaitForWindowActive(m_window));
}

void TstProfileManager::cleanup()
{
    delete m_window; // takes an open dialog with it
    m_window = nullptr;
    // Objects waiting on deleteLater() are destroyed here, while the fixture and its session still
    // exist.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    m_fixture.reset();
}

void TstProfileManager::openManager()
{
    // The listing is complete before the dialog is built, so tests that start here see all their
    // rows at once. Those that need the listing to run under an open manager call
    // openWithListing() instead.
    QVERIFY(m_fixture->list());
    // The window owns the dialog. m_dialog is a QPointer and turns null when the dialog is
    // deleted, which the tests use as the sign that the manager has closed.
    m_dialog = new ProfileManagerDialog(m_fixture->root->session(), m_window);
    m_dialog->open();
    settle();
    QVERIFY(m_dialog->isOpen());
}

// Button states follow an edit only after the view's deferred refresh, so that runs first. A row
// without action widgets reads as all off, the same as a row whose buttons are all disabled.
Buttons TstProfileManager::buttons(int row) const
{
    settle();
    ProfileRowActions *a = actions(row);
    if (!a)
        return {false, false, false};
    return {a->writeButton()->isEnabled(), a->deleteButton()->isEnabled(), a->loadButton()->isEnabled()};
}

// Gives the first question that is open, or null. The isOpen() test matters because an answered
// dialog can remain a child of the window until it is deleted.
QuestionDialog *TstProfileManager::openQuestion() const
{
    const auto dialogs = m_window->findChildren<QuestionDialog *>();
    for (QuestionDialog *d : dialogs) {
        if (d->isOpen())
            return d;
    }
    return nullptr;
}

// Types as a user would, after a click into the cell, and adds to the text already there: "e"
// typed into a cell holding "d" gives "de". To replace a text, the tests call selectAll() on the
// field themselves.
void TstProfileManager::typeInto(int row, int column, const QString &text)
{
    settle();
    CellField *field = table()->field(row, column);
    QVERIFY(field);
    QTest::mouseClick(field, Qt::LeftButton);
    // Puts the cursor behind the last character without selecting, wherever the click landed.
    field->end(false);
    typeText(field, text);
    settle();
}

void TstProfileManager::dialogSizeAndColumns()
{
    openManager();
    // 85% by 80% of the window: 1024 x 480 gives 870.4 x 384, rounded to 870 x 384.
    QTRY_COMPARE(m_dialog->size(), QSize(qRound(1024 * 0.85), qRound(480 * 0.80)));
    QVERIFY(!m_dialog->barrierDismissible());
    QStringList titles;
    for (int c = 0; c < table()->columnCount(); ++c)
        titles << table()->header(c)->title();
    QCOMPARE(titles, QStringList({"Name", "Date", "Description"}));
    const QList<EditableColumn> columns = table()->columns();
    QCOMPARE(columns.at(0).widthFactor, 0.2);
    QCOMPARE(columns.at(1).widthFactor, 0.16);
    QCOMPARE(columns.at(2).widthFactor, 0.35);
    // Date is filled in by the program, so the tests type only into columns 0 and 2.
    QCOMPARE(columns.at(1).editable, false);
    QVERIFY(columns.at(0).editable && columns.at(2).editable);
    // The whole table fits the dialog at the window's first size: nothing to scroll sideways.
    QTRY_VERIFY(m_dialog->view()->closeButton()->isVisible());
    const QRect close = m_dialog->view()->closeButton()->geometry();
    // The button sits in the top right corner, at most 8 pixels down and about 12 from the right
    // edge. For a view 870 wide its right() must be 858 or more.
    QVERIFY(close.right() >= m_dialog->view()->width() - 12 && close.top() <= 8);

    // A click on the barrier leaves it open.
    QTest::mouseClick(m_dialog->barrier(), Qt::LeftButton, {}, QPoint(5, 5));
    settle();
    QVERIFY(m_dialog && m_dialog->isOpen());
}

// A new row has no name to write under and no file to delete or load, so all its buttons start
// off. A valid name turns on Write alone, since nothing is on disk yet.
void TstProfileManager::newRowButtons()
{
    openManager();
    QCOMPARE(table()->rowCount(), 0);
    QTest::mouseClick(table()->createButton(), Qt::LeftButton);
    QTRY_COMPARE(table()->rowCount(), 1);
    // The new row is in the session's list as well as in the table; table row and list index run
    // in parallel, which the tests rely on throughout.
    QCOMPARE(m_fixture->files->files.size(), 1);
    QCOMPARE(table()->cell(0, 1)->text(), today());
    QCOMPARE(table()->field(0, 0)->text(), QString());
    QCOMPARE(buttons(0), (Buttons{false, false, false}));

    // Disabled buttons do nothing.
    QTest::mouseClick(actions(0)->loadButton(), Qt::LeftButton);
    QTest::mouseClick(actions(0)->deleteButton(), Qt::LeftButton);
    settle();
    QVERIFY(!openQuestion());
    QVERIFY(m_dialog && m_dialog->isOpen());

    typeInto(0, 0, QStringLiteral("Rooftop_2"));
    QCOMPARE(buttons(0), (Buttons{true, false, false}));
    // The typed name reaches the list at once, without a write.
    QCOMPARE(m_fixture->files->files.at(0)->name, QStringLiteral("Rooftop_2"));
}

void TstProfileManager::newRowTakesTheCursor()
{
    // Twelve files fill the table far enough that the new row starts out of sight.
    for (int i = 0; i < 12; ++i)
        QVERIFY(m_fixture->putProfile(QStringLiteral("P%1").arg(i), QStringLiteral("d")));
    openManager();
    QTest::mouseClick(table()->createButton(), Qt::LeftButton);
    // The new row is added last, so with twelve listed rows it has index 12.
    QTRY_COMPARE(table()->rowCount(), 13);
    CellField *name = table()->field(12, 0);
    QTRY_VERIFY(name->hasFocus());
    // Scrolled into view below the twelve listed rows.
    QWidget *viewport = table()->verticalArea()->viewport();
    // The field's rectangle is moved into the viewport's coordinates; contains() then requires the
    // whole field to be visible, not just an edge of it.
    QTRY_VERIFY(viewport->rect().contains(QRect(name->mapTo(viewport, QPoint()), name->size())));
    // typeText() and not typeInto(), which would click the cell and so give it the focus this test
    // expects it to have already.
    typeText(name, QStringLiteral("Typed_at_once"));
    QCOMPARE(m_fixture->files->files.at(12)->name, QStringLiteral("Typed_at_once"));
}

// The rule allows ASCII letters, digits and "_". "Šilutė" is the case that separates it from a
// Unicode letter test: each of its characters is a letter, and it is still refused.
void TstProfileManager::nameCheck_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<bool>("writable");
    QTest::newRow("blank between words") << "two words" << false;
    QTest::newRow("underscore between words") << "two_words" << true;
    QTest::newRow("letters and digits") << "ABC_123" << true;
    QTest::newRow("dot") << "a.b" << false;
    QTest::newRow("letter outside ASCII") << QStringLiteral("Šilutė") << false;
    QTest::newRow("path") << "../x" << false;
}

void TstProfileManager::nameCheck()
{
    QFETCH(QString, typed);
    QFETCH(bool, writable);
    openManager();
    QTest::mouseClick(table()->createButton(), Qt::LeftButton);
    QTRY_COMPARE(table()->rowCount(), 1);
    typeInto(0, 0, typed);

    QCOMPARE(buttons(0).write, writable);
    // The list keeps its own verdict on the name, which must agree with the Write button.
    QCOMPARE(m_fixture->files->files.at(0)->valid.value(), writable);
    // The table keeps what was typed through every rebuild.
    QCOMPARE(table()->field(0, 0)->text(), typed);

    // A refused name says why, under its cell and on the Write button.
    QLabel *hint = m_dialog->view()->nameHint();
    const QString rule = QStringLiteral("Letters, digits and _ only");
    QTRY_COMPARE(hint->isVisible(), !writable);
    QCOMPARE(actions(0)->writeButton()->toolTip().contains(rule), !writable);
    if (!writable) {
        QCOMPARE(hint->text(), rule);
        // The cell is mapped into the view's coordinates to compare it with the hint's geometry.
        const QRect cell(table()->field(0, 0)->mapTo(m_dialog->view(), QPoint()), table()->field(0, 0)->size());
        // QRect::bottom() is the last row of pixels inside the cell, so a hint directly beneath it
        // is already 1 away; up to 3 is accepted.
        QVERIFY(qAbs(hint->geometry().top() - cell.bottom()) <= 3);
        QCOMPARE(hint->geometry().left(), cell.left());
    }

    // Erasing the name disables Write again.
    CellField *field = table()->field(0, 0);
    field->selectAll();
    // An empty name cannot be written either, but it counts as missing and not as refused, so
    // Write goes off and the hint goes away.
    QTest::keyClick(field, Qt::Key_Backspace);
    QCOMPARE(buttons(0).write, false);
    QCOMPARE(m_fixture->files->files.at(0)->name, QString());
    QTRY_VERIFY(!hint->isVisible()); // nothing typed is nothing refused
}

// An empty folder: one line of help in place of the rows, gone with the first row.
void TstProfileManager::helpLines()
{
    // The dialog opens before the listing has finished, so the help line is waited for.
    m_dialog = ProfileManagerDialog::openWithListing(m_fixture->root->session(), m_window);
    QLabel *help = m_dialog->view()->emptyHelp();
    QTRY_VERIFY(help->isVisible());
    QCOMPARE(help->text(), QStringLiteral("No profiles yet: press + to save this configuration"));
    QVERIFY(help->geometry().right() <= m_dialog->view()->width());
    QTest::mouseClick(table()->createButton(), Qt::LeftButton);
    QTRY_COMPARE(table()->rowCount(), 1);
    QTRY_VERIFY(!help->isVisible());
}

// Listed names are not judged until their row is edited. "bad-name" breaks the rule with its
// hyphen, yet shows no hint at first, and its file can be deleted and loaded throughout.
void TstProfileManager::listedRowsWriteOnlyAfterAnEdit()
{
    QVERIFY(m_fixture->putProfile(QStringLiteral("Good_one"), QStringLiteral("g")));
    QVERIFY(m_fixture->putProfile(QStringLiteral("bad-name"), QStringLiteral("b")));
    openManager();
    QCOMPARE(table()->rowCount(), 2);
    // The order of the listing is not assumed: with two rows, finding one by name gives the other
    // as 1 - good.
    const int good = m_fixture->files->files.at(0)->name == QLatin1String("Good_one") ? 0 : 1;
    const int bad = 1 - good;
    QCOMPARE(buttons(good), (Buttons{false, true, true}));
    QCOMPARE(buttons(bad), (Buttons{false, true, true}));
    // Nothing edited, nothing refused yet.
    QLabel *hint = m_dialog->view()->nameHint();
    // A hint that should stay hidden cannot be waited for, so a late one gets 20 ms to appear
    // before the check.
    QTest::qWait(20);
    QVERIFY(!hint->isVisible());
    QCOMPARE(actions(bad)->writeButton()->toolTip(), QStringLiteral("Write"));

    // A description change tests the name too, and says why the row cannot be written.
    typeInto(good, 2, QStringLiteral("!"));
    typeInto(bad, 2, QStringLiteral("!"));
    QCOMPARE(buttons(good), (Buttons{true, true, true}));
    // Only Write depends on the name; Delete and Load stay on because the file exists.
    QCOMPARE(buttons(bad), (Buttons{false, true, true}));
    QTRY_VERIFY(hint->isVisible());
    QCOMPARE(actions(bad)->writeButton()->toolTip(), QStringLiteral("Write: Letters, digits and _ only"));
    CellField *badName = table()->field(bad, 0);
    badName->selectAll();
    // The first character replaces the selected text. typeInto() would drop the selection and
    // append to "bad-name".
    QTest::keyClicks(badName, QStringLiteral("bad_name"));
    QCOMPARE(buttons(bad), (Buttons{true, true, true}));
    QTRY_VERIFY(!hint->isVisible());
    QCOMPARE(actions(bad)->writeButton()->toolTip(), QStringLiteral("Write"));
}

// Follows one row from its first write, which asks nothing, through a refused overwrite to an
// accepted one. The file is read back after each step.
void TstProfileManager::writeThenOverwrite()
{
    useRealQuestions();
    openManager();
    QTest::mouseClick(table()->createButton(), Qt::LeftButton);
    QTRY_COMPARE(table()->rowCount(), 1);
    typeInto(0, 0, QStringLiteral("Bench_1"));
    typeInto(0, 2, QStringLiteral("first"));
    const QString path = m_fixture->file(QStringLiteral("Bench_1"));

    QTest::mouseClick(actions(0)->writeButton(), Qt::LeftButton);
    QTRY_VERIFY(QFile::exists(path));
    QCOMPARE(descriptionIn(path), QStringLiteral("first"));
    QVERIFY(!openQuestion()); // a new file is written without asking
    QTRY_COMPARE(m_fixture->notices->seen, (QList<QPair<QString, QString>>{{"Success", "Profile saved"}}));
    // Write stays on although the row no longer counts as edited. This differs from a freshly
    // listed row, where Write is off until the first edit.
    QCOMPARE(buttons(0), (Buttons{true, true, true}));
    QCOMPARE(table()->cell(0, 1)->text(), today());
    QVERIFY(!m_fixture->files->files.at(0)->edited.value());

    // Writing again asks; "No" leaves the file as it was and says nothing.
    CellField *description = table()->field(0, 2);
    description->selectAll();
    QTest::keyClicks(description, QStringLiteral("second"));
    settle();
    QTest::mouseClick(actions(0)->writeButton(), Qt::LeftButton);
    QTRY_VERIFY(openQuestion());
    QCOMPARE(openQuestion()->title(), QStringLiteral("Overwrite"));
    QCOMPARE(openQuestion()->content(), QStringLiteral("Do you realy want to overwrite this profile?"));
    QTest::mouseClick(openQuestion()->noButton(), Qt::LeftButton);
    QTRY_VERIFY(!openQuestion());
    // Gives a wrongly started write time to reach the disk before the file and the notices are
    // checked.
    QTest::qWait(20);
    QCOMPARE(descriptionIn(path), QStringLiteral("first"));
    QCOMPARE(m_fixture->notices->seen.size(), 1);
    // After "No" the change is still unsaved, so the row must go on counting as edited.
    QVERIFY(m_fixture->files->files.at(0)->edited.value());

    // "Yes" writes.
    QTest::mouseClick(actions(0)->writeButton(), Qt::LeftButton);
    QTRY_VERIFY(openQuestion());
    QTest::mouseClick(openQuestion()->yesButton(), Qt::LeftButton);
    QTRY_COMPARE(descriptionIn(path), QStringLiteral("second"));
    QTRY_COMPARE(m_fixture->notices->seen.size(), 2);
    QVERIFY(!openQuestion());
    QVERIFY(m_dialog && m_dialog->isOpen());
}

// Another laptop saved the profile into the shared folder after it was listed: the question
// says so before the file is replaced.
void TstProfileManager::overwriteNamesAChangeOnDisk()
{
    useRealQuestions();
    QVERIFY(m_fixture->putProfile(QStringLiteral("Shared"), QStringLiteral("mine")));
    openManager();
    QCOMPARE(table()->rowCount(), 1);
    // The edit comes before the file changes on disk, so the row holds "mine!" while the folder
    // will hold "theirs".
    typeInto(0, 2, QStringLiteral("!"));
    // Writes the same file again behind the manager's back; the table is not listed anew.
    QVERIFY(m_fixture->putProfile(QStringLiteral("Shared"), QStringLiteral("theirs")));

    QTest::mouseClick(actions(0)->writeButton(), Qt::LeftButton);
    QTRY_VERIFY(openQuestion());
    QCOMPARE(openQuestion()->title(), QStringLiteral("Overwrite"));
    QCOMPARE(openQuestion()->content(), QStringLiteral("Do you realy want to overwrite this profile?\n"
                                                       "\"Shared\" was changed on disk since it was listed."));
    // The label is checked too, so the warning is known to reach the screen and not only
    // content().
    QVERIFY(openQuestion()->contentLabel()->text().contains(QStringLiteral("was changed on disk")));
    QTest::mouseClick(openQuestion()->noButton(), Qt::LeftButton);
    QTRY_VERIFY(!openQuestion());
    // "No" must leave the other version in place.
    QCOMPARE(descriptionIn(m_fixture->file(QStringLiteral("Shared"))), QStringLiteral("theirs"));
}

void TstProfileManager::closesAtOnceWithoutEdits()
{
    QVERIFY(m_fixture->putProfile(QStringLiteral("One"), QStringLiteral("d")));
    openManager();
    QSignalSpy closing(m_dialog->view(), &ProfileTableView::closeRequested);
    QTest::mouseClick(m_dialog->view()->closeButton(), Qt::LeftButton);
    // The request is sent during the click itself, so no waiting is needed; the dialog's deletion
    // comes later and is waited for.
    QCOMPARE(closing.size(), 1);
    QVERIFY(!openQuestion());
    QTRY_VERIFY(m_dialog.isNull());
    // Closing changes no row.
    QCOMPARE(m_fixture->files->files.size(), 1);
}

void TstProfileManager::closeAsksWhileRowsAreEdited()
{
    QVERIFY(m_fixture->putProfile(QStringLiteral("One"), QStringLiteral("d")));
    openManager();
    QSignalSpy closing(m_dialog->view(), &ProfileTableView::closeRequested);

    // Typed and typed back: the row still counts as edited.
    typeInto(0, 2, QStringLiteral("x"));
    // Takes "dx" back to "d". The edited mark is set by typing and not by comparing with the
    // listed text, so the close question must still come.
    QTest::keyClick(table()->field(0, 2), Qt::Key_Backspace);
    QCOMPARE(table()->field(0, 2)->text(), QStringLiteral("d"));

    QTest::mouseClick(m_dialog->view()->closeButton(), Qt::LeftButton);
    QuestionDialog *question = openQuestion();
    QVERIFY(question);
    QCOMPARE(question->title(), QStringLiteral("Close"));
    QCOMPARE(question->content(), QStringLiteral("There is edited fields, \ndo you realy want to close?"));
    QTest::mouseClick(question->noButton(), Qt::LeftButton);
    QTRY_VERIFY(!openQuestion());
    QVERIFY(m_dialog && m_dialog->isOpen());
    QCOMPARE(closing.size(), 0);

    // Escape on the manager takes the same path; "Yes" closes both.
    table()->field(0, 0)->setFocus();
    // The key goes to a cell and not to the dialog, so Escape has to work while a name is being
    // edited.
    QTest::keyClick(table()->field(0, 0), Qt::Key_Escape);
    QTRY_VERIFY(openQuestion());
    QTest::mouseClick(openQuestion()->yesButton(), Qt::LeftButton);
    // "No" sent no close request and "Yes" sends exactly one, so the count covers both attempts.
    QCOMPARE(closing.size(), 1);
    QTRY_VERIFY(m_dialog.isNull());
    QTRY_VERIFY(!openQuestion());
    // The edited row stays in the list until the next listing.
    QVERIFY(m_fixture->files->files.at(0)->edited.value());
}

void TstProfileManager::writtenRowNoLongerAsks()
{
    QVERIFY(m_fixture->putProfile(QStringLiteral("One"), QStringLiteral("d")));
    // The recorded service answers at once, so no dialog has to be clicked here.
    m_fixture->questions->answer = true; // "Overwrite": yes
    openManager();
    typeInto(0, 2, QStringLiteral("e"));
    QTest::mouseClick(actions(0)->writeButton(), Qt::LeftButton);
    QTRY_COMPARE(descriptionIn(m_fixture->file(QStringLiteral("One"))), QStringLiteral("de"));
    QCOMPARE(m_fixture->questions->asked, QStringList({"Overwrite"}));

    QSignalSpy closing(m_dialog->view(), &ProfileTableView::closeRequested);
    QTest::mouseClick(m_dialog->view()->closeButton(), Qt::LeftButton);
    // The write cleared the edited mark, so closing asks nothing.
    QCOMPARE(closing.size(), 1);
    QVERIFY(!openQuestion());
}

// Deleting works by name: both rows called "Alpha" go, the listed one and the new one never
// written, while "Beta" and the manager stay.
void TstProfileManager::deleteKeepsTheManagerOpen()
{
    QVERIFY(m_fixture->putProfile(QStringLiteral("Alpha"), QStringLiteral("a")));
    QVERIFY(m_fixture->putProfile(QStringLiteral("Beta"), QStringLiteral("b")));
    openManager();
    // A new row under the same name goes with the file.
    QTest::mouseClick(table()->createButton(), Qt::LeftButton);
    QTRY_COMPARE(table()->rowCount(), 3);
    typeInto(2, 0, QStringLiteral("Alpha"));
    // The new row is at index 2, so the listed "Alpha" is either 0 or 1.
    const int alpha = m_fixture->files->files.at(0)->name == QLatin1String("Alpha") ? 0 : 1;

    QTest::mouseClick(actions(alpha)->deleteButton(), Qt::LeftButton);
    QuestionDialog *question = openQuestion();
    QVERIFY(question);
    QCOMPARE(question->title(), QStringLiteral("Delete"));
    QCOMPARE(question->content(), QStringLiteral("Do you realy want to delete this profile?"));
    QTest::mouseClick(question->noButton(), Qt::LeftButton);
    QTRY_VERIFY(!openQuestion());
    QVERIFY(QFile::exists(m_fixture->file(QStringLiteral("Alpha"))));
    QCOMPARE(table()->rowCount(), 3);

    QTest::mouseClick(actions(alpha)->deleteButton(), Qt::LeftButton);
    QVERIFY(openQuestion());
    QTest::mouseClick(openQuestion()->yesButton(), Qt::LeftButton);
    QTRY_VERIFY(!openQuestion());
    QVERIFY(!QFile::exists(m_fixture->file(QStringLiteral("Alpha"))));
    // From three rows to one, because the new "Alpha" row goes along with the listed one.
    QTRY_COMPARE(table()->rowCount(), 1);
    QCOMPARE(table()->field(0, 0)->text(), QStringLiteral("Beta"));
    QVERIFY(m_dialog && m_dialog->isOpen());
    // A successful delete gives no notice, unlike a write or a load.
    QVERIFY(m_fixture->notices->seen.isEmpty());
}

// A profile whose channels have left the plan carries a mark in its name cell. Pressing it and
// agreeing adds a moved copy as a new row; the original row stays.
void TstProfileManager::marksProfilesOutOfThePlan()
{
    QVERIFY(m_fixture->putProfile(QStringLiteral("Held"), QStringLiteral("h")));
    QVERIFY(m_fixture->putProfile(QStringLiteral("Moved"), QStringLiteral("m")));
    QVERIFY(m_fixture->moveOffPlan(QStringLiteral("Moved")));
    m_fixture->questions->answer = true;
    openManager();
    const int moved = m_fixture->files->files.at(0)->name == QLatin1String("Moved") ? 0 : 1;
    settle();
    QAction *mark = m_dialog->view()->planMark(moved);
    QVERIFY(mark);
    // A profile still within the plan has no mark, which planMark() reports as null.
    QVERIFY(!m_dialog->view()->planMark(1 - moved));
    const QString tip = mark->toolTip();
    QVERIFY2(tip.startsWith(QStringLiteral("Channels no longer in the plan:\n")) && tip.contains(QStringLiteral("nearest free: ")),
             qPrintable(tip));

    QToolButton *markButton = nullptr;
    // An action has no place on screen to click, so the tool button in the cell that has it as its
    // default action is looked up.
    for (QToolButton *b : table()->field(moved, 0)->findChildren<QToolButton *>())
        if (b->defaultAction() == mark)
            markButton = b;
    QVERIFY(markButton && markButton->isVisible());
    QTest::mouseClick(markButton, Qt::LeftButton);
    // The two listed profiles plus the copy.
    QTRY_COMPARE(table()->rowCount(), 3);
    QCOMPARE(m_fixture->questions->asked, QStringList({"Channel plan"}));
    QStringList names;
    for (const auto &row : m_fixture->files->files)
        names << row->name;
    // Exactly one row may be named "Moved_plan" followed by two capital letters. "Moved_planAB"
    // would match; "Moved" itself and "Moved_planA" would not.
    QCOMPARE(names.filter(QRegularExpression(QStringLiteral("^Moved_plan[A-Z]{2}$"))).size(), 1);
    QVERIFY(m_dialog && m_dialog->isOpen());
}

void TstProfileManager::loadAppliesTheProfileAndCloses()
{
    QVERIFY(m_fixture->putProfile(QStringLiteral("Hotel"), QStringLiteral("h"), QStringLiteral("CA-3432")));
    openManager();
    ProductController &product = ProductController::to();
    // Checked before the load, so that the wait below proves the button caused the change.
    QVERIFY(!product.configLoaded.value());
    QSignalSpy closing(m_dialog->view(), &ProfileTableView::closeRequested);

    QTest::mouseClick(actions(0)->loadButton(), Qt::LeftButton);
    QTRY_VERIFY(product.configLoaded.value());
    QVERIFY(product.configChanged());
    // The model name was put into the file by putProfile(), so finding it here shows that the
    // file's content was applied.
    QCOMPARE(MainInfoController::to().mainInfo.value()->modelName, QStringLiteral("CA-3432"));
    // The manager closes itself once the load has succeeded, which happens after the click has
    // returned.
    QTRY_COMPARE(closing.size(), 1);
    QTRY_VERIFY(m_dialog.isNull());
    QCOMPARE(m_fixture->notices->seen, (QList<QPair<QString, QString>>{{"Success", "Profile loaded"}}));
}

void TstProfileManager::loadOfAVanishedFileStaysOpen()
{
    QVERIFY(m_fixture->putProfile(QStringLiteral("Gone"), QStringLiteral("g")));
    openManager();
    // Removed after the listing, so the row still offers Load for a file that no longer exists.
    QVERIFY(QFile::remove(m_fixture->file(QStringLiteral("Gone"))));
    QSignalSpy closing(m_dialog->view(), &ProfileTableView::closeRequested);

    QTest::mouseClick(actions(0)->loadButton(), Qt::LeftButton);
    QTRY_COMPARE(m_fixture->notices->seen.size(), 1);
    QCOMPARE(m_fixture->notices->seen.at(0).first, QStringLiteral("Error - read"));
    QTest::qWait(20);
    QCOMPARE(m_fixture->notices->seen.size(), 1); // no notice of the view's own
    QCOMPARE(closing.size(), 0);
    QVERIFY(m_dialog && m_dialog->isOpen());
    // A failed load must not leave the program believing that a configuration is loaded.
    QVERIFY(!ProductController::to().configLoaded.value());
}

void TstProfileManager::listingFillsAsFilesAreFound()
{
    constexpr int count = 6;
    for (int i = 0; i < count; ++i)
        QVERIFY(m_fixture->putProfile(QStringLiteral("P%1").arg(i), QStringLiteral("d%1").arg(i)));
    // As the home page opens it: the listing runs while the manager shows.
    m_dialog = ProfileManagerDialog::openWithListing(m_fixture->root->session(), m_window);
    QVERIFY(m_dialog->isOpen());
    QList<int> shown;
    // Notes the row count at each rebuild, skipping repeats, so several rebuilds with the same
    // rows count once. The connection is made before the event loop runs again, so the first row
    // is not missed.
    connect(table(), &Editable::rebuilt, this, [this, &shown] {
        if (shown.isEmpty() || shown.last() != table()->rowCount())
            shown.append(table()->rowCount());
    });

    QTRY_COMPARE(table()->rowCount(), count);
    // Lets a late rebuild show itself, which would add a further count to the list.
    QTest::qWait(10);
    // Each file found adds its row at once; a table filled in one go would give only {6}.
    QCOMPARE(shown, (QList<int>{1, 2, 3, 4, 5, 6}));
    QStringList names;
    for (int r = 0; r < count; ++r)
        names << table()->field(r, 0)->text();
    // Sorted because the order in which the files are found is not part of the check.
    names.sort();
    QCOMPARE(names, QStringList({"P0", "P1", "P2", "P3", "P4", "P5"}));
}

QTEST_MAIN(TstProfileManager)
#include "tst_profile_manager.moc"
