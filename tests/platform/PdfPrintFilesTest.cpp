// The files of the PDF stand-in of the printer: each named by its document
// (the kind and the cabinet id or job name, made safe for a file name) and
// the time; never replacing a file nor following a link that took its name
// while it was drawn; and the hidden temporary of a print killed while
// writing taken away by the next print, nothing else of the folder.
#include "platform/Printer.h"
#include "tests/support/WriteFailures.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

using namespace trevano;

namespace {

// Prints one small document through the PDF stand-in into `folder`; the
// names of the folder's files afterwards, hidden ones too.
QStringList PrintInto(const QString& folder, const QString& documentName) {
    qputenv("TREVANO_PRINT_DIR", folder.toUtf8());
    QtPrinter printer;
    std::unique_ptr<PrintJob> job = printer.begin(documentName);
    qunsetenv("TREVANO_PRINT_DIR");
    EXPECT_TRUE(job);
    if (job) {
        job->print(QStringLiteral("CUT LIST"));
        EXPECT_TRUE(job->end());
    }
    return QDir(folder).entryList(QDir::Files | QDir::Hidden, QDir::Name);
}

void Put(const QString& path, const QByteArray& bytes) {
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(bytes);
}

QByteArray Bytes(const QString& path) {
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// The time as a PDF's name holds it, to the second.
QString Now() { return QDateTime::currentDateTime().toString(QStringLiteral("yyyy-MM-dd hh.mm.ss")); }

// Prints begun into `folder` while the clock stays in one second: each
// document's job and the stem of its PDF's name ("Cabinet Cutlist K-12
// 2026-12-12 22.58.43"). Empty when the second turned meanwhile.
struct BegunPrints {
    std::vector<std::unique_ptr<PrintJob>> jobs;
    QString stem;
};
BegunPrints BeginInOneSecond(const QString& folder, const QString& documentName, int count) {
    qputenv("TREVANO_PRINT_DIR", folder.toUtf8());
    QtPrinter printer;
    BegunPrints begun;
    const QString before = Now();
    for (int i = 0; i < count; ++i) begun.jobs.push_back(printer.begin(documentName));
    const QString after = Now();
    qunsetenv("TREVANO_PRINT_DIR");
    if (before != after) return {};
    begun.stem = documentName + u' ' + before;
    return begun;
}

}  // namespace

TEST(PrintedDocumentName, IsTheKindAndTheTrimmedIdOrJobName) {
    EXPECT_EQ(PrintedDocumentName("Cabinet Cutlist", " K-12       "), "Cabinet Cutlist K-12");
    EXPECT_EQ(PrintedDocumentName("MASTER CUTLIST", "SMITH 12/5"), "MASTER CUTLIST SMITH 12/5");
    EXPECT_EQ(PrintedDocumentName("Cabinet Elevation", "            "), "Cabinet Elevation");
    EXPECT_EQ(PrintedDocumentName("CABINET PARTS LIST", ""), "CABINET PARTS LIST");
}

TEST(PdfFileBaseName, KeepsLettersDigitsAndDashesAndMakesTheRestSafe) {
    const struct {
        const char* document;
        const char* file;
    } cases[] = {
        {"Cabinet Cutlist K-12", "Cabinet Cutlist K-12"},
        {"MASTER CUTLIST SMITH 12/5", "MASTER CUTLIST SMITH 12-5"},  // as the dialogs propose it
        {"CABINET PARTS LIST M\xC3\x9CLLER K\xC3\x9C" "CHE", "CABINET PARTS LIST M\xC3\x9CLLER K\xC3\x9C" "CHE"},
        {"Cabinet Cutlist A:B*C?\"<>|\\\t", "Cabinet Cutlist A_B_C_______"},
        {"KMANUAL.TXT", "KMANUAL.TXT"},
        {"   ", "document"},
    };
    for (const auto& c : cases) EXPECT_EQ(PdfFileBaseName(QString::fromUtf8(c.document)), QString::fromUtf8(c.file));

    // A long job name is cut to whole characters within 120 bytes.
    const QString kind = QStringLiteral("MASTER CUTLIST ");
    const QString cut = PdfFileBaseName(kind + QString(200, QChar(0x00DC)));  // two bytes each
    EXPECT_EQ(cut, kind + QString((120 - 15) / 2, QChar(0x00DC)));
    // A name of exactly 120 bytes is kept whole, its last character
    // included; a character that would end past byte 120 is dropped whole.
    const QString ascii120 = kind + QString(105, u'J');
    const QString twoByte120 = kind + u'J' + QString(52, QChar(0x00DC));
    ASSERT_EQ(ascii120.toUtf8().size(), 120);
    ASSERT_EQ(twoByte120.toUtf8().size(), 120);
    for (const QString& name : {ascii120, twoByte120}) {
        EXPECT_EQ(PdfFileBaseName(name), name);
        EXPECT_EQ(PdfFileBaseName(name + u'K'), name);
        EXPECT_EQ(PdfFileBaseName(name + QChar(0x00DC)), name);
    }
}

TEST(QtPrinter, APdfIsNamedByItsDocumentAndTheTime) {
    const struct {
        const char* document;
        const char* start;
    } cases[] = {{"Cabinet Cutlist K/12", "Cabinet Cutlist K-12 "},
                 {"MASTER CUTLIST SMITH KITCHEN", "MASTER CUTLIST SMITH KITCHEN "},
                 {"Cabinet Elevation", "Cabinet Elevation "}};
    for (const auto& c : cases) {
        QTemporaryDir dir;
        const QStringList files = PrintInto(dir.path(), QString::fromUtf8(c.document));
        ASSERT_EQ(files.size(), 1) << files.join(", ").toStdString();
        const QRegularExpression name(QRegularExpression::escape(QString::fromUtf8(c.start)) +
                                      QStringLiteral("\\d{4}-\\d\\d-\\d\\d \\d\\d\\.\\d\\d\\.\\d\\d\\.pdf"));
        EXPECT_TRUE(name.match(files.first()).hasMatch()) << files.first().toStdString();
    }
}

// Two prints of one document begun in the same second (two Boxdesk windows
// printing cabinet K-12; a long print and a short one): the first to end
// takes the name, the other takes it with " (2)"; both PDFs stay whole.
TEST(QtPrinter, TwoPrintsBegunInTheSameSecondKeepTwoPdfs) {
    for (int attempt = 0; attempt < 5; ++attempt) {
        QTemporaryDir dir;
        BegunPrints begun = BeginInOneSecond(dir.path(), QStringLiteral("Cabinet Cutlist K-12"), 2);
        if (begun.stem.isEmpty()) continue;  // the second turned between the two: again
        PrintJob& longPrint = *begun.jobs[0];
        PrintJob& shortPrint = *begun.jobs[1];
        longPrint.print(QStringLiteral("LONG LIST"));
        longPrint.newPage();
        longPrint.print(QStringLiteral("PAGE TWO"));
        shortPrint.print(QStringLiteral("SHORT LIST"));
        ASSERT_TRUE(shortPrint.end());
        ASSERT_TRUE(longPrint.end());

        const QString first = begun.stem + QStringLiteral(".pdf");
        const QString second = begun.stem + QStringLiteral(" (2).pdf");
        EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden, QDir::Name), QStringList({second, first}));
        EXPECT_TRUE(Bytes(dir.filePath(first)).contains("/Count 1"));  // the short print
        EXPECT_TRUE(Bytes(dir.filePath(second)).contains("/Count 2"));
        return;
    }
    FAIL() << "no two prints began in the same second";
}

