// The program in English, German and French beside Dutch: which language is chosen, what is
// installed for it, and every window laid out in every language at scale 1 and 1.5 with no text
// wider or taller than its box. Screenshots of the board, the map and a message box per language
// go to the screens folder.
#include <QAbstractButton>
#include <QCheckBox>
#include <QDir>
#include <QFile>
#include <QGroupBox>
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>
#include <QRadioButton>
#include <QStyle>
#include <QStyleOptionButton>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <memory>

#include "app/translations.h"
#include "core/language.h"
#include "forms/board/frmintro.h"
#include "forms/board/frmtarvik.h"
#include "forms/help/frmhelp.h"
#include "forms/panels/frmgebruik.h"
#include "forms/progress/grownupsview.h"
#include "forms/progress/progressmap.h"
#include "forms/scores/frmeinde.h"
#include "forms/scores/frmscores1.h"
#include "platform/dialogs.h"
#include "platform/look.h"
#include "platform/vbimage.h"
#include "testsupport.h"

namespace {
// The lines of a text as it is drawn: "&&" is one "&", a lone "&" marks a shortcut.
QStringList drawnLines(QString text) {
    text.replace(QLatin1String("&&"), QLatin1String("\x01"));
    text.remove(QLatin1Char('&'));
    text.replace(QLatin1Char('\x01'), QLatin1Char('&'));
    text.replace(QLatin1String("\r\n"), QLatin1String("\n"));
    return text.split(QLatin1Char('\n'));
}

// The widest line, as Qt measures a control's text for its size hint.
int widest(const QFontMetrics &fm, const QStringList &lines) {
    int w = 0;
    for (const QString &line : lines)
        w = qMax(w, fm.horizontalAdvance(line));
    return w;
}

// The height that n lines of text need: the last line's descent may touch the box's edge.
int linesHeight(const QFontMetrics &fm, qsizetype n) {
    return n <= 1 ? 0 : int(n - 1) * fm.lineSpacing() + fm.ascent();
}

// Buttons that draw their caption wrapped over more lines (the agreement's "akkoord").
bool wrapsCaption(const QWidget *w) {
    return w->objectName() == QLatin1String("cmdSluit") &&
           w->window()->objectName() == QLatin1String("frmGebruik");
}

// The rectangle a button draws its caption in, as its style lays it out.
QRect captionRect(const QAbstractButton *button) {
    QStyleOptionButton opt;
    opt.initFrom(button);
    opt.text = button->text();
    opt.icon = button->icon();
    opt.iconSize = button->iconSize();
    QStyle::SubElement element = QStyle::SE_PushButtonContents;
    if (qobject_cast<const QCheckBox *>(button))
        element = QStyle::SE_CheckBoxContents;
    else if (qobject_cast<const QRadioButton *>(button))
        element = QStyle::SE_RadioButtonContents;
    QRect r = button->style()->subElementRect(element, &opt, button);
    if (element == QStyle::SE_PushButtonContents && !button->icon().isNull())
        r.setLeft(r.left() + button->iconSize().width() + 4);
    return r;
}

// Every visible label, button and frame title under `window` whose text does not fit its box,
// as "<object name> "<text>": needs W x H, has W x H". A single line is measured across; more
// lines, and word-wrapped text, down as well.
QStringList overflowing(const QWidget *window) {
    QStringList bad;
    const auto report = [&bad](const QWidget *w, const QString &text, QSize needs, QSize has) {
        if (needs.width() > has.width() || needs.height() > has.height())
            bad << QStringLiteral("%1 \"%2\": needs %3x%4, has %5x%6")
                       .arg(w->objectName(), text)
                       .arg(needs.width())
                       .arg(needs.height())
                       .arg(has.width())
                       .arg(has.height());
    };
    const auto wrapped = [&report](const QWidget *w, const QString &text, const QRect &box, int align) {
        const QFontMetrics fm(w->font());
        const QRect needed = fm.boundingRect(QRect(0, 0, box.width(), 100000),
                                             align | Qt::TextWordWrap | Qt::TextShowMnemonic, text);
        report(w, text, QSize(needed.width(), needed.height() - fm.descent()), box.size());
    };
    for (const QWidget *w : window->findChildren<QWidget *>()) {
        if (!w->isVisibleTo(window))
            continue;
        const QFontMetrics fm(w->font());
        if (const auto *label = qobject_cast<const QLabel *>(w)) {
            if (label->text().isEmpty() || !label->pixmap().isNull() || label->textFormat() == Qt::RichText)
                continue;
            const QRect box = label->contentsRect().adjusted(label->margin(), label->margin(),
                                                             -label->margin(), -label->margin());
            if (label->wordWrap()) {
                wrapped(w, label->text(), box, int(label->alignment()));
            } else {
                const QStringList lines = drawnLines(label->text());
                report(w, label->text(), QSize(widest(fm, lines), linesHeight(fm, lines.size())), box.size());
            }
        } else if (const auto *button = qobject_cast<const QAbstractButton *>(w)) {
            if (button->text().isEmpty())
                continue;
            const QRect box = captionRect(button);
            if (wrapsCaption(w)) {
                wrapped(w, button->text(), box.adjusted(2, 0, -2, 0), Qt::AlignCenter);
            } else {
                const QStringList lines = drawnLines(button->text());
                report(w, button->text(), QSize(widest(fm, lines), linesHeight(fm, lines.size())),
                       box.size());
            }
        } else if (const auto *frame = qobject_cast<const QGroupBox *>(w)) {
            if (frame->title().isEmpty())
                continue;
            report(w, frame->title(),
                   QSize(fm.horizontalAdvance(drawnLines(frame->title()).join(QString())), 0),
                   QSize(frame->width() - 8, 0));
        }
    }
    return bad;
}

// tarvik.conf's [general] language, in the test's own settings folder.
void setConfiguredLanguage(const QString &configDir, const QString &code) {
    QDir().mkpath(configDir + QStringLiteral("/tarvik"));
    QFile conf(configDir + QStringLiteral("/tarvik/tarvik.conf"));
    QVERIFY(conf.open(QIODevice::WriteOnly | QIODevice::Truncate));
    conf.write("[general]\nlanguage=" + code.toUtf8() + "\n");
}

QString screenName(const QString &what, const QString &code, double scale) {
    return screensDir() + QStringLiteral("/%1-%2-%3.png").arg(what, code, QString::number(scale));
}
} // namespace

