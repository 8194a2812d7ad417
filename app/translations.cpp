#include "app/translations.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QLocale>

#include "core/language.h"
#include "platform/diagnostics.h"

namespace {
// A translator loaded from `dir`/`file`, installed; null when there is no such file.
std::unique_ptr<QTranslator> install(const QString &file, const QString &dir) {
    auto translator = std::make_unique<QTranslator>();
    if (!translator->load(file, dir) || !QCoreApplication::installTranslator(translator.get()))
        return nullptr;
    return translator;
}
} // namespace

Translations::Translations(const QString &code)
    : m_code(Language::codes().contains(code) ? code : QStringLiteral("nl")) {
    // The default locale speaks the chosen language, so that the words said aloud and the help
    // file follow it; a locale of no language of ours ("C") counts as Dutch.
    if (Language::current() != m_code) {
        m_previousDefault = QLocale();
        QLocale::setDefault(Language::locale(m_code));
        m_localeSet = true;
    }
    if (m_code == QLatin1String("nl"))
        return;
    m_own = install(QStringLiteral("tarvik_") + m_code, QStringLiteral(":/i18n"));
    if (!m_own)
        qCWarning(Diagnostics::language, "the %s translation is missing from the program; it speaks Dutch",
                  qPrintable(m_code));
    // Qt's own texts are English: there is nothing to load for English.
    if (m_code == QLatin1String("en"))
        return;
    const QString qtDir = QLibraryInfo::path(QLibraryInfo::TranslationsPath);
    m_qt = install(QStringLiteral("qtbase_") + m_code, qtDir);
    if (!m_qt)
        qCWarning(Diagnostics::language, "Qt's own %s texts are not in %s (package qt6-translations-l10n)",
                  qPrintable(m_code), qPrintable(qtDir));
}

Translations::~Translations() {
    if (m_qt)
        QCoreApplication::removeTranslator(m_qt.get());
    if (m_own)
        QCoreApplication::removeTranslator(m_own.get());
    if (m_localeSet)
        QLocale::setDefault(m_previousDefault);
}
