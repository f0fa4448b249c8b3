#include "platform/QtTranslations.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>
#include <memory>

namespace {

struct TState {
    std::unique_ptr<QTranslator> Translator;
    QLocale StartLocale; // the system's, taken before the first change
    QString Locale;
};

TState& State() {
    static TState state;
    return state;
}

} // namespace

bool UseQtTranslations(const QString& locale) {
    TState& s = State();
    // The old translator goes first, so a language without a file falls back to English.
    if (s.Translator) {
        QCoreApplication::removeTranslator(s.Translator.get());
        s.Translator.reset();
    }
    s.Locale = locale;
    if (locale.isEmpty()) {
        QLocale::setDefault(s.StartLocale);
        return false;
    }
    const QLocale chosen(locale);
    QLocale::setDefault(chosen);
    auto translator = std::make_unique<QTranslator>();
    if (!translator->load(chosen, QStringLiteral("qtbase"), QStringLiteral("_"),
                          QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        return false;
    QCoreApplication::installTranslator(translator.get());
    s.Translator = std::move(translator);
    return true;
}

QString QtTranslationsLocale() {
    return State().Locale;
}
