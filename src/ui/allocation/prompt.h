// Message boxes of the allocation windows, shown through the toolkit's message seam.
//
// The core reports its messages as values; these functions show them, and the windows' own
// refusals and questions, answering in the few buttons the allocation windows use.
#pragma once

#include "core/allocation/allocationmessage.h"

#include <QString>

class QWidget;

namespace varnholt::prompt {

using Icon = MessageIcon;
using Buttons = MessageButtons;
/// The button that closed the box.
enum class Answer { Ok, Cancel, Yes, No };

Answer show(
    QWidget* owner, const QString& text, const QString& caption, Icon icon, Buttons buttons = Buttons::Ok);

/// A refusal of input: caption "ERROR", error icon, OK.
void error(QWidget* owner, const QString& text);

/// A message of the core, with its own caption, icon and buttons.
Answer show(QWidget* owner, const AllocationMessage& message);

/// The member-list file dialog "部材長ファイル。" (.len files first, default extension "len"),
/// starting in `folder` with `fileName` proposed. The chosen path, or an empty text when cancelled.
QString chooseMemberFile(QWidget* owner, bool forSave, const QString& folder, const QString& fileName = {});

} // namespace varnholt::prompt
