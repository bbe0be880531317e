// Printing: the drawing figures at printer resolution, the PDF printer's measurements, the print
// window and its settings step, and real PDF files read back.
#include "core/records/atomicfile.h"
#include "ui/toolkit/controls.h"
#include "ui/toolkit/fonts.h"
#include "ui/toolkit/paintercanvas.h"
#include "ui/toolkit/pdffile.h"
#include "ui/toolkit/pdfsettingsdialog.h"
#include "ui/toolkit/printtarget.h"
#include "ui/toolkit/printwindow.h"
#include "ui/toolkit/qtseam.h"
#include "ui/toolkit/recordingcanvas.h"
#include "ui/toolkit/testing/scriptedseam.h"
#include "ui/toolkit/testing/uitesting.h"

#include <QAbstractItemView>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QPainter>
#include <QProcess>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>
#include <cerrno>
#include <climits>
#include <gtest/gtest.h>
#include <memory>

using namespace varnholt;

namespace {

// Tests printing in layers: page figures turned into dots, printer measurement, the print window
// with its settings step, and whole jobs whose files are read back with pdfinfo and pdftotext. For
// a job, choosePrinter or measurePrinter fills the PrintTarget, then runPrintJob paints through
// its dc. Dialogs are answered by a seam object or by a callback run on the next modal window, and
// both must be in place before the call that opens the dialog. The helper here waits up to 30
// seconds for a program and returns its standard output, which is empty if the program cannot
// start.
QString run(const QString& program, const QStringList& arguments)
{
    QProcess process;
    process.start(program, arguments);
    process.waitForFinished(30000);
    return QString::fromUtf8(process.readAllStandardOutput());
}

TEST(PageCanvas, FiguresAt600Dpi)
{
    RecordingCanvas canvas(600);
    // Across A4 in page units: 567 units = 210 mm = 4961 dots.
    canvas.drawLineUnits(0, 0, 567, 0, 5);
    const CanvasCall line = canvas.calls().at(0);
    EXPECT_EQ(line.p1, QPoint(0, 0));
    EXPECT_EQ(line.p2, QPoint(4961, 0));
    EXPECT_EQ(line.penDots, 5);
    EXPECT_EQ(line.colour, QColor(Qt::black));

    // The pen argument also picks the colour: 55 comes out white and 5 dots wide, 50 comes out
    // red, while the plain 5 above was black.
    canvas.drawLineUnits(0, 0, 10, 10, 55);
    canvas.drawLineUnits(0, 0, 10, 10, 50);
    EXPECT_EQ(canvas.calls().at(1).colour, QColor(Qt::white));
    EXPECT_EQ(canvas.calls().at(1).penDots, 5);
    EXPECT_EQ(canvas.calls().at(2).colour, QColor(Qt::red));

    // Measuring draws nothing and gives whole millimetres.
    canvas.clear();
    // At x 5000 the call measures and returns the width. Ten full-width characters of 5 mm come to
    // about 50 mm, hence the range below.
    const int widthMm
        = canvas.drawTextMm(kFaceMincho, 700, 0, QStringLiteral("超音波探傷検査成績書"), 5.0, 5000, 10);
    EXPECT_TRUE(canvas.calls().isEmpty());
    EXPECT_GE(widthMm, 45);
    EXPECT_LE(widthMm, 51);
    // An x of 5000.5 draws as usual and returns 0. It becomes 5000.5 × 600 / 25.4 = 118122 dots,
    // and 16 / 2.7 mm becomes 140; 2.7 is the number of page units in a millimetre.
    EXPECT_EQ(canvas.drawTextMm(kFaceMincho, 700, 0, QStringLiteral("No.1"), 3.8, 5000.5, 16 / 2.7), 0);
    ASSERT_EQ(canvas.calls().size(), 1);
    const CanvasCall text = canvas.calls().at(0);
    EXPECT_EQ(text.text, QStringLiteral("No.1"));
    EXPECT_EQ(text.face, kFaceMincho);
    EXPECT_EQ(text.heightDots, 90); // floor(3.8 × 600 / 25.4 + 0.5)
    EXPECT_EQ(text.p1, QPoint(118122, 140));
    EXPECT_EQ(text.font.pixelSize(), 90);

    // Pictures: each figure cut to whole millimetres first.
    canvas.clear();
    // 100 units are 37.04 mm, cut to 37 and then turned into 874 dots; the width of 760 units is
    // cut to 281 mm. Converting without the cut would shift both.
    canvas.drawBitmapUnits(218, 100, 50);
    const CanvasCall picture = canvas.calls().at(0);
    EXPECT_EQ(picture.p1, QPoint(874, 425)); // 37 mm, 18 mm
    EXPECT_EQ(picture.p2 - picture.p1, QPoint(6638, 2457)); // 281 mm, 104 mm
    canvas.drawBitmapFileUnits(QStringLiteral("/no/such/file.bmp"), 0, 0);
    // A picture file that cannot be read records no call, so only the earlier picture is counted.
    EXPECT_EQ(canvas.calls().size(), 1);
}

TEST(PageCanvas, MillimetresRoundAtHalfDotsAsTheDpiArithmetic)
{
    // v × dpi / 25.4 in that order: 41.91 mm at 150 dpi is 247.49999... dots, so 247.
    struct Case {
        int dpi;
        double mm;
        int dots;
    };
    // By hand both 150 dpi rows are exact halves, such as 153.67 × 150 / 25.4 = 907.5. In doubles
    // they land just below, so a different order of the operations can move them to the next dot.
    for (const Case& c : { Case { 150, 41.91, 247 }, Case { 150, 153.67, 907 }, Case { 600, 210, 4961 } }) {
        RecordingCanvas canvas(c.dpi);
        EXPECT_EQ(canvas.mmToDots(c.mm), c.dots) << c.dpi << " dpi, " << c.mm << " mm";
        // Drawing has to go through the same conversion as mmToDots, or lines and measured
        // positions drift apart by a dot.
        canvas.drawLineMm(c.mm, 0, 0, c.mm, 1);
        EXPECT_EQ(canvas.calls().at(0).p1.x(), c.dots);
    }
}

TEST(PageCanvas, ScreenUsesPixelsAsPageUnits)
{
    // On screen a page unit is one pixel, and millimetres are multiplied by 2.7: 10 mm gives 27,
    // and a text height of 3.8 mm gives 10.26, cut to 10. The pen of 5 comes out as 1 pixel.
    RecordingCanvas canvas = RecordingCanvas::screen();
    canvas.drawLineUnits(0, 0, 567, 10, 5);
    canvas.drawBitmapUnits(218, 100, 50);
    canvas.drawTextMm(kFaceGothic, 400, 0, QStringLiteral("No.5"), 3.8, 10, 10);
    EXPECT_EQ(canvas.calls().at(0).p2, QPoint(567, 10));
    EXPECT_EQ(canvas.calls().at(0).penDots, 1);
    EXPECT_EQ(canvas.calls().at(1).p1, QPoint(100, 50));
    EXPECT_EQ(canvas.calls().at(1).p2, QPoint(860, 331));
    EXPECT_EQ(canvas.calls().at(2).heightDots, 10);
    EXPECT_EQ(canvas.calls().at(2).p1, QPoint(27, 27));
}

TEST(PageCanvas, ClipToABoxCutsWhatLiesOutsideOnScreenAndPaper)
{
    // Recorded: the calls made under the clip carry it, converted as a picture of the box's size.
    for (RecordingCanvas canvas : { RecordingCanvas::screen(), RecordingCanvas(600) }) {
        // The box is given by its edges, left, top, right and bottom, not by width and height.
        canvas.clipUnits(100, 50, 860, 331); // picture 218 is 760 × 281
        canvas.drawBitmapUnits(218, 100, 50);
        canvas.endClip();
        canvas.drawLineUnits(0, 0, 10, 10, 5);
        const CanvasCall picture = canvas.calls().at(0);
        ASSERT_TRUE(picture.clip.has_value());
        EXPECT_EQ(picture.clip->left, 100);
        EXPECT_EQ(picture.clip->bottom, 331);
        // p2 lies one dot beyond the picture, while a QRect built from two points includes both of
        // them, hence the step back by one.
        EXPECT_EQ(picture.clip->dots, QRect(picture.p1, picture.p2 - QPoint(1, 1)));
        // The line drawn after endClip must carry no clip at all, not an empty one.
        EXPECT_FALSE(canvas.calls().at(1).clip.has_value());
    }
    RecordingCanvas inverted = RecordingCanvas::screen();
    // The right edge 90 lies left of 100, and the bottom edge is near the limit of int; the
    // conversion must still end in an empty rectangle.
    inverted.clipUnits(100, 100, 90, 2'000'000'000); // a damaged box: nothing gets through
    inverted.drawRectUnits(0, 0, 10, 10, 1);
    EXPECT_TRUE(inverted.calls().at(0).clip->dots.isEmpty());

    // Drawn: screen pixels and printer dots outside the box stay white.
    for (const bool screen : { true, false }) {
        QImage image(400, 400, QImage::Format_RGB32);
        image.fill(Qt::white);
        QPainter painter(&image);
        std::unique_ptr<PainterCanvas> canvas = screen ? std::make_unique<ScreenCanvas>(painter)
                                                       : std::make_unique<PainterCanvas>(painter, 100);
        canvas->clipUnits(20, 20, 40, 30);
        canvas->drawRectUnits(0, 0, 200, 200, 0, Qt::black, Qt::black);
        canvas->endClip();
        canvas->drawRectUnits(100, 100, 110, 110, 0, Qt::black, Qt::black);
        painter.end();
        // Finds the pixel that belongs to a page unit. At 100 dpi a unit is about 1.46 dots, so
        // unit 25 is sampled near dot 36.
        const auto dot = [&](int units) { return screen ? units : canvas->unitsToDots(units); };
        SCOPED_TRACE(screen ? "screen" : "paper");
        // The samples lie inside the box, then above and left of it, to its right and below it.
        // The last one lies in the second rectangle and shows that endClip lifted the clip.
        EXPECT_EQ(image.pixelColor(dot(25), dot(25)), Qt::black);
        EXPECT_EQ(image.pixelColor(dot(10), dot(10)), Qt::white);
        EXPECT_EQ(image.pixelColor(dot(45), dot(25)), Qt::white);
        EXPECT_EQ(image.pixelColor(dot(25), dot(35)), Qt::white);
        EXPECT_EQ(image.pixelColor(dot(105), dot(105)), Qt::black);
    }
}

TEST(PageCanvas, FiguresFarBeyondTheSheetStayFarOffInsteadOfWrapping)
{
    RecordingCanvas canvas(600);
    // At 600 dpi a unit is about 8.75 dots, so INT_MAX units exceed the range of int. The result
    // has to stay large and keep its sign instead of wrapping round.
    canvas.drawLineUnits(INT_MAX, INT_MIN, 0, 0, 5);
    canvas.drawBitmapUnits(218, INT_MAX, INT_MAX);
    const CanvasCall line = canvas.calls().at(0);
    EXPECT_GT(line.p1.x(), 100'000'000);
    EXPECT_LT(line.p1.y(), -100'000'000);
    const CanvasCall picture = canvas.calls().at(1);
    // Even at the limit the right edge must stay beyond the left one, so the position has to leave
    // room for the picture's width.
    EXPECT_GT(picture.p2.x(), picture.p1.x());
    EXPECT_GT(picture.p1.x(), 100'000'000);
}

TEST(PageCanvas, RightAnchoredTextEndsAtItsPoint)
{
    RecordingCanvas canvas(600);
    canvas.drawTextMm(kFacePGothic, 400, 0, QStringLiteral("6000"), 3, 100, 20, TextAnchor::TopRight);
    const CanvasCall call = canvas.calls().at(0);
    // For right-anchored text p2 holds the given point, 100 mm or 2362 dots, and p1 moves left by
    // the width of the text.
    EXPECT_EQ(call.p2.x(), canvas.mmToDots(100));
    EXPECT_LT(call.p1.x(), call.p2.x());
}

TEST(MeasurePrinter, PdfPrinterGivesThePrintableAreaInMillimetres)
{
    ScriptedSeam seam;
    PrintTarget target;
    target.printerName = kPdfPrinterName;
    // The call returns 1 when the printer was measured and 0 when it was out of reach or its
    // settings were cancelled; the figures are written into the target.
    ASSERT_EQ(measurePrinter(nullptr, target), 1);
    EXPECT_EQ(seam.settingsWindows, 1);
    EXPECT_EQ(target.dpi, 600);
    // The margin is 100 dots at 600 dpi, 100 × 25.4 / 600 = 4.233 mm. It is lost on both sides:
    // 210 - 2 × 4.233 = 201.533.
    EXPECT_NEAR(target.offsetX, 4.233, 0.001);
    EXPECT_NEAR(target.offsetY, 4.233, 0.001);
    EXPECT_NEAR(target.printableWidth, 201.533, 0.001);
    EXPECT_NEAR(target.printableHeight, 288.533, 0.001);
    EXPECT_EQ(target.paperName, QStringLiteral("A4"));
    // Paper sizes count in tenths of a millimetre, unlike the printable area, which is in
    // millimetres.
    EXPECT_EQ(target.paperWidthTenths, 2100);
    EXPECT_EQ(target.paperLengthTenths, 2970);
    EXPECT_FALSE(target.landscape);
}

TEST(MeasurePrinter, LandscapeRequestSwapsWidthAndLength)
{
    ScriptedSeam seam;
    PrintTarget target;
    target.printerName = kPdfPrinterName;
    // Orientation 2 asks for landscape and 1 for portrait.
    target.orientation = 2;
    ASSERT_EQ(measurePrinter(nullptr, target), 1);
    EXPECT_TRUE(target.landscape);
    EXPECT_NEAR(target.printableWidth, 297 - 2 * 4.2333, 0.001);
    EXPECT_NEAR(target.printableHeight, 210 - 2 * 4.2333, 0.001);
    // Only the printable area is swapped; the paper keeps its upright width of 210 mm.
    EXPECT_EQ(target.paperWidthTenths, 2100);
}

TEST(MeasurePrinter, UnreachablePrinterIsReportedAndCancelledSettingsAreReleased)
{
    ScriptedSeam seam;
    PrintTarget target;
    target.printerName = QStringLiteral("工場2F レーザー");
    EXPECT_EQ(measurePrinter(nullptr, target), 0);
    ASSERT_EQ(seam.messages.size(), 1);
    EXPECT_EQ(seam.messages[0].text, QStringLiteral("工場2F レーザー とアクセスできません。"));
    EXPECT_EQ(seam.messages[0].caption, QStringLiteral("ERROR"));
    EXPECT_EQ(seam.messages[0].icon, MessageIcon::Error);
    // The error comes before the settings step, so no settings window was opened for this printer.
    EXPECT_EQ(seam.settingsWindows, 0);

    target.printerName = kPdfPrinterName;
    seam.answerPrinterSettings({ false });
    EXPECT_EQ(measurePrinter(nullptr, target), 0);
    // Cancelling drops the settings object, so a later measurement cannot pick up settings that
    // nobody confirmed.
    EXPECT_EQ(target.settings, nullptr);
}

TEST(MeasurePrinter, SettingsMadeForAnotherPrinterAreNotReused)
{
    ScriptedSeam seam;
    PrintTarget target;
    target.settings = std::make_unique<QPrinter>(QPrinter::HighResolution);
    target.settings->setPageSize(QPageSize(QPageSize::A3));
    // This name ties the settings to a printer. As it differs from printerName, the A3 settings
    // must be replaced, which the A4 result below proves.
    target.settingsFor = QStringLiteral("前のプリンター");
    target.printerName = kPdfPrinterName;
    ASSERT_EQ(measurePrinter(nullptr, target), 1);
    EXPECT_EQ(target.settingsFor, kPdfPrinterName);
    EXPECT_EQ(target.paperName, QStringLiteral("A4"));
    EXPECT_EQ(target.dpi, 600);
}

/// Chooses an entry of the print window's printer list with the mouse.
void choosePrinterEntry(PrintWindow& window, const QString& name)
{
    auto* list = control<QComboBox>(&window, PrintWindow::PrinterListId);
    const int index = list->findText(name);
    // A failed ASSERT leaves only this helper; the calling test carries on.
    ASSERT_GE(index, 0);
    list->showPopup();
    QAbstractItemView* view = list->view();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(view->window()));
    const QRect rect = view->visualRect(view->model()->index(index, 0));
    // A real click reports the choice even when the entry is already the current one;
    // setCurrentIndex with the same index would report nothing. The tests choose the same printer
    // twice and need this.
    QTest::mouseClick(view->viewport(), Qt::LeftButton, {}, rect.center());
}

TEST(PrintWindow, ListsPrintersAndEnablesOkAfterTheSettingsOfAChosenPrinter)
{
    ScriptedSeam seam;
    PrintTarget target;
    target.orientation = 1;
    // The window writes the chosen printer and its figures into target, so target has to outlive
    // it.
    PrintWindow window(nullptr, target);
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    EXPECT_EQ(window.windowTitle(), QStringLiteral("印刷"));
    EXPECT_EQ(window.size(), QSize(520, 220));
    auto* list = control<QComboBox>(&window, PrintWindow::PrinterListId);
    auto* ok = control<QPushButton>(&window, PrintWindow::OkId);
    // The PDF printer comes last in the list, after the printers of the system.
    EXPECT_EQ(list->itemText(list->count() - 1), kPdfPrinterName);
    EXPECT_EQ(list->toolTip(), QStringLiteral("登録されているプリンターです。いずれかを選択します。"));
    EXPECT_EQ(ok->toolTip(), QStringLiteral("印刷を開始します。"));
    // Portrait printouts get no note.
    EXPECT_EQ(findControl(&window, PrintWindow::NoteId), nullptr);

    // Cancelling the settings leaves OK disabled; choosing again opens them again.
    seam.answerPrinterSettings({ false });
    choosePrinterEntry(window, kPdfPrinterName);
    EXPECT_EQ(seam.settingsWindows, 1);
    EXPECT_FALSE(ok->isEnabled());
    EXPECT_TRUE(controlText(&window, PrintWindow::PaperId).isEmpty());

    seam.answerPrinterSettings({ true, kPdfPrinterName, QStringLiteral("/tmp/x.pdf") });
    choosePrinterEntry(window, kPdfPrinterName);
    EXPECT_EQ(seam.settingsWindows, 2);
    EXPECT_TRUE(ok->isEnabled());
    // The choice reaches the target as soon as the settings are accepted, before OK is pressed.
    EXPECT_EQ(target.printerName, kPdfPrinterName);
    EXPECT_EQ(controlText(&window, PrintWindow::OrientationId), QStringLiteral("印刷の向き  縦"));
    EXPECT_EQ(controlText(&window, PrintWindow::PaperId), QStringLiteral("用紙サイズ  A4 (2100 x 2970)"));

    QTest::mouseClick(ok, Qt::LeftButton);
    EXPECT_EQ(window.result(), QDialog::Accepted);
    EXPECT_TRUE(seam.messages.isEmpty());
}

// The window opens with a printer chosen (here the PDF printer: the test system has no other) and OK
// enabled; OK opens that printer's settings first, and a cancelled settings window keeps the print
// window open. The printer confirmed is chosen again by the next print window.
TEST(PrintWindow, OpensWithAPrinterChosenAndOkReady)
{
    ScriptedSeam seam;
    PrintTarget target;
    target.orientation = 1;
    auto window = std::make_unique<PrintWindow>(nullptr, target);
    window->show();
    auto* list = control<QComboBox>(window.get(), PrintWindow::PrinterListId);
    auto* ok = control<QPushButton>(window.get(), PrintWindow::OkId);
    // The first check ties the list to preselectedPrinter; the second holds because the PDF
    // printer is the only one on the test system.
    EXPECT_EQ(list->currentText(), PrintWindow::preselectedPrinter(printerNames()));
    EXPECT_EQ(list->currentText(), kPdfPrinterName);
    EXPECT_TRUE(ok->isEnabled());
    EXPECT_EQ(seam.settingsWindows, 0) << "nothing opens before the user acts";

    seam.answerPrinterSettings({ false });
    QTest::mouseClick(ok, Qt::LeftButton);
    EXPECT_EQ(seam.settingsWindows, 1);
    EXPECT_TRUE(window->isVisible());
    // After the cancelled settings OK stays disabled until a printer is chosen from the list
    // again.
    EXPECT_FALSE(ok->isEnabled());

    seam.answerPrinterSettings({ true, kPdfPrinterName, QStringLiteral("/tmp/x.pdf") });
    choosePrinterEntry(*window, kPdfPrinterName);
    QTest::mouseClick(ok, Qt::LeftButton);
    // The second settings window came from choosing the entry; OK then accepts without opening a
    // third.
    EXPECT_EQ(seam.settingsWindows, 2) << "a measured printer is not asked about again";
    EXPECT_EQ(window->result(), QDialog::Accepted);
    EXPECT_EQ(target.printerName, kPdfPrinterName);

    // Both lists lead to the PDF printer: one holds it after A, the other does not hold it, and
    // even then A is not taken.
    EXPECT_EQ(PrintWindow::preselectedPrinter({ QStringLiteral("A"), kPdfPrinterName }), kPdfPrinterName);
    EXPECT_EQ(PrintWindow::preselectedPrinter({ QStringLiteral("A") }), kPdfPrinterName)
        << "a printer no longer listed falls back";
    EXPECT_TRUE(seam.messages.isEmpty());
}

TEST(PrintWindow, LandscapePrintoutShowsTheNote)
{
    ScriptedSeam seam;
    PrintTarget target;
    target.orientation = 2;
    PrintWindow window(nullptr, target);
    window.show();
    // The note depends on the requested orientation alone, so it is there before a printer is
    // chosen.
    EXPECT_EQ(controlText(&window, PrintWindow::NoteId), QStringLiteral("A4 なら印刷の向きを横に推薦"));
    choosePrinterEntry(window, kPdfPrinterName);
    EXPECT_EQ(controlText(&window, PrintWindow::OrientationId), QStringLiteral("印刷の向き  横"));
}

TEST(PdfSettings, PaperAndOrientationThenTheOutputFile)
{
    ScriptedSeam seam;
    QTemporaryDir dir;
    // The name is given without a suffix; the printer must end up with .pdf added to it.
    seam.answerFile(dir.filePath(QStringLiteral("切断指示書")));
    auto printer = makePrinterSettings(kPdfPrinterName);
    // Registered ahead of the call because editPdfPrinterSettings does not return until its dialog
    // is closed; the callback works the dialog from inside that call.
    varnholt::testing::onNextModal([](QWidget* dialog) {
        auto* paper = control<QComboBox>(dialog, PdfSettingsDialog::PaperListId);
        paper->setFocus();
        // One step up from the preset A4 must reach A3, so this relies on A3 standing directly
        // above A4 in the list.
        QTest::keyClick(paper, Qt::Key_Up); // A4 -> A3
        auto* landscape = control<QRadioButton>(dialog, PdfSettingsDialog::LandscapeId);
        // Qt takes a click on a radio button only over its mark or label. The centre of a wide
        // button may miss both, so the click goes to the mark near the left edge.
        QTest::mouseClick(landscape, Qt::LeftButton, {}, QPoint(8, landscape->height() / 2));
        QTest::mouseClick(control<QPushButton>(dialog, PdfSettingsDialog::OkId), Qt::LeftButton);
    });
    ASSERT_TRUE(editPdfPrinterSettings(nullptr, *printer));
    EXPECT_EQ(printer->pageLayout().pageSize().id(), QPageSize::A3);
    EXPECT_EQ(printer->pageLayout().orientation(), QPageLayout::Landscape);
    EXPECT_EQ(printer->outputFileName(), dir.filePath(QStringLiteral("切断指示書.pdf")));
    ASSERT_EQ(seam.fileRequests.size(), 1);
    EXPECT_TRUE(seam.fileRequests[0].save);
    EXPECT_EQ(seam.fileRequests[0].request.defaultSuffix, QStringLiteral("pdf"));

    // Cancelled: the printer stays as it was and no file is asked for.
    varnholt::testing::onNextModal([](QWidget* dialog) {
        QTest::mouseClick(control<QPushButton>(dialog, PdfSettingsDialog::CancelId), Qt::LeftButton);
    });
    EXPECT_FALSE(editPdfPrinterSettings(nullptr, *printer));
    // The one request is still that of the accepted run, and so is the A3 paper checked next.
    EXPECT_EQ(seam.fileRequests.size(), 1);
    EXPECT_EQ(printer->pageLayout().pageSize().id(), QPageSize::A3);
}

TEST(PdfSettings, OutputFileDialogStartsInAFolderThatExists)
{
    // A home without a documents folder: the dialog starts at home rather than taking the missing
    // folder's name for the file name.
    QTemporaryDir home;
    const QByteArray oldHome = qgetenv("HOME");
    const QByteArray oldConfig = qgetenv("XDG_CONFIG_HOME");
    qputenv("HOME", QFile::encodeName(home.path()));
    // The config folder is moved too, because Qt reads the user's choice of a documents folder
    // from a file there.
    qputenv("XDG_CONFIG_HOME", QFile::encodeName(home.filePath(QStringLiteral(".config"))));
    QStringList folders;
    // The first pass runs without a Documents folder, the second creates it and must start there.
    for (bool documents : { false, true }) {
        if (documents)
            ASSERT_TRUE(QDir(home.path()).mkdir(QStringLiteral("Documents")));
        ScriptedSeam seam;
        auto printer = makePrinterSettings(kPdfPrinterName);
        varnholt::testing::onNextModal([](QWidget* dialog) {
            QTest::mouseClick(control<QPushButton>(dialog, PdfSettingsDialog::OkId), Qt::LeftButton);
        });
        EXPECT_FALSE(editPdfPrinterSettings(nullptr, *printer)); // the file dialog is cancelled
        ASSERT_EQ(seam.fileRequests.size(), 1);
        // An empty name shows that no part of the folder path slipped into the file name.
        EXPECT_TRUE(seam.fileRequests[0].request.fileName.isEmpty());
        folders << QDir(seam.fileRequests[0].request.folder).absolutePath();
    }
    qputenv("HOME", oldHome);
    qputenv("XDG_CONFIG_HOME", oldConfig);
    // Both passes are compared as one text, so a failure shows the two folders together: home
    // first, then its Documents folder.
    EXPECT_EQ(folders.join(QLatin1String(" | ")).toStdString(),
        (QDir(home.path()).absolutePath() + QLatin1String(" | ")
            + QDir(home.filePath(QStringLiteral("Documents"))).absolutePath())
            .toStdString());
}

TEST(PrintJob, PdfPrinterWritesARealPdf)
{
    ScriptedSeam seam;
    QTemporaryDir dir;
    const QString file = dir.filePath(QStringLiteral("test.pdf"));
    seam.answerPrinter({ true, kPdfPrinterName, file });
    PrintTarget target;
    target.orientation = 2;
    ASSERT_EQ(choosePrinter(nullptr, target), 1);
    // The page function receives the page number, starting at 1, and returns nonzero to ask for
    // another page. Here page 1 returns 1 and page 2 returns 0, so the job reports two pages.
    const int pages = runPrintJob(target, QStringLiteral("切断指示書"), [](PrintTarget& t, int page) {
        EXPECT_NE(t.dc, nullptr);
        t.dc->drawTextMm(kFacePGothic, 700, 0, QStringLiteral("切断指示書"), 7, 50, 8);
        t.dc->drawTextMm(kFacePGothic, 400, 0, QStringLiteral("Page - %1").arg(page), 3, 0, 0);
        t.dc->drawLineUnits(0, 100, 500, 100, 5);
        t.dc->drawBitmapUnits(219, 20, 150);
        return page < 2 ? 1 : 0;
    });
    EXPECT_EQ(pages, 2);
    // The canvas exists only while the job runs; after it dc is null again, so it must not be kept
    // or used outside the page function.
    EXPECT_EQ(target.dc, nullptr);

    const QString info = run(QStringLiteral("pdfinfo"), { file });
    EXPECT_TRUE(info.contains(QRegularExpression(QStringLiteral("Pages:\\s+2")))) << info.toStdString();
    // A4 is 595 × 842 points; with landscape the larger figure comes first. The pattern allows 841
    // or 842 and decimals, since the exact side is 841.89.
    EXPECT_TRUE(info.contains(
        QRegularExpression(QStringLiteral("Page size:\\s+84[12](\\.\\d+)? x 595(\\.\\d+)? pts"))))
        << info.toStdString();
    // The name of the job has to appear among the document's properties.
    EXPECT_TRUE(info.contains(QStringLiteral("切断指示書"))) << info.toStdString();
    // The last argument, a dash, sends the text to standard output, where run picks it up.
    const QString text
        = run(QStringLiteral("pdftotext"), { QStringLiteral("-layout"), file, QStringLiteral("-") });
    // Finding the words again shows that the text was written as characters and not as mere
    // shapes.
    EXPECT_TRUE(text.contains(QStringLiteral("切断指示書"))) << text.toStdString();
    EXPECT_TRUE(text.contains(QStringLiteral("Page - 1")));
    EXPECT_TRUE(text.contains(QStringLiteral("Page - 2")));
}

TEST(PrintJob, PortraitA4PdfHasTheA4PageSize)
{
    ScriptedSeam seam;
    QTemporaryDir dir;
    const QString file = dir.filePath(QStringLiteral("portrait.pdf"));
    seam.answerPrinter({ true, kPdfPrinterName, file });
    PrintTarget target;
    target.orientation = 1;
    ASSERT_EQ(choosePrinter(nullptr, target), 1);
    // Returning 0 at once makes a job of one page.
    runPrintJob(target, QStringLiteral("部材リスト"), [](PrintTarget& t, int) {
        t.dc->drawTextMm(kFaceMincho, 700, 0, QStringLiteral("部材マーク"), 3, 20, 40);
        return 0;
    });
    const QString info = run(QStringLiteral("pdfinfo"), { file });
    EXPECT_TRUE(info.contains(
        QRegularExpression(QStringLiteral("Page size:\\s+595(\\.\\d+)? x 84[12](\\.\\d+)? pts"))))
        << info.toStdString();
    const QString text = run(QStringLiteral("pdftotext"), { file, QStringLiteral("-") });
    EXPECT_TRUE(text.contains(QStringLiteral("部材マーク"))) << text.toStdString();
}

TEST(PrintJob, CancelledPrintWindowOrMissingFilePrintsNothing)
{
    ScriptedSeam seam;
    PrintTarget target;
    seam.answerPrinter({ false });
    EXPECT_EQ(choosePrinter(nullptr, target), 0);
    // The target has no printer after the cancelled window, so the job ends with 0 pages.
    EXPECT_EQ(runPrintJob(target, QStringLiteral("x"), [](PrintTarget&, int) { return 0; }), 0);
    // The PDF printer without an output file ends the job silently.
    target.printerName = kPdfPrinterName;
    ASSERT_EQ(measurePrinter(nullptr, target), 1);
    int painted = 0;
    // The comma expression counts the call and then returns 0; the counter must stay 0, as the
    // page function is not to be called at all.
    EXPECT_EQ(runPrintJob(target, QStringLiteral("x"), [&](PrintTarget&, int) { return ++painted, 0; }), 0);
    EXPECT_EQ(painted, 0);
    EXPECT_TRUE(seam.messages.isEmpty());
}

/// The program's own dialogs, with only the file dialog answered.
class RealDialogsSeam : public QtSeam {
public:
    // Installs itself as the current seam and remembers the one it replaced, which setUiSeam
    // returns.
    explicit RealDialogsSeam(QString file)
        : m_file(std::move(file))
        , m_previous(setUiSeam(this))
    {
    }
    // Puts the earlier seam back. Nested seams therefore have to be destroyed in the reverse order
    // of their creation.
    ~RealDialogsSeam() override { setUiSeam(m_previous); }
    QString chooseSaveFile(QWidget*, const FileDialogRequest& request) override
    {
        requests.append(request);
        return m_file;
    }
    QList<FileDialogRequest> requests;

private:
    QString m_file;
    // Not owned, only handed back; it has to live longer than this object.
    UiSeam* m_previous;
};

TEST(PrintJob, TestPageThroughThePrintWindowAndThePdfSettings)
{
    QTemporaryDir dir;
    const QString file = dir.filePath(QStringLiteral("テストページ.pdf"));
    RealDialogsSeam seam(file);
    PrintTarget target;
    target.orientation = 1;
    bool settingsSeen = false;
    // Runs when the print window opens inside choosePrinter. The inner callback must be registered
    // before the entry is chosen, because choosing it opens the settings window and waits for it.
    varnholt::testing::onNextModal([&](QWidget* w) {
        auto* window = qobject_cast<PrintWindow*>(w);
        ASSERT_NE(window, nullptr);
        // The settings window opens while the printer is chosen: answer it, then press OK.
        varnholt::testing::onNextModal([&](QWidget* settings) {
            // Only noted here and checked after choosePrinter has returned, so a different dialog
            // in this place fails the test.
            settingsSeen = qobject_cast<PdfSettingsDialog*>(settings) != nullptr;
            QTest::mouseClick(control<QPushButton>(settings, PdfSettingsDialog::OkId), Qt::LeftButton);
        });
        choosePrinterEntry(*window, kPdfPrinterName);
        QTest::mouseClick(control<QPushButton>(window, PrintWindow::OkId), Qt::LeftButton);
    });
    ASSERT_EQ(choosePrinter(nullptr, target), 1);
    EXPECT_TRUE(settingsSeen);
    // One request means that the file was asked for once, while the printer was chosen, and not
    // again on OK.
    ASSERT_EQ(seam.requests.size(), 1);
    EXPECT_EQ(seam.requests[0].title, QStringLiteral("PDF ファイルの保存先"));
    EXPECT_NEAR(target.printableWidth, 201.533, 0.001);
    runPrintJob(target, QStringLiteral("テストページ"), [](PrintTarget& t, int) {
        t.dc->drawTextMm(kFaceGothic, 400, 0, QStringLiteral("テストページ　鋼材 SS400"), 4, 20, 20);
        return 0;
    });
    const QString text = run(QStringLiteral("pdftotext"), { file, QStringLiteral("-") });
    // pdftotext breaks the line at the wide ideographic space.
    EXPECT_TRUE(text.contains(QStringLiteral("テストページ"))) << text.toStdString();
    EXPECT_TRUE(text.contains(QStringLiteral("鋼材 SS400"))) << text.toStdString();
}

} // namespace

