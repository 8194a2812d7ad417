#pragma once
#include <QString>
#include <memory>

class QTemporaryDir;

// Where the program's files live.
// - The program folder holds what the program reads: Beeld/, Geluid/, Data/Help.txt. It is the
//   folder of the executable when that folder has a Beeld/ beside it (the build's program folder,
//   or a copy on a USB stick: a "portable" folder); otherwise the installed data folder
//   <prefix>/share/games/tarvik next to <prefix>/games/tarvik.
// - An installed program never writes into its program folder.
namespace AppPaths {
enum class Layout { Portable, Installed };

// A program folder and its layout. main() finds the executable's own and hands it to the
// windows with the session; tests hand in a prepared one.
class ProgramFolder {
  public:
    explicit ProgramFolder(QString path, Layout layout = Layout::Portable);
    // The program folder of this executable, found from its own place.
    static ProgramFolder ofExecutable();

    const QString &path() const { return m_path; }
    Layout layout() const { return m_layout; }
    // path() + "/" + sub + "/" + name
    QString inProgram(const QString &sub, const QString &name) const;
    // True when the program may create files under path()/sub: a portable folder whose
    // sub-folder (or, when that is missing, the folder itself) the player can write.
    bool mayWriteInProgram(const QString &sub) const;

  private:
    QString m_path;
    Layout m_layout;
};

QString currentDir();

// A folder of this program only (mode 0700) for the files it makes while it runs (the animated
// picture's frame file): made on first use and removed with this object. The session owns the
// program's one; a test may make its own.
class PrivateTempDir {
  public:
    PrivateTempDir();
    ~PrivateTempDir();
    PrivateTempDir(const PrivateTempDir &) = delete;
    PrivateTempDir &operator=(const PrivateTempDir &) = delete;

    // The folder, made now when it is not there yet; empty when none can be made (the next call
    // tries again).
    QString path();

  private:
    std::unique_ptr<QTemporaryDir> m_dir;
};
} // namespace AppPaths
