// The program from start to exit: heap balance and floating-point set-up, the font check, the main
// window and its message loop, and the report of an unbalanced heap at exit.
#pragma once

#include <QString>
#include <functional>
#include <optional>

class QApplication;
class QWidget;

namespace varnholt {

/// Finds the installed family for a face name, or nothing (resolveFace of fonts.h).
using FaceResolver = std::function<std::optional<QString>(const QString& face)>;

/// The first of "ＭＳ Ｐゴシック", "ＭＳ ゴシック" and "ＭＳ 明朝" for which no font is installed
/// (neither the face nor its stand-ins), or nothing when all three can be made.
std::optional<QString> missingSystemFont();
std::optional<QString> missingSystemFont(const FaceResolver& resolve);

/// The font check with its message "Windows 標準の %s が見当りません。" (caption "ERROR"); false
/// when a face is missing.
bool checkSystemFonts();
bool checkSystemFonts(const FaceResolver& resolve);

/// The exit report: "開放漏れ %d" for a balance above 0, "Mfree()に NULL を渡した %d" below 0
/// (caption "ERROR"), nothing for 0.
void reportHeapBalance(QWidget* owner, long balance);

/// Runs the toolbox inside `app`; returns the program's exit code.
int runToolbox(QApplication& app);

} // namespace varnholt