// Writes one good file and checks where its text starts, then repeats the job with a simulated
// full disk at each saving step. Every failed job must report 0 pages and leave the first file as
// it was.
TEST(PrintJob, PdfPrinterPaintsFromTheMarginAndKeepsTheOldFileOnAWriteError)
{
    ScriptedSeam seam;
    QTemporaryDir dir;
    const QString file = dir.filePath(QStringLiteral("kept.pdf"));
    seam.answerPrinter({ true, kPdfPrinterName, file });
    PrintTarget target;
    target.orientation = 1;
    ASSERT_EQ(choosePrinter(nullptr, target), 1);
    const PaintPage paint = [](PrintTarget& t, int) {
        t.dc->drawTextMm(kFacePGothic, 400, 0, QStringLiteral("Corner"), 3, 0, 0);
        return 0;
    };
    ASSERT_EQ(runPrintJob(target, QStringLiteral("部材リスト"), paint), 1);
    EXPECT_TRUE(target.failure.isEmpty());
    // The page starts at the PDF printer's margin: 100 dots at 600 dpi are 12 points.
    const QString boxes
        = run(QStringLiteral("pdftotext"), { QStringLiteral("-bbox"), file, QStringLiteral("-") });
    // Takes the left and top edge of the word box whose text starts with Corner; pdftotext gives
    // them in points from the top left of the page.
    const QRegularExpressionMatch corner
        = QRegularExpression(QStringLiteral("xMin=\"([0-9.]+)\" yMin=\"([0-9.]+)\"[^>]*>Corner"))
              .match(boxes);
    ASSERT_TRUE(corner.hasMatch()) << boxes.toStdString();
    // The text was drawn at 0, 0, so its left edge is the margin itself: 100 / 600 × 72 = 12
    // points.
    EXPECT_NEAR(corner.captured(1).toDouble(), 12.0, 1.0);
    EXPECT_NEAR(corner.captured(2).toDouble(), 12.0, 3.0);

    QFile written(file);
    ASSERT_TRUE(written.open(QIODevice::ReadOnly));
    const QByteArray before = written.readAll();
    written.close();
    for (const SaveStep step : { SaveStep::Write, SaveStep::Flush, SaveStep::Rename }) {
        // Makes the named step fail with ENOSPC until the end of this pass, covering the write,
        // the flush and the final rename in turn.
        ScopedSaveFailure full(step, ENOSPC);
        EXPECT_EQ(runPrintJob(target, QStringLiteral("部材リスト"), paint), 0);
        // The second line is the system's own text for the error code, after a CR LF break.
        EXPECT_EQ(target.failure, file + QStringLiteral(" に書き込めません。\r\nNo space left on device"));
        ASSERT_TRUE(written.open(QIODevice::ReadOnly));
        // The old content must match byte for byte, so the new output may not touch the target
        // file before it is complete.
        EXPECT_EQ(written.readAll(), before);
        written.close();
        // Hidden files are counted too, so a temporary file left behind by the failed job would be
        // noticed.
        EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden).size(), 1);
    }
}

