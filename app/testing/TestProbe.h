#pragma once

#include "WidgetServices.h"

#include <QByteArray>
#include <QJsonObject>
#include <QList>
#include <QObject>
#include <QPair>
#include <QString>

class QSocketNotifier;

namespace kestova {

// Test-only window probe, for the end-to-end test that drives kestova with real X input.
// Off unless KESTOVA_TEST_PROBE_FD names a connected socket the test passed down; without
// the variable nothing of it exists. Over that socket the test sends one JSON request per
// line and gets one JSON reply per line:
//
//   {"op":"find", criteria...}   the visible widgets that match, with their screen rectangle,
//                                 text, enabled state and whether a click at their centre
//                                 would reach them ("hit")
//   {"op":"items", criteria...}  the rows of the item view (or combo box, or tab bar) that
//                                 matches, with their screen rectangles
//   {"op":"state"}               the loading overlay and the notices shown so far
//
// Criteria (all optional, all must hold): "class" (a class the widget is or derives from,
// with or without the namespace), "name" (object name), "text", "tip" (tool tip), "acc"
// (accessible name), "within" (an ancestor's object name or class), "at" ([x, y]: the widget
// covers that screen point), "all" (true: hidden widgets too). It only reads the widgets; it never clicks or types for the test.
class TestProbe : public QObject {
    Q_OBJECT
public:
    // Starts the probe when the variable is set; returns null otherwise.
    static TestProbe *startIfRequested(const WidgetServices &services, QObject *parent);

private:
    TestProbe(int fd, const WidgetServices &services, QObject *parent);
    void readRequests();
    QJsonObject answer(const QJsonObject &request) const;
    void reply(const QJsonObject &object);

    int m_fd;
    QSocketNotifier *m_notifier = nullptr;
    QByteArray m_pending;
    WidgetServices m_services;
    QList<QPair<QString, QString>> m_notices;
};

} // namespace kestova
