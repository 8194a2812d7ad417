// What is said aloud is built from words: the numbers a game can reach, the exercise as a question
// for both kinds at the edges of the dice, the verdicts, and the help text in sentences; in
// English, German and French the numbers that carry each language's rules, and a sentence whose
// template comes from a translator.
#include <QCoreApplication>
#include <QHash>
#include <QLocale>
#include <QStringList>
#include <QTest>
#include <QTranslator>

#include "core/speech/spokentext.h"

// A translator for the context "Spoken" from a table of source texts and their translations.
class TableTranslator : public QTranslator {
  public:
    explicit TableTranslator(QHash<QString, QString> table) : m_table(std::move(table)) {}
    bool isEmpty() const override { return false; }
    QString translate(const char *context, const char *source, const char *, int) const override {
        return qstrcmp(context, "Spoken") == 0 ? m_table.value(QString::fromUtf8(source)) : QString();
    }

  private:
    QHash<QString, QString> m_table;
};

class TstSpokenText : public QObject {
    Q_OBJECT
  private Q_SLOTS:
    // The Dutch rows hold whatever the machine's own language is.
    void initTestCase() { QLocale::setDefault(QLocale(QLocale::Dutch)); }
    void cleanup() { QLocale::setDefault(QLocale(QLocale::Dutch)); }

    // Every answer a game can ask (up to 6 x 6 = 36), and the numbers of a score.
    void numbers_data() {
        QTest::addColumn<int>("n");
        QTest::addColumn<QString>("words");
        const char *upTo36[] = {
            "nul",           "één",          "twee",           "drie",          "vier",
            "vijf",          "zes",          "zeven",          "acht",          "negen",
            "tien",          "elf",          "twaalf",         "dertien",       "veertien",
            "vijftien",      "zestien",      "zeventien",      "achttien",      "negentien",
            "twintig",       "eenentwintig", "tweeëntwintig",  "drieëntwintig", "vierentwintig",
            "vijfentwintig", "zesentwintig", "zevenentwintig", "achtentwintig", "negenentwintig",
            "dertig",        "eenendertig",  "tweeëndertig",   "drieëndertig",  "vierendertig",
            "vijfendertig",  "zesendertig"};
        for (int n = 0; n <= 36; ++n)
            QTest::addRow("%d", n) << n << QString::fromUtf8(upTo36[n]);
        QTest::newRow("99") << 99 << "negenennegentig";
        QTest::newRow("100") << 100 << "honderd";
        QTest::newRow("101") << 101 << "honderdeen";
        QTest::newRow("120") << 120 << "honderdtwintig";
        QTest::newRow("342") << 342 << "driehonderdtweeënveertig";
        QTest::newRow("1000") << 1000 << "duizend";
        QTest::newRow("2500") << 2500 << "tweeduizend vijfhonderd";
        QTest::newRow("21001") << 21001 << "eenentwintigduizend een";
        QTest::newRow("999999") << 999999 << "negenhonderdnegenennegentigduizend negenhonderdnegenennegentig";
        QTest::newRow("past the words") << 1000000 << "1000000";
        QTest::newRow("negative") << -3 << "-3";
    }
    void numbers() {
        QFETCH(int, n);
        QFETCH(QString, words);
        QCOMPARE(Spoken::number(n), words);
    }

