// The question dialog: its table of questions, its buttons, and the core's question service
// answered through an awaitable that runs no nested event loop.

#include "core/UiServices.h"
#include "gui/Theme.h"
#include "WidgetServices.h"
#include "widgets/Buttons.h"
#include "widgets/QuestionDialog.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalSpy>
#include <QTextDocument>
#include <QVBoxLayout>
#include <QtTest>
#include <optional>

using namespace kestova;

namespace {

// Keeps the answer of a question asked without waiting for it.
struct Answer {
    std::optional<bool> value;
};

QCoro::Task<> askInto(std::shared_ptr<Answer> answer, QString title, QString content)
{
    const bool yes = co_await ui::questions().ask(title, content);
    answer->value = yes;
}

QuestionDialog *openDialogIn(QWidget *window)
{
    const auto dialogs = window->findChildren<QuestionDialog *>();
    for (QuestionDialog *d : dialogs) {
        if (d->isOpen())
            return d;
    }
    return nullptr;
}

} // namespace

class TstQuestionDialog : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() { theme::loadFonts(); }
    void init();
    void cleanup();

    void questionTable_data();
    void questionTable();
    void showsTitleContentAndButtons();
    void answersThroughTheService_data();
    void answersThroughTheService();
    void yesRunsConfirmAndStaysOpenUnlessItCloses();
    void noClosesOnlyTheQuestion();
    void noButtonHasFocusAtFirstAndTabStaysInside();
    void selectKeyActivatesTheFocusedButton();
    void barrierTakesThePointer();
    void dismissibleBarrierCountsAsNo();
    void windowGoneWhileAskingCountsAsNo();
    void noWindowDeclines();
    void textScaleClamped();

private:
    QWidget *m_window = nullptr;
    QLineEdit *m_edit = nullptr;
    WidgetServices m_services;
};

void TstQuestionDialog::init()
{
    m_window = new QWidget;
    m_window->resize(1024, 480);
    auto *layout = new QVBoxLayout(m_window);
    m_edit = new QLineEdit(m_window);
    layout->addWidget(m_edit);
    m_window->show();
    QVERIFY(QTest::qWaitForWindowExposed(m_window));
    m_window->activateWindow();
    m_services = installWidgetServices(m_window);
}

void TstQuestionDialog::cleanup()
{
    uninstallWidgetServices();
    m_services = {};
    delete m_window;
    m_window = nullptr;
    theme::setPlatformTextScale(1.0);
}

void TstQuestionDialog::questionTable_data()
{
    QTest::addColumn<int>("question");
    QTest::addColumn<QString>("title");
    QTest::addColumn<QString>("content");
    QTest::newRow("Overwrite") << int(Question::Overwrite) << "Overwrite" << "Do you realy want to overwrite this profile?";
    QTest::newRow("Delete") << int(Question::Delete) << "Delete" << "Do you realy want to delete this profile?";
    QTest::newRow("Close") << int(Question::Close) << "Close" << "There is edited fields, \ndo you realy want to close?";
    QTest::newRow("Exit") << int(Question::Exit) << "Exit" << "Do you realy want to exit?";
    QTest::newRow("Device Connection") << int(Question::DeviceConnection) << "Device Connection"
                                       << "New connection established, \ndo you want to load parameters?";
}

void TstQuestionDialog::questionTable()
{
    QFETCH(int, question);
    QFETCH(QString, title);
    QFETCH(QString, content);
    const QuestionText t = QuestionDialog::text(Question(question));
    QCOMPARE(t.title, title);
    QCOMPARE(t.content, content);
    QCOMPARE(QuestionDialog::byTitle(title).content, content);
    QVERIFY(QuestionDialog::table().size() == 5);
    auto *d = QuestionDialog::create(Question(question), {}, m_window);
    QCOMPARE(d->title(), title);
    QCOMPARE(d->content(), content);
    delete d;
}

