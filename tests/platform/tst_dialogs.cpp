// The real save question (QtDialogs::saveFileName) under the offscreen platform, driven as a user
// would: a name typed and saved, Cancel, and a file that is there already, which is replaced only
// after a Dutch "Ja" and asked again after "Nee".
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
};

QTEST_MAIN(TstDialogs)
#include "tst_dialogs.moc"
