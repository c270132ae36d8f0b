#pragma once

#include <QWidget>

namespace kestova {


class ProfileTableView : public QWidget {
    Q_OBJECT
public:
    explicit ProfileTableView(QWidget *parent = nullptr);

    // The close path of the profile manager (its close button, Escape, the window's back
    // action): asks first when rows are being edited, then emits closeRequested.
    void askToClose();

signals:
    // The host dialog closes on this.
    void closeRequested();
};

} // namespace kestova