// A link placed at a print's name while its page is drawn is never followed:
// the file it points at, elsewhere, keeps its bytes, the link stays, and
// the PDF takes the next name.
TEST(QtPrinter, ALinkPlacedAtThePrintsNameIsNotFollowed) {
    for (int attempt = 0; attempt < 5; ++attempt) {
        QTemporaryDir dir;
        QTemporaryDir elsewhere;
        const QString pointedAt = elsewhere.filePath(QStringLiteral("K-12.cbe"));
        Put(pointedAt, "cabinet record");
        BegunPrints begun = BeginInOneSecond(dir.path(), QStringLiteral("Cabinet Elevation K-12"), 1);
        if (begun.stem.isEmpty()) continue;
        PrintJob& print = *begun.jobs[0];
        print.print(QStringLiteral("ELEVATION"));
        const QString name = begun.stem + QStringLiteral(".pdf");
        ASSERT_TRUE(QFile::link(pointedAt, dir.filePath(name)));
        ASSERT_TRUE(print.end());

        EXPECT_EQ(Bytes(pointedAt), "cabinet record");
        EXPECT_EQ(QFileInfo(dir.filePath(name)).symLinkTarget(), pointedAt);
        const QString pdf = begun.stem + QStringLiteral(" (2).pdf");
        EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden | QDir::System, QDir::Name),
                  QStringList({pdf, name}));
        EXPECT_TRUE(Bytes(dir.filePath(pdf)).startsWith("%PDF-"));
        return;
    }
    FAIL() << "no print began within one second";
}

