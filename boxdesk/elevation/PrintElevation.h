#pragma once
// PRINT ELEVATION: the cabinet's elevation page (logic/ElevationPage) played
// on a new document of the default printer.

#include "boxdesk/logic/ElevationPage.h"

#include <QString>
#include <vector>

namespace trevano {

class MessageBox;
class PrintJob;
class Printer;

// One document of one page. Any failure (no printer, a page that cannot be
// printed whole: a listing value or a stroke of a damaged or absurd cabinet,
// a document that cannot be printed) shows "A PRINTER ERROR HAS OCCURED!"
// titled "PRINTER ERROR"; the failed document is abandoned, never sent with
// a later one, and nothing of it is printed.
void PrintElevation(Printer& printer, MessageBox& messages, const CabinetRecord& cabinet, const QString& date);

// Plays the page's operations on an open document, in order.
void PlayElevationPage(PrintJob& job, const std::vector<PageOp>& page);

}  // namespace trevano
