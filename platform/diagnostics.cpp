#include "platform/diagnostics.h"

#include <cstdio>
#include <cstring>

namespace Diagnostics {
Q_LOGGING_CATEGORY(scores, "tarvik.scores")
Q_LOGGING_CATEGORY(sound, "tarvik.sound")
Q_LOGGING_CATEGORY(speech, "tarvik.speech")
Q_LOGGING_CATEGORY(look, "tarvik.look")
Q_LOGGING_CATEGORY(progress, "tarvik.progress")
Q_LOGGING_CATEGORY(language, "tarvik.language")
Q_LOGGING_CATEGORY(startup, "tarvik.startup")

namespace {
void print(QtMsgType type, const QMessageLogContext &context, const QString &message) {
    constexpr char kOurs[] = "tarvik.";
    const bool ours = context.category && std::strncmp(context.category, kOurs, sizeof kOurs - 1) == 0;
    // Any other message as Qt's own handler prints it on this system: formatted by the message
    // pattern, nothing when the pattern leaves nothing.
    const QString line =
        ours ? QStringLiteral("tarvik: ") + message : qFormatLogMessage(type, context, message);
    if (line.isNull())
        return;
    std::fprintf(stderr, "%s\n", line.toLocal8Bit().constData());
    std::fflush(stderr);
}
} // namespace

void installHandler() {
    qInstallMessageHandler(&print);
}
} // namespace Diagnostics
