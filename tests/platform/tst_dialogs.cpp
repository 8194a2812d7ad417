// The real boxes under the offscreen platform, driven as a user would. The save question
// (QtDialogs::saveFileName): a name typed and saved, Cancel, and a file that is there already,
// which is replaced only after a Dutch "Ja" and asked again after "Nee". A message box said aloud:
// read-aloud's speaker button and F5 say it again and leave the box open; its buttons, keys and
// result stay those of the box without.
#include <QApplication>
#include <QDir>
#include <QFileDialog>
#include <QLineEdit>
#include <QMessageBox>
#include <QPointer>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include "platform/dialogs.h"
#include "platform/sayagain.h"

namespace {
// Answers the boxes as they open, one step each: "save NAME" (put into the file dialog's name, then
// Bewaren), "cancel" (the file dialog's Annuleren), "Ja" or "Nee" (a question's button). Records
// what opened: "file" or the question's text.
class BoxDriver : public QObject {
  public:
    QStringList steps;
    QStringList seen;

    explicit BoxDriver(QStringList script) : steps(std::move(script)) {
        connect(&m_poll, &QTimer::timeout, this, [this] { answer(); });
        m_poll.start(5);
    }

  private:
    void answer() {
        QWidget *modal = QApplication::activeModalWidget();
        if (m_save) {
            if (m_save != modal)
                return;
            QPushButton *save = nullptr;
            for (QPushButton *b : m_save->findChildren<QPushButton *>())
                if (b->text() == QLatin1String("Bewaren"))
                    save = b;
            if (save && save->isEnabled() &&
                m_save->findChild<QLineEdit *>(QStringLiteral("fileNameEdit"))->text() == m_name) {
                m_save = nullptr;
                save->click();
                m_answered = modal->isVisible() ? modal : nullptr;
            }
            return;
        }
        if (!modal || modal == m_answered)
            return;
        if (steps.isEmpty()) {
            // A box the script did not expect: closed, so that the test fails instead of waiting.
            seen << QStringLiteral("unexpected");
            if (auto *dlg = qobject_cast<QDialog *>(modal))
                dlg->reject();
            return;
        }
        const QString step = steps.takeFirst();
        if (auto *dlg = qobject_cast<QFileDialog *>(modal)) {
            seen << QStringLiteral("file");
            QVERIFY(dlg->labelText(QFileDialog::Accept) == QLatin1String("Bewaren"));
            if (step.startsWith(QLatin1String("save "))) {
                auto *name = dlg->findChild<QLineEdit *>(QStringLiteral("fileNameEdit"));
                name->setText(step.mid(5));
                // Bewaren, once the dialog has taken the name (its file list loads in a thread).
                m_save = dlg;
                m_name = step.mid(5);
                return;
            } else {
                dlg->reject();
            }
        } else if (auto *box = qobject_cast<QMessageBox *>(modal)) {
            seen << box->text();
            for (QAbstractButton *b : box->buttons())
                if (b->text() == step)
                    b->click();
        }
        // The same dialog may open again (after "Nee"): answered anew once it has closed.
        m_answered = modal->isVisible() ? modal : nullptr;
    }

    QTimer m_poll;
    QPointer<QWidget> m_answered;
    // A file dialog whose name is typed, waiting to be saved.
    QPointer<QFileDialog> m_save;
    QString m_name;
};
// Read-aloud as the boxes see it: counts the sentences said again.
class StandInSayAgain : public SayAgain {
  public:
    bool isWanted = true;
    bool missing = false;
    int agains = 0;
    bool wanted() const override { return isWanted; }
    bool voiceMissing() const override { return missing; }
    void again() override { ++agains; }
};

// Runs `step` once on the first message box that opens, once it is the active window (its
// shortcuts take keys only then).
void onBox(const std::function<void(QMessageBox *)> &step) {
    auto *poll = new QTimer;
    QObject::connect(poll, &QTimer::timeout, poll, [poll, step] {
        auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget());
        if (box && box->isVisible() && box->isActiveWindow()) {
            poll->stop();
            poll->deleteLater();
            step(box);
        }
    });
    poll->start(5);
}
} // namespace

class TstDialogs : public QObject {
    Q_OBJECT
  private Q_SLOTS:
    void saveFileName_data() {
        QTest::addColumn<bool>("exists");
        QTest::addColumn<QStringList>("script");
        QTest::addColumn<QString>("chosen"); // relative to the folder; "" for none
        QTest::addColumn<int>("questions");
        QTest::newRow("a new name, the suffix added")
            << false << QStringList{"save uitvoer"} << "uitvoer.csv" << 0;
        QTest::newRow("cancelled") << false << QStringList{"cancel"} << "" << 0;
        QTest::newRow("there already: Ja replaces it")
            << true << QStringList{"save oud.csv", "Ja"} << "oud.csv" << 1;
        QTest::newRow("there already: Nee asks again")
            << true << QStringList{"save oud.csv", "Nee", "save nieuw.csv"} << "nieuw.csv" << 1;
    }
    void saveFileName() {
        QFETCH(bool, exists);
        QFETCH(QStringList, script);
        QFETCH(QString, chosen);
        QFETCH(int, questions);
        QTemporaryDir dir;
        if (exists) {
            QFile f(dir.filePath(QStringLiteral("oud.csv")));
            QVERIFY(f.open(QIODevice::WriteOnly));
        }
        BoxDriver driver(script);
        QtDialogs dialogs;
        const QString got = dialogs.saveFileName(QStringLiteral("Bewaar als CSV"),
                                                 dir.filePath(QStringLiteral("tarvik-Sanne.csv")),
                                                 QStringLiteral("CSV-bestanden (*.csv)"));
        QVERIFY2(got == (chosen.isEmpty() ? QString() : dir.filePath(chosen)),
                 qPrintable(got + QLatin1String(" after ") + driver.seen.join(QLatin1Char('|'))));
        QVERIFY2(driver.steps.isEmpty(), qPrintable(driver.steps.join(QLatin1Char(','))));
        QVERIFY(!driver.seen.contains(QStringLiteral("unexpected")));
        const QStringList asked = driver.seen.filter(QStringLiteral("bestaat al"));
        QCOMPARE(asked.size(), questions);
        for (const QString &q : asked)
            QVERIFY2(q.contains(QStringLiteral("oud.csv")), qPrintable(q));
        // The dialog writes nothing itself.
        QCOMPARE(QDir(dir.path()).entryList(QDir::Files).size(), exists ? 1 : 0);
    }

