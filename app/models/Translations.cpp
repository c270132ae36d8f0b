/*
 * Holds a small fixed text table and the locales that go with it.
 */
#include "models/Translations.h"

namespace kestova {

Messages::Table Messages::keys()
{
    return {
        {QStringLiteral("en_US"), {{QStringLiteral("hello"), QStringLiteral("Hello World")}}},
        {QStringLiteral("lt_LT"), {{QStringLiteral("hello"), QStringLiteral("labas pasauli")}}},
    };
}

QString Messages::text(const QString &locale, const QString &key)
{
    // An unknown locale gives an empty inner map and so an empty text; the fallback locale is not
    // tried here.
    return keys().value(locale).value(key);
}

QList<QLocale> Messages::supportedLocales()
{
    return {QLocale(QLocale::English), QLocale(QLocale::Lithuanian)};
}

QLocale Messages::startLocale() { return QLocale(QLocale::English, QLocale::UnitedStates); }

QLocale Messages::fallbackLocale() { return QLocale(QLocale::Lithuanian, QLocale::Lithuania); }

} // namespace kestova
