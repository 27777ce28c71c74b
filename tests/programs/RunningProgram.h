#pragma once
// One of the suite's real programs, as built, running on a test's X display
// from a program folder of the test's own, under a file-size limit
// (RLIMIT_FSIZE, as `ulimit -f` sets it) with SIGXFSZ at its default when it
// starts: what the program does about the signal is its own doing.

#include "XSession.h"

#include <QProcess>
#include <QString>
#include <QTemporaryDir>

#include <sys/resource.h>

namespace trevano::testsupport {

class RunningProgram {
public:
    // `program` is the file name in the build's program folder ("boxdesk").
    // Files the test puts into programFolder() before start() are there
    // when the program starts.
    RunningProgram(const XSession& x, const QString& program);
    ~RunningProgram();
    RunningProgram(const RunningProgram&) = delete;
    RunningProgram& operator=(const RunningProgram&) = delete;

    // Another program of the suite, copied beside this one, for this one to
    // start.
    void addProgram(const QString& program);

    QString programFolder() const;
    // Where printed PDF documents go (TREVANO_PRINT_DIR).
    QString printFolder() const;
    // Starts the program in its folder; false (with a test failure) when it
    // does not start.
    bool start(rlim_t fileSizeLimit);
    bool running() const { return process_.state() == QProcess::Running; }
    qint64 pid() const { return process_.processId(); }
    // The signals the running process ignores, from /proc (SigIgn), or 0.
    quint64 ignoredSignals() const;
    // What the program wrote to its standard error so far.
    QString errorOutput() const;

private:
    const XSession& x_;
    QString program_;
    QTemporaryDir root_;
    QProcess process_;
};

}  // namespace trevano::testsupport
