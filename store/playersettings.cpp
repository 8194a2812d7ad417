#include "store/playersettings.h"

#include "platform/tarvikconf.h"
#include "store/progresslocation.h"

PlayerSettings::PlayerSettings(QObject *parent)
    : QObject(parent), m_focus(ProgressLocation::focus()), m_timeLimitMs(ProgressLocation::timeLimitMs()) {
    setObjectName(QStringLiteral("playerSettings"));
    m_readAloud = TarvikConf::value(QStringLiteral("speech/read")).toString().trimmed().toLower() ==
                  QLatin1String("true");
}

QString PlayerSettings::playerName() const {
    return m_name.isEmpty() ? defaultName() : m_name;
}

void PlayerSettings::setPlayerName(const QString &name) {
    const QString given = name.isEmpty() ? defaultName() : name;
    if (given == m_name)
        return;
    m_name = given;
    Q_EMIT playerNameChanged(m_name);
}

bool PlayerSettings::setFocus(bool on) {
    if (!ProgressLocation::setFocus(on)) {
        Q_EMIT focusNotKept(TarvikConf::userFile());
        return false;
    }
    if (on != m_focus) {
        m_focus = on;
        Q_EMIT focusChanged(on);
    }
    return true;
}

bool PlayerSettings::setReadAloud(bool on) {
    if (!TarvikConf::setUserValue(QStringLiteral("speech"), QStringLiteral("read"),
                                  on ? QStringLiteral("true") : QStringLiteral("false"))) {
        Q_EMIT focusNotKept(TarvikConf::userFile());
        return false;
    }
    if (on != m_readAloud) {
        m_readAloud = on;
        Q_EMIT readAloudChanged(on);
    }
    return true;
}
