#pragma once

#include <QByteArray>
#include <QString>

// Small flat OpenDocument sources, and the Office files LibreOffice makes of them,
// for the tests and the benchmark that run the real converter.
namespace OfficeFixtures {

// Page 1: a heading and text; page 2: blank; page 3: text (page breaks between).
QByteArray textDocument();
// `slides` slides; slide k carries one black bar, further right the higher k is.
QByteArray presentation(int slides);
// Three sheets; the first uses B3:D32, with B3:C4 merged on red, rows of 10 points.
QByteArray workbook();

// "document.docx", "deck.pptx" (11 slides) or "workbook.xlsx", made by LibreOffice
// from the sources above once per build folder and shared by every test process.
QString generated(const QString& fileName);

// Converts a source file with LibreOffice to `target`'s format; the file made, or empty.
QString convertWithLibreOffice(const QString& source, const QString& target, const QString& outDir);

} // namespace OfficeFixtures
