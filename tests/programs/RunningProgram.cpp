/*
 * Runs one built program from a temporary root holding three folders: program, home and prints.
 * The program is copied into program, so it runs from a folder of the test's own. start() builds
 * the environment from the XSession, points TREVANO_PRINT_DIR at prints and sends standard error
 * to stderr.txt in the root. In the child, before exec, it also sets the file-size limit and puts
 * SIGXFSZ back at its default. ignoredSignals() and errorOutput() read back the process's /proc
 * status and that stderr file, and the destructor kills a process still running.
 */
#include "RunningProgram.h"

#include "tests/support/ProgramFolder.h"

#include <QDir>
#include <QFile>
#include <QRegularExpression>

#include <gtest/gtest.h>

#include <csignal>

namespace trevano::testsupport {

RunningProgram::RunningProgram(const XSession& x, const QString& program) : x_(x), program_(program) {
    // The folders must exist before addProgram(), which copies into program; without it the copy
    // fails.
    QDir root(root_.path());
    root.mkpath(QStringLiteral("program"));
    root.mkpath(QStringLiteral("home"));
    root.mkpath(QStringLiteral("prints"));
    // The program itself, copied: its folder is the folder it runs from.
    addProgram(program);
}

void RunningProgram::addProgram(const QString& program) {
    const QString built = QDir(BuiltProgramFolder()).filePath(program);
    const QString copy = QDir(programFolder()).filePath(program);
    // QFile::copy does not overwrite, so adding the same program twice fails here and counts as a
    // test failure.
    if (!QFile::copy(built, copy)) ADD_FAILURE() << "no program " << built.toStdString();
    // The copy takes the built file's permissions, so it stays executable.
    QFile(copy).setPermissions(QFile(built).permissions());
}

RunningProgram::~RunningProgram() {
    if (process_.state() != QProcess::NotRunning) {
        process_.kill();
        process_.waitForFinished(10000);
    }
}

QString RunningProgram::programFolder() const { return QDir(root_.path()).filePath(QStringLiteral("program")); }
QString RunningProgram::printFolder() const { return QDir(root_.path()).filePath(QStringLiteral("prints")); }

bool RunningProgram::start(rlim_t fileSizeLimit) {
    QProcessEnvironment env = x_.environment(QDir(root_.path()).filePath(QStringLiteral("home")));
    env.insert(QStringLiteral("TREVANO_PRINT_DIR"), printFolder());
    process_.setProcessEnvironment(env);
    process_.setWorkingDirectory(programFolder());
    process_.setStandardOutputFile(QProcess::nullDevice());
    process_.setStandardErrorFile(QDir(root_.path()).filePath(QStringLiteral("stderr.txt")));
    // In the child, before the program runs: the limit, and SIGXFSZ at its
    // default (an ignored signal would stay ignored across exec, whatever
    // the program does).
    process_.setChildProcessModifier([fileSizeLimit] {
        std::signal(SIGXFSZ, SIG_DFL);
        // Reading the current limits first changes only the soft limit and leaves the hard limit
        // as it was.
        rlimit limit{};
        ::getrlimit(RLIMIT_FSIZE, &limit);
        limit.rlim_cur = fileSizeLimit;
        ::setrlimit(RLIMIT_FSIZE, &limit);
    });
    // The copy in programFolder() is started, not the built file.
    process_.start(QDir(programFolder()).filePath(program_), {});
    if (!process_.waitForStarted(10000)) {
        ADD_FAILURE() << program_.toStdString() << " does not start: " << process_.errorString().toStdString();
        return false;
    }
    return true;
}

// SigIgn is a hex mask in which bit n-1 is set when signal n is ignored; "SigIgn:
// 0000000000001000" gives 0x1000, bit 12, signal 13. The result is 0 when the status file cannot
// be opened or has no such line.
quint64 RunningProgram::ignoredSignals() const {
    QFile status(QStringLiteral("/proc/%1/status").arg(pid()));
    if (!status.open(QIODevice::ReadOnly)) return 0;
    static const QRegularExpression sigIgn(QStringLiteral("^SigIgn:\\s*([0-9a-fA-F]+)$"),
                                           QRegularExpression::MultilineOption);
    const QRegularExpressionMatch m = sigIgn.match(QString::fromLatin1(status.readAll()));
    return m.hasMatch() ? m.captured(1).toULongLong(nullptr, 16) : 0;
}

// The whole file is read on each call, so this is everything written since start(); it is empty
// before start().
QString RunningProgram::errorOutput() const {
    QFile written(QDir(root_.path()).filePath(QStringLiteral("stderr.txt")));
    return written.open(QIODevice::ReadOnly) ? QString::fromLocal8Bit(written.readAll()) : QString();
}

}  // namespace trevano::testsupport
