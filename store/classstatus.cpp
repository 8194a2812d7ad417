#include "store/classstatus.h"

#include <QStringList>

ClassStatus::ClassStatus(QObject *parent) : QObject(parent) {
    setObjectName(QStringLiteral("classStatus"));
}

template <class T> void ClassStatus::set(T &field, const T &value) {
    if (field == value)
        return;
    field = value;
    Q_EMIT changed();
}

void ClassStatus::setAddress(const QString &display) {
    set(m_address, display);
}

void ClassStatus::setProblem(const QString &dutch) {
    set(m_problem, dutch);
}

void ClassStatus::setWaiting(int count) {
    set(m_waiting, count);
}

void ClassStatus::setRefused(int count) {
    set(m_refused, count);
}

QString ClassStatus::markText() const {
    if (!m_problem.isEmpty())
        //: A quiet note for a screen reader on the game's map icon. "Voor ouders en leerkrachten" is the
        //: name of the view for grown-ups (the same words as its button).
        return tr("Er is iets voor een volwassene: kijk bij Voor ouders en leerkrachten.");
    if (m_waiting > 0)
        return tr("Er wachten antwoorden om naar de klas te gaan.");
    return {};
}

QString ClassStatus::report() const {
    QStringList lines;
    if (!m_problem.isEmpty())
        lines << m_problem;
    if (m_waiting == 1)
        //: %1 is the class database's address, host:port/database.
        lines
            << tr("Er wacht 1 antwoord op deze computer om naar de klasdatabase %1 te gaan.").arg(m_address);
    else if (m_waiting > 1)
        //: %1 is how many answers (2 or more), %2 the class database's address, host:port/database.
        lines << tr("Er wachten %1 antwoorden op deze computer om naar de klasdatabase %2 te gaan.")
                     .arg(m_waiting)
                     .arg(m_address);
    if (m_refused == 1)
        lines << tr("1 antwoord is door de klasdatabase geweigerd; het staat apart op deze computer.");
    else if (m_refused > 1)
        //: %1 is how many answers, 2 or more.
        lines << tr("%1 antwoorden zijn door de klasdatabase geweigerd; ze staan apart op deze computer.")
                     .arg(m_refused);
    return lines.join(QLatin1Char('\n'));
}
