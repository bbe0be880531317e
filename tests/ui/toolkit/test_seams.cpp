// The program's own seam: real message boxes with the texts, captions, icons and button labels
// asked for, and the answers of the buttons pressed.
#include "ui/toolkit/qtseam.h"
#include "ui/toolkit/testing/uitesting.h"

#include <QAbstractButton>
#include <QDir>
#include <QFileDialog>
#include <QFontMetrics>
#include <QMessageBox>
#include <QTest>
#include <gtest/gtest.h>

using namespace varnholt;

namespace {

// Holds copies of what a message box displayed, taken while it was open, so a test can check them
// after the call that showed it has returned.
struct Box {
    QString title;
    QString text;
    QMessageBox::Icon icon = QMessageBox::NoIcon;
    QStringList buttons;
};

/// Presses the button labelled `label` of the next message box and reports what it showed.
void pressOnNextBox(const QString& label, Box& seen)
{
    // Must be registered before the box is opened, because the call that opens it returns only
    // with an answer. The label is captured by value, but `seen` by reference, so the caller's Box
    // has to outlive the modal box.
    varnholt::testing::onNextModal([label, &seen](QWidget* w) {
        auto* box = qobject_cast<QMessageBox*>(w);
        ASSERT_NE(box, nullptr);
        seen.title = box->windowTitle();
        seen.text = box->text();
        seen.icon = box->icon();
        // Appends without clearing, so each box shown needs a fresh Box.
        for (QAbstractButton* button : box->buttons())
            seen.buttons << button->text();
        // An empty label stands for the Escape key instead of a button.
        if (label.isEmpty()) {
            QTest::keyClick(box, Qt::Key_Escape);
            return;
        }
        // The match is exact and includes the mnemonic, so "いいえ(&N)" finds the button but "いいえ"
        // would not.
        for (QAbstractButton* button : box->buttons()) {
            if (button->text() == label)
                QTest::mouseClick(button, Qt::LeftButton);
        }
    });
}

TEST(QtSeam, QuestionShowsCaptionTextIconAndJapaneseButtons)
{
    QtSeam seam;
    Box seen;
    pressOnNextBox(QStringLiteral("いいえ(&N)"), seen);
    const MessageAnswer answer = seam.ask(nullptr, QStringLiteral("保存しますか？\r\n変更があります。"),
        QStringLiteral("WARNING"), MessageIcon::Warning, MessageButtons::YesNoCancel);
    EXPECT_EQ(answer, MessageAnswer::No);
    EXPECT_EQ(seen.title, QStringLiteral("WARNING"));
    // The "\r\n" passed in is expected back as a single "\n".
    EXPECT_EQ(seen.text, QStringLiteral("保存しますか？\n変更があります。"));
    EXPECT_EQ(seen.icon, QMessageBox::Warning);
    // The count together with `contains` leaves the order of the buttons open.
    EXPECT_EQ(seen.buttons.size(), 3);
    EXPECT_TRUE(seen.buttons.contains(QStringLiteral("はい(&Y)")));
    EXPECT_TRUE(seen.buttons.contains(QStringLiteral("キャンセル")));
}

TEST(QtSeam, EscapeAnswersCancelAndOkBoxesAnswerOk)
{
    QtSeam seam;
    Box seen;
    pressOnNextBox(QString(), seen);
    EXPECT_EQ(seam.ask(nullptr, QStringLiteral("数量　!!"), QStringLiteral("ERROR"), MessageIcon::Error,
                  MessageButtons::OkCancel),
        MessageAnswer::Cancel);
    EXPECT_EQ(seen.icon, QMessageBox::Critical);

    // A second Box keeps the first box's labels out of the exact list comparison below.
    Box info;
    pressOnNextBox(QStringLiteral("OK"), info);
    EXPECT_EQ(seam.ask(nullptr, QStringLiteral("完了"), QStringLiteral("Info"), MessageIcon::None,
                  MessageButtons::Ok),
        MessageAnswer::Ok);
    EXPECT_EQ(info.icon, QMessageBox::NoIcon);
    EXPECT_EQ(info.buttons, QStringList { QStringLiteral("OK") });
}

TEST(QtSeam, OnlyWebAddressesGoToTheBrowser)
{
    QtSeam seam;
    // Three forms must be refused: a file scheme, a script scheme and a plain path with no scheme.
    EXPECT_FALSE(seam.openUrl(QStringLiteral("file:///etc/passwd")));
    EXPECT_FALSE(seam.openUrl(QStringLiteral("javascript:alert(1)")));
    EXPECT_FALSE(seam.openUrl(QStringLiteral("/usr/bin/xterm")));
}

TEST(QtSeam, CoreMessagesAreShownWithTheirFields)
{
    QtSeam seam;
    // The free `ask()` goes through the installed seam. The previous one is put back before the
    // local `seam` is destroyed, so no dangling pointer stays installed.
    UiSeam* before = setUiSeam(&seam);
    Box seen;
    pressOnNextBox(QStringLiteral("OK"), seen);
    const Message message { u"長さ　!!", u"ERROR", MessageIcon::Error, MessageButtons::Ok };
    EXPECT_EQ(ask(nullptr, message), MessageAnswer::Ok);
    setUiSeam(before);
    EXPECT_EQ(seen.text, QStringLiteral("長さ　!!"));
    EXPECT_EQ(seen.title, QStringLiteral("ERROR"));
    EXPECT_EQ(seen.icon, QMessageBox::Critical);
}

TEST(QtSeam, FileDialogsStartAtHomeWhenTheFolderIsMissing)
{
    QtSeam seam;
    for (const bool forSave : { false, true }) {
        FileDialogRequest request;
        request.title = QStringLiteral("部材長ファイル。");
        // The last component, "Documents", is what the final check looks for: a missing folder
        // must not turn up as the proposed file name.
        request.folder = QDir::temp().filePath(QStringLiteral("varnholt-no-such-folder/Documents"));
        request.filter = QStringLiteral("部材ファイル(*.len)");
        QString startedIn;
        QString proposedName;
        varnholt::testing::onNextModal([&](QWidget* w) {
            auto* dialog = qobject_cast<QFileDialog*>(w);
            ASSERT_NE(dialog, nullptr);
            startedIn = dialog->directory().absolutePath();
            // `value(0)` yields an empty string when nothing is selected, where indexing would be
            // out of range.
            proposedName = dialog->selectedFiles().value(0);
            // Rejecting ends the dialog without a choice, hence the empty path expected below.
            dialog->reject();
        });
        const QString chosen
            = forSave ? seam.chooseSaveFile(nullptr, request) : seam.chooseOpenFile(nullptr, request);
        EXPECT_TRUE(chosen.isEmpty());
        // The streamed `forSave` tells which of the two dialogs failed.
        EXPECT_EQ(startedIn, QDir::homePath()) << forSave;
        EXPECT_FALSE(proposedName.endsWith(QStringLiteral("Documents"))) << forSave;
    }
}

} // namespace

// A short message still gets a box wide enough for its caption and the title bar's buttons, so the
// window manager does not cut "ERROR" to "...".
TEST(QtSeam, ShortMessageBoxIsWideEnoughForItsCaption)
{
    QtSeam seam;
    // Starting from zero makes the final check fail if the handler never runs, since 0 is less
    // than 0 + 120.
    int width = 0;
    int captionWidth = 0;
    varnholt::testing::onNextModal([&](QWidget* w) {
        auto* box = qobject_cast<QMessageBox*>(w);
        ASSERT_NE(box, nullptr);
        // Both widths are read before Escape closes the box, with the caption measured in the
        // box's own font.
        width = box->width();
        captionWidth = QFontMetrics(box->font()).horizontalAdvance(box->windowTitle());
        QTest::keyClick(box, Qt::Key_Escape);
    });
    seam.ask(nullptr, QStringLiteral("!!"), QStringLiteral("ERROR"), MessageIcon::None, MessageButtons::Ok);
    // A caption 50 pixels wide, for example, needs a box of at least 170.
    EXPECT_GE(width, captionWidth + 120);
}
