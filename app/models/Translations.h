#pragma once

#include <QLocale>
#include <QMap>
#include <QString>

namespace kestova {

// The translation table registered with the window's locale settings. The screens show
// their texts in English as written and look nothing up in it.
class Messages {
public:
    // Locale key ("en_US") -> text key -> text.
    using Table = QMap<QString, QMap<QString, QString>>;

    static Table keys();

    // The text of `key` for `locale` ("en_US"); empty when the table has none.
    static QString text(const QString &locale, const QString &key);

    // The locales the window supports, the one it starts with and the one it falls back to.
    static QList<QLocale> supportedLocales();
    static QLocale startLocale();
    static QLocale fallbackLocale();
};

} // namespace kestova