    void sayAgain_data() {
        QTest::addColumn<int>("style");
        QTest::addColumn<bool>("wanted");   // read-aloud is on
        QTest::addColumn<bool>("missing");  // no voice found
        QTest::addColumn<QString>("press"); // a button's text, or the key "Return" or "Escape"
        QTest::addColumn<int>("result");
        QTest::addColumn<QString>("offered"); // the speaker button's name; "" for none
        const int info = Dialogs::Information, aloud = Dialogs::SaidAloud, yesNo = Dialogs::YesNo;
        QTest::newRow("said aloud: OK")
            << (info | aloud) << true << false << "OK" << int(Dialogs::OK) << "Zeg het nog eens";
        QTest::newRow("said aloud: Return is OK") << (Dialogs::Exclamation | aloud) << true << false
                                                  << "Return" << int(Dialogs::OK) << "Zeg het nog eens";
        QTest::newRow("said aloud: Nee")
            << (yesNo | info | aloud) << true << false << "Nee" << int(Dialogs::No) << "Zeg het nog eens";
        QTest::newRow("said aloud: Return is Ja")
            << (yesNo | info | aloud) << true << false << "Return" << int(Dialogs::Yes) << "Zeg het nog eens";
        QTest::newRow("said aloud: Escape is Nee")
            << (yesNo | info | aloud) << true << false << "Escape" << int(Dialogs::No) << "Zeg het nog eens";
        QTest::newRow("said aloud, no voice")
            << (info | aloud) << true << true << "OK" << int(Dialogs::OK) << "Geen stem gevonden";
        QTest::newRow("said aloud, read-aloud off")
            << (yesNo | info | aloud) << false << false << "Ja" << int(Dialogs::Yes) << "";
        QTest::newRow("not said aloud") << (yesNo | info) << true << false << "Ja" << int(Dialogs::Yes) << "";
    }
    void sayAgain() {
        QFETCH(int, style);
        QFETCH(bool, wanted);
        QFETCH(bool, missing);
        QFETCH(QString, press);
        QFETCH(int, result);
        QFETCH(QString, offered);
        StandInSayAgain source;
        source.isWanted = wanted;
        source.missing = missing;
        const QSize size(54, 52);
        QtDialogs dialogs;
        dialogs.setSayAgain(&source, size);
        QStringList buttons, after;
        // Recorded while the box is open and checked after it closed, so that a failure still closes it.
        QString focused, name, tip;
        bool fits = false;
        int agains = -1;
        bool stayedOpen = false;
        onBox([&](QMessageBox *box) {
            for (QAbstractButton *b : box->buttons())
                buttons << b->text();
            focused = box->focusWidget()
                          ? box->focusWidget()->objectName() + box->focusWidget()->property("text").toString()
                          : QString();
            auto *speaker = box->findChild<QToolButton *>(QStringLiteral("cmdZeg"));
            if (speaker && speaker->isVisible()) {
                name = speaker->accessibleName();
                tip = speaker->toolTip();
                fits = speaker->width() >= size.width() && speaker->height() >= size.height() &&
                       box->rect().contains(speaker->geometry());
                QTest::mouseClick(speaker, Qt::LeftButton);
            }
            QTest::keyClick(box, Qt::Key_F5);
            agains = source.agains;
            stayedOpen = box->isVisible();
            for (QAbstractButton *b : box->buttons())
                after << b->text();
            if (press == QLatin1String("Return") || press == QLatin1String("Escape"))
                QTest::keyClick(box, press == QLatin1String("Return") ? Qt::Key_Return : Qt::Key_Escape);
            else
                for (QAbstractButton *b : box->buttons())
                    if (b->text() == press)
                        b->click();
        });
        QCOMPARE(dialogs.msgBox(QStringLiteral("Wil je de 10 hoogste scores zien ?"), style,
                                QStringLiteral("EINDE")),
                 result);
        QCOMPARE(name, offered);
        if (!offered.isEmpty()) {
            QCOMPARE(tip, offered);
            QVERIFY(fits);
        }
        QCOMPARE(agains, offered.isEmpty() ? 0 : 2);
        QVERIFY(stayedOpen);
        QCOMPARE(buttons, (style & 7) == Dialogs::YesNo ? QStringList({"Ja", "Nee"}) : QStringList({"OK"}));
        QCOMPARE(after, buttons);
        QCOMPARE(focused, buttons.first());
    }
};

QTEST_MAIN(TstDialogs)
#include "tst_dialogs.moc"