class TstLanguages : public QObject {
    Q_OBJECT
    QTemporaryDir config;

  private Q_SLOTS:
    void initTestCase() {
        QVERIFY(config.isValid());
        qputenv("XDG_CONFIG_HOME", config.path().toLocal8Bit());
        Look::registerFontSubstitutes();
    }
    void cleanup() {
        deleteAllWindows();
        QFile::remove(config.path() + QStringLiteral("/tarvik/tarvik.conf"));
        Look().applyToApplication();
    }

    void choose_data() {
        QTest::addColumn<QString>("configured");
        QTest::addColumn<QStringList>("ui");
        QTest::addColumn<QString>("chosen");
        const QStringList german{QStringLiteral("de-DE"), QStringLiteral("de-Latn-DE"), QStringLiteral("de")};
        QTest::newRow("nothing given") << QString() << QStringList() << "nl";
        QTest::newRow("C locale") << QString() << QStringList{QStringLiteral("C")} << "nl";
        QTest::newRow("Dutch") << QString() << QStringList{QStringLiteral("nl-NL"), QStringLiteral("nl")}
                               << "nl";
        QTest::newRow("Belgian Dutch finds Dutch")
            << QString() << QStringList{QStringLiteral("nl-BE"), QStringLiteral("nl-Latn-BE")} << "nl";
        QTest::newRow("German") << QString() << german << "de";
        QTest::newRow("British English") << QString() << QStringList{QStringLiteral("en-GB")} << "en";
        QTest::newRow("Canadian French") << QString() << QStringList{QStringLiteral("fr-CA")} << "fr";
        QTest::newRow("Spanish: no translation") << QString() << QStringList{QStringLiteral("es-ES")} << "nl";
        QTest::newRow("Spanish, then French (LANGUAGE=es:fr)")
            << QString() << QStringList{QStringLiteral("es"), QStringLiteral("fr-FR")} << "fr";
        QTest::newRow("tarvik.conf overrides the system") << "fr" << german << "fr";
        QTest::newRow("tarvik.conf: nl in a German locale") << "nl" << german << "nl";
        QTest::newRow("tarvik.conf: case and spaces") << " EN " << german << "en";
        QTest::newRow("tarvik.conf: a language we lack") << "es" << german << "de";
        QTest::newRow("tarvik.conf: a path is no language") << "../../de" << german << "de";
    }
    void choose() {
        QFETCH(QString, configured);
        QFETCH(QStringList, ui);
        QFETCH(QString, chosen);
        QCOMPARE(Language::choose(configured, ui), chosen);
    }