// A print killed while its PDF was being written (here by the kernel, at a
// file-size limit with SIGXFSZ at its default) leaves the safe writer's
// hidden temporary. The next print takes it away, but not one that a
// running print holds, and nothing else of the folder: other files, other
// programs' temporaries, names that only look like ours.
TEST(QtPrinter, TheNextPrintRemovesTheTemporaryOfAKilledPrint) {
    QTemporaryDir dir;
    const QString killedPdf = QDir(dir.path()).filePath("Cabinet Cutlist K-12 2026-12-12 22.58.43.pdf");
    ASSERT_TRUE(testsupport::SaveKilledHalfWay(QFile::encodeName(killedPdf).toStdString(), std::string(4000, 'p')));
    const QStringList leftByTheKill = QDir(dir.path()).entryList(QDir::Files | QDir::Hidden);
    ASSERT_EQ(leftByTheKill.size(), 1);
    EXPECT_TRUE(QRegularExpression(QStringLiteral("^\\.Cabinet Cutlist K-12 2026-12-12 22\\.58\\.43\\.pdf\\.~[0-9a-f]{12}\\.tmp$"))
                    .match(leftByTheKill.first())
                    .hasMatch())
        << leftByTheKill.first().toStdString();

    const QStringList others = {
        ".MASTER CUTLIST 2026-12-12 23.00.00.pdf.~0123456789ab.tmp",  // held by a running print
        ".K-12.cbe.~0123456789ab.tmp",                                 // a cabinet save's temporary
        ".notes.pdf.~0123456789AB.tmp",                                // not our digits
        ".notes.pdf.~0123.tmp",
        "notes.pdf.~0123456789ab.tmp",                                 // not hidden
        "..pdf.~0123456789ab.tmp",                                     // no name before ".pdf"
        "Plans.pdf",
        "letter.txt",
    };
    for (const QString& name : others) Put(QDir(dir.path()).filePath(name), "keep");
    const int held = ::open(QFile::encodeName(QDir(dir.path()).filePath(others[0])).constData(), O_RDONLY);
    ASSERT_GE(held, 0);
    ASSERT_EQ(::flock(held, LOCK_EX), 0);

    const QStringList after = PrintInto(dir.path(), QStringLiteral("Cabinet Cutlist K-12"));
    ::close(held);
    EXPECT_FALSE(after.contains(leftByTheKill.first()));
    for (const QString& name : others) EXPECT_TRUE(after.contains(name)) << name.toStdString();
    EXPECT_EQ(after.size(), others.size() + 1) << after.join(", ").toStdString();  // and the new PDF
    for (const QString& name : others) {
        QFile f(QDir(dir.path()).filePath(name));
        ASSERT_TRUE(f.open(QIODevice::ReadOnly));
        EXPECT_EQ(f.readAll(), "keep") << name.toStdString();
    }
}
