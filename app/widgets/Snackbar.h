#pragma once

#include "core/UiServices.h"

#include <QPointer>
#include <QTimer>
#include <QVariantAnimation>
#include <QWidget>
#include <chrono>

class QLabel;

namespace kestova {

// A transient notice at the top of the window: a white card, 20 from the window's edges,
// with a title, a message and a status icon. A title that contains "Success" (case-sensitive)
// gets a green "done" icon and stays 4 seconds; any other title a red "error" icon for 10
// seconds. Shadow: black at 45 %, 3 right and 3 down, blur 3. A click dismisses it.
class Snackbar : public QWidget {
    Q_OBJECT
public:
    static constexpr int margin = 20;
    static constexpr std::chrono::milliseconds successDuration{4000};
    static constexpr std::chrono::milliseconds errorDuration{10000};
    static constexpr int slideMs = 250;
    static inline const QColor successColor = QColor(0x4C, 0xAF, 0x50); // green
    static inline const QColor errorColor = QColor(0xF4, 0x43, 0x36);   // red

    static bool isSuccessTitle(const QString &title) { return title.contains(QStringLiteral("Success")); }

    // timeScale shortens the stay (tests); 1 in the tool.
    Snackbar(QWidget *host, const QString &title, const QString &message, qreal timeScale = 1.0);

    QString title() const { return m_title; }
    QString message() const { return m_message; }
    bool isSuccess() const { return m_success; }
    QString iconName() const { return m_success ? QStringLiteral("done") : QStringLiteral("error"); }
    QColor statusColor() const { return m_success ? successColor : errorColor; }
    std::chrono::milliseconds duration() const { return m_success ? successDuration : errorDuration; }
    // The time it really stays (duration x time scale).
    int stayMs() const { return m_stay.interval(); }
    bool isDismissed() const { return m_dismissed; }

    // The card's rectangle in the window (without the shadow's room).
    QRect cardGeometry() const;

    // Takes it away now (it deletes itself on the event loop).
    void dismiss();

    QSize sizeHint() const override;

signals:
    void dismissed();

protected:
    void paintEvent(QPaintEvent *e) override;
    void mousePressEvent(QMouseEvent *e) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void place();

    QPointer<QWidget> m_window;
    QString m_title;
    QString m_message;
    bool m_success;
    bool m_dismissed = false;
    QLabel *m_titleLabel = nullptr;
    QLabel *m_messageLabel = nullptr;
    QTimer m_stay;
    QVariantAnimation m_slide;
    qreal m_slideValue = 0; // 0 above the window, 1 in place
};

// The notice sink of the window: each notice becomes a Snackbar, replacing the one shown.
class SnackbarNotices : public QObject, public NoticeSink {
    Q_OBJECT
public:
    explicit SnackbarNotices(QWidget *host = nullptr);
    ~SnackbarNotices() override;

    void setHost(QWidget *host) { m_host = host; }
    void setTimeScale(qreal scale) { m_timeScale = scale; }

    void showNotice(const QString &title, const QString &message) override;

    // The notice shown now, or null.
    Snackbar *current() const;

signals:
    void noticeShown(Snackbar *snackbar);

private:
    QPointer<QWidget> m_host;
    QPointer<Snackbar> m_current;
    qreal m_timeScale = 1.0;
};

} // namespace kestova
