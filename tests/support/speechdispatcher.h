#pragma once
// A private speech-dispatcher for the tests and benchmarks of read-aloud.
#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QProcessEnvironment>
#include <QStandardPaths>
#include <QString>
#include <QTemporaryDir>

// A speech-dispatcher of the caller's own, on a socket in a temporary folder and with a
// configuration of its own, espeak-ng its one synthesizer: its sound goes to ALSA's null device
// (no sound card needed), and it logs every sentence it gets. The speech service's client
// (libspeechd) reaches it once SPEECHD_ADDRESS is address().
class SpeechDispatcher {
  public:
    // Starts it; empty when it runs, else why not.
    QString start() {
        const QString program = QStandardPaths::findExecutable(QStringLiteral("speech-dispatcher"));
        if (program.isEmpty())
            return QStringLiteral("speech-dispatcher is not installed");
        const QString root = m_dir.path();
        if (!QDir(root).mkpath(QStringLiteral("conf/modules")) || !QDir(root).mkpath(QStringLiteral("log")))
            return QStringLiteral("cannot make the folders in ") + root;
        QFile conf(root + QStringLiteral("/conf/speechd.conf"));
        if (!conf.open(QIODevice::WriteOnly))
            return conf.errorString();
        conf.write("LogLevel 5\n"
                   "AudioOutputMethod \"alsa\"\n"
                   "AudioALSADevice \"null\"\n"
                   "AddModule \"espeak-ng\" \"sd_espeak-ng\" \"espeak-ng.conf\"\n"
                   "DefaultModule espeak-ng\n");
        conf.close();
        QFile moduleConf(root + QStringLiteral("/conf/modules/espeak-ng.conf"));
        if (!moduleConf.open(QIODevice::WriteOnly))
            return moduleConf.errorString();
        moduleConf.close();

        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(QStringLiteral("HOME"), root);
        env.insert(QStringLiteral("XDG_CACHE_HOME"), root + QStringLiteral("/cache"));
        env.insert(QStringLiteral("XDG_CONFIG_HOME"), root + QStringLiteral("/config"));
        env.insert(QStringLiteral("XDG_RUNTIME_DIR"), root);
        m_process.setProcessEnvironment(env);
        m_process.setProgram(program);
        m_process.setArguments({QStringLiteral("--run-single"), QStringLiteral("--timeout"),
                                QStringLiteral("0"), QStringLiteral("--communication-method"),
                                QStringLiteral("unix_socket"), QStringLiteral("--socket-path"), socket(),
                                QStringLiteral("--config-dir"), root + QStringLiteral("/conf"),
                                QStringLiteral("--log-dir"), root + QStringLiteral("/log"),
                                QStringLiteral("--log-level"), QStringLiteral("5"),
                                QStringLiteral("--pid-file"), root + QStringLiteral("/pid")});
        m_process.setProcessChannelMode(QProcess::MergedChannels);
        m_process.setStandardOutputFile(root + QStringLiteral("/output.txt"));
        m_process.start();
        if (!m_process.waitForStarted())
            return m_process.errorString();
        return {};
    }
    ~SpeechDispatcher() {
        if (m_process.state() == QProcess::NotRunning)
            return;
        m_process.terminate();
        if (!m_process.waitForFinished(30000)) {
            m_process.kill();
            m_process.waitForFinished();
        }
    }
    bool listening() const { return QFile::exists(socket()); }
    bool running() const { return m_process.state() == QProcess::Running; }
    QString socket() const { return m_dir.path() + QStringLiteral("/speechd.sock"); }
    QByteArray address() const { return "unix_socket:" + QFile::encodeName(socket()); }
    // What it logged: every command a client sent, with the sentences.
    QByteArray log() const {
        QFile file(m_dir.path() + QStringLiteral("/log/speech-dispatcher.log"));
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }

  private:
    QTemporaryDir m_dir;
    QProcess m_process;
};

// Why a private speech-dispatcher cannot be had here, or the empty text when it can.
inline QString speechDispatcherMissing() {
    if (QStandardPaths::findExecutable(QStringLiteral("speech-dispatcher")).isEmpty())
        return QStringLiteral("speech-dispatcher is not installed (Debian: speech-dispatcher "
                              "speech-dispatcher-espeak-ng qt6-speech-speechd-plugin)");
    if (!QFile::exists(QStringLiteral("/usr/lib/speech-dispatcher-modules/sd_espeak-ng")))
        return QStringLiteral(
            "speech-dispatcher has no espeak-ng module (Debian: speech-dispatcher-espeak-ng)");
    return {};
}
