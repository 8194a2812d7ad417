#include "platform/dialogs.h"
#include <QApplication>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QGridLayout>
#include <QInputDialog>
#include <QMessageBox>
#include <QPushButton>
#include <QShortcut>

int QtDialogs::msgBox(const QString &prompt, int style, const QString &title) {
    QMessageBox box(QApplication::activeWindow());
    box.setWindowTitle(title);
    box.setText(QString(prompt).replace(QLatin1String("\r\n"), QLatin1String("\n")));
    const int icon = style & 0x70;
    box.setIcon(icon == 48   ? QMessageBox::Warning
                : icon == 64 ? QMessageBox::Information
                             : QMessageBox::NoIcon);
    if ((style & SaidAloud) && m_sayAgain && m_sayAgain->wanted())
        addSayAgain(box);
    if ((style & 7) == 4) {
        //: The buttons of a yes-or-no question.
        QPushButton *yes = box.addButton(tr("Ja"), QMessageBox::YesRole);
        QPushButton *no = box.addButton(tr("Nee"), QMessageBox::NoRole);
        box.setDefaultButton(yes);
        box.setEscapeButton(no);
        box.exec();
        return box.clickedButton() == yes ? Yes : No;
    }
    //: The button that closes a message box or takes what was typed.
    QPushButton *ok = box.addButton(tr("OK"), QMessageBox::AcceptRole);
    box.setDefaultButton(ok);
    box.setEscapeButton(ok);
    box.exec();
    return OK;
}

// The speaker button goes into the box's own layout, in a column of its own to the right of the
// text: a button of the box's button row would close the box. Added after the box's text and
// icon are set, which lay the box out anew.
void QtDialogs::addSayAgain(QMessageBox &box) {
    auto *grid = qobject_cast<QGridLayout *>(box.layout());
    if (!grid)
        return;
    SayAgain *source = m_sayAgain.data();
    auto *button = new SayAgainButton(source, m_sayAgainSize, &box);
    grid->addWidget(button, 0, grid->columnCount(), 1, 1, Qt::AlignTop | Qt::AlignRight);
    QObject::connect(button, &QToolButton::clicked, source, &SayAgain::again);
    auto *key = new QShortcut(QKeySequence(Qt::Key_F5), &box);
    key->setObjectName(QStringLiteral("sayAgainKey"));
    QObject::connect(key, &QShortcut::activated, source, [source, button] {
        if (button->isVisible())
            source->again();
    });
}

QString QtDialogs::inputBox(const QString &prompt, const QString &title) {
    QInputDialog dlg(QApplication::activeWindow());
    dlg.setWindowTitle(title);
    dlg.setLabelText(QString(prompt).replace(QLatin1String("\r\n"), QLatin1String("\n")));
    dlg.setTextValue(QString());
    //: The button that closes a message box or takes what was typed.
    dlg.setOkButtonText(tr("OK"));
    dlg.setCancelButtonText(tr("Annuleren"));
    if (dlg.exec() != QDialog::Accepted)
        return QString();
    return dlg.textValue();
}

QString QtDialogs::saveFileName(const QString &title, const QString &suggestedPath, const QString &filter) {
    QString suggestion = suggestedPath;
    for (;;) {
        QFileDialog dlg(QApplication::activeWindow(), title, suggestion, filter);
        // Qt's own dialog, so that its labels are Dutch whatever the desktop; the question before
        // a file is replaced is ours, for the same reason.
        dlg.setOptions(QFileDialog::DontUseNativeDialog | QFileDialog::DontConfirmOverwrite);
        dlg.setAcceptMode(QFileDialog::AcceptSave);
        dlg.setFileMode(QFileDialog::AnyFile);
        const QString suffix = QFileInfo(suggestedPath).suffix();
        if (!suffix.isEmpty())
            dlg.setDefaultSuffix(suffix);
        //: The save dialog's label before the folder being looked in.
        dlg.setLabelText(QFileDialog::LookIn, tr("Map:"));
        //: The save dialog's label before the file name.
        dlg.setLabelText(QFileDialog::FileName, tr("Bestandsnaam:"));
        //: The save dialog's label before the kind of file (e.g. "CSV files (*.csv)").
        dlg.setLabelText(QFileDialog::FileType, tr("Soort:"));
        //: The save dialog's button that saves.
        dlg.setLabelText(QFileDialog::Accept, tr("Bewaren"));
        dlg.setLabelText(QFileDialog::Reject, tr("Annuleren"));
        if (dlg.exec() != QDialog::Accepted || dlg.selectedFiles().isEmpty())
            return QString();
        const QString chosen = dlg.selectedFiles().constFirst();
        if (!QFileInfo::exists(chosen))
            return chosen;
        //: %1 is the full path of the file chosen in the save dialog.
        const QString replace = tr("Het bestand %1 bestaat al.\nWil je het vervangen?");
        if (msgBox(replace.arg(QDir::toNativeSeparators(chosen)), YesNo | Exclamation, title) == Yes)
            return chosen;
        // Asked again in a fresh dialog, in the same folder and without a name. The same dialog
        // shown again would keep the refused file selected in its list, and select it anew when
        // its folder has loaded, which can be after a new name was typed: the name would then
        // be taken from the list, not from what was typed.
        suggestion = QFileInfo(chosen).absolutePath() + QLatin1Char('/');
    }
}
