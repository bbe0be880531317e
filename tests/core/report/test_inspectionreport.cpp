// The report document: a new report's state, the modified flag and the Save commands, capacities
// of every text field, and the picture slots.
#include "core/common/heapbalance.h"
#include "core/report/inspectionreport.h"

#include <gtest/gtest.h>
#include <memory>

using namespace varnholt;

// Pins down the state that a report document holds besides its file form: defaults, the modified
// flag with the Save commands, text capacities, the symbol type and the picture slots. The free
// functions under test change an InspectionReport, KeyPlan or EngineerCertificates passed to them,
// and the tests read the fields afterwards. Picture slots are filled from the front without gaps,
// so adding, hit testing and removing depend on one another and several checks build on the state
// left by the step before.
TEST(InspectionReport, NewReportStartsUnmodifiedOnTheCover)
{
    // The balance is read outside the inner block, so the report is already destroyed when the
    // second reading is compared with it. The check that it rises in between shows that the
    // counter really sees the allocation; without it the final equality could hold for no reason.
    const long before = heapBalance();
    {
        auto report = std::make_unique<InspectionReport>();
        EXPECT_GT(heapBalance(), before);
        EXPECT_EQ(report->currentPage, PageCover);
        EXPECT_EQ(report->modified, 0);
        EXPECT_EQ(report->saveCommands, (SaveCommandState { false, false }));
        EXPECT_FALSE(closeNeedsQuestion(*report));
        EXPECT_EQ(report->results.resultsPages.size(), 1u);
        EXPECT_EQ(report->keyPlan.frame, (PageRect { 40, 50, 530, 760 }));
        EXPECT_EQ(report->certificates.frame, (PageRect { 40, 50, 530, 720 }));
        EXPECT_EQ(report->symbolTypeName.view(), u"梁貫通タイプの柱　タイプ1");
        EXPECT_EQ(report->symbolTypePicture, 171);
    }
    EXPECT_EQ(heapBalance(), before);
}

TEST(InspectionReport, ModifiedFlagAndSaveCommandsFollowTheEvents)
{
    // One event with the state expected right after it. The steps share a single report, so their
    // order matters: each save or open follows a change and has to clear a flag that is really
    // set.
    struct Step {
        void (*event)(InspectionReport&);
        int modified;
        SaveCommandState commands;
    };
    const Step steps[] = {
        { noteDocumentChanged, 1, { true, true } },
        { noteReportSaved, 0, { false, false } },
        { noteDocumentChanged, 1, { true, true } },
        { noteReportOpened, 0, { false, true } },
        { noteDocumentChanged, 1, { true, true } },
    };
    InspectionReport report;
    for (const Step& step : steps) {
        step.event(report);
        EXPECT_EQ(report.modified, step.modified);
        EXPECT_EQ(report.saveCommands, step.commands);
        // The question on closing depends on the modified flag alone; after opening, one Save
        // command is enabled and still nothing is asked.
        EXPECT_EQ(closeNeedsQuestion(report), step.modified == 1);
    }
    const ReportMessage question = closeQuestion();
    EXPECT_EQ(question.text, u"変更を保存しますか。");
    EXPECT_EQ(question.caption, u"Warning");
    EXPECT_EQ(question.buttons, ReportButtons::YesNoCancel);
    EXPECT_EQ(question.icon, ReportIcon::Question);
}

TEST(InspectionReport, EveryTextFieldIsCutToItsCapacity)
{
    // 5000 characters exceed the largest capacity tested, 1023, so every field below has to cut.
    // For the arrays the last element is used.
    const std::u16string tooLong(5000, u'字');
    InspectionReport report;
    report.cover.projectName.set(tooLong);
    report.cover.companyLines[5].set(tooLong);
    report.specificationPage.headTexts[2].set(tooLong);
    report.specificationPage.remarks.set(tooLong);
    report.specificationPage.fields[33].set(tooLong);
    report.keyPlan.picturePaths[3].set(tooLong);
    report.certificates.paths[7].set(tooLong);
    report.symbolTypeName.set(tooLong);

    EXPECT_EQ(report.cover.projectName.size(), 255u);
    EXPECT_EQ(report.cover.companyLines[5].size(), 63u);
    EXPECT_EQ(report.specificationPage.headTexts[2].size(), 63u);
    EXPECT_EQ(report.specificationPage.remarks.size(), 1023u);
    EXPECT_EQ(report.specificationPage.fields[33].size(), 29u);
    EXPECT_EQ(report.keyPlan.picturePaths[3].size(), 259u);
    EXPECT_EQ(report.certificates.paths[7].size(), 259u);
    EXPECT_EQ(report.symbolTypeName.size(), 15u);

    // A cut never leaves half of a surrogate pair.
    FixedText<30> field(std::u16string(28, u'a') + u"\U0002000B");
    EXPECT_EQ(field.size(), 28u);
}

TEST(InspectionReport, ResetEmptiesThePagesButKeepsTheWindowState)
{
    InspectionReport report;
    // The page shown and weldLengthAbsolute get values other than the defaults to prove that the
    // reset leaves them alone. The remaining fields get values that must disappear.
    report.currentPage = PageKeyPlan;
    report.weldLengthAbsolute = 1;
    report.cover.day = 3;
    report.keyPlan.xCount = 4;
    report.keyPlan.picturePaths[0].set(u"x.bmp");
    report.certificates.paths[0].set(u"y.bmp");
    applySymbolType(report, 9);
    report.results.resultsPages.resize(3);

    resetReportContent(report);
    // Comparing with a newly built report ties the reset to the constructor's defaults, so a
    // changed default needs no change here.
    const InspectionReport fresh;
    EXPECT_EQ(report.cover, fresh.cover);
    EXPECT_EQ(report.keyPlan, fresh.keyPlan);
    EXPECT_EQ(report.certificates, fresh.certificates);
    EXPECT_EQ(report.symbolType, 0);
    EXPECT_EQ(report.results.resultsPages.size(), 1u);
    EXPECT_EQ(report.currentPage, PageKeyPlan);
    EXPECT_EQ(report.weldLengthAbsolute, 1);
}

