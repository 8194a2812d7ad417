#pragma once
#include <QObject>
#include <QString>
#include <QtGlobal>

// The player and the learning settings, one object that the application owns and hands to the
// windows: the player's name as the splash asked it, the choices of tarvik.conf's [progress]
// group (practice aimed at weak sums, the time within which a right answer counts), whether
// the game reads aloud ([speech] read) and the language asked for ([general] language). tarvik.conf
// is read once, when it is made; a change is written to the player's own tarvik.conf at once,
// keeping every other line of it (a parent's comments too), and announced by a signal, so that
// no window reads the file, or another window's controls, while the program runs.
class PlayerSettings : public QObject {
    Q_OBJECT
  public:
    // The name used while none was given: the top 10 and the progress record take it too.
    static QString defaultName() { return QStringLiteral("vriendje"); }

    explicit PlayerSettings(QObject *parent = nullptr);

    // The player's name; defaultName() until one is given.
    QString playerName() const;
    // True once the splash gave a name (defaultName() itself when nothing was typed).
    bool hasPlayerName() const { return !m_name.isEmpty(); }
    // An empty name is the default name. Emits playerNameChanged() when the name changes.
    void setPlayerName(const QString &name);

    // Practice aims at the facts that need it ("Oefen wat nog moeilijk is"): [progress] focus.
    bool focus() const { return m_focus; }
    // Keeps the choice in the player's own tarvik.conf. False when the file cannot be written:
    // then the choice stays as it was and focusNotKept() names the file.
    bool setFocus(bool on);

    // [progress] seconds, in milliseconds (5 s unless a number from 1 to 60 is given).
    qint64 timeLimitMs() const { return m_timeLimitMs; }

    // The game reads its questions and messages aloud: [speech] read=true (off unless set, in
    // the player's or the machine's tarvik.conf).
    bool readAloud() const { return m_readAloud; }
    // Keeps the choice in the player's own tarvik.conf; false (and focusNotKept()) when it cannot
    // be written.
    bool setReadAloud(bool on);

    // The language asked for in tarvik.conf's [general] language (for an account or a school), as
    // written there: empty when none is.
    QString language() const { return m_language; }

  Q_SIGNALS:
    void playerNameChanged(const QString &name);
    void focusChanged(bool on);
    void readAloudChanged(bool on);
    // A choice could not be written to this file (the player's own tarvik.conf).
    void focusNotKept(const QString &file);

  private:
    // After a choice was written (or not): a choice that changed is kept and announced; one that
    // could not be written stays as it was, and focusNotKept() names the file.
    bool keep(bool written, bool on, bool &choice, void (PlayerSettings::*changed)(bool));

    QString m_name;
    bool m_focus = false;
    bool m_readAloud = false;
    QString m_language;
    qint64 m_timeLimitMs = 0;
};
