#pragma once

#include <QList>
#include <QLocale>
#include <QString>

namespace kestova::i18n {

struct Language {
    QString code;       // "de"
    QString nativeName; // "Deutsch": how the language names itself, for the chooser
};

// The stored preference that remembers the installer's choice.
inline const QString preferenceKey = QStringLiteral("language");

// English (the source texts) first, then the translations shipped with the program.
QList<Language> languages();
bool isSupported(const QString &code);

// The language a run starts in: `stored` when it is supported, else the system locale's
// language when it is supported, else English.
QString startLanguage(const QString &stored, const QLocale &system = QLocale::system());

// The language of a terminal program, which follows its environment as such programs do:
// `forced` (KESTOVA_LANGUAGE) when supported, else the first supported one of the system's
// message languages (LANGUAGE, then LC_ALL / LC_MESSAGES / LANG), else English. The C and
// POSIX locales give English whatever LANGUAGE says.
QString terminalLanguage(const QString &forced);

// The locale for dates and numbers in `code` ("de" -> de_DE): the system's own when it speaks
// that language, so an Austrian system keeps de_AT.
QLocale localeFor(const QString &code, const QLocale &system = QLocale::system());

// Installs the program's and the toolkit's translations of `code` (removing those of the
// language before), makes its locale the default and so sends every widget a LanguageChange.
// English installs none. Returns false when a translation file is missing.
bool apply(const QString &code);

// The language applied last ("en" before any).
QString current();

} // namespace kestova::i18n
