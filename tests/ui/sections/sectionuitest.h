// Helpers of the catalogue window tests: choosing list entries and typing into fields with real
// key events.
#pragma once

#include "ui/toolkit/controls.h"

#include <QComboBox>
#include <QLineEdit>
#include <QTest>
#include <gtest/gtest.h>

namespace varnholt::sectiontest {

/// Moves the selection of a closed drop-down list to `index` with Home and Down keys, as a user
/// does; each step is reported to the window like a choice with the mouse.
inline void chooseEntry(QComboBox* combo, int index)
{
    ASSERT_NE(combo, nullptr);
    ASSERT_LT(index, combo->count());
    int current = combo->currentIndex();
    if (current == index)
        return;
    if (index == 0 || current > index || current < 0) {
        QTest::keyClick(combo, Qt::Key_Home);
        current = 0;
    }
    // Exactly the key presses needed: a choice may itself change the list (the conversion entry
    // selects the first entry again when its window closes).
    for (; current < index; ++current)
        QTest::keyClick(combo, Qt::Key_Down);
}

inline void chooseText(QComboBox* combo, const QString& text)
{
    ASSERT_NE(combo, nullptr);
    const int index = combo->findText(text, Qt::MatchExactly);
    ASSERT_GE(index, 0) << text.toStdString();
    chooseEntry(combo, index);
}

/// Replaces the text of a field by typing: select all, erase, type.
inline void typeInto(QLineEdit* edit, const QString& text)
{
    ASSERT_NE(edit, nullptr);
    QTest::keyClick(edit, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClick(edit, Qt::Key_Backspace);
    if (!text.isEmpty())
        QTest::keyClicks(edit, text);
}

inline QStringList entries(const QComboBox* combo)
{
    QStringList list;
    for (int i = 0; i < combo->count(); ++i)
        list.append(combo->itemText(i));
    return list;
}

} // namespace varnholt::sectiontest
