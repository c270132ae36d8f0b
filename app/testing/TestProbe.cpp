#include "testing/TestProbe.h"

#include "Controllers/ProductController.h"
#include "Services/USB_API.h"
#include "widgets/PillTabBar.h"
#include "screens/configuration/InputView.h"
#include "widgets/DropdownSelector.h"
#include "widgets/Snackbar.h"
#include "widgets/loader.h"
#include "widgets/selectable_item.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QApplication>
#include <QComboBox>
#include <QJsonArray>
#include <QJsonDocument>
#include <QLabel>
#include <QLineEdit>
#include <QSocketNotifier>
#include <QWidget>
#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <fcntl.h>
#include <sys/socket.h>
#include <unistd.h>

namespace kestova {

namespace {

bool isClass(const QObject *o, const QString &name)
{
    const QByteArray wanted = name.toLatin1();
    const QByteArray suffix = "::" + wanted;
    for (const QMetaObject *m = o->metaObject(); m; m = m->superClass()) {
        const QByteArray c(m->className());
        if (c == wanted || c.endsWith(suffix))
            return true;
    }
    return false;
}

QString textOf(const QWidget *w)
{
    if (auto *item = qobject_cast<const SelectableItem *>(w))
        return item->text();
    if (auto *tiles = qobject_cast<const ChannelTiles *>(w))
        return tiles->labels().join(QLatin1Char(' '));
    if (auto *snack = qobject_cast<const Snackbar *>(w))
        return snack->title() + QStringLiteral(": ") + snack->message();
    if (auto *drop = qobject_cast<const DropdownSelector *>(w))
        return drop->value();
    if (auto *combo = qobject_cast<const QComboBox *>(w))
        return combo->currentText();
    if (auto *button = qobject_cast<const QAbstractButton *>(w))
        return button->text();
    if (auto *label = qobject_cast<const QLabel *>(w))
        return label->text();
    if (auto *edit = qobject_cast<const QLineEdit *>(w))
        return edit->text();
    return w->property("text").toString();
}

bool within(const QWidget *w, const QString &ancestor)
{
    for (const QWidget *p = w->parentWidget(); p; p = p->parentWidget()) {
        if (p->objectName() == ancestor || isClass(p, ancestor))
            return true;
    }
    return false;
}

bool matches(const QWidget *w, const QJsonObject &c)
{
    if (!c.value(QStringLiteral("all")).toBool(false) && !w->isVisible())
        return false;
    const auto wanted = [&c](const char *key, const QString &actual) {
        const QJsonValue v = c.value(QLatin1String(key));
        return v.isUndefined() || v.toString() == actual;
    };
    if (c.contains(QStringLiteral("class")) && !isClass(w, c.value(QStringLiteral("class")).toString()))
        return false;
    if (!wanted("name", w->objectName()) || !wanted("tip", w->toolTip()) || !wanted("acc", w->accessibleName()))
        return false;
    if (c.contains(QStringLiteral("text")) && textOf(w) != c.value(QStringLiteral("text")).toString())
        return false;
    if (c.contains(QStringLiteral("within")) && !within(w, c.value(QStringLiteral("within")).toString()))
        return false;
    if (c.contains(QStringLiteral("at"))) {
        const QJsonArray at = c.value(QStringLiteral("at")).toArray();
        const QPoint point(at.at(0).toInt(), at.at(1).toInt());
        if (!QRect(w->mapToGlobal(QPoint(0, 0)), w->size()).contains(point))
            return false;
    }
    return true;
}

QJsonObject rectJson(const QRect &r, const QString &prefix = QString())
{
    return {{prefix + QStringLiteral("x"), r.x()},
            {prefix + QStringLiteral("y"), r.y()},
            {prefix + QStringLiteral("w"), r.width()},
            {prefix + QStringLiteral("h"), r.height()}};
}

// Whether a click at `global` lands on `w` (or on a child of it). A widget that lets the
// pointer through (a grid's tile) is reached when the click lands on the widget that takes
// the pointer in its place.
bool reaches(const QWidget *w, QPoint global)
{
    const QWidget *at = QApplication::widgetAt(global);
    if (!at)
        return false;
    if (at == w || w->isAncestorOf(at))
        return true;
    const QWidget *taker = w;
    while (taker && taker->testAttribute(Qt::WA_TransparentForMouseEvents))
        taker = taker->parentWidget();
    return taker != w && at == taker;
}

QJsonObject describe(const QWidget *w)
{
    const QRect full(w->mapToGlobal(QPoint(0, 0)), w->size());
    // The part not clipped away by a scroll area or a parent's edge.
    const QRect seen = w->visibleRegion().boundingRect();
    const QRect shown(w->mapToGlobal(seen.topLeft()), seen.size());
    QJsonObject o = rectJson(full);
    const QJsonObject v = rectJson(shown, QStringLiteral("v"));
    for (auto it = v.begin(); it != v.end(); ++it)
        o.insert(it.key(), it.value());
    o.insert(QStringLiteral("class"), QString::fromLatin1(w->metaObject()->className()));
    o.insert(QStringLiteral("name"), w->objectName());
    o.insert(QStringLiteral("text"), textOf(w));
    o.insert(QStringLiteral("tip"), w->toolTip());
    o.insert(QStringLiteral("acc"), w->accessibleName());
    o.insert(QStringLiteral("visible"), w->isVisible());
    o.insert(QStringLiteral("enabled"), w->isEnabled());
    o.insert(QStringLiteral("focus"), w->hasFocus());
    o.insert(QStringLiteral("hit"), !shown.isEmpty() && reaches(w, shown.center()));
    for (const char *p : {"selected", "selectable", "checked"}) {
        const QVariant value = w->property(p);
        if (value.isValid())
            o.insert(QLatin1String(p), value.toBool());
    }
    return o;
}

QList<QWidget *> find(const QJsonObject &criteria)
{
    QList<QWidget *> found;
    for (QWidget *w : QApplication::allWidgets()) {
        if (matches(w, criteria))
            found.append(w);
    }
    // Reading order, so that "the first" means the same in every run.
    std::sort(found.begin(), found.end(), [](QWidget *a, QWidget *b) {
        const QPoint pa = a->mapToGlobal(QPoint(0, 0)), pb = b->mapToGlobal(QPoint(0, 0));
        return pa.y() != pb.y() ? pa.y() < pb.y() : pa.x() < pb.x();
    });
    return found;
}

QJsonArray itemsOf(QWidget *w)
{
    QJsonArray out;
    auto item = [&out](const QString &text, const QRect &global, const QWidget *owner) {
        QJsonObject o = rectJson(global);
        o.insert(QStringLiteral("row"), out.size());
        o.insert(QStringLiteral("text"), text);
        o.insert(QStringLiteral("hit"), reaches(owner, global.center()));
        out.append(o);
    };
    if (auto *tabs = qobject_cast<PillTabBar *>(w)) {
        for (int i = 0; i < tabs->count(); ++i) {
            const QRect r = tabs->tabRect(i);
            item(tabs->tabText(i), QRect(tabs->mapToGlobal(r.topLeft()), r.size()), tabs);
        }
        return out;
    }
    QAbstractItemView *view = qobject_cast<QAbstractItemView *>(w);
    if (auto *combo = qobject_cast<QComboBox *>(w))
        view = combo->view();
    if (!view || !view->model())
        return out;
    QWidget *port = view->viewport();
    for (int row = 0; row < view->model()->rowCount(view->rootIndex()); ++row) {
        const QModelIndex index = view->model()->index(row, 0, view->rootIndex());
        // Rows scrolled out of sight are listed with an empty rectangle.
        const QRect r = view->visualRect(index).intersected(port->rect());
        const QRect global = r.isEmpty() ? QRect() : QRect(port->mapToGlobal(r.topLeft()), r.size());
        QJsonObject o = rectJson(global);
        o.insert(QStringLiteral("row"), row);
        o.insert(QStringLiteral("text"), index.data(Qt::DisplayRole).toString());
        o.insert(QStringLiteral("hit"), port->isVisible() && !global.isEmpty() && reaches(port, global.center()));
        out.append(o);
    }
    return out;
}

} // namespace

TestProbe *TestProbe::startIfRequested(const WidgetServices &services, QObject *parent)
{
    const QByteArray value = qgetenv("KESTOVA_TEST_PROBE_FD");
    if (value.isEmpty())
        return nullptr;
    bool ok = false;
    const int fd = value.toInt(&ok);
    int type = 0;
    socklen_t length = sizeof type;
    // Only a socket handed down on purpose: never a terminal or a file by mistake.
    if (!ok || fd < 3 || ::getsockopt(fd, SOL_SOCKET, SO_TYPE, &type, &length) != 0 || type != SOCK_STREAM) {
        std::fprintf(stderr, "kestova: KESTOVA_TEST_PROBE_FD=%s is not a connected stream socket; no probe\n",
                     value.constData());
        return nullptr;
    }
    return new TestProbe(fd, services, parent);
}

TestProbe::TestProbe(int fd, const WidgetServices &services, QObject *parent)
    : QObject(parent)
    , m_fd(fd)
    , m_services(services)
{
    ::fcntl(m_fd, F_SETFD, FD_CLOEXEC);
    ::fcntl(m_fd, F_SETFL, ::fcntl(m_fd, F_GETFL) | O_NONBLOCK);
    m_notifier = new QSocketNotifier(m_fd, QSocketNotifier::Read, this);
    connect(m_notifier, &QSocketNotifier::activated, this, &TestProbe::readRequests);
    if (m_services.notices) {
        connect(m_services.notices.get(), &SnackbarNotices::noticeShown, this, [this](Snackbar *s) {
            m_notices.append({s->title(), s->message()});
        });
    }
}

void TestProbe::readRequests()
{
    char buffer[4096];
    while (true) {
        const ssize_t n = ::read(m_fd, buffer, sizeof buffer);
        if (n > 0) {
            m_pending.append(buffer, n);
            continue;
        }
        if (n == 0) {
            // The test went away: nobody to answer any more.
            m_notifier->setEnabled(false);
        } else if (errno == EINTR) {
            continue;
        }
        break;
    }
    qsizetype end;
    while ((end = m_pending.indexOf('\n')) >= 0) {
        const QByteArray line = m_pending.left(end);
        m_pending.remove(0, end + 1);
        QJsonParseError error{};
        const QJsonDocument doc = QJsonDocument::fromJson(line, &error);
        if (!doc.isObject())
            reply({{QStringLiteral("error"), QStringLiteral("not a JSON object: ") + error.errorString()}});
        else
            reply(answer(doc.object()));
    }
}

QJsonObject TestProbe::answer(const QJsonObject &request) const
{
    const QString op = request.value(QStringLiteral("op")).toString();
    if (op == QLatin1String("find")) {
        QJsonArray out;
        for (QWidget *w : find(request))
            out.append(describe(w));
        return {{QStringLiteral("widgets"), out}};
    }
    if (op == QLatin1String("items")) {
        const QList<QWidget *> found = find(request);
        if (found.size() != 1)
            return {{QStringLiteral("error"), QStringLiteral("%1 widgets match").arg(found.size())}};
        return {{QStringLiteral("items"), itemsOf(found.first())}};
    }
    if (op == QLatin1String("state")) {
        QJsonArray notices;
        for (const auto &[title, message] : m_notices)
            notices.append(QJsonObject{{QStringLiteral("title"), title}, {QStringLiteral("message"), message}});
        const LoadingOverlayController *loader = m_services.loader.get();
        // Whether the configuration waits to be sent, and whether a unit is selected.
        const ProductController *product = ControllerRegistry::find<ProductController>();
        return {{QStringLiteral("overlay"), loader && (loader->isShown() || loader->isRequested())},
                {QStringLiteral("overlayTimes"), loader ? loader->timesShown() : 0},
                {QStringLiteral("notices"), notices},
                {QStringLiteral("configChanged"), product && product->configChanged()},
                {QStringLiteral("unitSelected"), product && product->usbApi && product->usbApi->device() != nullptr}};
    }
    return {{QStringLiteral("error"), QStringLiteral("unknown op \"%1\"").arg(op)}};
}

void TestProbe::reply(const QJsonObject &object)
{
    QByteArray bytes = QJsonDocument(object).toJson(QJsonDocument::Compact);
    bytes.append('\n');
    qsizetype done = 0;
    while (done < bytes.size()) {
        const ssize_t n = ::write(m_fd, bytes.constData() + done, size_t(bytes.size() - done));
        if (n > 0) {
            done += n;
        } else if (n < 0 && (errno == EAGAIN || errno == EINTR)) {
            // The test reads every reply before it asks again; this is a short wait.
            ::usleep(1000);
        } else {
            return;
        }
    }
}

} // namespace kestova