    // The numbers that carry the rules of each language, asked for by language and through the
    // chosen language (the default locale).
    void languages_data() {
        QTest::addColumn<QLocale::Language>("language");
        QTest::addColumn<int>("n");
        QTest::addColumn<QString>("words");
        const struct {
            int n;
            const char *en, *de, *fr;
        } rows[] = {
            {0, "zero", "null", "zéro"},
            {1, "one", "eins", "un"},
            {7, "seven", "sieben", "sept"},
            {11, "eleven", "elf", "onze"},
            {16, "sixteen", "sechzehn", "seize"},
            {17, "seventeen", "siebzehn", "dix-sept"},
            {20, "twenty", "zwanzig", "vingt"},
            {21, "twenty-one", "einundzwanzig", "vingt et un"},
            {70, "seventy", "siebzig", "soixante-dix"},
            {71, "seventy-one", "einundsiebzig", "soixante et onze"},
            {80, "eighty", "achtzig", "quatre-vingts"},
            {81, "eighty-one", "einundachtzig", "quatre-vingt-un"},
            {90, "ninety", "neunzig", "quatre-vingt-dix"},
            {99, "ninety-nine", "neunundneunzig", "quatre-vingt-dix-neuf"},
            {100, "one hundred", "hundert", "cent"},
            {101, "one hundred and one", "hunderteins", "cent un"},
            {121, "one hundred and twenty-one", "hunderteinundzwanzig", "cent vingt et un"},
            {200, "two hundred", "zweihundert", "deux cents"},
            {201, "two hundred and one", "zweihunderteins", "deux cent un"},
            {1000, "one thousand", "tausend", "mille"},
            {1001, "one thousand and one", "tausendeins", "mille un"},
            {2500, "two thousand five hundred", "zweitausendfünfhundert", "deux mille cinq cents"},
            {21000, "twenty-one thousand", "einundzwanzigtausend", "vingt et un mille"},
            {80000, "eighty thousand", "achtzigtausend", "quatre-vingt mille"},
            {200000, "two hundred thousand", "zweihunderttausend", "deux cent mille"},
            {999999, "nine hundred and ninety-nine thousand nine hundred and ninety-nine",
             "neunhundertneunundneunzigtausendneunhundertneunundneunzig",
             "neuf cent quatre-vingt-dix-neuf mille neuf cent quatre-vingt-dix-neuf"},
            {1000000, "1000000", "1000000", "1000000"},
        };
        for (const auto &r : rows) {
            QTest::addRow("en %d", r.n) << QLocale::English << r.n << QString::fromUtf8(r.en);
            QTest::addRow("de %d", r.n) << QLocale::German << r.n << QString::fromUtf8(r.de);
            QTest::addRow("fr %d", r.n) << QLocale::French << r.n << QString::fromUtf8(r.fr);
        }
        QTest::newRow("another language speaks Dutch") << QLocale::Spanish << 21 << "eenentwintig";
    }
    void languages() {
        QFETCH(QLocale::Language, language);
        QFETCH(int, n);
        QFETCH(QString, words);
        QCOMPARE(Spoken::number(n, language), words);
        QLocale::setDefault(QLocale(language));
        QCOMPARE(Spoken::number(n), words);
    }

    // A sentence is one translated template with the sum and the answer in the chosen language's
    // words; Dutch needs no translator.
    void sentences_data() {
        QTest::addColumn<QLocale::Language>("language");
        QTest::addColumn<QString>("translation");
        QTest::addColumn<QString>("wrong");
        QTest::newRow("nl") << QLocale::Dutch << QString()
                            << "Oei, dat is niet juist. Zes keer zes is zesendertig. Probeer de volgende "
                               "oefening eens.";
        QTest::newRow("en") << QLocale::English << "Oops, that is not right. %1 is %2. Try the next one."
                            << "Oops, that is not right. Six times six is thirty-six. Try the next one.";
        QTest::newRow("de") << QLocale::German << "Leider falsch. %1 ist %2. Versuch die nächste Aufgabe."
                            << "Leider falsch. Sechs mal sechs ist sechsunddreißig. Versuch die nächste "
                               "Aufgabe.";
        QTest::newRow("fr") << QLocale::French << "Oh non, ce n'est pas juste. %1 font %2. Essaie le suivant."
                            << "Oh non, ce n'est pas juste. Six fois six font trente-six. Essaie le suivant.";
    }
    void sentences() {
        QFETCH(QLocale::Language, language);
        QFETCH(QString, translation);
        QFETCH(QString, wrong);
        QHash<QString, QString> table;
        if (!translation.isEmpty())
            table.insert(
                QStringLiteral("Oei, dat is niet juist. %1 is %2. Probeer de volgende oefening eens."),
                translation);
        TableTranslator translator(table);
        QVERIFY(QCoreApplication::installTranslator(&translator));
        QLocale::setDefault(QLocale(language));
        const QString said = Spoken::wrong('x', 6, 6, 36);
        QCoreApplication::removeTranslator(&translator);
        QCOMPARE(said, wrong);
    }

