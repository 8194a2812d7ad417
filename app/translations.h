#pragma once
#include <QLocale>
#include <QString>
#include <QTranslator>
#include <memory>

// The program's texts in one language: its own translation (built into the program, under
// :/i18n/) and Qt's for its standard dialogs (qtbase_<code>.qm from Qt's translations folder),
// installed on the application for as long as the object lives. Dutch is the language the
// texts are written in: for "nl" nothing is loaded, and a Dutch locale (or "C") stays as it is.
class Translations {
  public:
    // Installs the translations of `code` ("nl", "en", "de", "fr"). When the default locale is
    // of another language, it becomes that language's (Language::locale()) until the object goes,
    // so that numbers, dates, the help file and the spoken words follow it.
    explicit Translations(const QString &code);
    ~Translations();
    Translations(const Translations &) = delete;
    Translations &operator=(const Translations &) = delete;

    QString code() const { return m_code; }
    // Whether the program's own texts and Qt's were found and installed (Qt's are English: none
    // is loaded for English).
    bool ownLoaded() const { return m_own != nullptr; }
    bool qtLoaded() const { return m_qt != nullptr; }

  private:
    QString m_code;
    std::unique_ptr<QTranslator> m_own;
    std::unique_ptr<QTranslator> m_qt;
    bool m_localeSet = false;
    QLocale m_previousDefault;
};