void TstQuestionDialog::showsTitleContentAndButtons()
{
    auto *d = QuestionDialog::create(Question::Close, {}, m_window);
    d->open();
    QVERIFY(d->isVisible());
    QCOMPARE(d->titleLabel()->text(), QStringLiteral("Close"));
    // The line break of the content is kept (two lines at the style's line height).
    QTextDocument shown;
    shown.setHtml(d->contentLabel()->text());
    QCOMPARE(shown.toPlainText(), QStringLiteral("There is edited fields, \ndo you realy want to close?"));
    QCOMPARE(d->contentLabel()->textFormat(), Qt::RichText);
    QCOMPARE(d->titleLabel()->textFormat(), Qt::PlainText);
    QCOMPARE(d->noButton()->text(), QStringLiteral("No"));
    QCOMPARE(d->yesButton()->text(), QStringLiteral("Yes"));
    // "No" then "Yes", at the end of the dialog, both in the accent colour.
    QVERIFY(d->noButton()->geometry().right() < d->yesButton()->geometry().left());
    QVERIFY(d->yesButton()->geometry().right() > d->width() / 2);
    QCOMPARE(d->noButton()->textColor(), theme::color(theme::ColorRole::Accent));
    QCOMPARE(d->yesButton()->textColor(), theme::color(theme::ColorRole::Accent));
    // Centred in the window, within it, and wide enough for its longest line.
    const QRect inWindow(d->mapTo(m_window, QPoint(0, 0)), d->size());
    QVERIFY(m_window->rect().contains(inWindow));
    QVERIFY(qAbs(inWindow.center().x() - m_window->rect().center().x()) <= 1);
    const QFontMetrics fm(d->contentLabel()->font());
    QVERIFY(d->contentLabel()->contentsRect().width() >= fm.horizontalAdvance(QStringLiteral("do you realy want to close?")));
    QCOMPARE(d->cornerRadius(), 10.0);
    d->reject();
}

void TstQuestionDialog::answersThroughTheService_data()
{
    QTest::addColumn<QString>("how");
    QTest::addColumn<bool>("expected");
    QTest::newRow("Yes") << "yes" << true;
    QTest::newRow("No") << "no" << false;
    QTest::newRow("Escape counts as No") << "escape" << false;
    QTest::newRow("back key counts as No") << "back" << false;
}

void TstQuestionDialog::answersThroughTheService()
{
    QFETCH(QString, how);
    QFETCH(bool, expected);
    auto answer = std::make_shared<Answer>();
    const QuestionText t = QuestionDialog::text(Question::DeviceConnection);
    askInto(answer, t.title, t.content);
    // ask() returned to us while the question is open: it spins no event loop of its own.
    QuestionDialog *d = openDialogIn(m_window);
    QVERIFY(d);
    QCOMPARE(d->title(), t.title);
    QVERIFY(!answer->value.has_value());

    if (how == u"yes")
        QTest::mouseClick(d->yesButton(), Qt::LeftButton);
    else if (how == u"no")
        QTest::mouseClick(d->noButton(), Qt::LeftButton);
    else if (how == u"escape")
        QTest::keyClick(d, Qt::Key_Escape);
    else
        QTest::keyClick(d, Qt::Key_Back);

    // The answer arrives from the event loop, after the dialog finished its own handling.
    QVERIFY(!answer->value.has_value());
    QTRY_VERIFY(answer->value.has_value());
    QCOMPARE(*answer->value, expected);
    QVERIFY(!openDialogIn(m_window));
}

void TstQuestionDialog::yesRunsConfirmAndStaysOpenUnlessItCloses()
{
    int confirmed = 0;
    auto *d = QuestionDialog::create(Question::Overwrite, [&] { ++confirmed; }, m_window);
    QPointer<QuestionDialog> guard(d);
    d->open();
    QTest::mouseClick(d->yesButton(), Qt::LeftButton);
    QTest::mouseClick(d->yesButton(), Qt::LeftButton);
    QCOMPARE(confirmed, 2); // once per click
    QVERIFY(d->isOpen());
    QVERIFY(d->isVisible());
    // A confirm action that closes the question.
    d->setOnConfirm([&] {
        ++confirmed;
        guard->accept();
    });
    QTest::mouseClick(d->yesButton(), Qt::LeftButton);
    QCOMPARE(confirmed, 3);
    QVERIFY(!d->isOpen());
    QCOMPARE(d->result(), int(ModalDialog::Accepted));
    QTRY_VERIFY(guard.isNull());
}

void TstQuestionDialog::noClosesOnlyTheQuestion()
{
    int confirmed = 0;
    auto *d = QuestionDialog::create(Question::Delete, [&] { ++confirmed; }, m_window);
    QSignalSpy finished(d, &ModalDialog::finished);
    d->open();
    QTest::mouseClick(d->noButton(), Qt::LeftButton);
    QCOMPARE(confirmed, 0);
    QCOMPARE(finished.count(), 1);
    QCOMPARE(finished.at(0).at(0).toInt(), int(ModalDialog::Rejected));
    QVERIFY(m_window->isVisible());
    QVERIFY(m_edit->isVisible());
    QCOMPARE(m_window->childAt(m_edit->geometry().center()), m_edit);
}

