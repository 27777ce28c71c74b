#pragma once
// What the cut list screen writes and prints, as plain functions: the text
// export and the printed page (PRINT CUTLIST).

#include <QString>
#include <QStringList>

namespace trevano {

class PrintJob;

// The export text as SAVE AS TEXT assembles it in TEMPTEXT, line feeds as
// line ends: the job name centred in 80 columns, the "CABID: " line, two
// empty lines, the heading, one empty line, then every list line followed by
// a line feed. cabinetIdField is the stored 12-character id, padding and all.
QString CutlistExportText(const QString& jobCaption, const QString& cabinetIdField, const QString& date,
                          const QStringList& lines);
// What the file holds: the export text followed by one carriage return and
// line feed pair.
QString CutlistExportFile(const QString& exportText);

// The whole printed cut list on an open document (the caller ends it).
void PrintCutlistPage(PrintJob& job, const QString& fontName, const QString& jobName, const QString& cabinetIdField,
                      const QString& date, const QStringList& lines);

}  // namespace trevano
