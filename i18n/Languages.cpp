/*
 * Chooses the interface language and puts it into effect for the Qt application. startLanguage and
 * terminalLanguage reduce a preference or the environment to one of the codes in languages();
 * apply() then swaps the translators and the default locale, and current() reports the result. The
 * applied code and the translators live in one shared state, since Qt uses installed translators
 * without owning them.
 */
#include "Languages.h"

#include <QCoreApplication>
#include <QEvent>
#include <QTranslator>
#include <memory>

// The translations live in a static library: its resources are registered by hand, once.
static void registerTranslations()
{
    // Runs at the first call only. The function stands outside the namespace because
    // Q_INIT_RESOURCE cannot be used inside one.
    static const bool once = [] {
        Q_INIT_RESOURCE(kestova_i18n);
        return true;
    }();
    (void)once;
}

namespace kestova::i18n {
namespace {

struct Installed {
    QString code = QStringLiteral("en");
    std::unique_ptr<QTranslator> program;
    std::unique_ptr<QTranslator> toolkit;
};

Installed &installed()
{
    static Installed state;
    return state;
}

} // namespace

// A new language also needs its two .qm files, or apply() returns false, and a row in localeFor
// for its territory.
QList<Language> languages()
{
    return {
        {QStringLiteral("en"), QStringLiteral("English")},
        {QStringLiteral("lt"), QStringLiteral("Lietuvių")},
        {QStringLiteral("de"), QStringLiteral("Deutsch")},
        {QStringLiteral("pl"), QStringLiteral("Polski")},
        {QStringLiteral("it"), QStringLiteral("Italiano")},
        {QStringLiteral("es"), QStringLiteral("Español")},
        {QStringLiteral("fr"), QStringLiteral("Français")},
        {QStringLiteral("cs"), QStringLiteral("Čeština")},
    };
}

bool isSupported(const QString &code)
{
    // Exact match on the bare code: "de" passes, "de_DE" does not.
    for (const auto &l : languages())
        if (l.code == code)
            return true;
    return false;
}

QString startLanguage(const QString &stored, const QLocale &system)
{
    if (isSupported(stored))
        return stored;
    // The territory is dropped: de_AT gives "de", while pt_BR gives "pt", which is not offered,
    // and so ends in English.
    const QString systemCode = QLocale::languageToCode(system.language());
    return isSupported(systemCode) ? systemCode : QStringLiteral("en");
}

QString terminalLanguage(const QString &forced)
{
    if (isSupported(forced))
        return forced;
    // The first variable that is not empty decides: LC_ALL overrides LC_MESSAGES, which overrides
    // LANG.
    QByteArray messages = qgetenv("LC_ALL");
    if (messages.isEmpty())
        messages = qgetenv("LC_MESSAGES");
    if (messages.isEmpty())
        messages = qgetenv("LANG");
    // gettext's rule: the C locale (also none set) ignores LANGUAGE. Windows sets none of these
    // and answers from its own settings below.
#ifndef Q_OS_WIN
    if (messages.isEmpty())
        return QStringLiteral("en");
#endif
    if (messages == "C" || messages == "POSIX" || messages.startsWith("C."))
        return QStringLiteral("en");
    for (const QString &name : QLocale::system().uiLanguages()) {
        const QLocale locale(name);
        // A name that QLocale does not know also becomes the C locale and ends the search in
        // English.
        if (locale.language() == QLocale::C)
            break;
        const QString code = QLocale::languageToCode(locale.language());
        if (isSupported(code))
            return code;
    }
    return QStringLiteral("en");
}

QLocale localeFor(const QString &code, const QLocale &system)
{
    if (QLocale::languageToCode(system.language()) == code)
        return system;
    static const QList<std::pair<QString, QString>> defaults{
        {QStringLiteral("en"), QStringLiteral("en_US")}, {QStringLiteral("lt"), QStringLiteral("lt_LT")},
        {QStringLiteral("de"), QStringLiteral("de_DE")}, {QStringLiteral("pl"), QStringLiteral("pl_PL")},
        {QStringLiteral("it"), QStringLiteral("it_IT")}, {QStringLiteral("es"), QStringLiteral("es_ES")},
        {QStringLiteral("fr"), QStringLiteral("fr_FR")}, {QStringLiteral("cs"), QStringLiteral("cs_CZ")}};
    for (const auto &[lang, name] : defaults)
        if (lang == code)
            return QLocale(name);
    return QLocale(code);
}

bool apply(const QString &code)
{
    auto &state = installed();
    // Taken out before they are freed, so that the application holds no pointer to a deleted
    // translator.
    if (state.program)
        QCoreApplication::removeTranslator(state.program.get());
    if (state.toolkit)
        QCoreApplication::removeTranslator(state.toolkit.get());
    state.program.reset();
    state.toolkit.reset();
    // An unsupported code becomes English and still returns true, as English needs no file.
    const QString lang = isSupported(code) ? code : QStringLiteral("en");
    QLocale::setDefault(localeFor(lang));
    // Widgets keep the locale they were built with until told: figures in fields built
    // before the change would keep the old decimal point.
    QEvent localeChange(QEvent::LocaleChange);
    if (QCoreApplication *app = QCoreApplication::instance())
        QCoreApplication::sendEvent(app, &localeChange);
    // Set before the new translators go in, so that code reacting to their LanguageChange reads
    // the new language from current().
    state.code = lang;
    bool complete = true;
    if (lang != QLatin1String("en")) {
        registerTranslations();
        auto program = std::make_unique<QTranslator>();
        if (program->load(QStringLiteral(":/i18n/kestova_%1.qm").arg(lang)))
            state.program = std::move(program);
        else
            complete = false;
        // One missing file does not stop the other: the texts it would have given stay
        // untranslated and the result turns false.
        auto toolkit = std::make_unique<QTranslator>();
        if (toolkit->load(QStringLiteral(":/i18n/qt_%1.qm").arg(lang)))
            state.toolkit = std::move(toolkit);
        else
            complete = false;
        // Installing posts a LanguageChange, which reaches every widget. The toolkit's first, so that the program's own texts win where both translate one.
        if (state.toolkit)
            QCoreApplication::installTranslator(state.toolkit.get());
        if (state.program)
            QCoreApplication::installTranslator(state.program.get());
    }
    return complete;
}

QString current() { return installed().code; }

} // namespace kestova::i18n
