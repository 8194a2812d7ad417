#pragma once
// The program's diagnostics on stderr, one logging category for each part that has something to
// report. main() installs the handler that prints a message of a tarvik.* category as the one
// line "tarvik: <message>", which users and scripts read; QT_LOGGING_RULES silences a category
// (for example tarvik.scores.warning=false). Tests that run in process see the messages through
// Qt Test's own handler and check them with QTest::ignoreMessage.
#include <QLoggingCategory>

namespace Diagnostics {
// The top 10 cannot be locked or saved (warnings).
Q_DECLARE_LOGGING_CATEGORY(scores)
// The sound module cannot be loaded (warning): the game goes on in silence.
Q_DECLARE_LOGGING_CATEGORY(sound)
// No voice reads the sentences aloud: the speech module, the speech service or a voice of the
// language is missing, or the service failed (warning). The game goes on without.
Q_DECLARE_LOGGING_CATEGORY(speech)
// The scale asked for in tarvik.conf cannot be taken (warning).
Q_DECLARE_LOGGING_CATEGORY(look)
// The record of the answers cannot be read or written, or tarvik.conf's [progress] is wrong
// (warnings): the game goes on.
Q_DECLARE_LOGGING_CATEGORY(progress)
// tarvik.conf's [general] language is not one the program speaks, or a translation cannot be
// loaded (warnings): the program speaks Dutch, or Qt's own dialogs stay in English.
Q_DECLARE_LOGGING_CATEGORY(language)
// The start-up's steps with TARVIK_STARTUP_TRACE set (info).
Q_DECLARE_LOGGING_CATEGORY(startup)

// Installs the message handler: a message of a tarvik.* category is printed as
// "tarvik: <message>", any other as Qt prints it (its message pattern). Called first in main().
void installHandler();
} // namespace Diagnostics
