// Start-up and exit of the toolbox.
#include "ui/shell/startup.h"

#include "core/common/heapbalance.h"
#include "core/text/textops.h"
#include "ui/shell/mainwindow.h"
#include "ui/toolkit/fonts.h"
#include "ui/toolkit/seams.h"

#include <QApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>

#if defined(__GLIBC__) && (defined(__i386__) || defined(__x86_64__))
#include <fpu_control.h>
#endif

namespace varnholt {

namespace {

// Carries the program from set-up to the exit report. runToolbox resets the heap count, sets the
// floating-point mode, loads Qt's translations, checks the fonts and runs the main window's
// message loop; a missing font ends it before the window is made. The font checks take a resolver,
// and the overloads without one pass resolveFace. Message texts are built by formatted and shown
// through ask.
void setFullFloatingPointPrecision()
{
#if defined(__GLIBC__) && (defined(__i386__) || defined(__x86_64__))
    // x87 arithmetic with the 64-bit significand (SSE arithmetic is unaffected).
    fpu_control_t word;
    _FPU_GETCW(word);
    // Only the precision bits change; the rounding mode and the exception masks in the same word
    // keep their values.
    word = (word & ~_FPU_DOUBLE & ~_FPU_SINGLE) | _FPU_EXTENDED;
    _FPU_SETCW(word);
#endif
}

QString formatted(std::u16string_view format, const auto&... args)
{
    std::u16string out;
    formatText(out, format, args...);
    return QString::fromStdU16String(out);
}

} // namespace

std::optional<QString> missingSystemFont(const FaceResolver& resolve)
{
    for (const QString& face : { kFacePGothic, kFaceGothic, kFaceMincho }) {
        if (!resolve(face))
            return face;
    }
    return std::nullopt;
}

std::optional<QString> missingSystemFont()
{
    return missingSystemFont(&resolveFace);
}

bool checkSystemFonts()
{
    return checkSystemFonts(&resolveFace);
}

bool checkSystemFonts(const FaceResolver& resolve)
{
    if (auto missing = missingSystemFont(resolve)) {
        ask(nullptr, formatted(u"Windows 標準の %s が見当りません。", missing->toStdU16String()),
            QStringLiteral("ERROR"), MessageIcon::None, MessageButtons::Ok);
        return false;
    }
    return true;
}

void reportHeapBalance(QWidget* owner, long balance)
{
    if (balance > 0)
        ask(owner, formatted(u"開放漏れ %d", balance), QStringLiteral("ERROR"), MessageIcon::None,
            MessageButtons::Ok);
    else if (balance < 0)
        ask(owner, formatted(u"Mfree()に NULL を渡した %d", balance), QStringLiteral("ERROR"),
            MessageIcon::None, MessageButtons::Ok);
}

int runToolbox(QApplication& app)
{
    resetHeapBalance();
    setFullFloatingPointPrecision();
    // A Japanese program: Qt's own dialogs in Japanese where the translations are installed.
    QLocale::setDefault(QLocale(QLocale::Japanese, QLocale::Japan));
    // Owned by the application, so it outlives the windows that use it. When loading fails it is
    // simply not installed.
    auto* translator = new QTranslator(&app);
    if (translator->load(QLocale(), QStringLiteral("qtbase"), QStringLiteral("_"),
            QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        QCoreApplication::installTranslator(translator);
    // The message has been shown by then; the exit code is 0 and no heap report follows.
    if (!checkSystemFonts())
        return 0;
    int code = 0;
    {
        // The inner block destroys the window before the balance is read, so that what its
        // destructor frees is counted.
        MainWindow window;
        window.show();
        code = app.exec();
    }
    reportHeapBalance(nullptr, heapBalance());
    return code;
}

} // namespace varnholt