void TstQuestionDialog::noButtonHasFocusAtFirstAndTabStaysInside()
{
    m_edit->setFocus();
    auto *d = QuestionDialog::create(Question::Exit, {}, m_window);
    d->open();
    QVERIFY(!d->noButton()->hasFocus());
    QVERIFY(!d->yesButton()->hasFocus());
    QVERIFY(!m_edit->hasFocus());
    QVERIFY(d->hasFocus());
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    QVERIFY(d->noButton()->hasFocus());
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    QVERIFY(d->yesButton()->hasFocus());
    // Focus never leaves the question for the window beneath.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    QVERIFY(d->isAncestorOf(QApplication::focusWidget()));
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Backtab);
    QVERIFY(d->isAncestorOf(QApplication::focusWidget()));
    d->reject();
    // The focus goes back where it was.
    QVERIFY(m_edit->hasFocus());
}

void TstQuestionDialog::selectKeyActivatesTheFocusedButton()
{
    auto answer = std::make_shared<Answer>();
    askInto(answer, QStringLiteral("Exit"), QStringLiteral("Do you realy want to exit?"));
    QuestionDialog *d = openDialogIn(m_window);
    QVERIFY(d);
    d->yesButton()->setFocus(Qt::TabFocusReason);
    QTest::keyClick(d->yesButton(), Qt::Key_Select);
    QTRY_VERIFY(answer->value.has_value());
    QVERIFY(*answer->value);
}

void TstQuestionDialog::barrierTakesThePointer()
{
    auto *d = QuestionDialog::create(Question::Exit, {}, m_window);
    d->open();
    QVERIFY(!d->barrierDismissible());
    // Nothing of the window beneath is reachable: every point hits the barrier or the question.
    for (const QPoint &p : {QPoint(5, 5), m_edit->geometry().center(), QPoint(1000, 470)}) {
        QWidget *hit = m_window->childAt(p);
        QVERIFY(hit == d->barrier() || d->barrier()->isAncestorOf(hit));
    }
    QCOMPARE(m_window->childAt(QPoint(5, 5)), d->barrier());
    // A click beside the question does nothing when the barrier is not dismissible.
    QTest::mouseClick(d->barrier(), Qt::LeftButton, {}, QPoint(5, 5));
    QVERIFY(d->isOpen());
    d->reject();
}

void TstQuestionDialog::dismissibleBarrierCountsAsNo()
{
    int confirmed = 0;
    auto *d = QuestionDialog::create(Question::Exit, [&] { ++confirmed; }, m_window);
    d->setBarrierDismissible(true);
    QSignalSpy finished(d, &ModalDialog::finished);
    d->open();
    // A click on the question itself does not close it.
    QTest::mouseClick(d->barrier(), Qt::LeftButton, {}, d->geometry().center());
    QCOMPARE(finished.count(), 0);
    QTest::mouseClick(d->barrier(), Qt::LeftButton, {}, QPoint(5, 5));
    QCOMPARE(finished.count(), 1);
    QCOMPARE(finished.at(0).at(0).toInt(), int(ModalDialog::Rejected));
    QCOMPARE(confirmed, 0);
}

void TstQuestionDialog::windowGoneWhileAskingCountsAsNo()
{
    auto answer = std::make_shared<Answer>();
    askInto(answer, QStringLiteral("Exit"), QStringLiteral("Do you realy want to exit?"));
    QVERIFY(openDialogIn(m_window));
    delete m_window; // takes the dialog with it
    m_window = nullptr;
    QTRY_VERIFY(answer->value.has_value());
    QVERIFY(!*answer->value);
}

void TstQuestionDialog::noWindowDeclines()
{
    DialogQuestions questions(nullptr);
    bool done = false;
    bool yes = true;
    auto task = [](DialogQuestions &q, bool &done, bool &yes) -> QCoro::Task<> {
        yes = co_await q.ask(QStringLiteral("Exit"), QStringLiteral("Do you realy want to exit?"));
        done = true;
    };
    task(questions, done, yes);
    QVERIFY(done);
    QVERIFY(!yes);
}

void TstQuestionDialog::textScaleClamped()
{
    // Texts at the platform's scale held within 1.15 to 1.35.
    for (auto [platform, used] : {std::pair{1.0, 1.15}, std::pair{1.25, 1.25}, std::pair{2.0, 1.35}}) {
        theme::setPlatformTextScale(platform);
        auto *d = QuestionDialog::create(Question::Exit, {}, m_window);
        QCOMPARE(d->titleLabel()->font().pixelSize(), qRound(19 * used));
        QCOMPARE(d->contentLabel()->font().pixelSize(), qRound(15.5 * used));
        QCOMPARE(d->yesButton()->font().pixelSize(), qRound(16 * used));
        delete d;
    }
}

QTEST_MAIN(TstQuestionDialog)
#include "tst_question_dialog.moc"
