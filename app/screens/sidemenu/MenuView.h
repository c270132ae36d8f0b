#pragma once

#include "screens/sidemenu/MenuModel.h"
#include "screens/sidemenu/RecordsModel.h"

#include <QPointer>
#include <QStringList>
#include <QWidget>

class QAbstractButton;
class QCheckBox;
class QLabel;
class QScrollArea;

namespace kestova {

struct DrawerHandle;
class Card;
class DropdownSelector;
class CountryButton;
class CountryPicker;
class IconButton;
class InfoLine;
class TextButton;
class Watcher;

// The side drawer's menu: what the tool knows of the unit (identity and temperature, with a
// button that resets the recorded highest temperature), the model's picture, and the country
// that selects the channel plan. It keeps nothing of its own: every group is rebuilt from
// the controller that holds it. Below them the records: the installation report, the
// last visits of the unit, the send preferences and the shared folder.
class MenuView : public QWidget {
    Q_OBJECT
public:
    MenuView(const CoreSession &core, DrawerHandle &drawer, QWidget *parent = nullptr);
    ~MenuView() override;

    static constexpr qreal columnShare = 0.30; // of the window's width
    static constexpr int pictureSize = 92;
    static constexpr qreal lineTextScale = 1.15;

    // What the menu shows; for tests and pictures.
    // The seven lines of the information card as they read ("Device: CA-2216", ...).
    QStringList infoLines() const;
    // The catalogue picture shown over the card; empty while none is.
    QString picturePath() const { return m_picturePath; }
    bool pictureShown() const;
    // Null while the identity holds no country.
    CountryButton *countryButton() const;
    QAbstractButton *closeButton() const;
    QAbstractButton *resetButton() const;
    QAbstractButton *reportButton() const;
    QAbstractButton *folderButton() const;
    QAbstractButton *helpButton() const;
    QCheckBox *changesBox() const { return m_changes; }
    QCheckBox *verifyBox() const { return m_verify; }
    // The last visits as listed; "No visits recorded" while none are.
    QStringList visitLines() const;
    DropdownSelector *languageChooser() const { return m_language; }
    // The picker while it is open.
    CountryPicker *picker() const { return m_picker; }
    // The column as placed at the panel's edge (it scrolls where the window is low).
    QWidget *column() const;

    // "Export report": the installer and site, then the file, then the report.
    void exportReport();
    // "Shared folder": a folder chosen, or back to the user's own folders.
    void chooseSharedFolder();

    // Opens the country picker, as the country button does.
    CountryPicker *openPicker();
    // A country chosen in the picker: asked first when the change would rewrite the unit or
    // clear channels, then changed.
    void chooseCountry(const QString &code);
    // Rebuilds every group at once instead of on the event loop.
    void refreshNow();

protected:
    void paintEvent(QPaintEvent *e) override;
    void resizeEvent(QResizeEvent *e) override;
    void changeEvent(QEvent *e) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void retranslate();
    void refreshInfo();
    void refreshPicture();
    void refreshCountry();
    void refreshRecords();
    void placeColumn();
    void placeInfo();

    DrawerHandle &m_drawer;
    MenuModel m_model;
    RecordsModel m_records;
    QScrollArea *m_scroll = nullptr;
    QWidget *m_column = nullptr;
    IconButton *m_close = nullptr;
    IconButton *m_help = nullptr;
    QWidget *m_infoArea = nullptr;
    Card *m_infoCard = nullptr;
    QLabel *m_heading = nullptr;
    QLabel *m_picture = nullptr;
    QList<InfoLine *> m_lines;
    IconButton *m_reset = nullptr;
    Card *m_countryCard = nullptr;
    CountryButton *m_countryButton = nullptr;
    QPointer<CountryPicker> m_picker;
    QString m_picturePath;
    QLabel *m_chooseCountry = nullptr;
    Card *m_languageCard = nullptr;
    QLabel *m_languageLabel = nullptr;
    DropdownSelector *m_language = nullptr;
    QLabel *m_visitsHeading = nullptr;
    Card *m_recordsCard = nullptr;
    TextButton *m_report = nullptr;
    TextButton *m_folder = nullptr;
    QCheckBox *m_changes = nullptr;
    QCheckBox *m_verify = nullptr;
    QLabel *m_folderLine = nullptr;
    QList<QLabel *> m_visitLines;
    QString m_installer, m_site; // the last ones given, offered again

    Watcher *m_infoWatcher = nullptr;
    Watcher *m_pictureWatcher = nullptr;
    Watcher *m_countryWatcher = nullptr;
    Watcher *m_recordsWatcher = nullptr;
};

} // namespace kestova