    void questions_data() {
        QTest::addColumn<char>("kind");
        QTest::addColumn<int>("a");
        QTest::addColumn<int>("b");
        QTest::addColumn<QString>("question");
        QTest::addColumn<QString>("wrong");
        QTest::newRow("3 + 4")
            << '+' << 3 << 4 << "Hoeveel is drie plus vier?"
            << "Oei, dat is niet juist. Drie plus vier is zeven. Probeer de volgende oefening eens.";
        QTest::newRow("3 x 4")
            << 'x' << 3 << 4 << "Hoeveel is drie keer vier?"
            << "Oei, dat is niet juist. Drie keer vier is twaalf. Probeer de volgende oefening eens.";
        QTest::newRow("1 + 1")
            << '+' << 1 << 1 << "Hoeveel is één plus één?"
            << "Oei, dat is niet juist. Één plus één is twee. Probeer de volgende oefening eens.";
        QTest::newRow("1 x 1")
            << 'x' << 1 << 1 << "Hoeveel is één keer één?"
            << "Oei, dat is niet juist. Één keer één is één. Probeer de volgende oefening eens.";
        QTest::newRow("6 + 6")
            << '+' << 6 << 6 << "Hoeveel is zes plus zes?"
            << "Oei, dat is niet juist. Zes plus zes is twaalf. Probeer de volgende oefening eens.";
        QTest::newRow("6 x 6")
            << 'x' << 6 << 6 << "Hoeveel is zes keer zes?"
            << "Oei, dat is niet juist. Zes keer zes is zesendertig. Probeer de volgende oefening "
               "eens.";
        QTest::newRow("6 x 1")
            << 'x' << 6 << 1 << "Hoeveel is zes keer één?"
            << "Oei, dat is niet juist. Zes keer één is zes. Probeer de volgende oefening eens.";
    }
    // Built from words: no digit and no sign a speech engine would spell.
    void questions() {
        QFETCH(char, kind);
        QFETCH(int, a);
        QFETCH(int, b);
        QFETCH(QString, question);
        QFETCH(QString, wrong);
        QCOMPARE(Spoken::question(kind, a, b), question);
        QCOMPARE(Spoken::wrong(kind, a, b, kind == 'x' ? a * b : a + b), wrong);
        for (const QString &said : {Spoken::question(kind, a, b), wrong})
            for (QChar c : said)
                QVERIFY2(!c.isDigit() && c != QLatin1Char('=') && c != QLatin1Char('+'), qPrintable(said));
    }

    void theRest() {
        QCOMPARE(Spoken::right(),
                 QStringLiteral("Goed zo! Je antwoord is juist. Probeer de volgende oefening eens."));
        QCOMPARE(Spoken::gameOver(10, 340),
                 QStringLiteral("Einde van de oefening! Je hebt tien oefeningen gemaakt, en je hebt "
                                "driehonderdveertig punten."));
        QCOMPARE(Spoken::gameOver(1, 1),
                 QStringLiteral("Einde van de oefening! Je hebt één oefening gemaakt, en je hebt één punt."));
        QCOMPARE(Spoken::farewell(QStringLiteral("Pim")),
                 QStringLiteral("Bedankt, Pim! Tot een volgende keer!"));
        QCOMPARE(Spoken::closingQuestion(), QStringLiteral("Wil je de tien hoogste scores zien? Ja of nee?"));
        QVERIFY(Spoken::nameQuestion().contains(QStringLiteral("Hoe heet je?")));
        QCOMPARE(Spoken::mapCell('+', 3, 4, QStringLiteral("goed")), QStringLiteral("drie plus vier: goed"));
        QCOMPARE(Spoken::mapCell('x', 6, 6, QStringLiteral("nieuw")), QStringLiteral("zes keer zes: nieuw"));
    }

    // The help text as it is read aloud: paragraphs run on as sentences, what only the eye reads
    // goes.
    void helpText_data() {
        QTest::addColumn<QStringList>("lines");
        QTest::addColumn<QString>("said");
        QTest::newRow("a title gets its full stop")
            << QStringList{"TARVIK", "", "Rekenen!"} << "TARVIK. Rekenen!";
        QTest::newRow("the lines of a paragraph run on")
            << QStringList{"Zo speel je:", "klik op de knop.", "  De stenen   rollen", ""}
            << "Zo speel je: klik op de knop. De stenen rollen.";
        QTest::newRow("a list ending in a comma") << QStringList{"Bovenaan liggen vijf stenen,", "", "Klaar?"}
                                                  << "Bovenaan liggen vijf stenen. Klaar?";
        QTest::newRow("a sign in brackets goes, words in brackets stay")
            << QStringList{"optellen (+) of keer (x),", "de top 10 (de beste)."}
            << "optellen of keer, de top 10 (de beste).";
        QTest::newRow("lines of signs go") << QStringList{"=====", "Hallo", "- - -", "", "***"} << "Hallo.";
        QTest::newRow("nothing") << QStringList{"", "  "} << "";
    }
    void helpText() {
        QFETCH(QStringList, lines);
        QFETCH(QString, said);
        QCOMPARE(Spoken::helpText(lines), said);
    }
};

QTEST_GUILESS_MAIN(TstSpokenText)
#include "tst_spokentext.moc"
