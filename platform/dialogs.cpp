#include "platform/dialogs.h"
#include <QApplication>
#include <QInputDialog>
#include <QMessageBox>
#include <QPushButton>

int QtDialogs::msgBox(const QString &prompt, int style, const QString &title) {
    QMessageBox box(QApplication::activeWindow());
    box.setWindowTitle(title);
    box.setText(QString(prompt).replace(QLatin1String("\r\n"), QLatin1String("\n")));
    const int icon = style & 0x70;
    box.setIcon(icon == 48   ? QMessageBox::Warning
                : icon == 64 ? QMessageBox::Information
                             : QMessageBox::NoIcon);
    if ((style & 7) == 4) {
        QPushButton *yes = box.addButton(QStringLiteral("Ja"), QMessageBox::YesRole);
        QPushButton *no = box.addButton(QStringLiteral("Nee"), QMessageBox::NoRole);
        box.setDefaultButton(yes);
        box.setEscapeButton(no);
        box.exec();
        return box.clickedButton() == yes ? Yes : No;
    }
    QPushButton *ok = box.addButton(QStringLiteral("OK"), QMessageBox::AcceptRole);
    box.setDefaultButton(ok);
    box.setEscapeButton(ok);
    box.exec();
    return OK;
}

QString QtDialogs::inputBox(const QString &prompt, const QString &title) {
    QInputDialog dlg(QApplication::activeWindow());
    dlg.setWindowTitle(title);
    dlg.setLabelText(QString(prompt).replace(QLatin1String("\r\n"), QLatin1String("\n")));
    dlg.setTextValue(QString());
    dlg.setOkButtonText(QStringLiteral("OK"));
    dlg.setCancelButtonText(QStringLiteral("Annuleren"));
    if (dlg.exec() != QDialog::Accepted)
        return QString();
    return dlg.textValue();
}