    // What is installed for a language, and that it goes again with the object.
    void installs_data() {
        QTest::addColumn<QString>("code");
        QTest::addColumn<QString>("qtCancel"); // Qt's own "Cancel", as its standard dialogs say it
        QTest::newRow("nl") << "nl"
                            << "Cancel";
        QTest::newRow("en") << "en"
                            << "Cancel";
        QTest::newRow("de") << "de"
                            << "Abbrechen";
        QTest::newRow("fr") << "fr"
                            << "Annuler";
    }
    void installs() {
        QFETCH(QString, code);
        QFETCH(QString, qtCancel);
        const bool dutch = code == QLatin1String("nl");
        const QString roll = QStringLiteral("Rol ze !");
        const QLocale before;
        {
            const Translations tr(code);
            QCOMPARE(tr.ownLoaded(), !dutch);
            QCOMPARE(tr.qtLoaded(), !dutch && code != QLatin1String("en"));
            QCOMPARE(Language::codeOf(QLocale()), dutch ? Language::codeOf(before) : code);
            const QString board = QCoreApplication::translate("frmTarvik", "Rol ze !");
            QVERIFY2(dutch ? board == roll : !board.isEmpty() && board != roll, qPrintable(board));
            if (!dutch)
                QCOMPARE(QCoreApplication::translate("QPlatformTheme", "Cancel"), qtCancel);
        }
        QCOMPARE(QLocale(), before);
        QCOMPARE(QCoreApplication::translate("frmTarvik", "Rol ze !"), roll);
    }

    // Every window in every language at scale 1 and 1.5: no text wider or taller than its box.
    void layoutHolds_data() {
        QTest::addColumn<QString>("code");
        QTest::addColumn<double>("scale");
        for (const QString &code : Language::codes())
            for (double scale : {1.0, 1.5})
                QTest::newRow(qPrintable(QStringLiteral("%1 at %2").arg(code).arg(scale))) << code << scale;
    }
    void layoutHolds() {
        QFETCH(QString, code);
        QFETCH(double, scale);
        setConfiguredLanguage(config.path(), code);
        const Look look(scale);
        look.applyToApplication();
        // The application installs the language before it makes a window.
        BoardEnv env(look);
        QCOMPARE(Language::codeOf(QLocale()),
                 code == QLatin1String("nl") ? Language::codeOf(QLocale::system()) : code);
        QStringList bad;
        const auto check = [&bad](QWidget *window) {
            window->show();
            QVERIFY(QTest::qWaitForWindowExposed(window));
            for (const QString &b : overflowing(window))
                bad << window->objectName() + QStringLiteral(": ") + b;
        };

        auto *intro = new frmIntro(env.session, env.app.settings());
        check(intro);
        intro->hide();

        frmTarvik *board = env.app.makeBoard();
        check(board);
        board->grab().save(screenName(QStringLiteral("board"), code, scale));
        // The settings panel and the music choice are frames on the board.
        QTest::mouseClick(ui(*board).imgInstellen, Qt::LeftButton);
        check(board);
        QTest::mouseClick(control<QPushButton>(*board, QStringLiteral("cmdInstellen")), Qt::LeftButton);
        QTest::mouseClick(ui(*board).imgMuziek2, Qt::LeftButton);
        check(board);

        auto *help = new frmHelp(env.session.paths, look);
        check(help);
        auto *info = new frmGebruik(env.session.links, look);
        check(info);
        check(&env.app.scores());
        check(&env.app.einde());

        ProgressMap &map = env.app.progressMap();
        check(&map);
        map.grab().save(screenName(QStringLiteral("map"), code, scale));
        auto *grownUps = new GrownUpsView(env.session, env.app.grownUpsSource());
        check(grownUps);

        // A real message box, as the game shows it after a right answer.
        QtDialogs boxes;
        QString boxBad;
        QTimer::singleShot(0, [&] {
            auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget());
            if (!box)
                return;
            if (QTest::qWaitForWindowExposed(box)) {
                for (const QString &b : overflowing(box))
                    boxBad += b + QLatin1Char('\n');
                box->grab().save(screenName(QStringLiteral("box"), code, scale));
            }
            box->button(QMessageBox::Ok) ? box->button(QMessageBox::Ok)->click()
                                         : box->buttons().first()->click();
        });
        boxes.msgBox(QCoreApplication::translate("frmTarvik", "Je hebt het antwoord JUIST ingetikt.\r\n\r\n"
                                                              "Probeer de volgende oefening eens."),
                     Dialogs::Information, QCoreApplication::translate("frmTarvik", "PRIMA !"));
        QVERIFY2(boxBad.isEmpty(), qPrintable(boxBad));
        QVERIFY2(bad.isEmpty(), qPrintable(bad.join(QLatin1Char('\n'))));
    }
};

QTEST_MAIN(TstLanguages)
#include "tst_languages.moc"
