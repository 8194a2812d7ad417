/*
 * Loads the learning settings into members once, at construction, and answers from those members
 * afterwards. The setters for a choice try the file first and hand the result to keep(), which
 * changes the member and emits the signal only after a successful write. The player's name is held
 * in memory alone and is not written here.
 */
#include "store/playersettings.h"

#include "platform/tarvikconf.h"
#include "store/progresslocation.h"

PlayerSettings::PlayerSettings(QObject *parent)
    : QObject(parent), m_focus(ProgressLocation::focus()), m_timeLimitMs(ProgressLocation::timeLimitMs()) {
    setObjectName(QStringLiteral("playerSettings"));
    m_readAloud = TarvikConf::value(QStringLiteral("speech/read")).toString().trimmed().toLower() ==
                  QLatin1String("true");
    // QSettings reads the keys of the [general] group (in any case) as keys of no group.
    m_language = TarvikConf::value(QStringLiteral("language")).toString().trimmed();
}

QString PlayerSettings::playerName() const {
    return m_name.isEmpty() ? defaultName() : m_name;
}

void PlayerSettings::setPlayerName(const QString &name) {
    // An empty name is stored as the default text, so hasPlayerName() becomes true. The first such
    // call also emits, because m_name was still empty, although playerName() returns the same text
    // before and after.
    const QString given = name.isEmpty() ? defaultName() : name;
    if (given == m_name)
        return;
    m_name = given;
    Q_EMIT playerNameChanged(m_name);
}

bool PlayerSettings::keep(bool written, bool on, bool &choice, void (PlayerSettings::*changed)(bool)) {
    if (!written) {
        Q_EMIT focusNotKept(TarvikConf::userFile());
        return false;
    }
    if (on != choice) {
        choice = on;
        Q_EMIT(this->*changed)(on);
    }
    return true;
}

bool PlayerSettings::setFocus(bool on) {
    return keep(ProgressLocation::setFocus(on), on, m_focus, &PlayerSettings::focusChanged);
}

bool PlayerSettings::setReadAloud(bool on) {
    return keep(TarvikConf::setUserValue(QStringLiteral("speech"), QStringLiteral("read"),
                                         on ? QStringLiteral("true") : QStringLiteral("false")),
                on, m_readAloud, &PlayerSettings::readAloudChanged);
}