TEST(InspectionReport, SymbolTypeOutsideTheTableChangesNothing)
{
    InspectionReport report;
    EXPECT_TRUE(applySymbolType(report, 10));
    EXPECT_EQ(report.symbolTypeName.view(), u"トラス梁");
    // The table's last valid type is 14, so 15 is the first index past it. A refused type must
    // leave number, name and picture together as type 10 set them.
    for (int bad : { -1, 15, 1000 }) {
        EXPECT_FALSE(applySymbolType(report, bad));
        EXPECT_EQ(report.symbolType, 10);
        EXPECT_EQ(report.symbolTypePicture, 211);
    }
}

TEST(InspectionReport, RemovingAPictureSlotMovesTheLaterOnesForward)
{
    KeyPlan plan;
    for (int i = 0; i < 4; ++i) {
        plan.picturePaths[i].set(std::u16string(1, char16_t(u'a' + i)));
        // Each slot's box is numbered like its path, which reveals a removal that moves the paths
        // but not the boxes. After slot 1 is removed, slot 2 must hold the box built from 3.
        plan.pictureBoxes[i] = { i, i, i + 10, i + 10 };
    }
    removeKeyPlanPicture(plan, 1);
    EXPECT_EQ(keyPlanPictureCount(plan), 3);
    EXPECT_EQ(plan.picturePaths[1].view(), u"c");
    EXPECT_EQ(plan.pictureBoxes[2], (PageRect { 3, 3, 13, 13 }));
    EXPECT_TRUE(plan.picturePaths[3].empty());
    EXPECT_EQ(plan.pictureBoxes[3], PageRect {});
    // Indexes on either side of the four slots are ignored, so the count stays at 3.
    removeKeyPlanPicture(plan, 4);
    removeKeyPlanPicture(plan, -1);
    EXPECT_EQ(keyPlanPictureCount(plan), 3);

    EngineerCertificates certificates;
    for (int i = 0; i < 8; ++i)
        certificates.paths[i].set(std::u16string(1, char16_t(u'a' + i)));
    // Slot 7 is the last, so there is nothing behind it to move; removing slot 0 afterwards shifts
    // all the others and brings b to the front.
    removeCertificate(certificates, 7);
    EXPECT_EQ(certificateCount(certificates), 7);
    removeCertificate(certificates, 0);
    EXPECT_EQ(certificates.paths[0].view(), u"b");
    EXPECT_EQ(certificateCount(certificates), 6);
    removeCertificate(certificates, 8);
    EXPECT_EQ(certificateCount(certificates), 6);
}

TEST(InspectionReport, PicturesArePlacedInsideTheFrameAndNeverBeyondTheSlots)
{
    KeyPlan plan;
    for (int i = 0; i < 4; ++i) {
        const int slot = nextKeyPlanPictureSlot(plan);
        ASSERT_EQ(slot, i);
        // Arguments are the left and top edge, then width and height: slot 2 is dropped at 120,
        // 100 with 50 by 50 and gets the box 120, 100, 170, 150.
        EXPECT_TRUE(dropKeyPlanPicture(plan, slot, u"p.bmp", 100 + 10 * i, 100, 50, 50));
    }
    EXPECT_EQ(nextKeyPlanPictureSlot(plan), -1);
    EXPECT_EQ(tooManyKeyPlanPicturesMessage().text, u"画像ファイルの貼り付けは最大で4枚です。");
    EXPECT_EQ(plan.pictureBoxes[2], (PageRect { 120, 100, 170, 150 }));
    // The point lies in the boxes of slots 0, 1 and 2, whose left edges are 100, 110 and 120; slot
    // 3 begins at 130 and is missed.
    EXPECT_EQ(keyPlanPictureAt(plan, 125, 120), 2); // overlapping boxes: the last one wins
    EXPECT_EQ(keyPlanPictureAt(plan, 10, 10), -1);
    // Dropping outside the frame removes the picture that was picked up.
    EXPECT_FALSE(dropKeyPlanPicture(plan, 1, u"p.bmp", 600, 100, 50, 50));
    EXPECT_EQ(keyPlanPictureCount(plan), 3);
    // Slot 4 does not exist, so this drop is refused although the position is inside the frame.
    EXPECT_FALSE(dropKeyPlanPicture(plan, 4, u"p.bmp", 100, 100, 1, 1));

    EngineerCertificates certificates;
    for (int i = 0; i < 8; ++i)
        EXPECT_TRUE(
            dropCertificate(certificates, nextCertificateSlot(certificates), u"c.bmp", 50, 60 + i, 10, 10));
    EXPECT_EQ(nextCertificateSlot(certificates), -1);
    // The boxes start at y 60 to 67 and are 10 high, so all eight contain this point and the last
    // one is taken.
    EXPECT_EQ(certificateAt(certificates, 55, 68), 7);
    EXPECT_FALSE(dropCertificate(certificates, -1, u"c.bmp", 50, 60, 10, 10));
    EXPECT_FALSE(
        dropCertificate(certificates, 0, u"c.bmp", 50, 720, 10, 10)); // the frame's bottom is outside
    // Only the drop at y 720 removed a certificate; the one with slot -1 changed nothing, which
    // leaves 7 of 8.
    EXPECT_EQ(certificateCount(certificates), 7);
    EXPECT_FALSE(tooManyCertificatesMessage().text.empty());
}
