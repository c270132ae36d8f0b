#pragma once

#include "widgets/Buttons.h"
#include "widgets/ModalDialog.h"

#include <QAbstractListModel>
#include <QThreadPool>
#include <QHash>
#include <QSet>
#include <QList>
#include <QPixmap>
#include <QString>
#include <optional>

class QLabel;
class QLineEdit;
class QListView;
class QStackedWidget;

namespace kestova {

// One country of the asset "countries.json".
struct Country {
    QString code;     // ISO code, upper case ("LT")
    QString name;     // "Lithuania"
    QString dialCode; // "+370"
};

namespace countries {

// Every country of the list, in the file's order; empty (and one diagnostic line) when the
// asset cannot be read. Loaded once.
const QList<Country> &all();
// The country of a code, compared without regard to case; a longer code counts by its first
// two characters.
std::optional<Country> find(const QString &code);
// The picker's search: the name contains the text, or the ISO code or the dial code starts
// with it, without regard to case; the dial code's "+" may be left out. An empty text
// matches every country. The name is looked up
// in the window's language or in English.
bool matches(const Country &country, const QString &text);
// The country's name in the window's language (CLDR's, from the asset "countryNames.json"),
// or in `language`; the list's English name where that has none.
QString displayName(const Country &country);
QString displayName(const Country &country, const QString &language);

} // namespace countries

// Flags drawn to pixmaps of one size off the UI thread: the picker lists 250 of them, some
// with large drawings, and typing must not wait for them. A flag that is not drawn yet is a
// null pixmap; ready() follows when it is.
class FlagCache : public QObject {
    Q_OBJECT
public:
    static FlagCache &instance();

    // The flag of a code at `size` (4:3 inside it) for a device pixel ratio; null while it
    // is being drawn or when none is shipped.
    QPixmap pixmap(const QString &code, QSize size, qreal dpr = 1.0);
    // Draws at once, on this thread (a single flag, or a test that needs it now).
    QPixmap pixmapNow(const QString &code, QSize size, qreal dpr = 1.0);
    // Waits until every drawing started so far has ended (tests and benchmarks).
    void waitForDrawings();

    ~FlagCache() override;

signals:
    void ready(const QString &code);

private:
    FlagCache();
    static QString key(const QString &code, QSize size, qreal dpr);
    // Its own threads, so that no drawing outlives the cache it reports to.
    QThreadPool m_pool;
    QHash<QString, QPixmap> m_done;
    QSet<QString> m_pending;
    QSet<QString> m_missing;
};

// The countries the picker offers, narrowed by the search text.
class CountryListModel : public QAbstractListModel {
    Q_OBJECT
public:
    enum Roles { CodeRole = Qt::UserRole + 1 };

    explicit CountryListModel(QSize flagSize, QObject *parent = nullptr);

    void setFilter(const QString &text);
    QString filter() const { return m_filter; }
    // The code of a row.
    QString codeAt(int row) const;

    int rowCount(const QModelIndex &parent = QModelIndex()) const override;
    QVariant data(const QModelIndex &index, int role) const override;

private:
    QSize m_flagSize;
    QString m_filter;
    QList<int> m_rows; // indices into countries::all()
};

// The country picker: a warning title with a close button, a search field and the list of
// countries with their flags. Choosing a country emits chosen(code) and closes the picker;
// the close button, Escape and the back action close it without a choice.
class CountryPicker : public ModalDialog {
    Q_OBJECT
public:
    static inline const QString warning = QStringLiteral(" Changing country will reset the channel list!");
    static inline const QString searchHint = QStringLiteral("Search...");
    static inline const QString noneFound = QStringLiteral("No country found.");

    explicit CountryPicker(QWidget *host);

    QLineEdit *searchField() const { return m_search; }
    QListView *list() const { return m_list; }
    QAbstractButton *closeButton() const { return m_close; }
    CountryListModel *model() const { return m_model; }
    // Whether the list area shows "No country found." instead of the list.
    bool showsNoneFound() const;
    // The codes listed, in order.
    QStringList listedCodes() const;
    // Chooses the country of a row, as a click on it does.
    void choose(int row);

signals:
    void chosen(const QString &code);

protected:
    QSize maximumDialogSize(const QSize &windowSize) const override;
    QSize sizeHint() const override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void applyFilter(const QString &text);

    QLineEdit *m_search = nullptr;
    QListView *m_list = nullptr;
    QLabel *m_none = nullptr;
    QStackedWidget *m_listArea = nullptr;
    IconButton *m_close = nullptr;
    CountryListModel *m_model = nullptr;
};

// The side menu's country button: the flag and the name of a country on one line, fading
// out where the name is too long; the code alone for a code the list does not know.
class CountryButton : public InkButton {
    Q_OBJECT
public:
    CountryButton(qreal textScale, QWidget *parent = nullptr);

    // Shows the country of `code` (by its first two characters).
    void setCountry(const QString &code);
    QString code() const { return m_code; }
    // What the button reads: the country's name, or the code when the list lacks it.
    QString label() const { return m_label; }
    bool hasFlag() const { return !m_flag.isNull(); }

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

protected:
    void paintEvent(QPaintEvent *e) override;
    void changeEvent(QEvent *e) override;

private:
    QString m_code;
    QString m_label;
    QIcon m_flag;
};

} // namespace kestova