// A name travels from the system into Qt and back unchanged, also where its bytes are no UTF-8;
// valid names are what Qt itself decodes.
TEST(PdfFile, NamesKeepTheirBytesThroughQt)
{
    // Besides plain names the list holds bytes that are no valid UTF-8: a lone 0xFF, a sequence
    // cut short, an encoded surrogate, an overlong slash, a value above U+10FFFF and a stray
    // continuation byte.
    const std::string names[]
        = { "plain.pdf", "/tmp/部材リスト.pdf", "p\xff.pdf", "\xff\xfe", "a\xe3\x81.pdf", "\xed\xa0\x80.pdf",
              "\xc0\xaf", "\xf4\x90\x80\x80", "日本\x80語", "😀\xff", "💀\xdc.pdf" }; // U+1F480 ends in U+DC80
    for (const std::string& name : names) {
        const QString held = qtPath(std::filesystem::path(name));
        // Compared as raw bytes, because a replacement character put in while decoding would make
        // the name point to another file.
        EXPECT_EQ(localPath(held).native(), name) << name;
    }
    EXPECT_EQ(qtPath(std::filesystem::path("/tmp/部材リスト.pdf")), QStringLiteral("/tmp/部材リスト.pdf"));
    // This character is stored as the pair D83D DC80. Its second half must be read with the first
    // and not as a mark for a single byte.
    EXPECT_EQ(localPath(QStringLiteral("検査💀.pdf")).native(), "検査💀.pdf");
}
